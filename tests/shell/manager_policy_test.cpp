#include "autoplay/manager_policy.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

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

// The grades and the testing budget follow the season's expected income, not the money in
// hand: a bigger sponsor pays for more, a few millions more or less in the bank change nothing.
TEST(ManagerPolicy, FundsDevelopmentAndTestingFromTheExpectedIncome) {
    struct Case {
        double sponsor;  // M€ a year
        double money;    // euros
    };
    const auto funded = [](Case c) {
        Random rng(5, [] { return 43200.0; });
        World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
        const int t = w.session.currentTeam;
        w.team[t].sponsorMoney = c.sponsor;
        w.team[t].sponsorYears = 1;
        w.team[t].money = c.money;
        fundDevelopment(w);
        for (int area = 2; area <= kDevAreas; ++area)
            EXPECT_EQ(w.team[t].devLevel[area], w.team[t].devLevel[1]);
        return std::pair{static_cast<double>(w.team[t].devLevel[1]),
                         static_cast<double>(w.team[t].testBudget)};
    };
    const auto poor = funded({80, 10e6});
    const auto rich = funded({250, 10e6});
    EXPECT_LT(poor.first, rich.first);
    EXPECT_LT(poor.second, rich.second);
    EXPECT_EQ(funded({250, 40e6}), rich);  // below the reserve, cash is not spent
    EXPECT_EQ(funded({250, 0}), rich);
    // A sponsor whose contract has run out pays nothing, so little is left to spend.
    EXPECT_GE(funded({250, 10e6}).first, funded({0, 10e6}).first);
    const auto none = funded({0, 10e6});
    EXPECT_EQ(none, (std::pair{1.0, 1.0}));
}

// A founded team has no car: the manager borrows for the design if he must and orders it.
TEST(ManagerPolicy, DesignsACarForATeamWithoutOne) {
    Random rng(5, [] { return 43200.0; });
    World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
    const int t = w.session.currentTeam;
    Team& team = w.team[t];
    team.coolingLevel = 0;
    team.aeroLevel = 0;
    team.money = 10e6;
    manageTeam(w, rng);
    EXPECT_GT(w.manager[1].carDesignWeeks, 0);
    EXPECT_GT(team.swissLoan, 0);
    EXPECT_GE(static_cast<double>(team.money), 0);
}

// A car that the designer's skills cannot beat is left alone; a worn one is redesigned.
TEST(ManagerPolicy, DesignsOnlyWhenTheDesignerBeatsTheCar) {
    for (const bool worn : {false, true}) {
        Random rng(5, [] { return 43200.0; });
        World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
        Team& team = w.team[w.session.currentTeam];
        team.money = 200e6;
        team.designerSkill = {0, 15, 15, 15, 15, 15};
        const double level = worn ? 12 : 16;
        team.aeroLevel = team.coolingLevel = team.gearboxLevel = team.electronicsLevel = level;
        team.gearboxReliability = team.electronicsReliability = level;
        manageTeam(w, rng);
        EXPECT_EQ(w.manager[1].carDesignWeeks > 0, worn) << worn;
    }
}

// An expired engine contract is renewed only when its price is within the budget and the
// market has nothing better for the money; otherwise the manager signs from the market.
TEST(ManagerPolicy, RenewsAWornEngineOnlyWhenTheMarketIsNoBetter) {
    struct Case {
        int level;
        double renewalPrice;  // M€ a year
        bool renewed;
    };
    for (const Case c : {Case{6, 6, false}, Case{20, 20 * 20 / 6.0, true}, Case{20, 500, false}}) {
        Random rng(5, [] { return 43200.0; });
        World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
        Team& team = w.team[w.session.currentTeam];
        const std::string old = team.engineSupplier;
        team.engineYears = 0;
        team.engineLevel = c.level;
        team.engineReliability = c.level;
        team.enginePrice = team.engineRenewPrice = c.renewalPrice;  // as the new year sets them
        team.engineRenewOpen = true;
        manageContracts(w, rng);
        EXPECT_GT(team.engineYears, 0) << c.renewalPrice;
        EXPECT_EQ(team.engineSupplier == old, c.renewed) << c.renewalPrice;
        // A new engine: better than the worn one, or cheaper than the dear renewal.
        if (!c.renewed) {
            EXPECT_TRUE(static_cast<double>(team.engineLevel) > c.level ||
                        static_cast<double>(team.enginePrice) < c.renewalPrice);
        }
    }
}

