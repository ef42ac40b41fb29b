#include "autoplay/manager_policy.h"

#include <gtest/gtest.h>

#include "support/new_game.h"

namespace kisapomo {
namespace {

// A season's end as the headless manager meets it: his drivers' and suppliers' contracts have
// run out, a race seat is empty and there is no engine at all.
TEST(ManagerPolicy, RenewsWhatRanOutAndSignsWhatIsMissing) {
    Random rng(5, [] { return 43200.0; });
    World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
    const int t = w.session.currentTeam;
    Team& team = w.team[t];
    w.driver[seatRow(t, 1)].contractYears = 0;
    w.driver[seatRow(t, 2)] = Driver{};
    team.engineSupplier.clear();
    team.engineYears = 0;
    team.tyreYears = 0;
    team.designerYears = 0;

    manageContracts(w, rng);

    for (int slot = 1; slot <= 2; ++slot) {
        const Driver& d = w.driver[seatRow(t, slot)];
        EXPECT_FALSE(d.name.empty()) << slot;
        EXPECT_GT(d.contractYears, 0) << slot;
    }
    EXPECT_FALSE(team.engineSupplier.empty());
    EXPECT_GT(team.engineYears, 0);
    EXPECT_GT(team.tyreYears, 0);
    EXPECT_GT(team.designerYears, 0);
    // Nobody else's team was touched.
    for (int other = 1; other <= w.session.teamCount; ++other) {
        if (other != t) {
            EXPECT_FALSE(w.driver[seatRow(other, 2)].name.empty()) << other;
        }
    }
}

TEST(ManagerPolicy, LeavesRunningContractsAlone) {
    Random rng(5, [] { return 43200.0; });
    World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
    const World before = w;
    manageContracts(w, rng);
    const int t = w.session.currentTeam;
    EXPECT_EQ(w.team[t].money, before.team[t].money);
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(w.driver[seatRow(t, slot)].name, before.driver[seatRow(t, slot)].name);
    EXPECT_EQ(w.team[t].engineSupplier, before.team[t].engineSupplier);
}

TEST(ManagerPolicy, FundsTheDevelopmentItCanAfford) {
    struct Case {
        double money;  // euros
        int grade;
    };
    // A year of grade g in all seven areas costs 7 × 52 × its weekly cost; a fifth of the money
    // may go to it.
    for (const Case c : {Case{-5e6, 1}, Case{0, 1}, Case{5 * 7 * 52 * 30000.0, 2},
                         Case{5 * 7 * 52 * 100000.0, 6}, Case{1e10, 10}}) {
        Random rng(5, [] { return 43200.0; });
        World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
        const int t = w.session.currentTeam;
        w.team[t].money = c.money;
        fundDevelopment(w);
        for (int area = 1; area <= kDevAreas; ++area)
            EXPECT_EQ(static_cast<double>(w.team[t].devLevel[area]), c.grade) << c.money;
    }
}

}  // namespace
}  // namespace kisapomo
