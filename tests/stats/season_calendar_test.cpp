/*
 * Tests the end of a season: the draw of the next calendar and the awarding of the final
 * standings. A test fills a small world by hand, gives the call a Random of fixed seed and then
 * checks two results: what changed in the world and the texts and tables returned for showing. The
 * two must agree, so names in the returned rows are compared with the world after the call. World
 * rows count from 1, the returned rows from 0.
 */
#include "stats/season_calendar.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

#include <set>

namespace kisapomo {
namespace {

World world(int teams) {
    World w = test::smallWorld({.teams = teams});
    for (int t = 1; t <= teams; ++t)
        w.team[t].name = "Talli " + std::to_string(t);
    for (int r = 1; r <= kTrackRows; ++r) {
        // The lap record holds the row number too: row 7 becomes "Rata 7" with 60007 ms, so a
        // track that has moved can still be matched with its own record.
        w.track[r] = {"Rata " + std::to_string(r), "Maa", "5", "61", 60000.0 + r, "K", "T", "2001"};
    }
    w.settings.newsProvider = "Kierrosviesti";
    return w;
}

TEST(NextCalendar, SeventeenDifferentWeeksAscendingAndTracksMovingWhole) {
    World w = world(3);
    // A winner in each race row beforehand, so that the empty names checked below show that the
    // draw cleared them.
    for (int r = 1; r <= kRaceRows; ++r)
        w.calendar[r].winner = "Voittaja";
    Random rng(4, [] { return 10.0; });
    const CalendarBroadcast b = decideNextCalendar(w, rng);
    std::set<int> weeks;
    for (int r = 1; r <= kRaceRows; ++r) {
        const int week = static_cast<int>(w.calendar[r].raceWeek);
        EXPECT_GE(week, 6);
        EXPECT_LE(week, 43);
        if (r > 1) {
            EXPECT_GT(w.calendar[r].raceWeek, w.calendar[r - 1].raceWeek);
        }
        weeks.insert(week);
        EXPECT_TRUE(w.calendar[r].winner.empty());
    }
    EXPECT_EQ(weeks.size(), 17U);
    std::set<std::string> names;
    for (int r = 1; r <= kTrackRows; ++r) {
        names.insert(w.track[r].name);
        // The lap record goes with its track.
        const int old = std::stoi(w.track[r].name.substr(5));
        // The name's number starts at character 5, after "Rata ": "Rata 12" must still have 60012
        // ms, whichever row it now stands in.
        EXPECT_EQ(w.track[r].recordLapMs, 60000.0 + old);
    }
    // A set drops duplicates, so a track copied over another one would leave fewer than 30 names.
    EXPECT_EQ(names.size(), 30U);
    ASSERT_EQ(b.rows.size(), 17U);
    EXPECT_EQ(b.rows[0][1], w.track[1].name);
    EXPECT_EQ(b.introduction.rfind("Tervetuloa Kierrosviesti:n erikoislähetykseen.", 0), 0U);
    EXPECT_NE(b.introduction.find("\nJa ensi kauden kilpailukalenteri näyttää seuraavalta:"),
              std::string::npos);
    EXPECT_EQ(b.closing, "Tässä oli Kierrosviesti:n erikoislähetys. Pysykää kanavalla.");
}

TEST(FinalStandings, TitlesGoToTheLeadersAndTiesToTheLowerRow) {
    World w = world(12);
    w.driver[9].name = "A. Mestari";
    w.driver[9].seasonPoints = 40;
    w.driver[2].name = "B. Kakkonen";
    w.driver[2].seasonPoints = 40;  // tied: the lower row wins the title
    w.driver[120].name = "C. Ohitettu";
    w.driver[120].seasonPoints = 99;  // above row 100: not ranked
    w.team[5].seasonPoints = 30;
    w.team[3].seasonPoints = 30;
    Random rng(1, [] { return 0.0; });
    const FinalStandings s = awardFinalStandings(w, rng);
    EXPECT_EQ(w.driver[2].titles, 1);
    EXPECT_EQ(w.driver[9].titles, 0);
    EXPECT_EQ(w.team[1].driverTitles, 1);  // row 2 drives for team 1
    EXPECT_EQ(w.team[3].constructorTitles, 1);
    EXPECT_EQ(w.team[5].constructorTitles, 0);
    // Three drivers have points, but the one on row 120 must be missing from the table as well as
    // from the title.
    ASSERT_EQ(s.drivers.size(), 2U);
    EXPECT_EQ(s.drivers[0][1], "B. Kakkonen");
    EXPECT_EQ(s.constructors.size(), 2U);
    ASSERT_EQ(s.prizes.size(), 12U);  // every team, also those without points
    // Teams 3 and 5 are tied at 30 points, and the prize order settles that by the lower row too.
    EXPECT_EQ(s.prizes[0][1], "Talli 3");
    for (int t = 1; t <= 12; ++t)
        EXPECT_GT(w.team[t].money, 0);
}

// Beside the tables: the season, each driver's team and whose driver or team a line is.
TEST(FinalStandings, LinesTellTheirTeamsAndTheManagersOwn) {
    World w = world(3);
    w.session.year = 2004;
    w.session.managerCount = 2;
    w.manager[1].team = 2;
    w.manager[2].team = 3;
    w.driver[5].name = "A. Kakkostalli";  // row 5: team 2's first seat
    w.driver[5].seasonPoints = 30;
    w.driver[1].name = "B. Ykköstalli";
    w.driver[1].seasonPoints = 20;
    w.driver[60].name = "C. Vapaa";  // a free agent has no team
    w.driver[60].seasonPoints = 10;
    w.team[3].seasonPoints = 40;
    w.team[1].seasonPoints = 20;
    Random rng(1, [] { return 0.0; });
    const FinalStandings s = awardFinalStandings(w, rng);
    EXPECT_EQ(s.year, 2004);
    EXPECT_EQ(s.title, "Kausi 2004: lopputulokset");
    ASSERT_EQ(s.drivers.size(), 3U);
    EXPECT_EQ(s.driverTeams, (std::vector<std::string>{w.team[2].name, w.team[1].name, ""}));
    // The numbers are the managers' own, with 0 for a line that belongs to none: team 2 is run by
    // manager 1, team 1 by nobody.
    EXPECT_EQ(s.driverManagers, (std::vector<int>{1, 0, 0}));
    ASSERT_EQ(s.constructors.size(), 2U);
    EXPECT_EQ(s.constructors[0][1], w.team[3].name);
    EXPECT_EQ(s.constructorManagers, (std::vector<int>{2, 0}));
    // Prizes for every team: 3, then 1 and 2 in row order.
    EXPECT_EQ(s.prizeManagers, (std::vector<int>{2, 0, 1}));
}

TEST(FinalStandings, PrizesByRankWithinTheirBands) {
    // The draws take the offset d to both ends and the middle: floor(0 * 11) - 5 = -5 gives -0.5,
    // 0.5 gives 0 and 0.999 gives +0.5. The first prize is thus 19.0, 19.5 or 20.0 million, the
    // twelfth 2.5, 3.0 or 3.5.
    for (double draw : {0.0, 0.5, 0.999}) {
        World w = world(12);
        Random rng(1, [] { return 0.0; });
        for (int i = 0; i < 12; ++i)
            rng.script({draw});
        awardFinalStandings(w, rng);
        // Without points the teams rank in row order.
        const double d = (std::floor(draw * 11) - 5) / 10.0;
        EXPECT_DOUBLE_EQ(w.team[1].money, (19.5 + d) * 1000000);
        EXPECT_DOUBLE_EQ(w.team[12].money, (3.0 + d) * 1000000);
    }
}

TEST(FinalStandings, AFreeAgentChampionAddsNoTeamTitle) {
    World w = world(2);
    w.driver[60].name = "V. Vapaa";
    w.driver[60].seasonPoints = 20;
    Random rng(1, [] { return 0.0; });
    awardFinalStandings(w, rng);
    EXPECT_EQ(w.driver[60].titles, 1);
    // Goes through all team rows, not only the two in use, so a title credited to a wrong row
    // would show.
    for (int t = 1; t <= kTeamRows; ++t)
        EXPECT_EQ(w.team[t].driverTitles, 0);
}

}  // namespace
}  // namespace kisapomo