// Money under zero is covered from the Swiss bank; once there is plenty the loan is repaid.
TEST(ManagerPolicy, BorrowsToStayInCreditAndRepaysWhenFlush) {
    Random rng(5, [] { return 43200.0; });
    World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
    Team& team = w.team[w.session.currentTeam];
    team.money = -12.5e6;
    manageTeam(w, rng);
    EXPECT_GE(static_cast<double>(team.money), 0);
    EXPECT_GT(team.swissLoan, 12);
    EXPECT_EQ(team.mafiaLoan, 0);
    team.money = 300e6;
    manageTeam(w, rng);
    EXPECT_EQ(team.swissLoan, 0);
}

World game() {
    Random rng(5, [] { return 43200.0; });
    return test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
}

TEST(ManagerPolicy, FitsTheAllowedGadgetsAndTakesOffTheBanned) {
    World w = game();
    Random rng(5, [] { return 43200.0; });
    Team& team = w.team[w.session.currentTeam];
    w.rules.gadgetAllowed = {0, 1, 0, 1, 0, 0, 1};
    team.gadget[2] = true;  // banned this season
    team.gadget[9] = true;  // always banned
    manageTeam(w, rng);
    for (int g = 1; g <= kGadgets; ++g)
        EXPECT_EQ(team.gadget[g], g == 1 || g == 3 || g == 6) << g;
    EXPECT_TRUE(gadgetsToChange(w, 1).empty());
}

// Trucks are bought while the money stays above the reserve, now and at the season's end.
TEST(ManagerPolicy, BuysTrucksWhileTheMoneyAllows) {
    struct Case {
        const char* what;
        double money;  // euros
        bool sponsor;  // a sponsor pays this season
        int trucks;
        int bought;
    };
    for (const Case c :
         {Case{"rich", 200e6, true, 12, 3}, Case{"at the reserve", 10.5e6, true, 0, 0},
          Case{"a season ending in minus", 30e6, false, 0, 0}}) {
        World w = game();
        Team& team = w.team[w.session.currentTeam];
        team.money = c.money;
        team.trucks = c.trucks;
        if (!c.sponsor) team.sponsorYears = 0;
        fundDevelopment(w, false);
        EXPECT_EQ(team.trucks, c.trucks + c.bought) << c.what;
    }
}

// The staff grows toward the plan at a fair wage, 50 a week at most; a staff beyond a lean
// season's plan is let go in the last week of the year, when it costs nothing.
TEST(ManagerPolicy, KeepsTheStaffThePlanPaysFor) {
    World w = game();
    Manager& boss = w.manager[1];
    boss.staff = {0, 40, 500};
    w.team[w.session.currentTeam].money = 100e6;
    const int planned = plannedWorkers(w, 1);
    ASSERT_GT(planned, 100);
    fundDevelopment(w, false);
    EXPECT_EQ(boss.staff[2], kFairWage);
    EXPECT_EQ(boss.staff[1], 90);
    for (int week = 0; week < 20; ++week)
        fundDevelopment(w, false);
    EXPECT_EQ(boss.staff[1], plannedWorkers(w, 1));

    World lean = game();
    Team& team = lean.team[lean.session.currentTeam];
    team.sponsorYears = 0;  // the season ends in minus
    team.money = 5e6;
    lean.manager[1].staff = {0, 300, 750};
    lean.session.week = 51;
    fundDevelopment(lean, false);
    EXPECT_EQ(lean.manager[1].staff[1], 300);  // firing now would cost a week's wages
    lean.session.week = 52;
    const Currency before = team.money;
    fundDevelopment(lean, false);
    EXPECT_EQ(lean.manager[1].staff[1], plannedWorkers(lean, 1));
    EXPECT_LT(lean.manager[1].staff[1], 300);
    EXPECT_EQ(team.money, before);
}

