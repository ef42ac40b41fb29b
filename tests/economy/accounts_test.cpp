/*
 * Checks the weekly settlement and the yearly projection of a team's accounts. A settlement turns
 * contracts, staff, development, loans and testing into labelled lines, then books their sum on
 * the team's money and also puts it in session.offerAmount. A projection builds similar lines for
 * a whole year and moves no money. The settlement covers the week before session.week and is
 * scripted with two random draws, the gift first and the mafia's visits second, so each script
 * must keep that order.
 */
#include "economy/accounts.h"

#include <gtest/gtest.h>

#include "support/small_world.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

// Manager 1 runs team 1; nothing is signed, no staff; the week has just been advanced.
World bareWorld() {
    World w = test::smallWorld(
        {.teams = 1, .managers = 1, .currentManager = 1, .currentTeam = 1, .week = 9});
    w.session.nextRace = 2;
    w.manager[1].team = 1;
    w.team[1].name = "Oma";
    w.team[1].bossName = "Pomo";
    w.team[1].testBudget = 1;
    // Race r is in week 6 + 2r, so even weeks from 8 on have a race and the odd weeks between them
    // are test weeks.
    for (int r = 1; r <= kRaceRows; ++r)
        w.calendar[r].raceWeek = 6 + 2 * r;  // race 1 in week 8
    return w;
}

// Finds a line by its label, or gives nullptr if there is none. The result points into the
// accounts passed in, so these must stay alive while it is used.
const AccountLine* line(const WeeklyAccounts& a, const std::string& label) {
    for (const AccountLine& l : a.lines)
        if (l.label == label) return &l;
    return nullptr;
}

TEST(WeeklyAccounts, ATeamWithNothingSignedStillGetsTheGiftAndPaysDevelopmentAndTesting) {
    World w = bareWorld();
    w.session.week = 10;  // week 9 had no race
    Random rng(1, [] { return 0.0; });
    // A draw of 0.5 gives 5001 euros and the 0.0 used in other tests gives 1, which fits 1 + 10000
    // × draw.
    rng.script({0.5, 0.0});  // gift 5001 euros; the mafia calls once
    const WeeklyAccounts a = settleWeeklyAccounts(w, rng);
    EXPECT_FALSE(a.raceWeek);
    const std::vector<std::string> labels = {"Sponsoritulot",
                                             "Lahjoitukset:",
                                             "Ykköskuljettaja:",
                                             "Kakkoskuljettaja:",
                                             "1. testikuljettaja:",
                                             "2. testikuljettaja:",
                                             "Moottorit:",
                                             "Renkaat:",
                                             "Öljyt:",
                                             "Pääsuunnitelija:",
                                             "Työntekijät:",
                                             "Kehitystyö:",
                                             "Korkomenot:",
                                             "Testaus:"};
    // The order of the lines is checked as well as their labels. The size is asserted first, so
    // the loop cannot read past the end.
    ASSERT_EQ(a.lines.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(a.lines[i].label, labels[i]);
        // The sponsor and the gifts bring money in, also a sponsor's line without a contract.
        EXPECT_EQ(a.lines[i].income, i < 2) << labels[i];
    }
    EXPECT_EQ(line(a, "Sponsoritulot")->euros, "0");
    EXPECT_EQ(line(a, "Sponsoritulot")->millions, "0,00");
    EXPECT_EQ(line(a, "Lahjoitukset:")->euros, "5001");
    // 5001 euros is 0.005001 M€ and shows as 0,01, so a single line is rounded to the nearest
    // hundredth, unlike the total further down.
    EXPECT_EQ(line(a, "Lahjoitukset:")->millions, "0,01");
    // 7 × 15000 euros.
    EXPECT_EQ(line(a, "Kehitystyö:")->euros, "105000");  // seven areas at level 1
    EXPECT_EQ(line(a, "Testaus:")->euros, "100000");
    EXPECT_EQ(line(a, "Testaus:")->millions, "0,10");
    const double total = 5001 - 105000 - 100000;
    EXPECT_EQ(a.amount, total);
    EXPECT_EQ(w.team[1].money, total);
    EXPECT_EQ(w.session.offerAmount, total);
    // 5001 − 205000 = −199999. Divided by 10000 that is −19.9999, and Int goes down to −20, giving
    // −0,20. Cutting the decimals off would give −0,19.
    EXPECT_EQ(a.total.euros, "-199999");
    EXPECT_EQ(a.total.millions, "-0,20");  // Int(total / 10000) / 100
    // With a single manager the header stays empty. The next test has two and gets one.
    EXPECT_EQ(a.header, "");
}

