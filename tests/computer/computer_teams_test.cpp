/*
 * Tests how computer-run teams pay their weekly bills, sign sponsors, suppliers, designers and
 * drivers, and build their cars. The narrow tests build a small world, call one or a few steps
 * directly and often queue exact random draws, so that the expected figures can be worked out by
 * hand. Sponsor money is the root of most of them: supplier prices, salaries, skills, development
 * and test budgets follow from it. The later tests drive runComputerTeams through the weeks, and
 * the last two use the real game data and check the world's invariants too.
 */
#include "computer/computer_teams.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>

#include <cmath>
#include <filesystem>
#include <string>

#include "race/development.h"
#include "shell/week_flow.h"
#include "support/new_game.h"
#include "support/small_world.h"
#include "world/invariants.h"

namespace kisapomo {
namespace {

// A small world: three teams, manager 1 runs team `managed`, full name pools.
World smallWorld(int managed = 2) {
    // With the default, teams 1 and 3 are the computer's. Week 5 lies before the first race, which
    // the calendar below puts in week 12.
    World w = test::smallWorld(
        {.teams = 3, .managers = 1, .currentManager = 1, .currentTeam = managed, .week = 5});
    w.session.nextRace = 1;
    // Newcomers take their serials from here. 500 is well above the 1 to 12 given to the drivers
    // below, so a new driver can be told from an old one.
    w.session.nextDriverSerial = 500;
    w.manager[1].team = managed;
    w.difficulty.factor = {0, 1, 1, 1};
    for (int r = 1; r <= kRaceRows; ++r)
        w.calendar[r].raceWeek = 10 + 2 * r;
    // Pools of two let a low draw pick the first name and a high draw the second. The single tyre
    // name comes out at either end.
    NamePools& p = w.namePools;
    p.sponsorNameCount = 2;
    p.sponsorNames[1] = "Sponsori A";
    p.sponsorNames[2] = "Sponsori B";
    p.engineNameCount = 2;
    p.engineNames[1] = "Moottori A";
    p.engineNames[2] = "Moottori B";
    p.tyreNameCount = 1;
    p.tyreNames[1] = "Rengas A";
    p.oilNameCount = 2;
    p.oilNames[1] = "Öljy A";
    p.oilNames[2] = "Öljy B";
    for (int g = 1; g <= kNameGroups; ++g) {
        p.countryCount[g] = 1;
        p.countries[g][1] = "Maa" + std::to_string(g);
        p.surnameCount[g] = 2;
        p.surnames[g][1] = "Suku" + std::to_string(g);
        p.surnames[g][2] = "Nimi" + std::to_string(g);
    }
    // Every team starts with 240 M€ of sponsor money, and each driver has a skill sum of 5 x 14 =
    // 70. Many expected values below rest on these two numbers, so changing them here means
    // working those out again.
    for (int t = 1; t <= 3; ++t) {
        Team& team = w.team[t];
        team.name = "Talli " + std::to_string(t);
        team.sponsorMoney = 240;
        team.sponsorYears = 1;
        for (int s = 1; s <= 4; ++s) {
            Driver& d = w.driver[seatRow(t, s)];
            d.name = "K. Kuski" + std::to_string(seatRow(t, s));
            d.contractYears = 1;
            d.serial = seatRow(t, s);
            for (int k = 1; k <= 5; ++k)
                d.skill[k] = 14;
        }
    }
    return w;
}

// Tests queue the draws they care about with script(), and scriptedLeft() tells whether they were
// used up.
Random scripted() {
    return Random(1, [] { return 0.0; });
}

// Yearly contracts are in M€ and the team's money in euros, so a week costs price / 52 x 1 000
// 000, cut to a whole euro. The values are chosen to make most weeks round: 5.2 gives 100 000.
TEST(ComputerWeeklyMoney, PaysEveryRunningContractAndTheSponsorPays) {
    World w = smallWorld();
    Team& team = w.team[1];
    team.sponsorMoney = 52;  // 1 000 000 a week
    team.sponsorYears = 1;
    team.devLevel = {0, 1, 2, 3, 10, 0, 11, 1};  // 0 and 11 cost nothing
    const Rows<double, 4> salaries = {0, 5.2, 2.6, 0.52, 0.52};
    for (int s = 1; s <= 4; ++s)
        w.driver[s].salary = salaries[s];
    w.driver[3].contractYears = 0;                // no contract: no salary
    w.driver[4].name.clear();                     // an empty seat costs nothing, whatever it holds
    team.enginePrice = 26, team.engineYears = 2;  // 500 000
    team.tyrePrice = 5.2, team.tyreYears = 0;     // ended: nothing
    team.oilPrice = 1.3, team.oilYears = 1;       // 25 000
    team.designerSalary = 1, team.designerYears = 1;  // Int(19 230.77) = 19 230
    team.testBudget = 3;
    team.money = 1000;

    // Seven areas at levels 1, 2, 3, 10, 0, 11 and 1. The low levels cost 15 000 a step and level
    // 10 costs 400 000, which makes 505 000 in all.
    const double dev = 15000 + 30000 + 45000 + 400000 + 15000;
    // Comes to -199 230: the week costs more than the sponsor pays, and the payment is not held
    // back when the money goes below zero.
    const double running = 1000000 - dev - 100000 - 50000 - 500000 - 25000 - 19230;

    payComputerTeamWeek(w, 1);  // after a test week
    // A test budget of 3 takes 300 000, so 100 000 for each unit.
    EXPECT_DOUBLE_EQ(team.money, 1000 + running - 300000);

    // A race week is recognised from the race before nextRace: race 1 is in week 12 and the week
    // is now 13, so the week being paid for held a race.
    w.session.nextRace = 2;  // race 1 was held in the week just played
    w.session.week = static_cast<int>(w.calendar[1].raceWeek) + 1;
    team.money = 1000;
    payComputerTeamWeek(w, 1);  // no testing in a race week
    EXPECT_DOUBLE_EQ(team.money, 1000 + running);

    team.sponsorYears = 0;  // a sponsor whose contract ended pays nothing
    team.money = 1000;
    payComputerTeamWeek(w, 1);
    EXPECT_DOUBLE_EQ(team.money, 1000 + running - 1000000);
}

// Cutting to whole euros must not eat an amount that is whole on paper but falls just below it in
// binary. True fractions are still cut: 1 M€ a year is 19 230.77 a week and pays 19 230, and
// 0.0001 M€ is 1.92 and pays 1.
TEST(ComputerWeeklyMoney, AWholeWeeklyAmountLosesNoEuroToRounding) {
    struct Case {
        double yearly;
        double weekly;
    };
    // 11.7 / 52 × 1 000 000 in binary floating point is 224 999.99...
    for (const Case& c : {Case{11.7, 225000}, Case{16.9, 325000}, Case{80.6, 1550000},
                          Case{1, 19230}, Case{0.0001, 1}}) {
        SCOPED_TRACE(c.yearly);
        World w = smallWorld();
        Team& team = w.team[1];
        team.sponsorMoney = c.yearly;
        team.sponsorYears = 1;
        // With development, salaries, suppliers and testing all at nothing, the money left is the
        // sponsor's payment alone.
        team.devLevel = {};
        for (int s = 1; s <= 4; ++s)
            w.driver[s].contractYears = 0;
        team.engineYears = team.tyreYears = team.oilYears = team.designerYears = 0;
        team.testBudget = 0;
        team.money = 0;
        payComputerTeamWeek(w, 1);
        EXPECT_DOUBLE_EQ(team.money, c.weekly);
    }
}

// With twelve teams the figures fit Int(factor x (1400 - 100 x team + 200 x draw) / 6). Team 3 at
// factor 0.5 and draw 0.5 gets 0.5 x (1100 + 100) / 6 = 100, and team 1 at the lowest draw gets
// 1300 / 6 = 216.67, cut to 216.
TEST(ComputerSponsor, MoneyFollowsThePlacingAndTheComputerFactor) {
    struct Case {
        int team;
        double factor;
        double draw;
        int money;
    };
    const Case cases[] = {{1, 1, 0.0, 216},    {1, 1, 0.9999, 249}, {12, 1, 0.0, 33},
                          {12, 1, 0.9999, 66}, {1, 2, 0.0, 433},    {3, 0.5, 0.5, 100}};
    for (const Case& c : cases) {
        World w = smallWorld();
        w.session.teamCount = 12;
        // Entry 2 is the computer teams' factor; doubling it takes team 1 from 216 to 433, as the
        // cut comes after the multiplication.
        w.difficulty.factor[2] = c.factor;
        Team& team = w.team[c.team];
        team.name = "Talli";
        team.sponsorYears = 0;
        // Leftovers of the old contract. Signing has to clear both, or the new sponsor would
        // inherit the old one's penalty and target.
        team.sponsorPenalty = 5;
        team.sponsorTarget = 3;
        Random rng = scripted();
        // The first draw sets the money; the other two settle the name and the years.
        rng.script({c.draw, 0.6, 0.7});
        signComputerSponsor(w, rng, c.team);
        EXPECT_DOUBLE_EQ(team.sponsorMoney, c.money) << c.team << " " << c.factor;
        EXPECT_EQ(team.sponsorName, "Sponsori B");
        EXPECT_EQ(team.sponsorYears, 2);
        EXPECT_DOUBLE_EQ(team.sponsorPenalty, 0);
        EXPECT_EQ(team.sponsorTarget, 0);
    }
}

TEST(ComputerSponsor, ARunningSponsorStaysAndAnEmptyPoolGivesNoName) {
    World w = smallWorld();
    Random rng = scripted();
    w.team[1].sponsorYears = 2;
    signComputerSponsor(w, rng, 1);
    EXPECT_DOUBLE_EQ(w.team[1].sponsorMoney, 240);
    EXPECT_EQ(w.team[1].sponsorYears, 2);

    // An empty name pool does not stop the signing: the contract gets its years, and just the name
    // stays empty.
    w.namePools.sponsorNameCount = 0;
    w.team[1].sponsorYears = 0;
    signComputerSponsor(w, rng, 1);
    EXPECT_EQ(w.team[1].sponsorName, "");
    EXPECT_GE(w.team[1].sponsorYears, 1);
}

// The suppliers for S = 240, at the lowest and the highest draws.
TEST(ComputerSuppliers, ExpiredContractsAreReplacedByOnesTheSponsorMoneyPays) {
    // Prices are fixed shares of the sponsor money and do not depend on the draws: 240 / 3 = 80
    // for engines, 240 / 15 = 16 for tyres and 240 / 40 = 6 for oils. The draws move names, years,
    // reliability and levels. All four draws of a signing are equal here, so this test does not
    // pin their order.
    for (const double draw : {0.0, 0.9999}) {
        World w = smallWorld();
        Team& team = w.team[1];
        Random rng = scripted();
        rng.script({draw, draw, draw, draw});
        signComputerEngine(w, rng, 1);
        EXPECT_EQ(team.engineSupplier, draw == 0 ? "Moottori A" : "Moottori B");
        EXPECT_DOUBLE_EQ(team.engineReliability, draw == 0 ? 16 : 19);
        EXPECT_EQ(team.engineYears, draw == 0 ? 1 : 3);
        EXPECT_DOUBLE_EQ(team.enginePrice, 80);
        // The lowest draw gives Int((80 + 111) / 10) = 19, and the highest lifts it by one.
        EXPECT_DOUBLE_EQ(team.engineLevel, draw == 0 ? 19 : 20);

        rng.script({draw, draw, draw, draw});
        signComputerTyres(w, rng, 1);
        EXPECT_EQ(team.tyreSupplier, "Rengas A");
        EXPECT_EQ(team.tyreYears, draw == 0 ? 1 : 3);
        EXPECT_DOUBLE_EQ(team.tyrePrice, 16);
        // Both tyre levels are checked at the same extremes, and they lie one below the engine's
        // and the oil's.
        EXPECT_DOUBLE_EQ(team.tyreLevel[1], draw == 0 ? 18 : 19);
        EXPECT_DOUBLE_EQ(team.tyreLevel[2], draw == 0 ? 18 : 19);

        rng.script({draw, draw, draw, draw});
        signComputerOils(w, rng, 1);
        EXPECT_EQ(team.oilSupplier, draw == 0 ? "Öljy A" : "Öljy B");
        EXPECT_DOUBLE_EQ(team.oilReliability, draw == 0 ? 16 : 19);
        EXPECT_EQ(team.oilYears, draw == 0 ? 1 : 3);
        EXPECT_DOUBLE_EQ(team.oilPrice, 6);
        EXPECT_DOUBLE_EQ(team.oilLevel, draw == 0 ? 19 : 20);
        EXPECT_EQ(rng.scriptedLeft(), 0u);
    }
}

TEST(ComputerSuppliers, RunningContractsStayAndLevelsNeverPassTwenty) {
    World w = smallWorld();
    Team& team = w.team[1];
    team.engineSupplier = "Vanha";
    team.engineYears = 1;
    team.engineLevel = 12;
    team.tyreYears = 2;
    team.oilYears = 3;
    team.designerYears = 1;
    team.designerName = "V. Vanha";
    Random rng = scripted();
    // A single queued draw is the probe: had any of the four signings touched the generator, it
    // would be gone.
    rng.script({0.5});
    signComputerEngine(w, rng, 1);
    signComputerTyres(w, rng, 1);
    signComputerOils(w, rng, 1);
    signComputerDesigner(w, rng, 1);
    EXPECT_EQ(team.engineSupplier, "Vanha");
    EXPECT_DOUBLE_EQ(team.engineLevel, 12);
    EXPECT_EQ(team.designerName, "V. Vanha");
    EXPECT_EQ(rng.scriptedLeft(), 1u);  // nothing was drawn

    // A rich sponsor (a strong computer factor) would buy levels above the scale.
    World rich = smallWorld();
    // The engine would cost 200 M€, and even the lowest draw would give Int((200 + 111) / 10) =
    // 31, so the cap of 20 must hold for every draw. That is why the script can be cleared and the
    // draws left free.
    rich.team[1].sponsorMoney = 600;
    rng.clearScript();
    signComputerEngine(rich, rng, 1);
    signComputerTyres(rich, rng, 1);
    signComputerOils(rich, rng, 1);
    signComputerDesigner(rich, rng, 1);
    EXPECT_DOUBLE_EQ(rich.team[1].engineLevel, 20);
    EXPECT_DOUBLE_EQ(rich.team[1].tyreLevel[1], 20);
    EXPECT_DOUBLE_EQ(rich.team[1].tyreLevel[2], 20);
    EXPECT_DOUBLE_EQ(rich.team[1].oilLevel, 20);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(rich.team[1].designerSkill[k], 20);
}

// The new designer replaces the old one entirely, the retiring flag included; a flag left set
// would mark the newcomer as leaving. His salary is 240 / 70, about 3.43 M€.
TEST(ComputerDesigner, ANewDesignerIsSkilledByHisSalary) {
    World w = smallWorld();
    Team& team = w.team[1];
    team.designerName = "V. Vanha";
    team.designerRetiring = true;
    Random rng = scripted();
    // Name (group, surname, initial), age, years, base, five skills.
    rng.script({0.0, 0.9, 0.0, 0.9999, 0.9999, 0.9999, 0.0, 0.5, 0.9999, 0.0, 0.0});
    signComputerDesigner(w, rng, 1);
    EXPECT_EQ(team.designerName, "A. Nimi1");
    // The highest draws give the oldest age, 39, and the longest contract, 2 years.
    EXPECT_EQ(team.designerAge, 39);
    EXPECT_EQ(team.designerYears, 2);
    EXPECT_NEAR(team.designerSalary, 240.0 / 70, 0.0001);
    EXPECT_FALSE(team.designerRetiring);
    // Base Int(3 * 3.4286 + 8 + 2 - 1) = 19.
    EXPECT_EQ(team.designerSkill[1], 18);
    // Each skill is the base plus -1, 0 or 1: the draws 0.0, 0.5 and 0.9999 turn 19 into 18, 19
    // and 20.
    EXPECT_EQ(team.designerSkill[2], 19);
    EXPECT_EQ(team.designerSkill[3], 20);
    EXPECT_EQ(team.designerSkill[4], 18);
    EXPECT_EQ(team.designerSkill[5], 18);
    EXPECT_EQ(rng.scriptedLeft(), 0u);
}

// The development level is the highest whose seven areas fit in a quarter of a week's sponsor
// money, but at least 1 even with no money. For 48 M€ that quarter is 230 769: level 2 costs 7 x
// 30 000 = 210 000 and fits, level 3 costs 315 000 and does not. The test budget fits Int(sponsor
// / 16) held within 1 to 30: 33 gives 2, 0 gives 1 and 2000 gives 30.
TEST(ComputerBudgets, DevelopmentAndTestingFollowTheSponsorMoney) {
    struct Case {
        double sponsor;
        int level;
        int budget;
    };
    // 7 x 150 000 fits in a quarter of 240 M€ a week (1.15 M€), 7 x 200 000 does not.
    const Case cases[] = {{240, 7, 15}, {33, 1, 2}, {0, 1, 1}, {2000, 10, 30}, {48, 2, 3}};
    for (const Case& c : cases) {
        World w = smallWorld();
        w.team[1].sponsorMoney = c.sponsor;
        // An impossible old budget shows that the new one is set afresh and not adjusted from the
        // old.
        w.team[1].testBudget = 99;
        setComputerDevelopment(w, 1);
        setComputerTestBudget(w, 1);
        for (int a = 1; a <= kDevAreas; ++a)
            EXPECT_DOUBLE_EQ(w.team[1].devLevel[a], c.level) << c.sponsor << " area " << a;
        EXPECT_DOUBLE_EQ(w.team[1].testBudget, c.budget) << c.sponsor;
    }
}

TEST(ComputerGadgets, EveryAllowedGadgetIsFittedAndNoOther) {
    World w = smallWorld();
    // The -1 matters: a rule counts as allowed when it is not zero, not just when it is 1. All
    // gadgets are fitted beforehand, so the test also covers taking the banned ones off.
    w.rules.gadgetAllowed = {0, 1, 0, -1, 0, 0, 1};
    for (int k = 1; k <= kGadgets; ++k)
        w.team[1].gadget[k] = true;
    fitComputerGadgets(w, 1);
    for (int k = 1; k <= kGadgets; ++k)
        EXPECT_EQ(w.team[1].gadget[k], k == 1 || k == 3 || k == 6) << k;
}

// A design costs 10 000 000 whether it is used or not. It replaces the car as a whole, and only
// when the sum of its six values is greater than the car's.
TEST(ComputerCar, ABetterDesignReplacesTheCarAndAWeakerOneOnlyCosts) {
    World w = smallWorld();
    Team& team = w.team[1];
    team.designerSkill = {0, 20, 15, 12, 10, 5};
    team.money = 0;
    // Sets all six compared values alike, so the car's sum is six times the level.
    auto setCar = [&](double level) {
        team.aeroLevel = team.coolingLevel = team.gearboxLevel = level;
        team.electronicsLevel = team.gearboxReliability = team.electronicsReliability = level;
    };
    setCar(10);
    Random rng = scripted();
    // Each draw shifts a skill by -1, 0 or 1. Gearbox skill 12 serves both its level (12 - 1 = 11)
    // and its reliability (12 + 1 = 13), and electronics skill 10 likewise gives 10 and 9. The new
    // sum is 79 against the old car's 60.
    rng.script({0.9999, 0.9999, 0.0, 0.5, 0.9999, 0.0});
    buildComputerCar(w, rng, 1);
    EXPECT_DOUBLE_EQ(team.money, -10000000);
    EXPECT_DOUBLE_EQ(team.aeroLevel, 20);  // 21 is capped
    EXPECT_DOUBLE_EQ(team.coolingLevel, 16);
    EXPECT_DOUBLE_EQ(team.gearboxLevel, 11);
    EXPECT_DOUBLE_EQ(team.electronicsLevel, 10);
    EXPECT_DOUBLE_EQ(team.gearboxReliability, 13);
    EXPECT_DOUBLE_EQ(team.electronicsReliability, 9);

    // 79 is not more than the car's 79: the car stays.
    team.designerSkill = {0, 13, 13, 13, 13, 13};
    // The car's sum is 5 x 13 + 14 = 79, and the design below also reaches 79, with its 14 in the
    // last value. A tie keeps the car, which shows in both places where the two differ.
    setCar(13);
    team.aeroLevel = 14;
    rng.script({0.5, 0.5, 0.5, 0.5, 0.5, 0.9999});
    buildComputerCar(w, rng, 1);
    EXPECT_DOUBLE_EQ(team.money, -20000000);
    EXPECT_DOUBLE_EQ(team.aeroLevel, 14);
    EXPECT_DOUBLE_EQ(team.electronicsReliability, 13);
}

// Returns a reference into the world, so assigning to it changes the driver's row itself.
Driver& seat(World& w, int t, int s) {
    return w.driver[seatRow(t, s)];
}

// A driver whose contract has run out is kept when his skill sum reaches the target, or reaches 90
// whatever the target is; otherwise one draw gives him a chance in four. A kept driver gets a new
// year at his old salary.
TEST(ComputerDrivers, GoodDriversAreKeptAtTheirSalary) {
    World w = smallWorld();
    // S = 240: keep target Int(5 * (6 * 1.4 + 11)) = 97; 90 is always enough.
    for (int s = 1; s <= 4; ++s) {
        seat(w, 1, s).contractYears = 0;
        seat(w, 1, s).salary = 3.3;
    }
    seat(w, 1, 1).skill = {0, 18, 18, 18, 18, 18};  // 90
    seat(w, 1, 2).skill = {0, 17, 18, 18, 18, 18};  // 89: a draw decides
    w.team[1].sponsorMoney = 10;                    // target Int(5 * (0.35 + 11)) = 56
    Random plain = scripted();
    renewComputerDrivers(w, plain, 1);
    EXPECT_EQ(plain.scriptedLeft(), 0u);
    // The sums are 90, 89, 70 and 70, all above the target of 56, so all four stay.
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(seat(w, 1, s).contractYears, 1) << s;
        EXPECT_EQ(seat(w, 1, s).name, "K. Kuski" + std::to_string(s));
        EXPECT_DOUBLE_EQ(seat(w, 1, s).salary, 3.3);
    }