TEST(ManagerPolicy, PutsTheClearlyBetterDriverInTheFirstCar) {
    for (const int better : {1, 3}) {
        World w = game();
        Random rng(5, [] { return 43200.0; });
        const int t = w.session.currentTeam;
        for (int slot = 1; slot <= 2; ++slot)
            w.driver[seatRow(t, slot)].contractYears = 2;
        w.driver[seatRow(t, 1)].skill = {0, 12, 12, 12, 12, 12};
        const int s = 12 + better;
        w.driver[seatRow(t, 2)].skill = {0, s, s, s, s, s};
        const std::string second = w.driver[seatRow(t, 2)].name;
        manageTeam(w, rng);
        EXPECT_EQ(w.driver[seatRow(t, 1)].name == second, better >= kOrderGap) << better;
    }
}

// A minus the bank's room cannot lift is left as it is: the loan would only add interest.
TEST(ManagerPolicy, BorrowsNothingThatLeavesTheMoneyInMinus) {
    World w = game();
    Team& team = w.team[w.session.currentTeam];
    team.swissLoan = 45;
    team.money = -12e6;
    EXPECT_EQ(loanToCoverMinus(w, 1), 0);
    team.swissLoan = 30;
    EXPECT_GE(loanToCoverMinus(w, 1), 13);
    EXPECT_LE(loanToCoverMinus(w, 1), 20);
    team.money = 0;
    EXPECT_EQ(loanToCoverMinus(w, 1), 0);
}

// Someone who has announced his retirement is not renewed: the market fills his place.
TEST(ManagerPolicy, RenewsNobodyWhoRetires) {
    World w = game();
    Random rng(5, [] { return 43200.0; });
    const int t = w.session.currentTeam;
    Team& team = w.team[t];
    Driver& first = w.driver[seatRow(t, 1)];
    first.contractYears = 0;
    first.retiring = true;
    const std::string driver = first.name;
    team.designerYears = 0;
    team.designerRetiring = true;
    const std::string designer = team.designerName;
    manageContracts(w, rng);
    EXPECT_NE(w.driver[seatRow(t, 1)].name, driver);
    EXPECT_GT(w.driver[seatRow(t, 1)].contractYears, 0);
    EXPECT_NE(team.designerName, designer);
    EXPECT_GT(team.designerYears, 0);
}

// A better car is ordered only when the season's money carries it, borrowing what is missing;
// a far better one is worth a loan even in a lean season.
TEST(ManagerPolicy, OrdersABetterCarOnlyWhenTheSeasonCarriesIt) {
    struct Case {
        const char* what;
        double money;
        bool sponsor;
        int designer;  // every skill
        int car;       // every one of the six values
        bool ordered;
    };
    for (const Case c : {Case{"a rich season", 80e6, true, 17, 16, true},
                         Case{"a little short, with the bank's help", 28e6, true, 17, 16, true},
                         Case{"a season without sponsor money", 40e6, false, 17, 16, false},
                         Case{"the same with a far better design", 40e6, false, 20, 12, true}}) {
        World w = game();
        Random rng(5, [] { return 43200.0; });
        Team& team = w.team[w.session.currentTeam];
        team.money = c.money;
        if (!c.sponsor) team.sponsorYears = 0;
        const int d = c.designer;
        team.designerSkill = {0, d, d, d, d, d};
        team.aeroLevel = team.coolingLevel = team.gearboxLevel = team.electronicsLevel = c.car;
        team.gearboxReliability = team.electronicsReliability = c.car;
        EXPECT_EQ(seasonCarriesNewCar(w, 1), c.ordered)
            << c.what << ": " << moneyAtSeasonEnd(w, 1) / 1e6;
        manageTeam(w, rng);
        EXPECT_EQ(w.manager[1].carDesignWeeks > 0, c.ordered) << c.what;
    }
}

// A designer who can no longer better the car is paid off when the market has one who would
// and the money allows; with the money short he stays.
TEST(ManagerPolicy, ReplacesADesignerWhoCanNoLongerBetterTheCar) {
    for (const double money : {100e6, 15e6}) {
        World w = game();
        Random rng(5, [] { return 43200.0; });
        Team& team = w.team[w.session.currentTeam];
        team.money = money;
        team.designerYears = 2;
        team.designerSalary = 2;
        team.designerSkill = {0, 15, 15, 15, 15, 15};
        team.aeroLevel = team.coolingLevel = team.gearboxLevel = team.electronicsLevel = 18;
        team.gearboxReliability = team.electronicsReliability = 18;
        // The market's first designer is the one who would better the car.
        for (DesignerOffer& d : w.designerOffer[1])
            d.skill = {0, 12, 12, 12, 12, 12};
        DesignerOffer& d = w.designerOffer[1][1];
        d.skill = {0, 19, 19, 19, 19, 19};
        ASSERT_LE(d.askSalary, designerBudget(w, 1));
        const std::string old = team.designerName;
        manageContracts(w, rng);
        EXPECT_EQ(team.designerName == old, money < 50e6) << money << " " << team.designerName;
        EXPECT_GT(team.designerYears, 0) << money;
    }
}

