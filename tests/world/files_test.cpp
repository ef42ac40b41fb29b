#include "world/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class AtomicWrite : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kisapomo-files-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(AtomicWrite, WritesAndReplacesWholeFiles) {
    const fs::path file = dir_ / "savedata.444";
    ASSERT_FALSE(writeFileAtomically(file, "vanha\r\n"));
    EXPECT_EQ(slurp(file), "vanha\r\n");
    ASSERT_FALSE(writeFileAtomically(file, "uusi\r\n"));
    EXPECT_EQ(slurp(file), "uusi\r\n");
    EXPECT_FALSE(fs::exists(dir_ / "savedata.444.tmp"));
}

TEST_F(AtomicWrite, AFailedWriteLeavesNoTraceAndSaysWhy) {
    const auto missingFolder = writeFileAtomically(dir_ / "ei" / "info.444", "x");
    ASSERT_TRUE(missingFolder);
    EXPECT_NE(missingFolder->find("info.444"), std::string::npos) << *missingFolder;
    EXPECT_NE(missingFolder->find("kansiota ei ole"), std::string::npos) << *missingFolder;

    // A rename that cannot happen (a folder stands in the way) keeps what was there.
    fs::create_directories(dir_ / "kansio.444");
    std::ofstream(dir_ / "kansio.444" / "sisalto") << "ennallaan";
    const auto blocked = writeFileAtomically(dir_ / "kansio.444", "uusi");
    ASSERT_TRUE(blocked);
    EXPECT_EQ(slurp(dir_ / "kansio.444" / "sisalto"), "ennallaan");
    EXPECT_FALSE(fs::exists(dir_ / "kansio.444.tmp"));
}

}  // namespace
}  // namespace kisapomo
