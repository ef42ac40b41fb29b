#include "economy/manager_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "contracts/negotiation.h"
#include "support/small_world.h"

namespace kisapomo {
namespace {

ContractKind contractKindOf(TalkKind kind) {
    switch (kind) {
        case TalkKind::Engine:
            return ContractKind::Engine;
        case TalkKind::Tyres:
            return ContractKind::Tyres;
        case TalkKind::Oils:
            return ContractKind::Oils;
        case TalkKind::Driver:
            return ContractKind::Driver;
        case TalkKind::Designer:
            break;
    }
    return ContractKind::Designer;
}

World oneTeam(int team) {
    World w = test::smallWorld(
        {.teams = 12, .managers = 1, .currentManager = 1, .currentTeam = team, .week = 10});
    w.manager[1].team = team;
    return w;
}

// The renewal bid is the least tenth every mood of the holder accepts: a tenth less draws a
// counter-offer in at least one mood, and each counter-offer may end the talks.
TEST(ManagerPlan, RenewalBidIsTheLeastEveryMoodAccepts) {
    struct Case {
        TalkKind kind;
        double price;
        int age;
    };
    const Case cases[] = {{TalkKind::Engine, 10, 0},    {TalkKind::Tyres, 3.7, 0},
                          {TalkKind::Oils, 1.3, 0},     {TalkKind::Driver, 6.5, 22},
                          {TalkKind::Driver, 6.5, 30},  {TalkKind::Driver, 6.5, 37},
                          {TalkKind::Designer, 4.2, 0}, {TalkKind::Driver, 1.2, 37}};
    for (int team : {1, 6, 12})
        for (int years = kRenewalYearsMin; years <= kRenewalYearsMax; ++years)
            for (const Case c : cases) {
                const World w = oneTeam(team);
                const double bid = renewalBid(w, 1, c.kind, c.price, years, c.age);
                TalkTerms terms{
                    contractKindOf(c.kind), Currency(c.price), Currency(bid), team, c.age, years};
                const Exact surest = requiredRenewal(terms, kSupplierMoodMax);
                const auto where = testing::Message() << static_cast<int>(c.kind) << " team "
                                                      << team << " years " << years;
                EXPECT_GE(Exact::of(Currency(bid)), surest) << where;
                EXPECT_GE(bid, 0.6 * c.price) << where;
                // A person's renewal frame cannot step below 0,9 from what it loads.
                const bool person = c.kind == TalkKind::Driver || c.kind == TalkKind::Designer;
                if (person) {
                    EXPECT_GE(bid + 1e-9, std::min(c.price, kPersonRenewalFloor)) << where;
                }
                if (!person || bid > kPersonRenewalFloor + 1e-9) {
                    EXPECT_LT(Exact::of(Currency(bid - 0.1)), surest) << where;
                }
            }
    // A top team renews a supplier below the price the frame loads, a back marker's driver
    // asks more than his request.
    EXPECT_LT(renewalBid(oneTeam(1), 1, TalkKind::Engine, 10, 2), 10);
    EXPECT_GT(renewalBid(oneTeam(12), 1, TalkKind::Driver, 10, 2, 30), 10);
}

// A pool driver on the market at `asked` M€ a year.
void marketDriver(World& w, int row, const char* name, double asked) {
    Driver& d = w.driver[row];
    d.name = name;
    d.salary = asked;
    d.askedSalary = {0, Currency(asked), Currency(asked)};
    d.talksOpen = {false, true, true};
}

// A race driver at the most condition loses nothing without a test driver; one below it needs
// one, and the cheapest willing free agent within the budget is the one.
TEST(ManagerPlan, WantsATestDriverOnlyForALostCondition) {
    World w = oneTeam(4);
    w.team[4].money = 50e6;
    for (int slot = 1; slot <= 2; ++slot) {
        Driver& d = w.driver[seatRow(4, slot)];
        d.name = slot == 1 ? "A. Ykkönen" : "B. Kakkonen";
        d.contractYears = 2;
        d.condition = kFullCondition;
    }
    EXPECT_FALSE(testDriverWanted(w, 1));
    w.driver[seatRow(4, 2)].condition = -6;
    EXPECT_TRUE(testDriverWanted(w, 1));
    // Only a test driver under contract stands in.
    Driver& tester = w.driver[seatRow(4, 3)];
    tester.name = "T. Kolmonen";
    EXPECT_TRUE(testDriverWanted(w, 1));
    EXPECT_EQ(emptyTestSeat(w, 1), kLastTestSlot);
    tester.contractYears = 1;
    EXPECT_FALSE(testDriverWanted(w, 1));
    w.driver[seatRow(4, 4)].name = "T. Nelonen";
    EXPECT_EQ(emptyTestSeat(w, 1), 0);
}

TEST(ManagerPlan, TheCheapestWillingDriverWithinTheBudgetTakesTheTestSeat) {
    World w = oneTeam(4);
    w.team[4].money = 50e6;
    ASSERT_DOUBLE_EQ(testDriverBudget(w, 1), 2.0);  // no sponsor: the least budget
    EXPECT_EQ(cheapTestDriver(w, 1), 0);            // nobody on the market
    marketDriver(w, kFirstPoolRow, "A. Kallis", 2.5);
    marketDriver(w, kFirstPoolRow + 1, "B. Halpa", 1.9);
    marketDriver(w, kFirstPoolRow + 2, "C. Halvin", 1.6);
    marketDriver(w, kFirstPoolRow + 3, "D. Eläkeläinen", 1.0);
    w.driver[kFirstPoolRow + 3].retiring = true;
    marketDriver(w, kFirstPoolRow + 4, "E. Suljettu", 1.0);
    w.driver[kFirstPoolRow + 4].talksOpen[1] = false;
    EXPECT_EQ(cheapTestDriver(w, 1), kFirstPoolRow + 2);
    // Each manager's talks are his own: closed to this one, he is not asked.
    w.driver[kFirstPoolRow + 2].talksOpen[1] = false;
    EXPECT_EQ(cheapTestDriver(w, 1), kFirstPoolRow + 1);
    // Above the budget nobody is worth a test seat; a big sponsor raises it.
    w.driver[kFirstPoolRow + 1].askedSalary[1] = 2.1;
    EXPECT_EQ(cheapTestDriver(w, 1), 0);
    w.team[4].sponsorMoney = 100;
    w.team[4].sponsorYears = 1;
    EXPECT_EQ(cheapTestDriver(w, 1), kFirstPoolRow + 1);
    // A season that ends in minus pays for none.
    w.team[4].money = -150e6;
    EXPECT_EQ(cheapTestDriver(w, 1), 0);
}

TEST(ManagerPlan, TestDriversUnderContractAreIdleWhileTheOptionIsOff) {
    World w = oneTeam(2);
    EXPECT_FALSE(testDriversIdle(w, 1));  // nobody to drive
    Driver& tester = w.driver[seatRow(2, 4)];
    tester.name = "T. Testaaja";
    EXPECT_FALSE(testDriversIdle(w, 1));  // his contract ran out: he drives nothing
    tester.contractYears = 1;
    EXPECT_TRUE(testDriversIdle(w, 1));
    w.manager[1].autoTestDrivers = true;
    EXPECT_FALSE(testDriversIdle(w, 1));
}

}  // namespace
}  // namespace kisapomo