// The opening bid is what the talks want from the third team of last season: 2 % less per
// place above the fourth (engines) or fifth (tyres, oils), and a driver or designer something
// for the years on top.
TEST(ManagerPolicy, OpensTheTalksWhereTheyAreAccepted) {
    struct Case {
        TalkKind kind;
        double asking;
        int age;
        double opening;
    };
    World w = game();
    ASSERT_EQ(w.session.currentTeam, 3);
    for (const Case c : {Case{TalkKind::Engine, 10, 0, 9.8}, Case{TalkKind::Tyres, 10, 0, 9.6},
                         Case{TalkKind::Oils, 2.5, 0, 2.4}, Case{TalkKind::Driver, 10, 30, 10.4},
                         Case{TalkKind::Driver, 10, 24, 10.7}, Case{TalkKind::Driver, 10, 36, 9.4},
                         Case{TalkKind::Designer, 10, 0, 10.7}})
        EXPECT_DOUBLE_EQ(openingBid(w, 1, c.kind, c.asking, 2, c.age), c.opening)
            << static_cast<int>(c.kind) << " " << c.age;
    // The last team of twelve pays more than the asking value.
    w.session.currentTeam = w.manager[1].team = 12;
    EXPECT_DOUBLE_EQ(openingBid(w, 1, TalkKind::Engine, 10, 2), 11.6);
}

// A facility is built only once the staff is at its most and the price leaves a reserve; a
// finished one is put to use.
TEST(ManagerPolicy, BuildsAFacilityOnlyWhenItPaysBack) {
    struct Case {
        const char* what;
        int workers;
        double money;
        bool tunnelBuilt;
        std::optional<Facility> built;
    };
    for (const Case c :
         {Case{"a full staff and the money", 500, 400e6, false, Facility::WindTunnel},
          Case{"a staff short of its most", 400, 400e6, false, std::nullopt},
          Case{"too little money", 500, 180e6, false, std::nullopt},
          Case{"the tunnel there already", 500, 400e6, true, Facility::TestTrack}}) {
        World w = game();
        Team& team = w.team[w.session.currentTeam];
        team.money = c.money;
        team.windTunnel[1] = c.tunnelBuilt;
        w.manager[1].staff = {0, static_cast<double>(c.workers), kFairWage};
        EXPECT_EQ(facilityToBuild(w, 1), c.built) << c.what;
        fundDevelopment(w, false);
        EXPECT_EQ(w.manager[1].windTunnelWeeks > 0, c.built == Facility::WindTunnel) << c.what;
        EXPECT_EQ(w.manager[1].testTrackWeeks > 0, c.built == Facility::TestTrack) << c.what;
        // What is built is used.
        EXPECT_EQ(team.windTunnel[2], c.tunnelBuilt) << c.what;
    }
}

// The evening's questions answered by their worth, each from the situation the message names.
TEST(ManagerPolicy, AnswersTheEveningByItsWorth) {
    struct Case {
        const char* what;
        int event;
        std::function<void(World&, Rows<int, 3>&)> set;
        bool yes;
    };
    const auto luck = [](double l) {
        return [l](World& w, Rows<int, 3>&) { w.difficulty.factor[3] = l; };
    };
    const Case cases[] = {
        {"the mafia's demand with even luck", 23, luck(1), true},
        {"the mafia's demand with poor luck", 23, luck(0.5), false},
        {"a cheap truck in a sack", 4,
         [](World& w, Rows<int, 3>& s) {
             w.difficulty.factor[3] = 1;
             s[1] = 2;
         },
         true},
        {"a dear truck in a sack", 4,
         [](World& w, Rows<int, 3>& s) {
             w.difficulty.factor[3] = 1;
             s[1] = 6;
         },
         false},
        {"a new sponsor that must be bought out", 8, [](World&, Rows<int, 3>&) {}, false},
        {"two millions for three points of motivation", 57, [](World&, Rows<int, 3>&) {}, false},
        {"a million for a test drive", 9, [](World&, Rows<int, 3>&) {}, true},
        {"honesty's three millions against stolen data", 22, [](World&, Rows<int, 3>&) {}, false},
        {"another year of a retiring designer", 28,
         [](World& w, Rows<int, 3>&) { w.team[w.session.currentTeam].designerRetiring = true; },
         false},
        {"a bet with no money to spare", 30,
         [](World& w, Rows<int, 3>&) { w.team[w.session.currentTeam].money = 1e6; }, false},
        {"a bet with money", 30,
         [](World& w, Rows<int, 3>&) { w.team[w.session.currentTeam].money = 40e6; }, true},
    };
    for (const Case& c : cases) {
        World w = game();
        Rows<int, 3> subject{};
        c.set(w, subject);
        EXPECT_EQ(eveningAnswerYes(w, 1, c.event, subject), c.yes) << c.what;
    }
}

}  // namespace
}  // namespace kisapomo

