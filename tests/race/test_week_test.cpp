#include "race/test_week.h"

#include <gtest/gtest.h>

#include "support/new_game.h"

namespace kisapomo {
namespace {

const std::filesystem::path kData = KISAPOMO_DATA_DIR;

World twoManagers(Random& rng) {
    World w = test::startGame(kData, {2, 5}, rng);  // teams 3 and 6 of 2001
    return w;
}

TEST(ExchangeTestDrivers, ManagersByContractsComputerTeamsByTheWeek) {
    Random rng(2, [] { return 100.0; });
    World w = twoManagers(rng);
    // Manager 1 asks for test drivers and has only his second test driver under contract.
    w.manager[1].autoTestDrivers = true;
    w.driver[seatRow(3, 3)].contractYears = 0;
    w.driver[seatRow(3, 4)].contractYears = 2;
    const std::string first = w.driver[seatRow(3, 1)].name;
    const std::string tester = w.driver[seatRow(3, 4)].name;
    // Team 1 (a computer team) with an empty first test seat.
    w.driver[seatRow(1, 3)] = Driver{};
    const std::string computerFirst = w.driver[seatRow(1, 1)].name;
    const World before = w;

    auto made = exchangeTestDrivers(w, 7);  // an odd week
    EXPECT_EQ(w.driver[seatRow(3, 1)].name, tester);
    EXPECT_EQ(w.driver[seatRow(3, 4)].name, first);
    EXPECT_EQ(w.driver[seatRow(6, 1)].name, before.driver[seatRow(6, 1)].name);  // manager 2: off
    EXPECT_EQ(w.driver[seatRow(1, 2)].name, before.driver[seatRow(1, 4)].name);
    undoExchanges(w, made);
    for (int d = 1; d <= kSeatRows; ++d) EXPECT_EQ(w.driver[d].name, before.driver[d].name) << d;

    made = exchangeTestDrivers(w, 8);  // an even week: the computer's first seat goes empty
    EXPECT_TRUE(w.driver[seatRow(1, 1)].name.empty());
    EXPECT_EQ(w.driver[seatRow(1, 3)].name, computerFirst);
    EXPECT_EQ(w.driver[seatRow(3, 2)].name, tester);
    undoExchanges(w, made);
    EXPECT_EQ(w.driver[seatRow(1, 1)].name, computerFirst);
}

TEST(TestWeek, BothManagersTestAtTheSameTrackAndTheWeekEndsOnce) {
    Random rng(5, [] { return 100.0; });
    World w = twoManagers(rng);
    w.settings.commentators = 1;
    w.settings.commentatorName[1][1] = "Aarni";
    w.settings.commentatorName[1][2] = "Ruutila";
    const World before = w;
    TestWeek week;
    rng.script({0.0, 0.0, 0.5});  // track draw 1, weather draw 1: wet
    const TestWeekView first = week.open(w, rng, 1);
    EXPECT_TRUE(w.session.testWeekStarted);
    EXPECT_EQ(w.raceWork.lastTrack, 1);
    EXPECT_EQ(week.weather(), 2);
    EXPECT_EQ(first.title, "T e s t i v i i k k o");
    EXPECT_EQ(first.report,
              "Tämän viikon testiraportin teille kerron minä Aarni Ruutila. Viikon testit ajetaan "
              "sateisessa säässä paikassa nimeltä " +
                  w.track[1].name + ".\nJa mm. tällaisia aikoja on ajettu:");
    EXPECT_EQ(first.managerName, "Manageri1");
    EXPECT_FALSE(first.rows.empty());
    week.runAgain(w, rng);
    EXPECT_EQ(w.raceWork.lastTrack, 1);

    ASSERT_TRUE(week.end(w));  // manager 2's turn
    EXPECT_EQ(w.session.currentManager, 2);
    const TestWeekView second = week.open(w, rng, 1);
    EXPECT_EQ(second.managerName, "Manageri2");
    EXPECT_EQ(second.report, first.report);
    EXPECT_EQ(w.raceWork.lastTrack, 1);

    ASSERT_FALSE(week.end(w));
    EXPECT_EQ(w.session.currentManager, 1);
    EXPECT_FALSE(w.session.testWeekStarted);
    // Every driver is back in his own seat; the race seats lost a point of condition.
    for (int d = 1; d <= kSeatRows; ++d) EXPECT_EQ(w.driver[d].name, before.driver[d].name) << d;
    EXPECT_EQ(w.driver[seatRow(3, 2)].condition, before.driver[seatRow(3, 2)].condition - 1);
    EXPECT_EQ(w.driver[seatRow(3, 3)].condition, before.driver[seatRow(3, 3)].condition);
}

}  // namespace
}  // namespace kisapomo
