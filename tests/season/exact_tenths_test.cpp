// Formulas over decimal data that land exactly on a whole number or a tenth keep it: none of
// them loses a tenth to binary rounding before Int.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "computer/computer_teams.h"
#include "contracts/driver_moves.h"
#include "contracts/markets.h"
#include "economy/accounts.h"
#include "season/league.h"
#include "season/world_update.h"
#include "stats/season_calendar.h"
#include "support/numbered.h"
#include "support/small_world.h"
#include "world/decimal.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

TEST(FloorDecimal, TakesTheFloorOfTheDecimalValue) {
    struct Case {
        const char* what;
        double value;
        double floor;
    };
    const Case cases[] = {
        {"8.2 - 0.2", 8.2 - 0.2, 8},
        {"16.4 - 0.4", 16.4 - 0.4, 16},
        {"10 x (64 / 10 + 246 / 15) / 6", 10 * (64 / 10.0 + 246 / 15.0) / 6, 38},
        {"10 x (18^2 / 10 / 6)", 10 * (18.0 * 18 / 10 / 6), 54},
        {"truly below a whole number", 7.9999, 7},
        {"a ten-thousandth of a euro below a million", 122999999.9999 / 1e6, 122},
        {"a half", 2.5, 2},
        {"below zero", -0.5, -1},
        {"a hair below zero is zero", 0.1 - 0.3 + 0.2, 0},
        {"whole", 17, 17},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floorDecimal(c.value), c.floor) << c.what;
}

Driver withSkills(int skill, double points, int wins = 0) {
    Driver d;
    d.name = "K. Kuski";
    d.serial = 1;
    for (int k = 1; k <= 5; ++k)
        d.skill[k] = skill;
    d.pointsTotal = static_cast<float>(points);
    d.winsTotal = wins;
    return d;
}

// The new year's price of a driver without a contract, in a team seat or in the pool.
double renewalSalary(const Driver& driver, int row) {
    World w = test::league(1);
    w.driver[row] = driver;
    Random rng(1, [] { return 0.0; });
    priceExpiredContracts(w, rng);
    return w.driver[row].salary;
}

// The new year prices team 1's expired contracts, set up by `setUp`; every draw R is 0.
Team priced(void (*setUp)(Team&)) {
    World w = test::league(1);
    setUp(w.team[1]);
    Random rng(1, [] { return 0.0; });
    rng.script({0, 0, 0, 0, 0});
    priceExpiredContracts(w, rng);
    return w.team[1];
}

double worn(double level, double wear) {
    World w = test::league(1);
    w.team[1].engineLevel = level;
    Random rng(1, [] { return 0.0; });
    // The wear drawn is 1.5 × Rnd rounded to four decimals; the other levels are 0.
    rng.script({wear / 1.5, 0, 0, 0, 0, 0, 0, 0});
    wearComponents(w, rng);
    return w.team[1].engineLevel;
}

// A computer team with sponsor money s signs what has run out; draws are all 0.
Team computerSigns(double s, void (*sign)(World&, Random&, int)) {
    World w = test::league(2);
    w.team[2].sponsorMoney = s;
    w.team[2].sponsorYears = 1;
    w.namePools.engineNames = {"", "M"};
    w.namePools.tyreNames = {"", "R"};
    w.namePools.oilNames = {"", "O"};
    Random rng(1, [] { return 0.0; });
    rng.script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    sign(w, rng, 2);
    return w.team[2];
}