    World rich = smallWorld();
    seat(rich, 1, 1).contractYears = 0;
    seat(rich, 1, 1).skill = {0, 18, 18, 18, 18, 18};  // 90 is kept although the target is 97
    seat(rich, 1, 2).contractYears = 0;
    seat(rich, 1, 2).skill = {0, 18, 18, 18, 18, 17};  // 89 < 97: one chance in four
    Random rng = scripted();
    // 0.2 lies inside the quarter that keeps him. The next test uses 0.25, the first value outside
    // it. Seats 3 and 4 are still under contract and use no draw.
    rng.script({0.2});
    renewComputerDrivers(rich, rng, 1);
    EXPECT_EQ(seat(rich, 1, 1).contractYears, 1);
    EXPECT_EQ(seat(rich, 1, 2).contractYears, 1);
    EXPECT_EQ(seat(rich, 1, 2).name, "K. Kuski2");
    EXPECT_EQ(rng.scriptedLeft(), 0u);
}

// The first seat pays 240 / 40 = 6 M€ and the second 240 / 60 = 4 M€. The salary sets the skill
// base, Int(salary x 1.4 + 11): 19 for the first and 16 for the second, and each skill then gets
// its own draw of -1, 0 or 1.
TEST(ComputerDrivers, WeakOnesAndEmptySeatsGetNewcomersOfTheSponsorsQuality) {
    World w = smallWorld();
    // Slot 1 weak and unlucky, slot 2 empty (a retired driver left), 3 and 4 under contract.
    seat(w, 1, 1).contractYears = 0;
    // Points of the old driver, there to show that the newcomer starts from zero and inherits
    // nothing from the seat.
    seat(w, 1, 1).pointsTotal = 12;
    seat(w, 1, 2) = Driver{};
    Random rng = scripted();
    // Slot 1: keep draw (2), group, nationality, surname, initial, age, years, five skills.
    // Slot 2: no keep draw.
    rng.script({0.25, 0.0, 0.0, 0.0,  0.0,    0.0,    0.0,    0.0,    0.0, 0.0, 0.0, 0.0,  //
                0.15, 0.0, 0.9, 0.06, 0.9999, 0.9999, 0.9999, 0.9999, 0.5, 0.5, 0.5});
    renewComputerDrivers(w, rng, 1);
    EXPECT_EQ(rng.scriptedLeft(), 0u);

    // The old first driver went to the top of the free-agent list.
    EXPECT_EQ(w.driver[kFirstPoolRow].name, "K. Kuski1");
    EXPECT_EQ(w.driver[kFirstPoolRow].contractYears, 0);

    const Driver& first = seat(w, 1, 1);
    EXPECT_EQ(first.name, "A. Suku1");
    EXPECT_EQ(first.nationality, "Maa1");
    EXPECT_EQ(first.age, 18);
    EXPECT_EQ(first.contractYears, 1);
    EXPECT_FLOAT_EQ(first.pointsTotal, 0);
    EXPECT_DOUBLE_EQ(first.salary, 6.0);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(first.skill[k], 18) << k;  // base 19, all draws -1
    // Serials are handed out in seat order, and the counter ends one past the last one used.
    EXPECT_EQ(first.serial, 500);

    const Driver& second = seat(w, 1, 2);
    EXPECT_EQ(second.name, "B. Nimi2");
    EXPECT_EQ(second.nationality, "Maa2");
    // The highest draws mark the upper ends: age 32 and two contract years, against 18 and one for
    // the first driver.
    EXPECT_EQ(second.age, 32);
    EXPECT_EQ(second.contractYears, 2);
    EXPECT_DOUBLE_EQ(second.salary, 4.0);
    EXPECT_EQ(second.skill[1], 17);  // base 16
    EXPECT_EQ(second.skill[5], 16);
    EXPECT_EQ(second.serial, 501);
    EXPECT_EQ(w.session.nextDriverSerial, 502);

    EXPECT_EQ(seat(w, 1, 3).name, "K. Kuski3");
    EXPECT_EQ(seat(w, 1, 4).name, "K. Kuski4");
}

TEST(ComputerDrivers, TestDriversEarnAQuarterOfTheSecondDriver) {
    World w = smallWorld();
    for (int s = 3; s <= 4; ++s)
        seat(w, 1, s) = Driver{};
    // No draws are queued here, so the skills are checked as a range. The salary is 4 / 4 = 1 M€
    // and the base Int(1.4 + 11) = 12, which allows 11 to 13.
    Random rng(4, [] { return 0.0; });
    renewComputerDrivers(w, rng, 1);
    for (int s = 3; s <= 4; ++s) {
        EXPECT_DOUBLE_EQ(seat(w, 1, s).salary, 1.0);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_GE(seat(w, 1, s).skill[k], 11);
            EXPECT_LE(seat(w, 1, s).skill[k], 13);
        }
    }
}

