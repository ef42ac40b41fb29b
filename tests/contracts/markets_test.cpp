/*
 * Pins down how a season's market is drawn: single people through generatePerson, and offers, pool
 * newcomers and season resets through refreshMarkets. Each test takes a fresh world from
 * poolWorld, changes the few records it is about, runs the call and reads the same world back.
 * Exact results come from scripted draws, which are used in order; the refresh tests use a seeded
 * generator instead and check ranges or which records changed. A change to the number or order of
 * draws in generatePerson therefore breaks the scripted test even when the people still look
 * right.
 */
#include "contracts/markets.h"
#include "support/numbered.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kisapomo {
namespace {

// A world with small name pools: group g has surnames "Sg_i" and nationalities "Ng_i";
// group 10 is empty.
World poolWorld() {
    World w = test::smallWorld();
    NamePools& p = w.namePools;
    p.sponsorNameCount = 2;
    p.sponsorNames[1] = "Sponsori A";
    p.sponsorNames[2] = "Sponsori B";
    p.engineNameCount = 1;
    p.engineNames[1] = "Moottori";
    p.tyreNameCount = 1;
    p.tyreNames[1] = "Rengas";
    p.oilNameCount = 1;
    p.oilNames[1] = "Öljy";
    // Names and counts are 1-based. Group and index are part of each name, so a result such as
    // "S3_3" shows which group and entry were drawn.
    for (int g = 1; g <= 9; ++g) {
        p.countryCount[g] = 2;
        p.surnameCount[g] = 3;
        for (int i = 1; i <= 3; ++i) {
            p.surnames[g][i] = numbered("S", g) + numbered("_", i);
            if (i <= 2) p.countries[g][i] = numbered("N", g) + numbered("_", i);
        }
    }
    w.session.managerCount = 1;
    w.session.teamCount = 10;
    w.manager[1].team = 1;
    // The sponsor bounds below rest on the 0.85 in slot 1, taken as a square root.
    w.difficulty.factor = {0, 0.85, 1, 1};
    // Far above the row numbers the pool tests use as serials, so a serial of 700 or more marks a
    // newcomer.
    w.session.nextDriverSerial = 700;
    return w;
}

TEST(GeneratePerson, DrawsGroupNationalitySurnameAndInitial) {
    World w = poolWorld();
    Random rng(1, [] { return 0.0; });
    // group 3, nationality 2, surname 3, initial: the last draw below 1 gives "Y", never "Z"
    rng.script({0.25, 0.75, 0.9, 0.99999});
    // Each draw picks floor(draw × count) + 1: 0.25 of 10 groups gives 3, 0.75 of 2 nationalities
    // gives 2, 0.9 of 3 surnames gives 3. The initial has 25 letters, and 0.99999 × 25 cuts to 24,
    // which is "Y".
    const Person driver = generatePerson(w, rng, PersonKind::Driver);
    EXPECT_EQ(driver.name, "Y. S3_3");
    EXPECT_EQ(driver.nationality, "N3_2");
    rng.script({0.95, 0.0, 0.0});  // group 10 is empty; designers draw no nationality
    const Person designer = generatePerson(w, rng, PersonKind::Designer);
    EXPECT_EQ(designer.name, "A. ");
    EXPECT_EQ(designer.nationality, "");
    // Nothing left over means the surname draw is used up even when the group has no surnames.
    EXPECT_EQ(rng.scriptedLeft(), 0U);
}

TEST(GeneratePerson, InitialsAreNeverZ) {
    World w = poolWorld();
    Random rng(5, [] { return 0.0; });
    for (int i = 0; i < 5000; ++i) {
        const char initial = generatePerson(w, rng, PersonKind::Driver).name[0];
        ASSERT_GE(initial, 'A');
        ASSERT_LE(initial, 'Y');
    }
}

TEST(RefreshMarkets, OfferValuesStayWithinTheirFormulas) {
    World w = poolWorld();
    w.session.managerCount = 2;
    w.manager[1].team = 1;
    w.manager[2].team = 10;
    Random rng(3, [] { return 77.0; });
    for (int round = 0; round < 40; ++round) {
        refreshMarkets(w, rng);
        for (int m = 1; m <= 2; ++m) {
            // Team 1 starts from 150 and team 10 from 60, with up to 9 added. After the factor,
            // about 0.922, and the cut to whole numbers, that is 138 to 146 for team 1 and 55 to
            // 63 for team 10.
            const double lowest = 160 - 10 * w.manager[m].team;
            for (int j = 1; j <= kMarketRows; ++j) {
                // Each manager's sponsors are scaled by his own team's standing.
                const SponsorOffer& s = w.sponsorOffer[m][j];
                EXPECT_GE(s.value, std::floor(std::sqrt(0.85) * lowest));
                EXPECT_LE(s.value, std::floor(std::sqrt(0.85) * (lowest + 9)));
                EXPECT_TRUE(s.open);
                EXPECT_GE(s.years, 1);
                EXPECT_LE(s.years, 3);

                const EngineOffer& e = w.engineOffer[m][j];
                ASSERT_GE(e.level, 10);
                ASSERT_LE(e.level, 19);
                const double L = e.level;
                // Prices are cut to tenths, which doubles cannot hold exactly, hence the 1e-9
                // slack.
                EXPECT_GE(e.price, std::floor(L * L / 6 * 10) / 10 - 1e-9);
                EXPECT_LE(e.price, (L * L + 5 * L) / 6);
                // 361 / 6 = 60.17 is cut to 60.1. The top, 456 / 6 = 76, is not reached because a
                // draw stays below 1, so 75.9 is the highest tenth.
                if (e.level == 19) {
                    EXPECT_GE(e.price, 60.1 - 1e-9);
                    EXPECT_LE(e.price, 75.9 + 1e-9);
                }
                // The same at the lowest level: 100 / 6 is cut to 16.6, and 150 / 6 = 25 is just
                // out of reach.
                if (e.level == 10) {
                    EXPECT_GE(e.price, 16.6 - 1e-9);
                    EXPECT_LE(e.price, 24.9 + 1e-9);
                }
                EXPECT_EQ(e.askPrice, e.price);
                EXPECT_GE(e.reliability, 15);
                EXPECT_LE(e.reliability, 19);

                const TyreOffer& t = w.tyreOffer[m][j];
                EXPECT_GE(t.level[1], 10);
                EXPECT_LE(t.level[2], 19);
                // The price follows the mean of the two levels; with both at 19 the limit is 50.5
                // / 6, about 8.4.
                EXPECT_LE(t.price, (3 + 2.5 * (t.level[1] + t.level[2]) / 2) / 6);

                const OilOffer& o = w.oilOffer[m][j];
                EXPECT_LE(o.price, (2 + 0.5 * o.level) / 6);
                EXPECT_GE(o.price, std::floor(10 * (0.5 * o.level) / 6) / 10 - 1e-9);
            }
            for (int j = 1; j <= 18; ++j) {
                const DesignerOffer& d = w.designerOffer[m][j];
                EXPECT_GE(d.age, 25);
                EXPECT_LE(d.age, 39);
                EXPECT_GE(d.salary, 0.9 - 1e-9);  // mean 10 - 1 = 9: 81 / 15 / 6 = 0.9 at the least
                EXPECT_EQ(d.askSalary, d.salary);
            }
        }
    }
}

// A refresh redraws designers 1 to 18 only, but the talk flags are reset past that: entry 19 keeps
// its name, loses its agreement and is open again.
TEST(RefreshMarkets, DesignerEntriesBeyondEighteenKeepWhoTheyHold) {
    World w = poolWorld();
    w.designerOffer[1][19].name = "V. Vanha";
    w.designerOffer[1][19].agreed = true;
    w.designerOffer[1][5].name = "V. Korvattava";
    Random rng(3, [] { return 0.0; });
    refreshMarkets(w, rng);
    EXPECT_EQ(w.designerOffer[1][19].name, "V. Vanha");
    EXPECT_FALSE(w.designerOffer[1][19].agreed);
    EXPECT_TRUE(w.designerOffer[1][19].open);
    EXPECT_NE(w.designerOffer[1][5].name, "V. Korvattava");
}

TEST(RefreshMarkets, NewcomersFillOnlyEmptyPoolRecordsUpTo90AndReplaceTheWornOut) {
    World w = poolWorld();
    for (int d = kFirstPoolRow; d <= kLastNewcomerRow; ++d) {
        w.driver[d].name = "P. Pooli" + std::to_string(d);
        // At 25 without points a driver is too young to count as worn out, so only the records
        // changed below may be replaced.
        w.driver[d].age = 25;
        w.driver[d].serial = d;
    }
    w.driver[60].name.clear();  // an empty record
    w.driver[61].age = 30;      // worn out: over 29, no points
    w.driver[61].titles = 2;
    w.driver[62].age = 30;  // over 29 but has scored
    w.driver[62].pointsTotal = 10;
    w.driver[100].name = "P. Vapaa";  // beyond 90: left alone
    w.driver[100].age = 40;
    w.driver[100].talksOpen[1] = false;
    w.driver[100].talksAgreed[2] = true;
    Random rng(9, [] { return 0.0; });
    refreshMarkets(w, rng);

    EXPECT_FALSE(w.driver[60].name.empty());
    // Serials are handed out from nextDriverSerial, and row 60 gets the first one, before row 61.
    EXPECT_EQ(w.driver[60].serial, 700);
    EXPECT_NE(w.driver[61].name, "P. Pooli61");
    EXPECT_EQ(w.driver[61].titles, 0);  // the newcomer starts his own career
    EXPECT_GE(w.driver[61].serial, 701);
    EXPECT_EQ(w.driver[62].name, "P. Pooli62");
    EXPECT_EQ(w.driver[100].name, "P. Vapaa");
    // Row 100 keeps its driver although he is 40 without points, yet his talks are reopened and
    // his agreement dropped like everyone's at a new season.
    EXPECT_TRUE(w.driver[100].talksOpen[1]);
    EXPECT_FALSE(w.driver[100].talksAgreed[2]);
    for (int d = 91; d <= kDriverRows; ++d) {
        if (d != 100) {
            EXPECT_TRUE(w.driver[d].name.empty()) << d;
        }
    }

    const Driver& rookie = w.driver[60];
    EXPECT_GE(rookie.age, 18);
    EXPECT_LE(rookie.age, 32);
    int sum = 0;
    for (int k = 1; k <= 5; ++k)
        sum += rookie.skill[k];
    const double mean = std::floor(sum / 5.0);
    // The mean skill is cut to a whole number before squaring, and the salary to tenths: mean 10
    // gives 100 / 60, so 1.6, and mean 19 gives 361 / 60, so 6.0. Those are the limits checked
    // below.
    EXPECT_EQ(rookie.salary, std::floor(10 * (mean * mean / 10 / 6)) / 10);
    EXPECT_EQ(rookie.askedSalary[1], rookie.salary);
    EXPECT_EQ(rookie.askedSalary[2], rookie.salary);
    EXPECT_GE(rookie.salary, 1.6);
    EXPECT_LE(rookie.salary, 6.0);
}

TEST(RefreshMarkets, AFullHealthyPoolGetsNoNewcomer) {
    World w = poolWorld();
    for (int d = kFirstPoolRow; d <= kLastNewcomerRow; ++d) {
        w.driver[d].name = "P. Pooli";
        // The oldest age that still keeps a pointless driver in the pool; at 30 he would be
        // replaced.
        w.driver[d].age = 29;
        w.driver[d].serial = d;
    }
    Random rng(2, [] { return 0.0; });
    refreshMarkets(w, rng);
    // An unused serial shows that no newcomer was created.
    EXPECT_EQ(w.session.nextDriverSerial, 700);
}

TEST(RefreshMarkets, StartsTheSeasonAndRestoresEveryCar) {
    World w = poolWorld();
    w.session.week = 53;
    w.session.nextRace = 0;
    // Slot 0 is unused; components count from 1.
    w.team[4].componentCondition = {0, 50, 60, 70, 80};
    w.team[4].motivation = -7;
    Random rng(2, [] { return 0.0; });
    refreshMarkets(w, rng);
    EXPECT_EQ(w.session.week, 1);
    EXPECT_EQ(w.session.nextRace, 1);
    for (int k = 1; k <= kComponents; ++k)
        EXPECT_EQ(w.team[4].componentCondition[k], 100);
    EXPECT_EQ(w.team[4].motivation, 0);
}

}  // namespace
}  // namespace kisapomo
