/*
 * Checks how a game year is written to its three text files, and how a player's own years are
 * saved, listed and played. The plain tests read a shipped year into a World and have
 * writeWorldFiles turn it back into text in memory. The OwnWorlds tests put such texts under a
 * temporary root with saveOwnWorld and look at the result through worldChoices. The calls under
 * test return something that tests true when they refuse, so EXPECT_FALSE or ASSERT_FALSE around
 * one means that it succeeded.
 */
#include "world/own_worlds.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"
#include "world/files.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;
const fs::path kData = KISAPOMO_DATA_DIR;

// EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
// function that returns one. After a failed read the test goes on with whatever text holds.
std::string fileText(const fs::path& path) {
    std::string text;
    EXPECT_TRUE(readWholeFile(path, text)) << path;
    return text;
}

World shipped(int year) {
    World w;
    resetWorld(w);
    // The year has to be in the session before readWorld, which is given the data folder but no
    // year.
    w.session.year = year;
    Random rng(1, [] { return 0.0; });
    EXPECT_FALSE(readWorld(w, kData, rng));
    return w;
}

// The writer gives back the shipped files byte for byte, so a world that is only looked at
// and saved again is the same world.
TEST(WorldFiles, WriterGivesTheShippedFilesBack) {
    for (int year : {2001, 2002}) {
        SCOPED_TRACE(year);
        WorldFiles files;
        ASSERT_FALSE(writeWorldFiles(shipped(year), files));
        EXPECT_EQ(files.data, fileText(kData / ("data" + std::to_string(year) + ".444")));
        // Both years share one track file, so the 2002 pass is compared with rata2001.444 too.
        EXPECT_EQ(files.tracks, fileText(kData / "rata2001.444"));
        EXPECT_EQ(files.stats, fileText(kData / ("stat" + std::to_string(year) + ".444")));
    }
}

TEST(WorldFiles, TextTheFilesCannotHoldIsRefused) {
    World w = shipped(2001);
    // The file name in the error follows session.year, here 2001. The empty files.data below shows
    // that a refused write hands out no partial text.
    w.driver[6].name = "Ville \"Turbo\" Virta";
    WorldFiles files;
    const auto error = writeWorldFiles(w, files);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->file, "data2001.444");
    EXPECT_TRUE(files.data.empty());
}

class OwnWorlds : public ::testing::Test {
  protected:
    test::TempFolder folder{"worlds"};
    // Nothing in the fixture creates this subfolder, so the first save of a test has to work
    // without it.
    fs::path root() const { return folder.dir() / "worlds"; }
    WorldFiles files2001() const {
        WorldFiles files;
        EXPECT_FALSE(writeWorldFiles(shipped(2001), files));
        return files;
    }
};

TEST_F(OwnWorlds, SavedWorldIsListedAndPlaysItsOwnFiles) {
    WorldFiles files = files2001();
    World renamed = shipped(2001);
    renamed.team[1].name = "Oma Talli";
    renamed.track[1].name = "Kemora";
    // Writes over the 2001 texts already in files, so what is saved next carries the renamed team
    // and track.
    ASSERT_FALSE(writeWorldFiles(renamed, files));
    ASSERT_FALSE(saveOwnWorld(root(), 2032, "Oma kausi", files, kData, false));

    const std::vector<WorldChoice> choices = worldChoices(root());
    // The two shipped years come first, which puts the first own world at index 2.
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_TRUE(choices[0].shipped());
    EXPECT_EQ(choices[1].year, 2002);
    EXPECT_EQ(choices[2].year, 2032);
    EXPECT_EQ(choices[2].name, "Oma kausi");
    EXPECT_EQ(choices[2].caption(), "2032 – Oma kausi");
    // An own year gets a track file under its own number, unlike 2002, which uses the one of 2001.
    EXPECT_EQ(fileText(root() / "2032" / "rata2032.444"), files.tracks);

    World w;
    resetWorld(w);
    w.session.year = 2032;
    Random rng(1, [] { return 0.0; });
    ASSERT_FALSE(readChosenWorld(w, kData, choices[2], rng));
    EXPECT_EQ(w.team[1].name, "Oma Talli");
    EXPECT_EQ(w.track[1].name, "Kemora");
    EXPECT_GT(w.namePools.managerNameCount, 0);  // the boss names come with the game
}

TEST_F(OwnWorlds, ExistingWorldIsKeptUnlessReplaced) {
    const WorldFiles files = files2001();
    ASSERT_FALSE(saveOwnWorld(root(), 2040, "Ensimmäinen", files, kData, false));
    // The last argument permits replacing. With false a year already there is refused and its old
    // name stays listed; with true, below, the same call goes through.
    const auto refused = saveOwnWorld(root(), 2040, "Toinen", files, kData, false);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("2040"), std::string::npos) << *refused;
    EXPECT_EQ(worldChoices(root()).back().name, "Ensimmäinen");
    ASSERT_FALSE(saveOwnWorld(root(), 2040, "Toinen", files, kData, true));
    EXPECT_EQ(worldChoices(root()).back().name, "Toinen");
    // Nothing half-written is left beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(root()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(OwnWorlds, RefusalsWriteNothing) {
    const WorldFiles good = files2001();
    WorldFiles shortData = good;
    // Half the text is cut from a copy, so good stays whole for the other cases.
    shortData.data.resize(shortData.data.size() / 2);
    // Each case spoils one thing and keeps the rest valid, so messagePart shows which check
    // refused it. The limits are tried one step outside: 2000 against 2001, 10000 against 9999 and
    // 41 characters against 40.
    struct Case {
        const char* what;
        int year;
        std::string name;
        WorldFiles files;
        const char* messagePart;
    } cases[] = {
        {"year before the game's", 2000, "Nimi", good, "2001"},
        {"year too late", 10000, "Nimi", good, "9999"},
        {"empty name", 2033, "", good, "nimi"},
        {"name too long", 2033, std::string(41, 'x'), good, "40"},
        {"name with a quote", 2033, "A\"B", good, "lainausmerkki"},
        {"data file cut short", 2033, "Nimi", shortData, "data2033.444"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto refused = saveOwnWorld(root(), c.year, c.name, c.files, kData, false);
        ASSERT_TRUE(refused);
        EXPECT_NE(refused->find(c.messagePart), std::string::npos) << *refused;
        std::error_code ignored;
        // An absent root and an empty one both count as nothing written. The overloads with an
        // error_code report trouble through it instead of throwing.
        EXPECT_TRUE(!fs::exists(root(), ignored) || fs::is_empty(root(), ignored));
    }
}

TEST_F(OwnWorlds, FoldersThatAreNotWholeWorldsAreLeftOut) {
    ASSERT_FALSE(saveOwnWorld(root(), 2050, "Hyvä", files2001(), kData, false));
    fs::create_directories(root() / "2051");                   // no name file
    fs::create_directories(root() / ".uusi-2052-1");           // an unfinished write
    fs::create_directories(root() / "1999");                   // a year the game has not
    std::ofstream(root() / "2053") << "a file, not a folder";  // not a folder
    // Of the five entries only 2050 may be listed, which makes three with the two shipped years.
    const auto choices = worldChoices(root());
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[2].year, 2050);
    // A root that does not exist is no error: the two shipped years are still offered.
    EXPECT_EQ(worldChoices(folder.dir() / "missing").size(), 2u);
}

}  // namespace
}  // namespace kisapomo
