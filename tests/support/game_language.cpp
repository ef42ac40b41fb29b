// Every test starts in the game's Finnish as both programs start: the texts are Finnish as the
// code writes them, and the forms of the texts that follow a count come from the translations
// built in.

#include <gtest/gtest.h>

#include <string>

#include "translations/translations.h"

namespace kisapomo::test {
namespace {

class FinnishAtEveryStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::string error;
        EXPECT_TRUE(installTranslations(Language::Finnish, error)) << error;
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FinnishAtEveryStart);
    return true;
}();

}  // namespace
}  // namespace kisapomo::test