TEST(WeeklyAccounts, ContractsStaffLoansAndFacilities) {
    World w = bareWorld();
    // A second manager makes the header appear, naming whose accounts these are.
    w.session.managerCount = 2;
    w.session.week = 10;
    Team& t = w.team[1];
    // Yearly amounts are paid in 52 parts: 104 M€ from the sponsor gives 2 M€ a week, 52 for the
    // engine costs 1 M€ and a salary of 5.2 costs 100000 euros.
    t.sponsorYears = 2;
    t.sponsorMoney = 104;
    t.engineYears = 1;
    t.enginePrice = 52;
    t.tyreYears = 0;  // an expired contract pays nothing
    t.tyrePrice = 10;
    t.designerYears = 1;
    t.designerSalary = 3.3;
    w.driver[1] = {};
    w.driver[1].name = "K. Kuski";
    w.driver[1].contractYears = 1;
    w.driver[1].salary = 5.2;
    w.driver[2].name = "E. Sopimukseton";  // no contract: no salary
    w.driver[2].salary = 9;
    // 100 workers at 800 euros a week make 80000.
    w.manager[1].staff = {0, 100, 800};
    // Six areas at level 1 cost 6 × 15000 = 90000, so of the 490000 expected below, the area at
    // level 10 takes 400000.
    t.devLevel = {0, 10, 1, 1, 1, 1, 1, 1};
    t.swissLoan = 52;
    t.mafiaLoan = 26;
    // The first true means built and the second in use. The tunnel in use adds 200000 to the
    // 100000 of the test budget, while the unused track adds nothing.
    t.windTunnel = {false, true, true};
    t.testTrack = {false, true, false};  // built but not in use
    Random rng(1, [] { return 0.0; });
    rng.script({0.0, 0.99});  // gift 1 euro; the mafia calls twice
    const WeeklyAccounts a = settleWeeklyAccounts(w, rng);
    EXPECT_EQ(a.header, "Pomo - Oma");
    EXPECT_EQ(line(a, "Sponsoritulot")->euros, "2000000");
    EXPECT_EQ(line(a, "Sponsoritulot")->millions, "2,00");
    EXPECT_EQ(line(a, "Ykköskuljettaja:")->euros, "100000");
    EXPECT_EQ(line(a, "Kakkoskuljettaja:")->euros, "0");
    EXPECT_EQ(line(a, "Moottorit:")->euros, "1000000");
    EXPECT_EQ(line(a, "Renkaat:")->millions, "0,00");
    // 3.3 / 52 M€ is 63 461.538... euros: the euro figure is rounded down, the M€ is not.
    EXPECT_EQ(line(a, "Pääsuunnitelija:")->euros, "63461");
    EXPECT_EQ(line(a, "Pääsuunnitelija:")->millions, "0,06");
    EXPECT_EQ(line(a, "Työntekijät:")->euros, "80000");
    EXPECT_EQ(line(a, "Kehitystyö:")->euros, "490000");
    // 52 M€ at 33 % a year, and 26 M€ at 8 % collected twice.
    EXPECT_EQ(line(a, "Korkomenot:")->euros, "410000");
    EXPECT_EQ(line(a, "Testaus:")->euros, "300000");
    EXPECT_EQ(line(a, "Testaus:")->millions, "0,30");
    // The designer enters with the rounded-down 63461, so the balance moves by the euro figures
    // that are shown.
    const double total = 2000000 + 1 - 100000 - 1000000 - 63461 - 80000 - 490000 - 410000 - 300000;
    EXPECT_EQ(w.team[1].money, total);
}

TEST(WeeklyAccounts, TheMafiaCollectsOnceOrTwice) {
    for (double draw : {0.2, 0.7}) {
        World w = bareWorld();
        w.team[1].mafiaLoan = 52;
        Random rng(1, [] { return 0.0; });
        rng.script({0.0, draw});
        const WeeklyAccounts a = settleWeeklyAccounts(w, rng);
        EXPECT_EQ(line(a, "Korkomenot:")->euros, draw < 0.5 ? "80000" : "160000");
    }
}