TEST(ExactTenths, FormulasOverDecimalsKeepTheirWholeTenths) {
    struct Case {
        const char* what;
        std::function<double()> value;
        double expected;
    };
    const Case cases[] = {
        // The new year prices the drivers whose contracts have run out.
        {"renewal, skills 8 x 5, 246 points", [] { return renewalSalary(withSkills(8, 246), 1); },
         3.8},
        {"renewal, skill 1, 61.5 points", [] { return renewalSalary(withSkills(1, 61.5), 2); },
         0.7},
        {"renewal, skills 18, 27 points", [] { return renewalSalary(withSkills(18, 27), 3); }, 5.7},
        {"free agent, mean skill 18, no points",
         [] { return renewalSalary(withSkills(18, 0), kFirstPoolRow); }, 5.4},
        // A newcomer of the market refresh, and a driver released into the pool.
        {"newcomer, mean skill 18", [] { return double(newcomerSalaryRequest(withSkills(18, 0))); },
         5.4},
        {"released, skill 12, 16 points",
         [] { return double(releasedSalaryRequest(withSkills(12, 16))); }, 1.6},
        // The new year's prices of expired contracts.
        {"tyres, levels 12 and 12",
         [] {
             return double(priced([](Team& t) {
                               t.tyreSupplier = std::string("R");
                               t.tyreLevel = {0, 12, 12};
                           }).tyrePrice);
         },
         5.0},
        {"engine, level 12",
         [] {
             return double(priced([](Team& t) {
                               t.engineSupplier = std::string("M");
                               t.engineLevel = 12;
                           }).enginePrice);
         },
         24.0},
        {"oils, level 12",
         [] {
             return double(priced([](Team& t) {
                               t.oilSupplier = std::string("O");
                               t.oilLevel = 12;
                           }).oilPrice);
         },
         1.0},
        {"chief designer, mean skill 16",
         [] {
             return double(priced([](Team& t) {
                               t.designerName = "D. Suunnittelija";
                               t.designerSkill = {0, 16, 16, 16, 16, 16};
                           }).designerSalary);
         },
         2.5},
        {"sponsor of team 1",
         [] {
             return double(priced([](Team& t) { t.sponsorName = std::string("S"); }).sponsorMoney);
         },
         150},
        // Wear floors the worn level.
        {"wear 8.2 by 0.2", [] { return worn(8.2, 0.2); }, 8},
        {"wear 16.4 by 0.4", [] { return worn(16.4, 0.4); }, 16},
        // Computer teams' contracts from their sponsor money.
        {"computer engine, S = 267",
         [] { return double(computerSigns(267, signComputerEngine).engineLevel); }, 20},
        {"computer tyres, S = 255",
         [] { return double(computerSigns(255, signComputerTyres).tyreLevel[1]); }, 19},
        {"computer oils, S = 240",
         [] { return double(computerSigns(240, signComputerOils).oilLevel); }, 19},
        // The constructors' prize: rank 1 with d = +0.2 is 19.7 M€.
        {"prize, rank 1, d = 0.2",
         [] {
             World w = test::league(1);
             Random rng(1, [] { return 0.0; });
             rng.script({7.5 / 11});  // Int(Rnd × 11) − 5 = 2
             awardFinalStandings(w, rng);
             return w.team[1].money / 1e6;
         },
         19.7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.value(), c.expected) << c.what;
}

TEST(ExactTenths, AccountsKeepTheirWholeEurosAndHundredths) {
    World w = test::league(1);
    w.session.week = 10;
    w.session.nextRace = 0;
    w.team[1].testBudget = 7;
    w.team[1].windTunnel = {false, true, true};
    w.team[1].swissLoan = 117;  // 117 × 0.33 / 52 M€ a week is exactly 742 500 euros
    Random rng(1, [] { return 0.0; });
    rng.script({0.0, 0.0});
    const WeeklyAccounts week = settleWeeklyAccounts(w, rng);
    std::string interest;
    for (const AccountLine& l : week.lines)
        if (l.label == "Korkomenot:") interest = l.euros;
    EXPECT_EQ(interest, "742500");
    // 35 test weeks at 0.7 + 0.2 M€ is 31.50 M€.
    std::string testing;
    for (const AccountLine& l : yearlyProjection(w, 1).lines)
        if (l.label == "Testaus:") testing = l.millions;
    EXPECT_EQ(testing, "31,50");
}

}  // namespace
}  // namespace kisapomo