// The swap needs strictly more points. Team 1's second driver leads 11 to 10 and moves up, while
// team 3's pair at 7 each stays in place.
TEST(ComputerDriverOrder, TheDriverWithMorePointsBecomesTheFirst) {
    World w = smallWorld();
    seat(w, 1, 1).seasonPoints = 10;
    seat(w, 1, 2).seasonPoints = 11;
    seat(w, 3, 1).seasonPoints = 7;
    seat(w, 3, 2).seasonPoints = 7;
    orderComputerDrivers(w, 1);
    orderComputerDrivers(w, 3);
    EXPECT_EQ(seat(w, 1, 1).name, "K. Kuski2");
    EXPECT_EQ(seat(w, 1, 2).name, "K. Kuski1");
    EXPECT_EQ(seat(w, 3, 1).name, "K. Kuski9");  // equal points: no change
}

// What the routine may change of a team, compared whole.
std::string teamPrint(const World& w, int t) {
    const Team& team = w.team[t];
    std::string out = team.name + "|" + team.money.toText() + "|" + team.sponsorName + "|" +
                      team.sponsorMoney.toText() + "|" + std::to_string(team.sponsorYears) + "|" +
                      team.engineSupplier + "|" + std::to_string(team.engineYears) + "|" +
                      team.tyreSupplier + team.oilSupplier + team.designerName + "|" +
                      team.aeroLevel.toText() + team.coolingLevel.toText() + "|" +
                      team.testBudget.toText() + "|";
    for (int a = 1; a <= kDevAreas; ++a)
        out += team.devLevel[a].toText() + ",";
    for (int k = 1; k <= kGadgets; ++k)
        out += team.gadget[k] ? "1" : "0";
    for (int s = 1; s <= 4; ++s) {
        const Driver& d = w.driver[seatRow(t, s)];
        out +=
            "|" + d.name + "/" + std::to_string(d.contractYears) + "/" + std::to_string(d.serial);
    }
    return out;
}

