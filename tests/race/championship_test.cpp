/*
 * Checks what a race weekend leaves behind in the season's records: points, wins, poles, fastest
 * laps, starts, driver condition and the number of the next race. The first tests set raceWork or
 * drivers by hand and call a single rule, so results follow from the fixture's numbers. The
 * weekend test instead drives RaceWeekend from begin through repeated close calls and checks at
 * which step a counter moves. World is the shared state: the simulation writes places and leaders
 * into raceWork, and the rules read them there.
 */
#include "race/championship.h"

#include <gtest/gtest.h>

#include <vector>

#include "race/entries.h"
#include "race/simulation.h"
#include "race/weekend.h"
#include "race_fixture.h"

namespace kisapomo {
namespace {

TEST(RacePoints, ByPositionForDriversAndTeamsWithTheWin) {
    World w = test::raceWorld(5);
    w.session.nextRace = 3;
    // Indexed by entry, with slot 0 unused: entry 2 is first, entry 5 second, entry 10 sixth. The
    // fixture's table is 10, 6, 4, 3, 2, 1, 0, 0, so places 7 and 8 write a zero, while places 9
    // and 10 lie past its end and leave the 99 standing.
    w.raceWork.position = {0, 3, 1, 7, 9, 2, 8, 4, 5, 10, 6};
    for (int d = 1; d <= kSeatRows; ++d)
        w.driver[d].racePoints[3] = 99;  // shows which drivers were written
    awardRacePoints(w);

    struct Expect {
        int entry;
        int racePoints;  // 99 = not written
    };
    for (const Expect& x : std::vector<Expect>{
             {2, 10}, {5, 6}, {1, 4}, {7, 3}, {8, 2}, {10, 1}, {3, 0}, {6, 0}, {4, 99}, {9, 99}}) {
        const Driver& d = w.driver[raceEntryDriver(x.entry)];
        EXPECT_EQ(d.racePoints[3], x.racePoints) << "entry " << x.entry;
        const int scored = x.racePoints == 99 ? 0 : x.racePoints;
        EXPECT_EQ(d.seasonPoints, scored) << "entry " << x.entry;
        EXPECT_EQ(d.pointsTotal, static_cast<float>(scored)) << "entry " << x.entry;
    }
    // Both cars of a team add up in the team's points of the race.
    EXPECT_EQ(w.team[1].racePoints[3], 14);
    // Entries 1 and 2 drive for team 1, so 4 + 10 = 14; entries 7 and 8 give team 4 its 3 + 2 = 5.
    EXPECT_EQ(w.team[1].seasonPoints, 14);
    EXPECT_EQ(w.team[1].pointsTotal, 14.0f);
    EXPECT_EQ(w.team[2].racePoints[3], 0);
    EXPECT_EQ(w.team[4].seasonPoints, 5);
    // The winner.
    const Driver& winner = w.driver[raceEntryDriver(2)];
    EXPECT_EQ(winner.winsTotal, 1);
    EXPECT_EQ(winner.seasonWins, 1);
    EXPECT_EQ(w.team[1].winsTotal, 1);
    EXPECT_EQ(w.team[1].seasonWins, 1);
    EXPECT_EQ(w.calendar[3].winner, winner.name);
    int otherWins = 0;
    for (int t = 2; t <= 5; ++t)
        otherWins += w.team[t].seasonWins;
    EXPECT_EQ(otherWins, 0);
    EXPECT_EQ(w.driver[raceEntryDriver(1)].seasonWins, 0);
}

TEST(RacePoints, RetiredCarsInThePointPlacesScoreThem) {
    World w = test::raceWorld(5);
    w.session.nextRace = 1;
    // Points reach down to eighth place here, so retired cars fall inside the paying places. Entry
    // 6 is sixth and takes 3; entry 9 is past the table and takes nothing.
    w.rules.pointsForPlace = {0, 10, 8, 6, 5, 4, 3, 2, 1};
    // Five cars finished; entries 6..10 retired and were placed 6..10 by their order draws.
    for (int e = 1; e <= 10; ++e) {
        w.raceWork.position[e] = e;
        w.raceWork.timeMs[e] = e <= 5 ? 1000000 + e : kUnclassifiedMs + e;
    }
    awardRacePoints(w);
    EXPECT_EQ(w.driver[raceEntryDriver(6)].seasonPoints, 3);
    EXPECT_EQ(w.driver[raceEntryDriver(7)].seasonPoints, 2);
    EXPECT_EQ(w.driver[raceEntryDriver(8)].seasonPoints, 1);
    EXPECT_EQ(w.driver[raceEntryDriver(9)].seasonPoints, 0);
}

TEST(RaceCondition, NamedRaceDriversLoseAPoint) {
    World w = test::raceWorld(2);
    // The default driver leaves this seat without a name, while the pool driver has a name but no
    // race seat; neither may lose condition.
    w.driver[seatRow(2, 2)] = Driver{};
    w.driver[kFirstPoolRow].name = "Vapaa";
    w.driver[kFirstPoolRow].condition = 5;
    loseRaceCondition(w);
    EXPECT_EQ(w.driver[seatRow(1, 1)].condition, 2);
    EXPECT_EQ(w.driver[seatRow(1, 2)].condition, 2);
    EXPECT_EQ(w.driver[seatRow(2, 1)].condition, 2);
    EXPECT_EQ(w.driver[seatRow(2, 2)].condition, 0);  // empty seat
    EXPECT_EQ(w.driver[seatRow(1, 3)].condition, 3);  // test driver
    EXPECT_EQ(w.driver[kFirstPoolRow].condition, 5);
    loseRaceCondition(w);
    w.driver[seatRow(1, 1)].condition = 0;
    loseRaceCondition(w);
    EXPECT_EQ(w.driver[seatRow(1, 1)].condition, -1);  // not bounded here
}

TEST(Championship, OneWeekendCountsPolesStartsFastestLapAndPoints) {
    World w = test::raceWorld(2);
    w.session.nextRace = 4;
    w.driver[raceEntryDriver(4)].contractYears = 0;  // still starts
    // Nothing is scripted, so pole, fastest lap and winner depend on the seed. The test reads them
    // from raceWork instead of naming entries.
    Random rng(11, [] { return 1234.5; });
    RaceWeekend weekend;
    weekend.begin(w, rng);
    ASSERT_EQ(weekend.step(), WeekendStep::QualifyingResults);
    // Copied out because the race simulation overwrites leader with the car that leads the race.
    const int pole = w.raceWork.leader;
    ASSERT_NE(pole, 0);
    EXPECT_EQ(w.driver[raceEntryDriver(pole)].polesTotal, 0);  // counted at the press

    ASSERT_TRUE(weekend.close(w, rng));
    ASSERT_EQ(weekend.step(), WeekendStep::QualifyingPress);
    EXPECT_EQ(w.driver[raceEntryDriver(pole)].polesTotal, 1);
    EXPECT_EQ(w.driver[raceEntryDriver(pole)].seasonPoles, 1);
    EXPECT_EQ(w.team[teamOfEntry(pole)].polesTotal, 1);
    EXPECT_EQ(w.team[teamOfEntry(pole)].seasonPoles, 1);

    ASSERT_TRUE(weekend.close(w, rng));  // warm-up
    ASSERT_TRUE(weekend.close(w, rng));  // the race
    ASSERT_EQ(weekend.step(), WeekendStep::RaceResults);
    const RaceWork& rw = w.raceWork;
    const int fastest = rw.fastestLapEntry;
    ASSERT_NE(fastest, 0);
    EXPECT_EQ(w.driver[raceEntryDriver(fastest)].fastestLapsTotal, 1);
    EXPECT_EQ(w.driver[raceEntryDriver(fastest)].seasonFastestLaps, 1);
    EXPECT_EQ(w.team[teamOfEntry(fastest)].fastestLapsTotal, 1);
    EXPECT_EQ(w.team[teamOfEntry(fastest)].seasonFastestLaps, 1);
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(w.driver[raceEntryDriver(e)].racesTotal, 1) << e;
        EXPECT_EQ(w.driver[raceEntryDriver(e)].seasonRaces, 1) << e;
    }
    EXPECT_EQ(w.team[1].racesTotal, 1);
    EXPECT_EQ(w.team[2].racesTotal, 1);
    EXPECT_EQ(w.driver[seatRow(1, 3)].racesTotal, 0);

