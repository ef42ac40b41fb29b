/*
 * Checks how GamePaths::forProgram picks the game, data and save folders from the folder the
 * program lies in. Each test lays out folders under a temporary root and compares the paths
 * chosen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "shell/game.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

// Points XDG_DATA_HOME into the temporary root, so the player's real folder is not used, and puts
// the old value back afterwards. An empty oldDataHome_ means there was none to restore.
class GamePathsTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kisapomo_paths_" + std::to_string(::getpid()));
        fs::create_directories(root_);
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied at once, because setenv may invalidate the pointer that getenv returned.
        if (old) oldDataHome_ = old;
        ::setenv("XDG_DATA_HOME", (root_ / "home").c_str(), 1);
    }
    void TearDown() override {
        if (oldDataHome_.empty())
            ::unsetenv("XDG_DATA_HOME");
        else
            ::setenv("XDG_DATA_HOME", oldDataHome_.c_str(), 1);
        fs::remove_all(root_);
    }
    fs::path root_;
    std::string oldDataHome_;
};

// Both layouts exist here, so the result shows which one takes precedence.
TEST_F(GamePathsTest, DataBesideTheProgramComesFirstAndItsSavesBesideItToo) {
    fs::create_directories(root_ / "bin" / "data");
    fs::create_directories(root_ / "share" / "kisapomo" / "data");
    const GamePaths paths = GamePaths::forProgram(root_ / "bin");
    EXPECT_EQ(paths.gameFolder, root_ / "bin");
    EXPECT_EQ(paths.dataDir, root_ / "bin" / "data");
    EXPECT_EQ(paths.saveRoot, root_ / "bin" / "save");
}

TEST_F(GamePathsTest, AnInstalledCopyReadsItsShareFolderAndSavesInThePlayersFolder) {
    fs::create_directories(root_ / "bin");
    fs::create_directories(root_ / "share" / "kisapomo" / "data");
    const GamePaths paths = GamePaths::forProgram(root_ / "bin");
    EXPECT_EQ(paths.gameFolder, root_ / "share" / "kisapomo");
    EXPECT_EQ(paths.dataDir, root_ / "share" / "kisapomo" / "data");
    // Even where the prefix could be written (as root): nothing goes under it.
    EXPECT_EQ(paths.saveRoot, root_ / "home" / "kisapomo" / "save");
}

// The path is returned although no such folder exists, so callers cannot take dataDir as proof of
// data.
TEST_F(GamePathsTest, WithoutDataAnywhereTheProgramsFolderIsNamedInTheMessages) {
    fs::create_directories(root_ / "bin");
    const GamePaths paths = GamePaths::forProgram(root_ / "bin");
    EXPECT_EQ(paths.dataDir, root_ / "bin" / "data");
}

}  // namespace
}  // namespace kisapomo