TEST(ComputerTeams, ManagedTeamsAreNeverTouched) {
    World w = smallWorld(2);
    w.session.teamCount = 3;
    w.session.managerCount = 2;
    // Two managed teams side by side would expose a loop that skips one of them and then goes on
    // without looking at the next.
    w.manager[2].team = 3;  // adjacent managed teams
    w.rules.gadgetAllowed = {0, 1, 1, 1, 1, 1, 1};
    // Contracts are run out in all three teams, and each second driver leads on points, so that
    // every team offers work to do. Team 1 must change, which proves that the weeks below really
    // did something.
    for (int t = 1; t <= 3; ++t) {
        w.team[t].sponsorYears = 0;
        w.team[t].engineYears = 0;
        w.team[t].designerYears = 0;
        for (int s = 1; s <= 4; ++s)
            seat(w, t, s).contractYears = 0;
        seat(w, t, 2).seasonPoints = 5;
    }
    const std::string before2 = teamPrint(w, 2), before3 = teamPrint(w, 3);
    const std::string before1 = teamPrint(w, 1);
    Random rng(9, [] { return 100.0; });
    for (const int week : {2, 3, 4, 5, 53}) {
        w.session.week = week;
        runComputerTeams(w, rng);
    }
    EXPECT_EQ(teamPrint(w, 2), before2);
    EXPECT_EQ(teamPrint(w, 3), before3);
    EXPECT_NE(teamPrint(w, 1), before1);
    EXPECT_GT(w.team[1].sponsorYears, 0);
}

