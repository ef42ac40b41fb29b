/*
 * Checks end-of-season retirement of drivers and designers, and how a released driver moves to the
 * free agents. Each test builds its own world, writes the few fields that matter into a driver or
 * team row, runs one decision and reads the same world back. Chance is scripted, so a case fixes
 * both the person and the draw. Retirement shows up as a flag on the row and as text in a notices
 * string the caller supplies.
 */
#include "contracts/careers.h"

#include <gtest/gtest.h>

#include "contracts/driver_moves.h"
#include "support/numbered.h"
#include "support/small_world.h"

namespace kisapomo {
namespace {

World season() {
    World w = test::smallWorld({.teams = 12, .week = 30});
    return w;
}

TEST(DriverRetirement, AgePointsWeekAndTheDraw) {
    struct Case {
        int week, age, points;
        double draw;
        bool retires;
    };
    // The draw that retires: 4 of 30 (3/30 .. 4/30), or 4 of 15 for the over-34s.
    const Case cases[] = {
        {29, 33, 0, 0.11, false},  {30, 29, 0, 0.11, false}, {30, 33, 0, 0.11, true},
        {30, 33, 11, 0.11, false}, {30, 33, 10, 0.11, true}, {30, 35, 20, 0.22, true},
        {30, 35, 21, 0.22, false}, {30, 33, 0, 0.2, false},
    };
    for (const Case& c : cases) {
        World w = season();
        w.session.week = c.week;
        Driver& d = w.driver[5];
        d.name = "V. Veteraani";
        d.serial = 9;
        d.age = c.age;
        d.seasonPoints = c.points;
        Random rng(1, [] { return 0.0; });
        rng.script({c.draw});
        std::string notices;
        decideDriverRetirement(w, rng, 5, notices);
        EXPECT_EQ(d.retiring, c.retires) << c.week << " " << c.age << " " << c.points;
        EXPECT_EQ(notices.empty(), !c.retires);
    }
}

TEST(DriverRetirement, TheAnnouncementsAndAQuietFreeAgent) {
    World w = season();
    w.driver[5] = {};
    w.driver[5].name = "V. Vanha";
    w.driver[5].serial = 1;
    w.driver[5].age = 36;
    w.driver[70] = w.driver[5];
    w.driver[70].serial = 2;
    Random rng(1, [] { return 0.0; });
    // One draw for each call; at age 36, 0.21 * 15 = 3.15 retires both men. Since both calls share
    // the string, the exact match below proves that row 70 added no text.
    rng.script({0.21, 0.21});
    std::string notices;
    decideDriverRetirement(w, rng, 5, notices);
    decideDriverRetirement(w, rng, 70, notices);
    EXPECT_TRUE(w.driver[70].retiring);
    EXPECT_EQ(notices,
              "\n\nV. Vanha on ikääntynyt ja päättää lopettaa uransa sopimuksen loputtua.\n");
}

TEST(DesignerRetirement, APrestigiousTeamNeedsMorePoints) {
    struct Case {
        int team, age, points;
        bool retires;
    };
    // Team 12 keeps its designer from 4 points, team 13 already from 1. At age 45 even 5 points
    // don't save him.
    const Case cases[] = {{12, 41, 3, true},  {12, 41, 4, false}, {13, 41, 0, true},
                          {13, 41, 1, false}, {12, 39, 0, false}, {12, 45, 5, true}};
    for (const Case& c : cases) {
        World w = season();
        w.session.teamCount = 13;
        Team& t = w.team[c.team];
        t.designerName = "P. Piirtäjä";
        t.designerAge = c.age;
        t.seasonPoints = c.points;
        Random rng(1, [] { return 0.0; });
        // 0.21 lies between 3/15 and 4/15, 0.11 between 3/30 and 4/30, the same windows as in the
        // driver cases.
        rng.script({c.age > 44 ? 0.21 : 0.11});
        std::string notices;
        decideDesignerRetirement(w, rng, c.team, notices);
        EXPECT_EQ(t.designerRetiring, c.retires) << c.team << " " << c.age << " " << c.points;
    }
}

TEST(ReleaseDriver, TheDriverTopsTheFreeAgentListWithAFreshRequest) {
    World w = season();
    // Every pool row is filled, so the newcomer can only fit if the last one falls off.
    for (int d = kFirstPoolRow; d <= kDriverRows; ++d) {
        w.driver[d].name = numbered("V", d);
        w.driver[d].serial = d;
    }
    Driver& fired = w.driver[6];
    fired.name = "P. Potkut";
    fired.serial = 6;
    fired.contractYears = 2;
    fired.skill = {0, 15, 15, 15, 15, 15};
    fired.pointsTotal = 50;
    fired.winsTotal = 3;
    fired.talksOpen[2] = true;
    releaseDriver(w, 6);
    EXPECT_TRUE(w.driver[6].name.empty());
    EXPECT_EQ(w.driver[6].serial, 0);
    const Driver& top = w.driver[kFirstPoolRow];
    EXPECT_EQ(top.name, "P. Potkut");
    EXPECT_EQ(top.contractYears, 0);
    // (15² / 100 + 50 / 100 + 3 / 2), one decimal: 2.25 + 0.5 + 1.5 = 4.2
    EXPECT_EQ(top.salary.raw(), 42000);
    EXPECT_EQ(top.askedSalary[1], top.salary);
    // Only flag 2 was set before the release, so resetting all flags either way would fail here.
    EXPECT_TRUE(top.talksOpen[2]);
    EXPECT_FALSE(top.talksOpen[1]);
    EXPECT_EQ(w.driver[54].name, "V53");
    EXPECT_EQ(w.driver[kDriverRows].name, "V135");  // the full list dropped its last driver

    // Row 1 has no name beforehand, so row 54 must end up nameless if the swap works both ways.
    swapDrivers(w, 1, 54);
    EXPECT_EQ(w.driver[1].name, "V53");
    EXPECT_TRUE(w.driver[54].name.empty());
}

}  // namespace
}  // namespace kisapomo
