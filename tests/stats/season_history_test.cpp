/*
 * Tests the weekly record of each team's money and car levels, from a single recorded week to a
 * whole running game. The early tests call recordWeek directly; the next ones send a history
 * through its file in the slot's folder and read it back against a world, which must be the same
 * game and season. A file that can't be used gives no weeks but a note for the player. The last
 * test lets WeekFlow do the recording, writing and loading by itself. Amounts are compared by
 * their raw values, so no rounding tolerance hides a difference.
 */
#include "stats/season_history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "saves/save_slots.h"
#include "shell/week_flow.h"
#include "support/data_folder.h"
#include "support/new_game.h"
#include "support/small_world.h"
#include "support/temp_folder.h"
#include "world/files.h"

namespace kisapomo {
namespace {

namespace fs = std::filesystem;

// A running game of three teams, saved in slot 3, in week 10 of 2002.
World threeTeams() {
    World w = test::smallWorld({.teams = 3, .managers = 1, .currentManager = 1, .currentTeam = 2});
    w.manager[1].team = 2;
    w.session.startYear = 2001;
    w.session.year = 2002;
    w.session.week = 10;
    w.session.saveSlot = 3;
    w.team[1].name = "Eka";
    w.team[2].name = "Toka";
    w.team[3].name = "Kolmas";
    for (int t = 1; t <= 3; ++t) {
        // Money differs from team to team, so mixed-up teams would show. The levels 5 and 2.5 give
        // each car the sum 7.5.
        w.team[t].money = 1000000 * t;
        w.team[t].aeroLevel = 5;
        w.team[t].tyreLevel[1] = 2.5;
    }
    return w;
}

// A temporary folder used as the save root; file() gives the path where a slot's history is
// expected.
class SaveRoot : public test::TempFolder {
  public:
    SaveRoot() : TempFolder("history") {}
    fs::path file(int slot) const { return slotFolder(dir(), slot) / kHistoryFile; }
    void put(int slot, const std::string& content) const {
        fs::create_directories(slotFolder(dir(), slot));
        std::ofstream(file(slot), std::ios::binary) << content;
    }
};

// Weeks 8, 9 and 10 of threeTeams(), the money growing by a thousand a week.
SeasonHistory threeWeeks(World& w) {
    SeasonHistory h;
    for (int week = 8; week <= 10; ++week) {
        w.session.week = week;
        // The week is recorded before the money grows, so team 3 has 3000000 in week 8 and 3002000
        // in week 10. The world itself is left in week 10 with 3003000, one step ahead of the last
        // row.
        recordWeek(h, w);
        for (int t = 1; t <= 3; ++t)
            w.team[t].money += 1000;
    }
    return h;
}

TEST(CarLevelSum, AddsTheSevenLevelsTheHeadquartersShowsExactly) {
    Team t;
    t.aeroLevel = 7.1;
    t.coolingLevel = 6.2;
    t.engineLevel = 8.3;
    t.gearboxLevel = 5.4;
    t.tyreLevel[1] = 7.1;
    t.tyreLevel[2] = 7.3;
    t.oilLevel = 4.5;
    t.electronicsLevel = 6.6;
    t.engineReliability = 9;  // reliabilities are not levels
    // 27.0 from aero to gearbox, 14.4 for the two tyre levels and 11.1 for oil and electronics
    // make 52.5. A reliability counted by mistake would give 61.5.
    EXPECT_EQ(carLevelSum(t).raw(), Currency(52.5).raw());
}

TEST(SeasonHistory, RecordsEachWeekOnceAndAReplayedWeekDropsTheLaterOnes) {
    World w = threeTeams();
    SeasonHistory h = threeWeeks(w);
    ASSERT_EQ(h.year, 2002);
    ASSERT_EQ(h.weeks.size(), 3u);
    EXPECT_EQ(h.weeks[0].week, 8);
    EXPECT_EQ(h.weeks[2].week, 10);
    EXPECT_EQ(h.weeks[0].team[3].money.raw(), Currency(3000000).raw());
    EXPECT_EQ(h.weeks[2].team[3].money.raw(), Currency(3002000).raw());
    EXPECT_EQ(h.weeks[1].team[2].carLevels.raw(), Currency(7.5).raw());

    // The same week recorded again (a game loaded at week 9) replaces it and drops week 10.
    w.session.week = 9;
    // An amount that no earlier row has, so the check below can tell the new week 9 from the old
    // one.
    w.team[1].money = 42;
    recordWeek(h, w);
    ASSERT_EQ(h.weeks.size(), 2u);
    EXPECT_EQ(h.weeks[1].week, 9);
    EXPECT_EQ(h.weeks[1].team[1].money.raw(), Currency(42).raw());

    // Nothing is recorded while no game runs.
    World none;
    SeasonHistory empty;
    recordWeek(empty, none);
    EXPECT_EQ(empty.year, 0);
    EXPECT_TRUE(empty.weeks.empty());
}

TEST(SeasonHistory, ANewSeasonStartsAnewAndForgetsTheNote) {
    World w = threeTeams();
    SeasonHistory h = threeWeeks(w);
    h.note = "vanha huomautus";
    w.session.year = 2003;
    w.session.week = 1;
    recordWeek(h, w);
    EXPECT_EQ(h.year, 2003);
    ASSERT_EQ(h.weeks.size(), 1u);
    EXPECT_EQ(h.weeks[0].week, 1);
    EXPECT_TRUE(h.note.empty());
}

TEST(SeasonHistory, WrittenBesideTheSaveAndReadBackForTheSameGame) {
    SaveRoot root;
    World w = threeTeams();
    const SeasonHistory h = threeWeeks(w);
    w.session.week = 10;
    // The result is false when the writing succeeded.
    ASSERT_FALSE(writeHistory(h, w, root.dir()));
    ASSERT_TRUE(fs::exists(root.file(3)));

    const SeasonHistory read = startHistory(w, root.dir());
    EXPECT_TRUE(read.note.empty()) << read.note;
    EXPECT_EQ(read.year, 2002);
    ASSERT_EQ(read.weeks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(read.weeks[i].week, h.weeks[i].week);
        for (int t = 1; t <= 3; ++t) {
            EXPECT_EQ(read.weeks[i].team[t].money.raw(), h.weeks[i].team[t].money.raw());
            EXPECT_EQ(read.weeks[i].team[t].carLevels.raw(), h.weeks[i].team[t].carLevels.raw());
        }
    }

    // A save of week 9 in the same slot: the weeks played after it are not its own.
    w.session.week = 9;
    EXPECT_EQ(startHistory(w, root.dir()).weeks.size(), 2u);

    // Nothing is written without a save folder.
    EXPECT_FALSE(writeHistory(h, w, fs::path()));
}

TEST(SeasonHistory, AMissingFileGivesAnEmptyHistoryWithANote) {
    SaveRoot root;
    const World w = threeTeams();
    const SeasonHistory h = startHistory(w, root.dir());
    EXPECT_TRUE(h.weeks.empty());
    EXPECT_NE(h.note.find("save3/historia.444"), std::string::npos) << h.note;
    EXPECT_NE(h.note.find("alkavat latauksesta"), std::string::npos) << h.note;
}

TEST(SeasonHistory, ANewGameStartsItsOwnHistoryWhateverSlotNinesFolderHolds) {
    SaveRoot root;
    World w = threeTeams();
    const SeasonHistory old = threeWeeks(w);
    w.session.saveSlot = 9;
    ASSERT_FALSE(writeHistory(old, w, root.dir()));
    // Teams, year and week still match the file just written, so the slot number alone must keep
    // the old weeks out. The empty note shows that a new game isn't told of a missing history.
    w.session.saveSlot = kUnsavedSlot;
    const SeasonHistory h = startHistory(w, root.dir());
    EXPECT_TRUE(h.weeks.empty());
    EXPECT_TRUE(h.note.empty()) << h.note;
}

TEST(SeasonHistory, ADamagedOrForeignFileGivesAnEmptyHistoryWithANote) {
    World w = threeTeams();
    const SeasonHistory h = threeWeeks(w);
    w.session.week = 10;
    const std::string good = historyText(h, w);
    // Each of these variants differs from the good one in a single thing, a team name, the year or
    // the manager's team, so that each check is tried alone.
    World otherTeams = w;
    otherTeams.team[3].name = "Joku muu";
    SeasonHistory lastSeason = h;
    lastSeason.year = 2001;
    World otherManager = w;
    otherManager.manager[1].team = 1;

    struct Case {
        const char* what;
        std::string content;
        const char* noteHas;
    };
    std::string swapped = good;  // weeks out of order
    // The last row's number becomes 8, so the weeks read 8, 9, 8. The replacement is as long as
    // the original, and the rest of the text stays as it was.
    swapped.replace(swapped.rfind("\r\n10,"), 5, "\r\n 8,");
    const Case cases[] = {
        {"empty", "", "on viallinen"},
        {"not a history", "\"savedata\",1\r\n", "tiedoston tunniste"},
        {"cut short", good.substr(0, good.size() / 2), "on viallinen"},
        {"a later version", "\"Kisapomon viikkohistoria\",2\r\n", "tiedoston versio"},
        {"weeks out of order", swapped, "viikon numero"},
        {"items left over", good + "1,2,3\r\n", "on viallinen"},
        {"another game's teams", historyText(h, otherTeams), "toisesta pelistä"},
        {"another season", historyText(lastSeason, w), "toisesta pelistä"},
        {"another manager's team", historyText(h, otherManager), "toisesta pelistä"},
    };
    for (const Case& c : cases) {
        // The texts are always read against the unchanged w, also those written from another
        // world.
        const SeasonHistory read = parseHistory(c.content, "save3/historia.444", w);
        EXPECT_TRUE(read.weeks.empty()) << c.what;
        EXPECT_NE(read.note.find(c.noteHas), std::string::npos) << c.what << ": " << read.note;
        EXPECT_NE(read.note.find("alkavat latauksesta"), std::string::npos) << c.what;
    }
    // The unaltered text is accepted, so the refusals above come from the alterations. The file
    // name passed in doesn't matter here.
    EXPECT_EQ(parseHistory(good, "x", w).weeks.size(), 3u);
}

// The conductor records the week as each week's headquarters opens, rewrites the file, and a
// game loaded later reads it; a damaged file makes the history start at the load.
TEST(SeasonHistory, TheWeekFlowRecordsEveryWeekAndALoadedGameReadsItBack) {
    test::DataFolder data(3);
    Random rng(3, [] { return 50.0; });
    World w = test::startGame(data.dir(), {1}, rng);
    w.session.saveSlot = 4;  // as if saved into slot 4 right away
    w.session.savedOnce = false;
    const fs::path root = data.dir() / "save";
    WeekFlow flow;
    // The root is set before begin(), which looks there for an earlier history and then records
    // the opening week.
    flow.setSaveRoot(root);
    flow.begin(w);
    ASSERT_EQ(flow.history().weeks.size(), 1u);

    // Element i belongs to week i + 1: this is week 1, and the loop adds weeks 2 to 5.
    std::vector<Currency> moneyAtHeadquarters{w.team[2].money};
    for (int week = 1; week <= 4; ++week) {
        // The body must run before the test: after the first round the flow already stands at
        // manager 1's headquarters, and a plain while would stop there without playing a week.
        do
            flow.close(w, rng);
        while (!(flow.step() == WeekStep::Headquarters && w.session.currentManager == 1));
        moneyAtHeadquarters.push_back(w.team[2].money);
    }
    const SeasonHistory& h = flow.history();
    ASSERT_EQ(h.weeks.size(), 5u);
    for (std::size_t i = 0; i < h.weeks.size(); ++i) {
        EXPECT_EQ(h.weeks[i].week, static_cast<int>(i) + 1);
        EXPECT_EQ(h.weeks[i].team[2].money.raw(), moneyAtHeadquarters[i].raw()) << i;
    }
    // The money must have changed during the weeks, or the comparisons above would also pass with
    // one row repeated.
    EXPECT_NE(moneyAtHeadquarters.front().raw(), moneyAtHeadquarters.back().raw());
    EXPECT_TRUE(flow.takeNotices().empty());

    WeekFlow loaded;
    loaded.setSaveRoot(root);
    loaded.begin(w);
    EXPECT_TRUE(loaded.history().note.empty()) << loaded.history().note;
    // Still five: week 5 is recorded again at the load and replaces the row read from the file.
    EXPECT_EQ(loaded.history().weeks.size(), 5u);

    // The temporary stream closes at the end of this statement, so the broken text is on file
    // before begin() reads it.
    std::ofstream(slotFolder(root, 4) / kHistoryFile, std::ios::binary) << "\"rikki";
    WeekFlow damaged;
    damaged.setSaveRoot(root);
    damaged.begin(w);
    ASSERT_EQ(damaged.history().weeks.size(), 1u);  // the load's own week
    EXPECT_EQ(damaged.history().weeks[0].week, 5);
    // Recording the load's week leaves the note in place.
    EXPECT_FALSE(damaged.history().note.empty());
}

}  // namespace
}  // namespace kisapomo