// The sponsor comes in week 2 and the engines in week 3, so the engine price can be worked out
// from the new sponsor money.
TEST(ComputerTeams, EachStepRunsInItsOwnWeek) {
    World w = smallWorld(2);
    Team& team = w.team[1];
    team.sponsorYears = 0;
    team.sponsorMoney = 0;
    team.engineYears = 0;
    team.devLevel = {0, 3, 3, 3, 3, 3, 3, 3};
    Random rng(9, [] { return 100.0; });
    w.session.week = 3;  // the sponsor is signed only in week 2
    runComputerTeams(w, rng);
    EXPECT_EQ(team.sponsorYears, 0);
    EXPECT_GT(team.engineYears, 0);
    EXPECT_DOUBLE_EQ(team.devLevel[1], 1);  // no sponsor money: the lowest level

    w.session.week = 2;
    team.engineYears = 0;
    runComputerTeams(w, rng);
    EXPECT_GT(team.sponsorYears, 0);
    EXPECT_EQ(team.engineYears, 0);  // engines only in week 3
}

// A computer team whose every contract ran out at the new year is whole again by week 5 of
// a game of the real data, with equipment its new sponsor money pays for.
TEST(ComputerTeams, ATeamWhoseContractsRanOutIsRefilledInTheFirstWeeks) {
    Random rng(21, [] { return 1000.0; });
    World w = test::startGame(KISAPOMO_DATA_DIR, {0}, rng);
    const int t = 4;
    ASSERT_TRUE(isComputerTeam(w, t));
    Team& team = w.team[t];
    // The contracts are ended after the game has started, so the team enters week 2 with nothing
    // running.
    team.sponsorYears = team.engineYears = team.tyreYears = team.oilYears = 0;
    team.designerYears = 0;
    for (int s = 1; s <= 4; ++s) {
        seat(w, t, s).contractYears = 0;
        // A sum of 50 is below even the target for a salary of zero, 5 x 11 = 55, so these drivers
        // stay only by the one-in-four draw. The checks at the end hold either way.
        seat(w, t, s).skill = {0, 10, 10, 10, 10, 10};
    }
    seat(w, t, 4) = Driver{};
    // The weeks must run in this order, because the later signings are priced from the sponsor
    // money agreed in week 2.
    for (int week = 2; week <= 4; ++week) {
        w.session.week = week;
        runComputerTeams(w, rng);
    }
    const double s = team.sponsorMoney;
    const double f = w.difficulty.factor[2];
    EXPECT_GE(s, std::floor(f * 1000 / 6));  // team 4: f * (1000..1200) / 6
    EXPECT_LE(s, std::floor(f * 1200 / 6));
    EXPECT_GT(team.sponsorYears, 0);
    EXPECT_GT(team.engineYears, 0);
    EXPECT_NEAR(team.enginePrice, s / 3, 0.0001);
    // The lower bound is the level at the lowest draw, capped at 20 because a high computer factor
    // can push the formula past the scale.
    EXPECT_GE(team.engineLevel, std::min(20.0, std::floor((s / 3 + 111) / 10)));
    EXPECT_NEAR(team.tyrePrice, s / 15, 0.0001);
    EXPECT_NEAR(team.oilPrice, s / 40, 0.0001);
    EXPECT_NEAR(team.designerSalary, s / 70, 0.0001);
    EXPECT_GT(team.tyreYears, 0);
    EXPECT_GT(team.oilYears, 0);
    EXPECT_GT(team.designerYears, 0);
    EXPECT_FALSE(team.designerName.empty());
    for (int sl = 1; sl <= 4; ++sl) {
        const Driver& d = seat(w, t, sl);
        EXPECT_FALSE(d.name.empty()) << sl;
        EXPECT_GE(d.contractYears, 1) << sl;
    }
    EXPECT_EQ(checkInvariants(w), std::nullopt);
}

