/*
 * Checks the changes between two seasons: the sponsor's verdict, the yearly skill changes of
 * drivers and designers, the rule changes, and the screen that presents them. Most tests take a
 * World from test::league, set the season's results by hand and call one step. Scripted draws are
 * used up in the order the step asks for them, so a script fits only one order of calculation. A
 * team's number stands for its previous position, so climbing or falling means finishing above or
 * below that number. The screen test instead runs the whole showing twice with a shared
 * NewYearMemory.
 */
#include "season/new_year.h"

#include <gtest/gtest.h>

#include "contracts/sponsors.h"
#include "season/league.h"
#include "season/world_update.h"
#include "support/numbered.h"
#include "support/small_world.h"

namespace kisapomo {
namespace {

TEST(JudgeSponsor, PenaltyForAMissedTarget) {
    struct Case {
        int target, points, wins;
        bool leads;
        bool pays;
    };
    // Target 0 asks for nothing, 1 for a point, 2 for 20 points, 3 for a win and 4 for the title.
    // Where a limit is a number, the rows stand on both sides of it: 19 points pay the penalty and
    // 20 do not.
    const Case cases[] = {
        {0, 0, 0, false, false},  {1, 0, 0, false, true},   {1, 1, 0, false, false},
        {2, 19, 0, false, true},  {2, 20, 0, false, false}, {3, 30, 0, false, true},
        {3, 30, 1, false, false}, {4, 30, 1, false, true},  {4, 30, 1, true, false},
    };
    for (const Case& c : cases) {
        World w = test::league(2);
        Team& t = w.team[2];
        t.sponsorTarget = c.target;
        t.seasonPoints = c.points;
        t.seasonWins = c.wins;
        t.sponsorPenalty = 12.5;
        // With two years left the contract is not expiring, which keeps the withdrawal rule out of
        // this test.
        t.sponsorYears = 2;
        // Team 1 either has no points, which puts team 2 first, or has 100, more than team 2 gets
        // in any row.
        w.team[1].seasonPoints = c.leads ? 0 : 100;
        Random rng(1, [] { return 0.0; });
        NewYearView view;
        judgeSponsor(w, rng, 2, view);
        // The penalty is stored in millions and taken in euros: 12.5 becomes 12 500 000. The text
        // writes it with a decimal comma.
        EXPECT_EQ(t.money, c.pays ? -12500000 : 0) << c.target << " " << c.points;
        EXPECT_EQ(view.sponsorPenalty,
                  c.pays ? "Sposorisi ei ollut tyytyväinen tallisi kauden suorituksiin ja perii "
                           "sinulta 12,5 miljoonaa euroa itselleen."
                         : "");
    }
}

// Signs a sponsor through the real negotiation instead of setting the fields, so the target and
// penalty that signing stores must be the ones the judging reads. Dismissing the sponsor has to
// remove that claim.
TEST(JudgeSponsor, ASponsorSignedWithATargetIsJudgedAndADismissedOneIsNot) {
    for (const bool dismissed : {false, true}) {
        SCOPED_TRACE(dismissed ? "dismissed" : "kept");
        World w = test::league(2);
        w.session.currentTeam = 2;
        w.manager[1].team = 2;
        for (SponsorOffer& offer : w.sponsorOffer[1])
            offer = {"Sponsori", 150, 2, 0, 0, true, false};
        Random rng(1, [] { return 0.0; });
        ASSERT_FALSE(negotiateSponsor(w, 1, 4, rng));  // "Mestaruus": 165 M€, penalty 33
        ASSERT_FALSE(signSponsor(w, 1));
        if (dismissed) {
            ASSERT_FALSE(terminateSponsor(w));
        }
        // Cleared after signing and dismissing, so that the balance checked below holds the
        // penalty and nothing else.
        w.team[2].money = 0;
        w.team[1].seasonPoints = 50;  // team 1 takes the title
        NewYearView view;
        judgeSponsor(w, rng, 2, view);
        EXPECT_EQ(static_cast<double>(w.team[2].money), dismissed ? 0 : -33000000);
        EXPECT_EQ(view.sponsorPenalty.empty(), dismissed);
    }
}

TEST(JudgeSponsor, AnExpiringSponsorMayWithdraw) {
    struct Case {
        int years;
        double draw;  // x = luck * draw * 3
        bool fell;
        bool withdraws;
    };
    // With luck at 1, the draw 0.3 gives x = 0.9 and the sponsor leaves, while 0.5 gives 1.5 and
    // he stays. A fall makes him leave even at 0.9, where x is 2.7. With two years left he stays
    // despite a fall and a draw of 0.
    const Case cases[] = {
        {1, 0.3, false, true}, {1, 0.5, false, false}, {1, 0.9, true, true}, {2, 0.0, true, false}};
    for (const Case& c : cases) {
        World w = test::league(3);
        Team& t = w.team[2];
        t.sponsorName = "Sponsori";
        t.sponsorMoney = 100;
        t.sponsorYears = c.years;
        // Teams 1 and 2 are level on zero points and the lower number ranks first, so one scoring
        // team 3 pushes team 2 from second to third.
        if (c.fell) w.team[3].seasonPoints = 5;  // team 2 ends third
        Random rng(1, [] { return 0.0; });
        rng.script({c.draw});
        NewYearView view;
        judgeSponsor(w, rng, 2, view);
        EXPECT_EQ(t.sponsorName.empty(), c.withdraws) << c.years << " " << c.draw;
        EXPECT_EQ(view.sponsorWithdrawal.empty(), !c.withdraws);
    }
}

// Draws pick one of five skills: 0.0 is skill 1, 0.2 skill 2, 0.5 skill 3 and 0.9 skill 5. The old
// driver's row comes first, so his two draws lead the script. Age takes 2 from each of his skills,
// and results stay between 1 and 20.
TEST(ChangeDriverSkills, AgeNoPointsAndBonuses) {
    World w = test::league(2);
    Driver& old = w.driver[3];  // a 36-year-old test driver who never raced
    old.name = "V. Vanha";
    old.age = 36;
    old.skill = {0, 1, 10, 10, 10, 10};
    Driver& star = w.driver[5];  // team 2, which climbed to first
    star.name = "T. Tähti";
    star.age = 25;
    star.skill = {0, 15, 15, 15, 15, 15};
    star.seasonWins = 6;
    star.seasonPoints = 95;
    star.seasonPoles = 6;
    star.seasonFastestLaps = 6;
    w.team[2].seasonPoints = 95;
    Random rng(1, [] { return 0.0; });
    // The old driver: +1 on skill 1 and -1 on skill 2. The star: +1/-1 on skill 3, then nine
    // bonus steps all on skill 5.
    rng.script({0.0, 0.2, 0.5, 0.5});
    for (int i = 0; i < 9; ++i)
        rng.script({0.9});
    changeDriverSkills(w, rng);
    EXPECT_EQ(old.skill[1], 1);  // 1 - 2 + 1 = 0, clamped to 1
    EXPECT_EQ(old.skill[2], 7);  // 10 - 2 - 1
    EXPECT_EQ(old.skill[3], 8);
    EXPECT_EQ(star.skill[3], 15);
    EXPECT_EQ(star.skill[5], 20);  // 15 + 9, capped
    EXPECT_EQ(star.skill[1], 15);
}

// Age 36 costs 2 and the pointless season 1 more, so 12 becomes 9. The old test driver above, with
// no races, lost only the 2.
TEST(ChangeDriverSkills, ElevenRacesWithoutAPointCostOneMore) {
    World w = test::league(1);
    Driver& d = w.driver[1];
    d.name = "N. Nolla";
    d.age = 36;
    d.seasonRaces = 11;
    d.skill = {0, 12, 12, 12, 12, 12};
    Random rng(1, [] { return 0.0; });
    // Putting both steps on one skill cancels them, which leaves the same loss on all five.
    rng.script({0.0, 0.0});  // +1 and -1 on the same skill
    changeDriverSkills(w, rng);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(d.skill[k], 9);
}

TEST(ChangeDesignerSkills, FallClimbAndFinishingAtTheNumber) {
    World w = test::league(3);
    for (int t = 1; t <= 3; ++t) {
        w.team[t].designerName = numbered("D", t);
        w.team[t].designerAge = 35;
        w.team[t].designerSkill = {0, 10, 10, 10, 10, 10};
    }
    w.team[3].seasonPoints = 11;  // climbs from 3 to 1: +1 climb, +1 first, +1 over 10 points
    w.team[2].seasonPoints = 6;   // finishes at its number: no change
    w.team[1].seasonPoints = 5;   // falls from 1 to 3: -1 on every skill
    Random rng(1, [] { return 0.0; });
    changeDesignerSkills(w, rng);
    // Which skill receives a bonus step is left to unscripted draws, so only the total is
    // predictable. Team 3 gets 50 + 3 and team 1 gets 50 - 5.
    auto sum = [&](int t) {
        int total = 0;
        for (int k = 1; k <= 5; ++k)
            total += w.team[t].designerSkill[k];
        return total;
    };
    EXPECT_EQ(sum(1), 45);
    EXPECT_EQ(sum(2), 50);
    EXPECT_EQ(sum(3), 53);
    EXPECT_EQ(constructorsPosition(w, 2), 2);
}

TEST(ChangeRules, DifferentGadgetsAndThePointsSystemAlternates) {
    World w = test::league(2);
    w.rules.pointsForPlace = {0, 10, 6, 4, 3, 2, 1, 0, 0};
    // -1 means allowed and 0 banned. A change flips the gadget it hits: number 1 becomes banned, 4
    // and 6 allowed.
    w.rules.gadgetAllowed = {0, -1, -1, -1, 0, 0, 0};
    Random rng(1, [] { return 0.0; });
    // Three changes: gadget 1, then 1 again (redrawn) and 4, then 6; then the points draw 3.
    rng.script({0.9, 0.0, 0.0, 0.5, 0.9, 0.5});
    const std::string lines = changeRules(w, rng);
    EXPECT_EQ(w.rules.gadgetAllowed[1], 0);
    EXPECT_EQ(w.rules.gadgetAllowed[4], -1);
    EXPECT_EQ(w.rules.gadgetAllowed[6], -1);
    EXPECT_EQ(w.rules.pointsForPlace[2], 8);
    EXPECT_EQ(w.rules.pointsForPlace[8], 1);
    EXPECT_EQ(lines,
              "-Kiellämme luistoneston käytön.\n"
              "-Olemme todenneet aktiivijousituksen lajille hyväksi, joten sen käyttö on "
              "sallittu.\n"
              "-Sallimme aika-ajomoottorien käytön, koska ne tuovat kilpailuihin vaihtelua.\n"
              "\n-Muutamme pistelaskusysteemin 10-8-6-5-4-3-2-1-muotoon. Tämän toivomme "
              "tasoittavan tallien eroja.\n");
    // One change this time, on gadget 1, then the same points draw as before. The table in force
    // is now the long one, so the draw switches back: second place falls from 8 to 6 and eighth
    // from 1 to 0.
    rng.script({0.0, 0.0, 0.5});
    changeRules(w, rng);
    EXPECT_EQ(w.rules.pointsForPlace[2], 6);
    EXPECT_EQ(w.rules.pointsForPlace[8], 0);
}

// The first showing changes the whole world, not just the current manager's team, and memory keeps
// the skills from before. The second showing must read them from there: changing the world again
// would age it twice, and reading the live skills would lose the old values.
TEST(NewYearScreen, TheSecondManagerSeesHisOwnPeopleChangedOnce) {
    World w = test::league(2);
    w.session.managerCount = 2;
    w.manager[2].team = 2;
    w.driver[1].name = "A. Eka";
    w.driver[1].age = 25;
    w.driver[1].skill = {0, 12, 12, 12, 12, 12};
    w.driver[5].name = "B. Toka";
    w.driver[5].age = 25;
    w.driver[5].skill = {0, 14, 14, 14, 14, 14};
    Random rng(1, [] { return 0.0; });
    NewYearMemory memory;
    const NewYearView first = showNewYearScreen(w, rng, memory);
    ASSERT_EQ(first.driverNames, std::vector<std::string>{"A. Eka"});
    EXPECT_EQ(first.driverSkillsBefore[0], "12 12 12 12 12");
    EXPECT_FALSE(first.hasDesigner);
    // Driver 5 belongs to the second manager, yet his skills are already final here, before his
    // own page is shown.
    const std::string afterFirst = skillsText(w.driver[5].skill);
    w.session.currentManager = 2;
    w.session.currentTeam = 2;
    const NewYearView second = showNewYearScreen(w, rng, memory);
    EXPECT_EQ(second.driverSkillsBefore[0], "14 14 14 14 14");
    EXPECT_EQ(second.driverSkillsAfter[0], afterFirst);  // changed once, in the first showing
    // The numbers the page colours by: the same skills as the texts.
    ASSERT_EQ(second.driverSkillValuesBefore.size(), 1U);
    // Index 0 is a filler, as in the driver's own skill table.
    EXPECT_EQ(second.driverSkillValuesBefore[0], (Rows<int, 5>{0, 14, 14, 14, 14, 14}));
    EXPECT_EQ(second.driverSkillValuesAfter[0], w.driver[5].skill);
    // The session still holds the old year while the screen is shown, so the page adds one itself.
    EXPECT_EQ(second.year, w.session.year + 1);  // the year now beginning
    EXPECT_EQ(second.title, "Kausi " + std::to_string(second.year) + " alkaa");
    EXPECT_EQ(skillsText(w.driver[5].skill), afterFirst);
    EXPECT_EQ(second.ruleChanges, first.ruleChanges);
    EXPECT_EQ(second.header, " - T2");  // whose new year it is, with two managers
    const std::string closing = "Sen meille kertoo Pamppu-setä:";
    // Compares the end of the text. An introduction shorter than the closing would make substr
    // throw instead of failing the comparison.
    EXPECT_EQ(first.introduction.substr(first.introduction.size() - closing.size()), closing);
}

}  // namespace
}  // namespace kisapomo