TEST(WeeklyAccounts, RaceWeeksChargeEqualEquipmentAndTheLastRaceCountsAsATestWeek) {
    struct Case {
        int week, nextRace;
        bool equal;
        bool raceWeek;
        const char* otherEuros;
    };
    // The week settled is week − 1: 9 looks back at race 1 in week 8, 10 at week 9 without a race.
    // A next race of 0 leaves no previous race to look up, so that week counts as a test week.
    const Case cases[] = {
        {9, 2, false, true, ""},        // race 1 was in week 8: label without a value
        {9, 2, true, true, "1000000"},  // the second car as good as the first
        {10, 2, true, false, nullptr},  // no race in week 9
        {41, 0, true, false, nullptr},  // the week of the last race: next race is 0
    };
    for (const Case& c : cases) {
        World w = bareWorld();
        w.session.week = c.week;
        w.session.nextRace = c.nextRace;
        w.manager[1].equalEquipment = c.equal;
        Random rng(1, [] { return 0.0; });
        rng.script({0.0, 0.0});
        const WeeklyAccounts a = settleWeeklyAccounts(w, rng);
        EXPECT_EQ(a.raceWeek, c.raceWeek) << c.week;
        const AccountLine* other = line(a, "Muut menot:");
        const AccountLine* testing = line(a, "Testaus:");
        // A week has either the line for other costs or the one for testing, so the two are
        // checked as opposites.
        if (c.raceWeek) {
            ASSERT_TRUE(other);
            EXPECT_EQ(other->euros, c.otherEuros);
            EXPECT_FALSE(testing);
            // The leading 1 is the gift drawn with 0.0. Equal equipment costs 1 M€, and no testing
            // is charged in a race week.
            EXPECT_EQ(w.team[1].money, 1 - 105000 - (c.equal ? 1000000 : 0));
        } else {
            EXPECT_FALSE(other);
            ASSERT_TRUE(testing);
            EXPECT_EQ(w.team[1].money, 1 - 105000 - 100000);
        }
    }
}

// 35 test weeks and 17 race weeks make up the 52 weeks of the year.
TEST(YearlyProjection, ThirtyFiveTestWeeksAndSeventeenRaces) {
    World w = bareWorld();
    Team& t = w.team[1];
    t.sponsorYears = 1;
    t.sponsorMoney = 120.5;
    t.engineYears = 2;
    t.enginePrice = 40;
    w.driver[1].name = "K. Kuski";
    w.driver[1].contractYears = 1;
    w.driver[1].salary = 4;
    // 150 × 750 × 52 = 5850000 euros.
    w.manager[1].staff = {0, 150, 750};
    t.swissLoan = 10;
    t.mafiaLoan = 100;
    t.testBudget = 3;
    t.windTunnel = {false, true, true};
    t.testTrack = {false, true, true};
    w.manager[1].equalEquipment = true;
    const YearlyProjection p = yearlyProjection(w, 1);
    // Returns a copy, and an empty line if the label is missing, so a lost line shows up as a
    // failed comparison and not as a null pointer.
    auto find = [&](const std::string& label) {
        for (const AccountLine& l : p.lines)
            if (l.label == label) return l;
        return AccountLine{};
    };
    // Gifts depend on a draw and are not projected, which leaves the sponsor as the one source of
    // income.
    for (const AccountLine& l : p.lines)
        EXPECT_EQ(l.income, l.label == "Sponsoritulot") << l.label;
    EXPECT_EQ(find("Sponsoritulot").euros, "120500000");
    EXPECT_EQ(find("Sponsoritulot").millions, "120,50");
    EXPECT_EQ(find("Renkaat:").euros, "0");
    EXPECT_EQ(find("Työntekijät:").euros, "5850000");
    EXPECT_EQ(find("Kehitystyö:").euros, "5460000");
    EXPECT_EQ(find("Korkomenot:").euros, "11300000");  // the mafia counted once
    EXPECT_EQ(find("Testaus:").euros, "35000000");
    EXPECT_EQ(find("Testaus:").millions, "35,00");
    EXPECT_EQ(find("Muut menot:").euros, "17000000");
    EXPECT_EQ(find("Muut menot:").millions, "17,00");  // a decimal comma like every other line
    // Testing is split in three here: 35 weeks of budget at 300000, of the tunnel at 200000 and of
    // the track at 500000, together the 35 M€ checked above.
    const double total = 120500000 - 4000000 - 40000000 - 5850000 - 5460000 - 11300000 -
                         35 * 300000 - 7000000 - 17500000 - 17000000;
    EXPECT_EQ(p.total, total);
    EXPECT_EQ(p.totalEuros, "1890000");
    EXPECT_EQ(w.team[1].money, 0);  // a projection moves nothing
}

}  // namespace
}  // namespace kisapomo

namespace kisapomo {
namespace {

TEST(Accounts, WithoutAGameThereIsNothingToSettleOrProject) {
    World w;
    Random rng(1, [] { return 0.0; });
    EXPECT_TRUE(yearlyProjection(w, 1).lines.empty());
    EXPECT_TRUE(settleWeeklyAccounts(w, rng).lines.empty());
    // Teams count from 1, so row 0 belongs to nobody and must not be charged when no team is
    // chosen.
    EXPECT_EQ(w.team[0].money, 0);
}

}  // namespace
}  // namespace kisapomo