    int winner = 0;
    for (int e = 1; e <= 4; ++e)
        if (rw.position[e] == 1) winner = e;
    EXPECT_EQ(w.calendar[4].winner, w.driver[raceEntryDriver(winner)].name);
    // Four entries fill places 1 to 4 whether or not they finish, so the two teams share exactly
    // 23 points.
    EXPECT_EQ(w.team[1].seasonPoints + w.team[2].seasonPoints, 10 + 6 + 4 + 3);
    EXPECT_EQ(w.driver[raceEntryDriver(1)].condition, 2);
    EXPECT_EQ(w.driver[seatRow(1, 3)].condition, 3);

    ASSERT_TRUE(weekend.close(w, rng));  // press conference after the race
    // The press step still belongs to race 4; the number moves on when that step is closed, which
    // is also when close returns false.
    EXPECT_EQ(w.session.nextRace, 4);
    EXPECT_FALSE(weekend.close(w, rng));
    EXPECT_TRUE(weekend.finished());
    EXPECT_EQ(w.session.nextRace, 5);
    EXPECT_EQ(w.raceWork.phase, 0);
    // Nothing was counted twice on the way out.
    EXPECT_EQ(w.driver[raceEntryDriver(pole)].polesTotal, 1);
    EXPECT_EQ(w.team[1].racesTotal, 1);
}

TEST(Championship, NextRaceMovesOnAndEndsAfterTheLast) {
    // Race 17 is the last one and leads to 0, which stands for no race left.
    for (const auto& [before, after] :
         std::vector<std::pair<int, int>>{{1, 2}, {16, 17}, {17, 0}}) {
        World w = test::raceWorld();
        w.session.nextRace = before;
        w.raceWork.phase = 3;
        closeWeekendStep(w, WeekendStep::RacePress);
        EXPECT_EQ(w.session.nextRace, after) << before;
        EXPECT_EQ(w.raceWork.phase, 0);
    }
}

}  // namespace
}  // namespace kisapomo
