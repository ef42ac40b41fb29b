#pragma once

// The game in English for the length of one test: the compiled translations of the build are
// installed, and Finnish is back when the object goes.

#include <gtest/gtest.h>

#include <string>

#include "app/translations.h"

namespace kisapomo::test {

class English {
  public:
    English() {
        std::string error;
        loaded_ = installTranslations(Language::English, error);
        EXPECT_TRUE(loaded_) << error;
    }
    ~English() {
        std::string error;
        installTranslations(Language::Finnish, error);
    }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
    bool loaded() const { return loaded_; }

  private:
    bool loaded_ = false;
};

}  // namespace kisapomo::test
