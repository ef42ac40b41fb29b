/*
 * Checks what the headquarters page tells a manager: the grouped money text, the warnings, a
 * driver's place in the championship, the assembled page and the notice between turns. The page
 * and warning tests mostly start from completeWorld(), a team that draws no warnings, and spoil
 * one thing at a time, so what appears comes from that change. The functions under test take a
 * world and return plain values, and the view is asked for again after a change to the world. Each
 * test builds its own world, so the tests can run in any order.
 */
#include "shell/headquarters.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "support/small_world.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

TEST(GroupedEuroText, SpacesEveryThreeDigitsFromTheEnd) {
    struct Case {
        double euros;
        const char* text;
    };
    // Digits are grouped in threes from the end, and the sign position takes part: "-123456"
    // splits into "-", "123" and "456", while " 999" splits into " " and "999", hence its two
    // leading spaces. "-5" is too short to split. A space closes every text.
    const Case cases[] = {
        {0, " 0 "},
        {-123456, "- 123 456 "},
        {85000000, " 85 000 000 "},
        // The leading space of a positive amount counts as a character of its own.
        {1000, " 1 000 "},
        {999, "  999 "},
        {-5, "-5 "},
        {1234567890, " 1 234 567 890 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupedEuroText(Currency(c.euros)), c.text) << c.euros;
}

// Team 1 with a complete set of contracts, drivers and a car.
World completeWorld() {
    World w = test::smallWorld({.teams = 2,
                                .managers = 1,
                                .currentManager = 1,
                                .currentTeam = 1,
                                .year = 2001,
                                .week = 8});
    w.session.nextRace = 2;
    w.manager[1].team = 1;
    Team& t = w.team[1];
    t.name = "Oma";
    t.bossName = "Pomo";
    t.money = 85000000;
    t.coolingLevel = 15;
    t.aeroLevel = 14.5;
    t.engineLevel = 18;
    t.engineReliability = 17;
    t.tyreLevel[1] = 16;
    t.tyreLevel[2] = 15.5;
    // Each contract needs a year left, or its warning would appear in the tests that expect none.
    t.engineYears = t.tyreYears = t.oilYears = t.sponsorYears = t.designerYears = 1;
    // Rows 1 to 4 are team 1's drivers. The third needs contract years as well as a name, since a
    // named test driver without a contract is warned about.
    for (int s = 1; s <= 4; ++s) {
        Driver& d = w.driver[s];
        d.name = "K. Kuski" + std::to_string(s);
        d.contractYears = 1;
        for (int k = 1; k <= 5; ++k)
            d.skill[k] = 10 + s;
    }
    // Race 2 falls in week 8, the session's current week, which is what enables the pool in the
    // view test.
    w.calendar[2] = {8, ""};
    w.calendar[3] = {10, ""};
    w.track[2] = {"Rata", "Maa", "5.1", "60", 599999, "", "", ""};
    return w;
}

TEST(HeadquartersWarnings, ListEveryMissingThingInOrder) {
    World w = test::smallWorld();
    w.team[1].money = -1;
    w.driver[3].name = "T. Testaaja";  // a test driver without a contract
    // The whole list is compared, so an extra, absent or moved warning fails the test.
    const std::vector<std::string> expected = {
        "Saldo on miinuksella!",     "Ajokkia ei ole!",
        "Moottoreita ei ole!",       "Renkaita ei ole!",
        "Öljysopimusta ei ole!",     "Pääsponsori puuttuu!",
        "Pääsuunnittelija puuttuu!", "Ykköskuljettaja puuttuu!",
        "Kakkoskuljettaja puuttuu!", "Kolmoskuljettajalla ei ole sopimusta!",
    };
    EXPECT_EQ(headquartersWarnings(w, 1), expected);
    EXPECT_TRUE(headquartersWarnings(completeWorld(), 1).empty());
}

TEST(HeadquartersWarnings, GadgetsAgainstTheRules) {
    struct Case {
        int gadget;
        int allowed;  // the season's rule for gadgets 1..6
        bool warns;
    };
    // Gadgets 1 to 6 follow the season's rule, while 7 and 12 warn even with every rule set to
    // allowed.
    const Case cases[] = {{2, 1, false}, {2, 0, true}, {6, 1, false}, {7, 1, true}, {12, 1, true}};
    for (const Case& c : cases) {
        World w = completeWorld();
        for (int g = 1; g <= kRuledGadgets; ++g)
            w.rules.gadgetAllowed[g] = c.allowed;
        w.team[1].gadget[c.gadget] = true;
        // The gadget warning is looked for at the end of the list, its place after all the others.
        const auto warnings = headquartersWarnings(w, 1);
        EXPECT_EQ(!warnings.empty() && warnings.back() == "Autoissamme on sääntöjenvastaisia osia!",
                  c.warns)
            << "gadget " << c.gadget;
    }
}

TEST(DriverChampionshipPosition, TiesGoByRowAndRowsAbove100AreNotRanked) {
    World w;
    w.driver[5].seasonPoints = 10;
    w.driver[2].seasonPoints = 6;
    w.driver[9].seasonPoints = 6;  // tied with row 2: the lower row is ahead
    w.driver[1].seasonPoints = 6;
    w.driver[30].seasonPoints = 1;
    w.driver[120].seasonPoints = 50;  // a free agent beyond row 100 counts for nothing
    EXPECT_EQ(driverChampionshipPosition(w, 5), 1);
    EXPECT_EQ(driverChampionshipPosition(w, 1), 2);
    EXPECT_EQ(driverChampionshipPosition(w, 2), 3);
    EXPECT_EQ(driverChampionshipPosition(w, 9), 4);
    EXPECT_EQ(driverChampionshipPosition(w, 30), 5);
    EXPECT_EQ(driverChampionshipPosition(w, 3), 0);  // no points, no position
    EXPECT_EQ(driverChampionshipPosition(w, 120), 0);
}

// The places as the tables have always been ranked: every pass over every pair of rows.
int rankedByEveryPass(const World& w, int d) {
    if (w.driver[d].seasonPoints == 0) return 0;
    int n = 0;
    // n is the last row with points; rows without points before it take part in the ranking too.
    for (int i = 1; i <= 100; ++i)
        if (w.driver[i].seasonPoints > 0) n = i;
    // A row past 100 can have points but lies beyond n, and would index outside rank.
    if (d > n) return 0;
    std::array<int, 101> rank{};
    // Each row first gets the number of rows with at least its points, itself included, so tied
    // rows share the last place of their group: 6, 6, 6 and 10 points give 4, 4, 4 and 1.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (w.driver[j].seasonPoints >= w.driver[i].seasonPoints) ++rank[i];
    // A row moves up one place for each equal rank it meets, and the new value counts at once, so
    // lower rows pull ahead. From 4, 4, 4, 1 the first pass gives 3, 3, 4, 1 and the second 2, 3,
    // 4, 1. One pass can leave ties, hence the repeats.
    for (int pass = 0; pass < n; ++pass)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (j != i && rank[i] == rank[j]) rank[i] -= 1;
    return rank[d];
}

TEST(DriverChampionshipPosition, LargeTiesRankAsEveryPassWould) {
    // A fixed seed and a plain remainder give the same tables everywhere; the standard
    // distributions may differ between libraries.
    std::mt19937 draw(5);
    for (int table = 0; table < 40; ++table) {
        World w;
        // Runs from 20 to 98 rows, within the 100 that are ranked.
        const int rows = 20 + table * 2;
        const int spread = 1 + table % 5;  // few distinct totals: many drivers share one
        for (int d = 1; d <= rows; ++d)
            w.driver[d].seasonPoints = static_cast<int>(draw() % static_cast<unsigned>(spread));
        // The last row gets the highest total alone, so the ranking spans all the rows even when
        // every other total is 0.
        w.driver[rows].seasonPoints = 1 + spread;
        for (int d = 1; d <= rows; ++d)
            ASSERT_EQ(driverChampionshipPosition(w, d), rankedByEveryPass(w, d))
                << "table " << table << ", row " << d;
    }
}

TEST(HeadquartersView, ShowsTheTeamAsThePageDoes) {
    World w = completeWorld();
    w.driver[2].seasonPoints = 4;
    w.driver[7].seasonPoints = 9;
    const HeadquartersView v = headquartersView(w);
    EXPECT_EQ(v.title, "8\n2001\nPomo");
    // The grouped text ends in a space of its own, which makes two before the euro sign.
    EXPECT_EQ(v.money, " 85 000 000  € (85,00 M€)");
    EXPECT_TRUE(v.showDrivers);
    EXPECT_EQ(v.driverNames, "K. Kuski1\nK. Kuski2");
    // Points come first, then the place in brackets: driver 2 is second behind row 7's 9 points,
    // and driver 1 has no points and so place 0.
    EXPECT_EQ(v.driverPoints, "0(0)\n4(2)");
    EXPECT_TRUE(v.showNextRace);
    EXPECT_EQ(v.nextRace,
              "Paikka: Rata\nMaa: Maa\nRadan pituus: 5,1 km\nKierrosten lukumäärä: 60\n"
              "Viikolla: 8\n");
    EXPECT_TRUE(v.poolEnabled);  // race 2 is this week
    EXPECT_EQ(v.levels[1], "15");
    EXPECT_EQ(v.levels[0], "14,5");
    EXPECT_EQ(v.levels[4], "31,5");  // the two tyre levels summed, out of 40
    EXPECT_EQ(v.levels[7], "55");
    EXPECT_EQ(v.levels[10], "70");
    EXPECT_EQ(v.reliabilities[2], "17");
    EXPECT_EQ(v.reliabilities[0], "");
    EXPECT_EQ(v.warnings, "");

    // Developed tyres: a sum of two decimal levels shows no binary noise.
    w.team[1].tyreLevel[1] = 7.1;
    w.team[1].tyreLevel[2] = 7.3;
    EXPECT_EQ(headquartersView(w).levels[4], "14,4");

    // Race 2 is still the next race, but its week 8 no longer matches, so only the pool closes.
    w.session.week = 9;
    EXPECT_FALSE(headquartersView(w).poolEnabled);
    w.session.nextRace = 0;  // after the last race: no next race, no pool
    EXPECT_FALSE(headquartersView(w).showNextRace);
    EXPECT_FALSE(headquartersView(w).poolEnabled);
}

TEST(HeadquartersView, EmptyTeamAndZeroMoney) {
    World w = completeWorld();
    w.team[1].money = 0;
    w.driver[1].name.clear();
    w.driver[2].name.clear();
    const HeadquartersView v = headquartersView(w);
    EXPECT_FALSE(v.showDrivers);
    EXPECT_EQ(v.money, " 0  € (0,00 M€)");
    EXPECT_EQ(v.warnings, "Ykköskuljettaja puuttuu!\nKakkoskuljettaja puuttuu!\n");
    w.team[1].money = -123456;
    EXPECT_EQ(headquartersView(w).money, "- 123 456  € (-0,12 M€)");
    // Only the start is compared, because the missing drivers' warnings still follow.
    EXPECT_EQ(headquartersView(w).warnings.rfind("Saldo on miinuksella!\n", 0), 0U);
}

// The hand-over names the manager whose turn it is, with his name when he has one (a game
// saved before names were required may hold an empty one).
TEST(HandOverNotice, NamesTheManagerWhoseTurnItIs) {
    World w = completeWorld();
    w.session.managerCount = 2;
    w.manager[1].team = 1;
    w.manager[2].team = 2;
    w.team[2].bossName = "Toinen";
    // The current team stays 1, so the name has to come through manager 2's own team.
    w.session.currentManager = 2;
    EXPECT_EQ(handOverNotice(w).title, "Vuoro vaihtuu");
    EXPECT_EQ(handOverNotice(w).text, "Manageri 2 (Toinen): sinun vuorosi");
    w.team[2].bossName.clear();
    EXPECT_EQ(handOverNotice(w).text, "Manageri 2: sinun vuorosi");
}

}  // namespace
}  // namespace kisapomo