// A season and the first weeks of the next on the real data: every week the world stays
// sound, and afterwards every computer team holds its contracts and money that has neither
// run away nor collapsed.
TEST(ComputerTeams, AWholeSeasonLeavesEveryComputerTeamContractedAndSolvent) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's saves.
    const std::filesystem::path saves = std::filesystem::temp_directory_path() /
                                        ("kisapomo-computer-season-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saves);
    Random rng(17, [] { return 30000.0; });
    World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
    WeekFlow flow;
    flow.setSaveRoot(saves);
    flow.begin(w);
    Rows<double, kTeamRows> startMoney{};
    for (int t = 1; t <= w.session.teamCount; ++t)
        startMoney[t] = w.team[t].money;
    int weeks = 0;
    // Stopping at week 5 of the second year takes in weeks 2 to 4, when the contracts that ended
    // at the new year are replaced. Stopping at the turn of the year would find them missing.
    while (!(w.session.year == 2002 && w.session.week == 5)) {
        // Closes one screen after another until manager 1 is back at his headquarters, which makes
        // one turn of the outer loop a week. The body runs before the test, since the flow may
        // already be standing there.
        do {
            flow.close(w, rng);
        } while (!(flow.step() == WeekStep::Headquarters && w.session.currentManager == 1));
        ASSERT_EQ(checkInvariants(w), std::nullopt) << "week " << w.session.week;
        // A season and four weeks stay below 60 turns; the limit ends the test if the calendar
        // stops moving forward.
        ASSERT_LT(++weeks, 60);
    }
    std::filesystem::remove_all(saves);

    for (int t = 1; t <= w.session.teamCount; ++t) {
        if (!isComputerTeam(w, t)) continue;
        const Team& team = w.team[t];
        SCOPED_TRACE(team.name);
        EXPECT_GE(team.sponsorYears, 1);
        EXPECT_GE(team.engineYears, 1);
        EXPECT_GE(team.tyreYears, 1);
        EXPECT_GE(team.oilYears, 1);
        EXPECT_GE(team.designerYears, 1);
        EXPECT_FALSE(team.designerName.empty());
        EXPECT_GT(team.coolingLevel, 0);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_FALSE(seat(w, t, s).name.empty()) << s;
            EXPECT_GE(seat(w, t, s).contractYears, 1) << s;
        }
        // A year's sponsor money pays the year's running costs, give or take.
        EXPECT_GT(team.money, 0.5 * startMoney[t]);
        // The fixed 100 000 000 gives a team that started with little money room to grow, where a
        // bare doubling would be too tight.
        EXPECT_LT(team.money, 2.0 * startMoney[t] + 100000000);
    }
}

}  // namespace
}  // namespace kisapomo
