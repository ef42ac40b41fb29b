#include "stats/records.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/numbered.h"
#include "support/small_world.h"
#include "world/files.h"

namespace kisapomo {
namespace {

World twoTeams() {
    World w = test::smallWorld({.teams = 2});
    w.team[1].name = "Eka";
    w.team[2].name = "Toka";
    return w;
}

// Fills list l with rows of the given values (names "H1", "H2", ..., serials 901, 902, ...).
void history(World& w, int l, std::initializer_list<double> values) {
    int k = 1;
    for (double v : values) {
        w.topTwenty[l].name[k] = numbered("H", k);
        w.topTwenty[l].value[k] = v;
        w.topTwenty[l].serial[k] = 900 + k;
        ++k;
    }
}

TEST(UpdateTopTwenty, ACandidateEndsBelowRowsOfTheSameValue) {
    World w = twoTeams();
    history(w, kDriverPoints, {90, 80, 70, 60, 50, 40});
    w.driver[1].name = "A. Uusi";
    w.driver[1].serial = 7;
    w.driver[1].pointsTotal = 50;  // the same as row 5
    updateTopTwenty(w);
    const TopTwentyList& list = w.topTwenty[kDriverPoints];
    EXPECT_EQ(list.name[5], "H5");
    EXPECT_EQ(list.name[6], "A. Uusi");
    EXPECT_EQ(list.serial[6], 7);
    EXPECT_EQ(list.name[7], "H6");
}

TEST(UpdateTopTwenty, NothingEntersWithZeroAndEachCandidateIsInATableOnce) {
    World w = twoTeams();
    w.driver[2].name = "B. Nolla";
    w.driver[2].serial = 8;
    w.driver[2].racesTotal = 3;
    updateTopTwenty(w);
    EXPECT_TRUE(w.topTwenty[kDriverWins].name[1].empty());  // 0 wins never enter
    EXPECT_EQ(w.topTwenty[kDriverRaces].name[1], "B. Nolla");
    w.driver[2].racesTotal = 4;
    updateTopTwenty(w);
    EXPECT_EQ(w.topTwenty[kDriverRaces].value[1], 4);
    EXPECT_TRUE(w.topTwenty[kDriverRaces].name[2].empty());
}

// A driver already in a full table: his old row goes, the rows between it and his new place
// close up behind him, and everything else stays where it was.
TEST(UpdateTopTwenty, AListedDriverMovesToHisNewPlaceAndTheRowsBetweenCloseUp) {
    struct Case {
        const char* name;
        int row;               // his row now (his serial is 900 + row)
        double value;          // his value after the race
        const char* expected;  // the rows' names afterwards, from the top, by number
    };
    const Case cases[] = {
        {"Up", 5, 195, "1 5 2 3 4 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"},
        {"Stays", 5, 155, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"},
        {"Down", 5, 125, "1 2 3 4 6 7 8 5 9 10 11 12 13 14 15 16 17 18 19 20"},
        {"ToTheBottom", 3, 1, "1 2 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 3"},
        {"OutWithZero", 3, 0, "1 2 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w = twoTeams();
        // Values 200, 190, ..., 10 in rows 1..20.
        history(w, kDriverWins, {200, 190, 180, 170, 160, 150, 140, 130, 120, 110,
                                 100, 90,  80,  70,  60,  50,  40,  30,  20,  10});
        w.driver[1].name = numbered("H", c.row);
        w.driver[1].serial = 900 + c.row;
        w.driver[1].winsTotal = static_cast<int>(c.value);
        updateTopTwenty(w);
        const TopTwentyList& list = w.topTwenty[kDriverWins];
        std::string rows;
        for (int k = 1; k <= kTopTwentyRows; ++k) {
            if (k > 1) rows += ' ';
            rows += list.name[k].empty() ? "-" : list.name[k].substr(1);
            if (!list.name[k].empty()) {
                EXPECT_EQ(list.serial[k], 900 + std::stoi(list.name[k].substr(1)));
            }
        }
        EXPECT_EQ(rows, c.expected);
    }
}

// A driver in two rows (a damaged table) loses the first of them; the next row, moved up
// into its place, is not looked at again.
TEST(UpdateTopTwenty, ADriverListedTwiceLosesTheFirstRowOnly) {
    World w = twoTeams();
    history(w, kDriverWins, {50, 40, 30, 20});
    w.topTwenty[kDriverWins].serial[3] = 902;  // rows 2 and 3 both say serial 902
    w.driver[1].name = "H2";
    w.driver[1].serial = 902;
    w.driver[1].winsTotal = 45;
    updateTopTwenty(w);
    const TopTwentyList& list = w.topTwenty[kDriverWins];
    EXPECT_EQ(list.name[1], "H1");
    EXPECT_EQ(list.name[2], "H2");
    EXPECT_EQ(list.value[2], 45);
    EXPECT_EQ(list.name[3], "H3");
    EXPECT_EQ(list.serial[3], 902);
    EXPECT_EQ(list.name[4], "H4");
}

TEST(UpdateTopTwenty, DriversAreKnownBySerialAndTeamsByName) {
    World w = twoTeams();
    history(w, kDriverRaces, {100});
    history(w, kTeamRaces, {100});
    w.topTwenty[kTeamRaces].name[1] = "Toka";
    // A newcomer in the record that held driver 901 has a serial of his own.
    w.driver[3].name = "H1";
    w.driver[3].serial = 55;
    w.driver[3].racesTotal = 5;
    w.team[2].name = "Uusi nimi";  // renamed: a new candidate, the old name keeps its row
    w.team[2].racesTotal = 120;
    updateTopTwenty(w);
    EXPECT_EQ(w.topTwenty[kDriverRaces].serial[1], 901);
    EXPECT_EQ(w.topTwenty[kDriverRaces].serial[2], 55);
    EXPECT_EQ(w.topTwenty[kTeamRaces].name[1], "Uusi nimi");
    EXPECT_EQ(w.topTwenty[kTeamRaces].name[2], "Toka");
}

TEST(UpdateTopTwenty, AveragesAreRoundedToTwoDecimalsAndNeedARace) {
    World w = twoTeams();
    w.driver[1].name = "A. Keskiarvo";
    w.driver[1].serial = 1;
    w.driver[1].pointsTotal = 23;
    w.driver[1].racesTotal = 7;
    w.team[1].pointsTotal = 10;  // points but no races: no average
    updateTopTwenty(w);
    EXPECT_DOUBLE_EQ(w.topTwenty[kDriverAverage].value[1], 3.29);
    EXPECT_TRUE(w.topTwenty[kTeamAverage].name[1].empty());
}

TEST(UpdateTopTwenty, AFullTableDropsItsLastRow) {
    World w = twoTeams();
    history(w, kTeamWins, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    w.team[1].winsTotal = 3;
    updateTopTwenty(w);
    EXPECT_EQ(w.topTwenty[kTeamWins].name[19], "Eka");
    EXPECT_EQ(w.topTwenty[kTeamWins].name[20], "H19");
    w.team[2].winsTotal = 1;  // not better than the last row
    updateTopTwenty(w);
    EXPECT_EQ(w.topTwenty[kTeamWins].name[20], "H19");
}

TEST(ArchiveSeason, ChampionshipOrderOnlyScorersAndNoRowAbove100) {
    World w = twoTeams();
    w.session.year = 2001;
    const int rows[] = {12, 5, 30};
    for (int d : rows) {
        w.driver[d].name = numbered("K", d);
        w.driver[d].seasonPoints = 10;
        w.driver[d].racePoints[1] = 10;
    }
    w.driver[40].name = "Eniten";
    w.driver[40].seasonPoints = 12;
    w.driver[101].name = "Vapaa";
    w.driver[101].seasonPoints = 50;
    w.team[2].seasonPoints = 22;
    w.team[2].racePoints[17] = 22;
    EXPECT_EQ(driverArchiveText(w),
              "4\r\n"
              "\"Eniten\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
              "\"K5\",10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
              "\"K12\",10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
              "\"K30\",10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(teamArchiveText(w), "1\r\n\"Toka\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,22\r\n");

    const auto root =
        std::filesystem::temp_directory_path() / ("kisapomo-archive-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    w.session.saveSlot = 99;  // never saved: folder 9
    ASSERT_FALSE(archiveSeason(w, root));
    std::string text;
    EXPECT_TRUE(readWholeFile(root / "save9" / "stat2001.444", text));
    EXPECT_EQ(text, driverArchiveText(w));
    EXPECT_TRUE(readWholeFile(root / "save9" / "stad2001.444", text));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kisapomo
