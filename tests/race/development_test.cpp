/*
 * Checks how cars improve from week to week: development by area, new designs, finished
 * facilities, reliability testing and the labels of the development page. A garage of one managed
 * and one computer team starts from equal values, and each test changes the few that decide its
 * result. Chance is scripted draw by draw, so the scripts must follow the exact order in which the
 * code draws, area by area from 1 to 7. Results are read from the team's levels and from the
 * message texts, where an empty string shows that nothing was reported.
 */
#include "race/development.h"
#include "support/small_world.h"

#include <gtest/gtest.h>

namespace kisapomo {
namespace {

// Manager 1 runs team 1; team 2 is a computer team. Every level 10, reliabilities 15.
World garage() {
    World w = test::smallWorld({.teams = 2, .managers = 1, .currentManager = 1, .currentTeam = 1});
    w.session.nextRace = 5;
    w.manager[1].team = 1;
    for (int t = 1; t <= 2; ++t) {
        Team& m = w.team[t];
        m.name = t == 1 ? "Oma" : "Kone";
        // Index 1 of tyreLevel is the dry tyre and index 2 the wet one.
        for (Currency* v : {&m.aeroLevel, &m.coolingLevel, &m.engineLevel, &m.gearboxLevel,
                            &m.tyreLevel[1], &m.tyreLevel[2], &m.oilLevel, &m.electronicsLevel})
            *v = 10;
        for (Currency* v : {&m.engineReliability, &m.gearboxReliability, &m.oilReliability,
                            &m.electronicsReliability})
            *v = 15;
    }
    return w;
}

// Scripts one area's roll: r, gain, wet gain, drift.
void rollDraws(Random& rng, double r, double gain, double wet, double drift) {
    // An area uses up all four draws even when it does not develop or has no use for some of them.
    // An idle area must therefore be scripted in full, or the areas after it would read shifted
    // values.
    rng.script({r, gain, wet, drift});
}

TEST(DevelopManagerCar, GradeDriveAndTheDrawDecide) {
    // Grade 10 with drive 0: draws 2..9 develop (8 in 50).
    for (double r : {0.0, 7.99 / 50, 8.0 / 50}) {
        World w = garage();
        w.team[1].devLevel[1] = 10;
        Random rng(1, [] { return 0.0; });
        // The draw is Int(50 x r) + 2: 7.99/50 gives 9 and develops, 8/50 gives 10 and does not.
        // The gain draw 0.99 stands for +0.3, so 10 becomes 10.3.
        rollDraws(rng, r, 0.99, 0.0, 0.0);
        for (int k = 2; k <= 7; ++k)
            rollDraws(rng, 0.99, 0, 0, 0);
        developManagerCar(w, rng);
        const bool developed = r < 8.0 / 50;
        EXPECT_EQ(w.team[1].aeroLevel, developed ? 10.3 : 10) << r;
        EXPECT_EQ(
            w.texts.evening[3],
            developed ? "Pääsuunnittelijamme kehittää uuden aerodynaamisen ratkaisun.\n" : "");
    }
}

TEST(DevelopManagerCar, DriftCapsTyresAndTheTopOfTheScale) {
    World w = garage();
    Team& m = w.team[1];
    m.aeroLevel = 20;        // at the top: never develops
    m.coolingLevel = 19.95;  // a gain of 0.3 stops at 20
    m.tyreLevel[1] = 20;
    m.tyreLevel[2] = 15;
    // With grade 10 everywhere the first draw alone decides: 0 develops and 0.99 does not.
    for (int k = 1; k <= 7; ++k)
        m.devLevel[k] = 10;
    Random rng(1, [] { return 0.0; });
    // A gain draw g adds Int(3g) + 1 tenths: 0.0 gives 0.1 and 0.99 gives 0.3. A drift draw d
    // moves the reliability by Int(3d) - 1 tenths, so 0.0 takes 0.1 away.
    rollDraws(rng, 0, 0.99, 0, 0);    // aero
    rollDraws(rng, 0, 0.99, 0, 0);    // cooling
    rollDraws(rng, 0, 0.0, 0, 0.0);   // engine +0.1, reliability -0.1
    rollDraws(rng, 0.99, 0, 0, 0);    // gearbox: no
    rollDraws(rng, 0, 0.0, 0.99, 0);  // tyres: dry +0.1 (capped), wet +0.3
    rollDraws(rng, 0.99, 0, 0, 0);    // oils: no
    rollDraws(rng, 0.99, 0, 0, 0);    // electronics: no
    developManagerCar(w, rng);
    // Aero had a winning draw and still stays at 20. Cooling would reach 19.95 + 0.3 = 20.25 and
    // is cut to 20.
    EXPECT_EQ(m.aeroLevel, 20);
    EXPECT_EQ(m.coolingLevel, 20);
    EXPECT_EQ(m.engineLevel, 10.1);
    EXPECT_EQ(m.engineReliability, 14.9);
    EXPECT_EQ(m.tyreLevel[1], 20);
    EXPECT_EQ(m.tyreLevel[2], 15.3);
    EXPECT_EQ(m.gearboxLevel, 10);
    EXPECT_EQ(w.team[2].aeroLevel, 10);  // the computer team is not the manager's
}

TEST(DevelopManagerCar, NewDesignComparesTheSumOfSixValues) {
    struct Case {
        int skill;    // all four design skills
        double draw;  // the same draw for each candidate: -1, 0 or +1
        bool changes;
    };
    // The current six values sum to 60 (four levels of 10, reliabilities 10).
    const Case cases[] = {{10, 0.5, false}, {10, 0.9, true}, {20, 0.9, true}};
    for (const Case& c : cases) {
        World w = garage();
        Team& m = w.team[1];
        // The garage starts these two at 15, which would make the current sum 70 instead of 60.
        m.gearboxReliability = m.electronicsReliability = 10;
        m.designerSkill = {0, c.skill, c.skill, c.skill, c.skill, 10};
        // One week left means the design is finished in this call.
        w.manager[1].carDesignWeeks = 1;
        for (int k = 1; k <= 7; ++k)
            m.devLevel[k] = 1;
        Random rng(1, [] { return 0.0; });
        // The weekly rolls come before the design draws and must all fail, or they would raise the
        // levels that the new design is compared with.
        for (int k = 1; k <= 7; ++k)
            rollDraws(rng, 0.99, 0, 0, 0);
        // One draw for each of the six values: 0.5 adds 0 and 0.9 adds 1 to the skill. Skill 10
        // thus gives 6 x 10 = 60, a tie that keeps the old car, or 6 x 11 = 66, which replaces it.
        for (int i = 0; i < 6; ++i)
            rng.script({c.draw});
        developManagerCar(w, rng);
        // A candidate value stops at the top of the scale: skill 20 with +1 stays 20.
        EXPECT_EQ(m.aeroLevel, c.changes ? std::min(20, c.skill + 1) : 10) << c.skill;
        const std::string& notices = w.texts.evening[3];
        // A match at position 0 means the notices begin with this heading, whether or not the
        // design was accepted.
        EXPECT_EQ(notices.rfind("Suunnittelupuolelta tulee viesti:\n", 0), 0U);
        EXPECT_NE(notices.find(c.changes ? "Auton uusi kehitysversio on valmis."
                                         : "Pääsuunnittelijasi ei tällä kerralla"),
                  std::string::npos);
    }
}

TEST(DevelopManagerCar, FinishedFacilitiesAreReported) {
    World w = garage();
    w.manager[1].windTunnelWeeks = 1;
    w.manager[1].testTrackWeeks = 1;
    Random rng(1, [] { return 0.0; });
    for (int k = 1; k <= 7; ++k)
        rollDraws(rng, 0.99, 0, 0, 0);
    developManagerCar(w, rng);
    EXPECT_TRUE(w.team[1].windTunnel[1]);
    EXPECT_TRUE(w.team[1].testTrack[1]);
    // The whole string is compared, so the order of the notices and the dotted line between them
    // count too, and a stray development notice would fail the test.
    EXPECT_EQ(w.texts.evening[3],
              "Tuulitunneli on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!\n...\n"
              "Testirtata on valmis ja voit ottaa sen käyttöösi vaikka tänä iltana!\n");
}

TEST(DevelopComputerCars, OnlyComputerTeamsWithTheirNews) {
    World w = garage();
    // Only area 3, the engine, gets a grade; the script below covers the seven areas of team 2
    // alone. If the managed team drew as well, the winning roll would land on the wrong area.
    w.team[2].devLevel[3] = 10;
    Random rng(1, [] { return 0.0; });
    rng.setClock([] { return 0.0; });
    // Reseeding drops nothing scripted: the script is read first.
    rollDraws(rng, 0.99, 0, 0, 0);
    rollDraws(rng, 0.99, 0, 0, 0);
    rollDraws(rng, 0.0, 0.5, 0, 0.99);  // engine of team 2: +0.2, reliability +0.1
    // The sentence is drawn as soon as the area has developed, before area 4 rolls, so this value
    // has to stand between the two.
    rng.script({0.6});                  // second sentence
    for (int k = 4; k <= 7; ++k)
        rollDraws(rng, 0.99, 0, 0, 0);
    developComputerCars(w, rng);
    EXPECT_EQ(w.team[2].engineLevel, 10.2);
    EXPECT_EQ(w.team[2].engineReliability, 15.1);
    EXPECT_EQ(w.team[1].engineLevel, 10);
    // The news is stored under the team's own number.
    EXPECT_EQ(w.texts.news[2], "Kone-talli ottaa käyttöönsä uuden version moottoreistaan.\n");
}

TEST(TestReliability, BudgetStaffAndFacilitiesGiveTheChance) {
    // Budget 10 with 150 workers: r < 13, that is 12 of 60.
    for (double r : {11.99 / 60, 12.0 / 60}) {
        World w = garage();
        w.team[1].testBudget = 10;
        w.manager[1].staff = {0, 150, 750};
        w.team[1].engineReliability = 19.9;
        Random rng(1, [] { return 0.0; });
        // Two draws a part, the chance and then the gain. The chance draw is Int(60 x r) + 1:
        // 11.99/60 gives 12 and finds a fault, 12/60 gives 13 and does not. From 19.9 the gain is
        // capped at 20.
        rng.script({r, 0.99});
        // The other three parts also use two draws each and find nothing, which keeps the notice
        // to the engine's sentence.
        for (int k = 2; k <= 4; ++k)
            rng.script({0.99, 0});
        testReliability(w, rng);
        const bool found = r < 12.0 / 60;
        EXPECT_EQ(w.team[1].engineReliability, found ? 20 : 19.9);
        EXPECT_EQ(w.texts.evening[3],
                  found ? "Testaus paljastaa moottorissa olleen luotettavuusongelman.\n" : "");
    }
    World w = garage();  // after the last race nothing is found
    w.session.nextRace = 0;
    // The larger budget makes a find likelier, so the unchanged 15 below comes from the season
    // being over.
    w.team[1].testBudget = 30;
    Random rng(1, [] { return 0.0; });
    testReliability(w, rng);
    EXPECT_EQ(w.team[1].engineReliability, 15);
}

TEST(DevelopmentPage, GradesAndCostLabels) {
    World w = garage();
    EXPECT_TRUE(setDevelopmentGrade(w, 5, 10));
    EXPECT_EQ(w.team[1].devLevel[5], 10);
    // Grades stop at 10 and areas at 7. A refused call returns false and leaves the stored grade
    // as it was.
    EXPECT_FALSE(setDevelopmentGrade(w, 5, 11));
    EXPECT_FALSE(setDevelopmentGrade(w, 8, 3));
    EXPECT_EQ(w.team[1].devLevel[5], 10);
    // The amount is padded on the left to seven characters, so that 15 000 lines up with 400 000.
    // Grade 0 has no cost and gives an empty label.
    EXPECT_EQ(developmentCostLabel(1), " 15 000 euroa/viikko");
    EXPECT_EQ(developmentCostLabel(10), "400 000 euroa/viikko");
    EXPECT_EQ(developmentCostLabel(0), "");

    // The week's total: every area at grade 1 but the fifth at 10.
    for (int a = 1; a <= kDevAreas; ++a)
        w.team[1].devLevel[a] = a == 5 ? 10 : 1;
    // Six areas at 15 000 and one at 400 000: 90 000 + 400 000 = 490 000.
    EXPECT_EQ(developmentTotalLabel(w.team[1]), "Yhteensä: 490 000 euroa/viikko");
    for (int a = 1; a <= kDevAreas; ++a)
        w.team[1].devLevel[a] = 10;
    // 7 x 400 000 = 2 800 000, which also checks the second thousands space.
    EXPECT_EQ(developmentTotalLabel(w.team[1]), "Yhteensä: 2 800 000 euroa/viikko");
}

}  // namespace
}  // namespace kisapomo
