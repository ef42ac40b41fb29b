#include "pools/pools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kisapomo {
namespace {

constexpr int kOut = 10000000;  // a race time that is not classified

// Twelve teams with named bosses and race drivers; managers run teams 3 and 5. Every race
// entry finished, the left-hand car (odd entry) ahead of its team-mate: the correct row is
// all "1" until a test changes the race.
World poolWorld(int managers = 2) {
    World w;
    w.session.teamCount = 12;
    w.session.managerCount = managers;
    w.session.currentManager = 1;
    w.session.currentTeam = 3;
    w.session.nextRace = 4;
    w.manager[1].team = 3;
    w.manager[2].team = 5;
    w.settings.commentatorName[1] = {"", "Aarni", "Ruutila"};
    for (int r = 1; r <= kTrackRows; ++r)
        w.track[r].name = "Rata" + std::to_string(r);
    for (int t = 1; t <= 12; ++t) {
        w.team[t].name = "Talli" + std::to_string(t);
        w.team[t].bossName = "Pomo" + std::to_string(t);
        w.team[t].money = 10000000;
        w.driver[seatRow(t, 1)].name = "Vasen" + std::to_string(t);
        w.driver[seatRow(t, 2)].name = "Oikea" + std::to_string(t);
    }
    for (int e = 1; e <= 24; ++e) {
        w.raceWork.timeMs[e] = 5000000 + e;
        w.raceWork.position[e] = e;
    }
    return w;
}

// Every computer coupon all "1" with a stake of 50 001 euros: 12 picks and a stake a team.
void scriptComputerCoupons(Random& rng, int computerTeams) {
    for (int b = 0; b < computerTeams; ++b) {
        for (int r = 0; r < 12; ++r)
            rng.script({0.1});
        rng.script({0.5});
    }
}

// The manager's coupon: "1" on the first `ones` rows, "2" on the rest.
std::vector<std::string> coupon(int ones) {
    std::vector<std::string> picks(13);
    for (int r = 1; r <= 12; ++r)
        picks[static_cast<std::size_t>(r)] = std::string(r <= ones ? "1" : "2");
    return picks;
}

TEST(PoolPrize, PaysFromFiveCorrectRowsUp) {
    const struct {
        double stake;
        int correct;
        double prize;
    } cases[] = {
        {1000, 7, 1400},      {1000, 4, 0}, {1000, 5, 1000}, {1000, 12, 2400},
        {1000, 0, 0},         {0, 9, 0},    {3, 6, 4},  // 3.6 rounds to 4
        {2.5, 7, 4},                                    // 3.5: halves go to the even number
        {2.5, 9, 4},                                    // 4.5 as well
        {100001, 13, 260003},                           // 260002.6
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(poolPrize(c.stake, c.correct), c.prize) << c.stake << " " << c.correct;
}

TEST(CorrectSign, TheDuelOfTeamMates) {
    const struct {
        int leftMs, leftPosition, rightMs, rightPosition;
        const char* sign;
    } cases[] = {
        {5000000, 2, 5000100, 7, "1"},  // both finished, left ahead
        {5000100, 9, 5000000, 4, "2"},  // both finished, right ahead
        {kOut, 20, 5000000, 11, "2"},   // the left car retired
        {5000000, 11, kOut + 5, 20, "1"},
        {kOut, 17, kOut + 3, 22, "X"},  // both retired: X whatever their order
        {kOut + 3, 22, kOut, 17, "X"},
        {5000000, 3, kOut + 50000000, 24, "1"},  // no second driver: behind every retirement
    };
    for (const auto& c : cases) {
        World w = poolWorld();
        w.raceWork.timeMs[5] = c.leftMs;
        w.raceWork.position[5] = c.leftPosition;
        w.raceWork.timeMs[6] = c.rightMs;
        w.raceWork.position[6] = c.rightPosition;
        EXPECT_EQ(correctSign(w, 3), c.sign) << c.leftMs << " " << c.rightMs;
    }
}

TEST(PlaceBet, StoresTheCouponStakeAndStandingFlag) {
    World w = poolWorld();
    ASSERT_FALSE(placeBet(w, coupon(7), "1000", true));
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(w.pool.pick[r][3], r <= 7 ? "1" : "2");
    EXPECT_DOUBLE_EQ(w.pool.stake[3], 1000);
    EXPECT_TRUE(w.pool.standingBet[1]);
    EXPECT_FALSE(w.pool.standingBet[2]);

    // Pressing again replaces the bet; a row without a selection keeps its pick.
    std::vector<std::string> changed(13);
    changed[2] = "X";
    ASSERT_FALSE(placeBet(w, changed, "250", false));
    EXPECT_EQ(w.pool.pick[1][3], "1");
    EXPECT_EQ(w.pool.pick[2][3], "X");
    EXPECT_EQ(w.pool.pick[12][3], "2");
    EXPECT_DOUBLE_EQ(w.pool.stake[3], 250);
    EXPECT_FALSE(w.pool.standingBet[1]);
    // Nobody else's coupon was touched.
    EXPECT_EQ(w.pool.pick[1][5], "");
}

TEST(PlaceBet, ReadsTheLeadingNumberOfTheStakeBox) {
    const struct {
        const char* typed;
        double stake;
    } cases[] = {
        {"1000", 1000}, {" 500 euroa", 500}, {"12,5", 12.5}, {"abc", 0},
        {"", 0},        {"1000000000", 1e9},
    };
    for (const auto& c : cases) {
        World w = poolWorld();
        w.pool.stake[3] = 77;
        EXPECT_FALSE(placeBet(w, coupon(12), c.typed, false)) << c.typed;
        EXPECT_DOUBLE_EQ(w.pool.stake[3], c.stake) << c.typed;
    }
}

TEST(PlaceBet, RefusesNegativeAndHugeStakesAndChangesNothing) {
    const std::string typedStakes[] = {"-500", " -0,5", "1000000001", std::string(400, '9')};
    for (const std::string& typed : typedStakes) {
        World w = poolWorld();
        w.pool.stake[3] = 77;
        w.pool.pick[1][3] = "X";
        const Outcome refused = placeBet(w, coupon(12), typed, true);
        ASSERT_TRUE(refused) << typed;
        EXPECT_EQ(refused->title, "Info");
        EXPECT_FALSE(refused->text.empty());
        EXPECT_DOUBLE_EQ(w.pool.stake[3], 77);
        EXPECT_EQ(w.pool.pick[1][3], "X");
        EXPECT_EQ(w.pool.pick[2][3], "");
        EXPECT_FALSE(w.pool.standingBet[1]);
    }
    World none;
    EXPECT_TRUE(placeBet(none, coupon(12), "100", false));
}

TEST(PoolResults, ComputerCouponsTableAndTheManagersMoney) {
    World w = poolWorld();
    // Row 2: the left car retired, so "2"; row 4: both retired, "X".
    w.raceWork.timeMs[3] = kOut;
    w.raceWork.position[3] = 23;
    w.raceWork.timeMs[7] = kOut;
    w.raceWork.timeMs[8] = kOut + 1;
    ASSERT_FALSE(placeBet(w, coupon(7), "1000", false));  // rows 1, 3, 5, 6, 7 right: 5
    Random rng(1, [] { return 0.0; });
    scriptComputerCoupons(rng, 10);

    const PoolResultsView v = settlePoolResults(w, rng);
    EXPECT_EQ(v.correctRow, "1 2 1 X 1 1 1 1 1 1 1 1");
    EXPECT_EQ(w.pool.outcome[2], "2");
    EXPECT_EQ(w.pool.outcome[4], "X");
    ASSERT_EQ(v.lines.size(), 12u);
    for (int b = 1; b <= 12; ++b) {
        const PoolResultLine& line = v.lines[static_cast<std::size_t>(b - 1)];
        EXPECT_EQ(line.bettor, "Pomo" + std::to_string(b));
        EXPECT_EQ(line.manager, b == 3 || b == 5);
        if (b == 3) {
            EXPECT_EQ(line.picks, "1 1 1 1 1 1 1 2 2 2 2 2");
            EXPECT_EQ(line.correct, "5");
            EXPECT_EQ(line.prize, "1000€");
        } else if (b == 5) {  // manager 2 never bet
            EXPECT_EQ(line.picks, "");
            EXPECT_EQ(line.correct, "0");
            EXPECT_EQ(line.prize, "0€");
        } else {  // all "1": ten right, twice the stake of 50 001 euros
            EXPECT_EQ(line.picks, "1 1 1 1 1 1 1 1 1 1 1 1");
            EXPECT_EQ(line.correct, "10");
            EXPECT_EQ(line.prize, "100002€");
        }
    }
    EXPECT_EQ(rng.scriptedLeft(), 0u);
    // Five right return the stake; only the managers' money moves.
    EXPECT_DOUBLE_EQ(w.team[3].money, 10000000);
    EXPECT_DOUBLE_EQ(w.team[5].money, 10000000);
    EXPECT_DOUBLE_EQ(w.team[1].money, 10000000);
    // Without a standing bet the coupon is gone; the computer coupons were only for the table.
    EXPECT_DOUBLE_EQ(w.pool.stake[3], 0);
    EXPECT_EQ(w.pool.pick[1][3], "");
    EXPECT_DOUBLE_EQ(w.pool.stake[1], 0);
    EXPECT_EQ(w.pool.pick[1][1], "");
}

TEST(PoolResults, WinningsAndLossesByCorrectRows) {
    const struct {
        int ones;  // rows picked "1"; the correct row is all "1"
        double money;
    } cases[] = {
        {7, 10000000 - 1000 + 1400},  // 7 right: 1400
        {4, 10000000 - 1000},         // 4 right: the stake is lost
        {12, 10000000 - 1000 + 2400},
    };
    for (const auto& c : cases) {
        World w = poolWorld(1);
        ASSERT_FALSE(placeBet(w, coupon(c.ones), "1000", false));
        Random rng(1, [] { return 0.0; });
        const PoolResultsView v = settlePoolResults(w, rng);
        EXPECT_EQ(v.lines[2].correct, std::to_string(c.ones));
        EXPECT_DOUBLE_EQ(w.team[3].money, c.money) << c.ones;
    }
}

TEST(PoolResults, AStandingBetPlaysEveryRaceWeekend) {
    World w = poolWorld();
    ASSERT_FALSE(placeBet(w, coupon(4), "500", true));  // 4 right: lost each time
    w.session.currentManager = 2;
    w.session.currentTeam = 5;
    ASSERT_FALSE(placeBet(w, coupon(6), "500", false));  // 6 right: 600 once
    Random rng(7, [] { return 0.0; });
    settlePoolResults(w, rng);
    EXPECT_DOUBLE_EQ(w.team[3].money, 10000000 - 500);
    EXPECT_DOUBLE_EQ(w.team[5].money, 10000000 + 100);
    settlePoolResults(w, rng);
    EXPECT_DOUBLE_EQ(w.team[3].money, 10000000 - 1000);
    EXPECT_DOUBLE_EQ(w.team[5].money, 10000000 + 100);
    EXPECT_DOUBLE_EQ(w.pool.stake[3], 500);
    EXPECT_EQ(w.pool.pick[12][3], "2");
}

TEST(OpenPool, ShowsTheCurrentCouponMoneyAndATip) {
    World w = poolWorld();
    w.team[3].money = 85999999;
    w.driver[seatRow(12, 2)].name.clear();  // a team without a second driver
    ASSERT_FALSE(placeBet(w, coupon(3), "1500", true));
    Random rng(1);
    rng.script({0.46});  // tip 10, a fixed sentence
    const PoolView v = openPool(w, rng);
    ASSERT_EQ(v.rows.size(), 12u);
    EXPECT_EQ(v.rows[0].leftDriver, "Vasen1");
    EXPECT_EQ(v.rows[0].rightDriver, "Oikea1");
    EXPECT_EQ(v.rows[11].rightDriver, "");
    EXPECT_EQ(v.rows[2].pick, "1");
    EXPECT_EQ(v.rows[3].pick, "2");
    EXPECT_EQ(v.stake, "1500");
    EXPECT_TRUE(v.standing);
    EXPECT_EQ(v.money, "Rahaa käytössä: 85 M€.");
    EXPECT_EQ(v.tipCaption, "Aarni Ruutila antaa veikkausvihjeen:");
    EXPECT_EQ(v.tip, poolTip(w, rng, 10));
    EXPECT_EQ(rng.scriptedLeft(), 0u);

    // With no bet the coupon is empty.
    w.session.currentManager = 2;
    w.session.currentTeam = 5;
    const PoolView other = openPool(w, rng);
    EXPECT_EQ(other.rows[0].pick, "");
    EXPECT_EQ(other.stake, "");
    EXPECT_FALSE(other.standing);

    World none;
    EXPECT_TRUE(openPool(none, rng).rows.empty());
}

TEST(PoolTips, NameWhomTheyPromise) {
    World w = poolWorld();
    // A random race driver: team Int(12 x 0.2) + 1 = 3, the first driver (0.9).
    const struct {
        int tip;
        std::vector<double> draws;
        const char* named;
    } cases[] = {
        {1, {0.2, 0.9}, "Vasen3"},   {7, {0.2, 0.1}, "Oikea3"}, {7, {0.2, 0.1}, "Rata4"},
        {2, {0.5}, "Talli7"},        {20, {0.99}, "Pomo12"},    {14, {0.0}, "Rivi 1 "},
        {19, {0.9, 0.9}, "Vasen11"},
    };
    for (const auto& c : cases) {
        Random rng(1);
        for (double d : c.draws)
            rng.script({d});
        const std::string tip = poolTip(w, rng, c.tip);
        EXPECT_NE(tip.find(c.named), std::string::npos) << c.tip << ": " << tip;
        EXPECT_EQ(rng.scriptedLeft(), 0u) << c.tip;
    }
    // Every tip is a finished sentence with nothing left to fill in.
    Random rng(3);
    for (int tip = 1; tip <= 20; ++tip) {
        const std::string text = poolTip(w, rng, tip);
        EXPECT_FALSE(text.empty()) << tip;
        EXPECT_EQ(text.find('{'), std::string::npos) << tip;
    }
}

}  // namespace
}  // namespace kisapomo
