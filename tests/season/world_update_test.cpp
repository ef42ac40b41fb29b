/*
 * Checks the steps that turn a finished season into the next one: renumbering the teams, wearing
 * the components, ending contracts, closing gaps among the free agents, pricing renewals and
 * ageing people. Each test builds a small World with season(), sets only the fields its step reads
 * and checks the rows afterwards. Names and serials tell where a person came from, so a moved row
 * can be recognised at its new place. The order between steps matters for contracts: they are
 * counted down before retiring people are removed.
 */
#include "season/world_update.h"
#include "support/numbered.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

namespace kisapomo {
namespace {

World season(int teams) {
    World w = test::smallWorld({.teams = teams, .managers = 2, .currentManager = 1});
    w.difficulty.factor = {0, 1, 1, 1};
    for (int t = 1; t <= teams; ++t) {
        w.team[t].name = numbered("T", t);
        for (int s = 1; s <= 4; ++s) {
            Driver& d = w.driver[seatRow(t, s)];
            d.name = numbered("K", t) + numbered("_", s);
            // Team and seat make up the serial, so seat 2 of team 3 is 32 and no two drivers share
            // one.
            d.serial = 10 * t + s;
        }
    }
    return w;
}

// The final order is 3, 2, 4, 1, so team 3 becomes 1, team 4 becomes 3 and team 1 becomes 4.
// Whatever refers to a team by number has to follow the same mapping, or a manager would wake up
// running someone else's team.
TEST(RenumberTeams, TeamsMoveByTheirFinalPositionWithTheirDrivers) {
    World w = season(4);
    w.team[3].seasonPoints = 50;  // the champion
    w.team[4].seasonPoints = 10;
    w.team[2].seasonPoints = 10;  // tied with team 4: the lower number goes first
    w.manager[1].team = 3;
    w.manager[2].team = 1;
    w.session.currentTeam = 3;
    w.driver[seatRow(3, 2)].condition = -4;
    w.driver[seatRow(3, 2)].motivation = {0, 3, 2};
    w.pool.pick[3][3] = "X";
    renumberTeams(w);
    EXPECT_EQ(w.team[1].name, "T3");
    EXPECT_EQ(w.team[2].name, "T2");
    EXPECT_EQ(w.team[3].name, "T4");
    EXPECT_EQ(w.team[4].name, "T1");
    EXPECT_EQ(w.manager[1].team, 1);
    EXPECT_EQ(w.manager[2].team, 4);
    EXPECT_EQ(w.session.currentTeam, 1);
    EXPECT_EQ(w.driver[seatRow(1, 2)].name, "K3_2");
    EXPECT_EQ(w.driver[seatRow(1, 2)].condition, -4);
    EXPECT_EQ(w.driver[seatRow(1, 2)].motivation[1], 3);
    EXPECT_EQ(w.driver[seatRow(4, 4)].name, "K1_4");
    // Both indexes followed team 3 to its new number 1.
    EXPECT_EQ(w.pool.pick[1][1], "X");
}

// With everyone level the tie rule alone decides, and lower number first must reproduce the old
// order.
TEST(RenumberTeams, AFieldOfZeroPointTeamsKeepsItsOrder) {
    World w = season(3);
    renumberTeams(w);
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(w.team[t].name, numbered("T", t));
}

// A level at its threshold stays put: 5.0 is unchanged even with a high draw. Above it the wear is
// taken off and the result floored: 5.5 - 1.35 = 4.15 becomes 4. The flooring applies even without
// wear, so 18.25 with a draw of 0 still drops to 18.
TEST(WearComponents, LevelsAboveTheirThresholdsWearToWholeNumbers) {
    struct Case {
        double level;
        double draw;
        double worn;
    };
    // Wear is 1.5 × draw; the result is floored.
    const Case cases[] = {{5.0, 0.9, 5.0},   {5.5, 0.9, 4.0},    {17.0, 0.0, 17.0},
                          {17.0, 0.1, 16.0}, {17.0, 0.99, 15.0}, {18.25, 0.0, 18.0}};
    for (const Case& c : cases) {
        World w = season(1);
        w.team[1].engineLevel = c.level;
        w.team[1].engineReliability = 10;  // at its threshold: never worn, no draw
        Random rng(1, [] { return 0.0; });
        // The case's draw is scripted first, so it reaches the engine level only if that level is
        // worn before the others.
        rng.script({c.draw});
        for (int i = 0; i < 7; ++i)
            rng.script({0.0});  // the other levels are 0
        wearComponents(w, rng);
        EXPECT_EQ(w.team[1].engineLevel, c.worn) << c.level << " " << c.draw;
        EXPECT_EQ(w.team[1].engineReliability, 10);
    }
}

TEST(CountDownAndRetire, RetiringPeopleLeaveWhenTheirContractsEnd) {
    World w = season(2);
    Driver& leaving = w.driver[seatRow(1, 1)];
    leaving.retiring = true;
    leaving.contractYears = 1;
    Driver& staying = w.driver[seatRow(1, 2)];
    staying.retiring = true;
    staying.contractYears = 2;
    w.team[2].designerName = "D. Eläke";
    w.team[2].designerRetiring = true;
    w.team[2].designerYears = 1;
    w.team[2].engineYears = 1;
    // The countdown has to come first. It takes the leaving driver's last year to 0, which is what
    // lets the removal take him; the staying driver still has a year left and keeps his seat.
    countDownContracts(w);
    removeRetiredDrivers(w);
    // The reference names a row, not a person. Team seats are emptied in place, so it can still be
    // read after the removal.
    EXPECT_TRUE(leaving.name.empty());
    EXPECT_EQ(leaving.serial, 0);
    EXPECT_EQ(staying.name, "K1_2");
    EXPECT_EQ(staying.contractYears, 1);
    EXPECT_TRUE(w.team[2].designerName.empty());
    EXPECT_FALSE(w.team[2].designerRetiring);
    EXPECT_EQ(w.team[2].engineYears, 0);
}

TEST(RemoveRetiredDrivers, TheFreeAgentListClosesItsGaps) {
    World w = season(1);
    for (int d = kFirstPoolRow; d <= 75; ++d) {
        w.driver[d].name = numbered("V", d);
        w.driver[d].serial = 1000 + d;
        w.driver[d].contractYears = 0;
        w.driver[d].talksOpen[1] = true;
    }
    // Two neighbours and a single row. Those after 61 move up by two and those after 70 by three,
    // so V62 lands in row 60 and V71 in row 68.
    for (int d : {60, 61, 70})
        w.driver[d].retiring = true;
    removeRetiredDrivers(w);
    EXPECT_EQ(w.driver[59].name, "V59");
    EXPECT_EQ(w.driver[60].name, "V62");
    EXPECT_EQ(w.driver[60].serial, 1062);
    EXPECT_FALSE(w.driver[60].talksOpen[1]);  // talks start afresh when the list is priced
    EXPECT_EQ(w.driver[67].name, "V69");
    EXPECT_EQ(w.driver[68].name, "V71");
    EXPECT_EQ(w.driver[72].name, "V75");
    // The rows left over at the end must be emptied, or the last three agents would be listed
    // twice.
    for (int d = 73; d <= kDriverRows; ++d)
        EXPECT_TRUE(w.driver[d].name.empty()) << d;
}

TEST(PriceExpiredContracts, RenewalPricesByTheFormulas) {
    World w = season(2);
    Team& t = w.team[2];
    t.engineSupplier = "M";
    t.engineLevel = 19;
    t.engineYears = 0;
    t.enginePrice = 1;
    t.sponsorName = "S";
    t.sponsorYears = 0;
    t.tyreSupplier = "R";
    t.tyreYears = 2;  // still running: keeps its price
    t.tyrePrice = 9.9;
    Driver& d = w.driver[seatRow(2, 1)];
    d.skill = {0, 15, 15, 15, 15, 15};
    d.pointsTotal = 30;
    d.winsTotal = 4;
    d.contractYears = 0;
    w.driver[seatRow(2, 2)].contractYears = 1;
    w.driver[seatRow(2, 2)].salary = 7;
    Random rng(1, [] { return 0.0; });
    // The engine is priced before the sponsor. The tyres take no draw, since their contract has
    // not expired.
    rng.script({0.0, 0.0});  // team 2: engine R = 0, sponsor R = 0 (team 1 has no contracts)
    priceExpiredContracts(w, rng);
    // Raw amounts are in ten-thousandths, so 60.1 is 601000. The division gives 601.67, which is
    // cut and not rounded.
    EXPECT_EQ(t.enginePrice.raw(), 601000);  // Int(10 × 361 / 6) / 10 = 60.1
    EXPECT_EQ(t.engineRenewPrice, t.enginePrice);
    EXPECT_EQ(t.sponsorMoney, 140);  // 160 − 10 × 2
    EXPECT_EQ(t.tyrePrice.raw(), 99000);
    EXPECT_TRUE(t.engineRenewOpen);
    EXPECT_TRUE(t.sponsorRenewOpen);
    // (15² / 10 + 30 / 15 + 4 / 2) / 6 = 4.41..., one decimal
    EXPECT_EQ(d.salary.raw(), 44000);
    EXPECT_EQ(d.askedSalary[2], d.salary);
    EXPECT_TRUE(d.talksOpen[1]);
    EXPECT_EQ(w.driver[seatRow(2, 2)].salary, 7);
    EXPECT_TRUE(w.sponsorOffer[1][16].open);
}

TEST(AgeWorld, EveryoneGrowsAYearOlder) {
    World w = season(1);
    w.driver[1].age = 30;
    w.driver[70].name = "V. Vapaa";
    w.driver[70].age = 22;
    w.team[1].designerAge = 44;
    w.designerOffer[2][5].name = "D. Ehdokas";
    w.designerOffer[2][5].age = 30;
    ageWorld(w);
    EXPECT_EQ(w.driver[1].age, 31);
    EXPECT_EQ(w.driver[70].age, 23);
    EXPECT_EQ(w.team[1].designerAge, 45);
    EXPECT_EQ(w.designerOffer[2][5].age, 31);
    // An empty row must stay at 0, or ages would pile up in seats that nobody holds.
    EXPECT_EQ(w.driver[71].age, 0);  // nobody there
}

}  // namespace
}  // namespace kisapomo