namespace kisapomo {
namespace {

// Renewals open at the least bid every mood accepts, not at the amount the frame loads: a
// driver, whose renewal has no mood, signs at once for it, and a top team's supplier for less
// than his price.
TEST(ManagerPolicy, RenewsAtTheBidSureToBeAccepted) {
    World w = game();
    Random rng(5, [] { return 43200.0; });
    const int t = w.session.currentTeam;
    const int m = w.session.currentManager;
    Team& team = w.team[t];
    Driver& first = w.driver[seatRow(t, 1)];
    first.contractYears = 0;
    first.retiring = false;
    first.skill = {0, 20, 20, 20, 20, 20};  // nobody on the market beats him
    first.talksOpen[m] = true;
    first.askedSalary[m] = first.salary;
    const double driverBid =
        renewalBid(w, m, TalkKind::Driver, static_cast<double>(first.salary), 2, first.age);
    team.engineYears = 0;
    team.engineRenewOpen = true;
    team.engineRenewPrice = team.enginePrice;
    team.engineLevel = team.engineReliability = 20;  // nothing on the market is better
    const double engineBid =
        renewalBid(w, m, TalkKind::Engine, static_cast<double>(team.enginePrice), 2);
    ASSERT_LT(engineBid, static_cast<double>(team.enginePrice));

    manageContracts(w, rng);

    EXPECT_EQ(first.contractYears, 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(first.salary), driverBid);
    EXPECT_EQ(team.engineYears, 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(team.enginePrice), engineBid);
}

// A race driver who lost condition gets a test driver: an expired one is let go, the cheapest
// on the market takes the seat and the test weeks are his to drive. At the most condition the
// seat stays empty.
TEST(ManagerPolicy, HiresATestDriverWhenARaceDriverLostCondition) {
    for (const int condition : {kFullCondition, -6}) {
        World w = game();
        Random rng(5, [] { return 43200.0; });
        const int t = w.session.currentTeam;
        const int m = w.session.currentManager;
        w.team[t].money = 150e6;
        w.driver[seatRow(t, 1)].condition = condition;
        w.driver[seatRow(t, 2)].condition = kFullCondition;
        w.driver[seatRow(t, 3)] = Driver{};
        Driver& expired = w.driver[seatRow(t, 4)];
        expired.name = "V. Vanha";
        expired.contractYears = 0;
        w.manager[m].autoTestDrivers = false;
        ASSERT_NE(cheapTestDriver(w, m), 0);
        const double budget = testDriverBudget(w, m);

        manageContracts(w, rng);

        EXPECT_TRUE(w.driver[seatRow(t, 4)].name.empty()) << "the expired one goes";
        const Driver& tester = w.driver[seatRow(t, 3)];
        if (condition < kFullCondition) {
            EXPECT_FALSE(tester.name.empty());
            EXPECT_EQ(tester.contractYears, 2);
            // Whoever is cheapest, the expired one released into the market included.
            EXPECT_LE(static_cast<double>(tester.salary),
                      openingBid(w, m, TalkKind::Driver, budget, 2, 18));
            EXPECT_TRUE(w.manager[m].autoTestDrivers);
        } else {
            EXPECT_TRUE(tester.name.empty());
        }
    }
}

}  // namespace
}  // namespace kisapomo
