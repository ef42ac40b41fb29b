/*
 * Checks what happens in the evening between two weeks: the weekly recovery of drivers, team
 * motivation, the checks after a race, staff unrest, ageing trucks, and the drawn event with its
 * question and answer. Most tests script the random draws in the order the code takes them, so an
 * added or reordered draw shifts the later ones and breaks the test. Texts come back in three
 * slots of the world: 1 the event, 2 the outcome of an answer, 3 the report of the checks. An
 * Evening carries the open question from the draw to the answer, and the evening cannot be closed
 * in between.
 */
#include <gtest/gtest.h>

#include <string>

#include "news/evening.h"
#include "race/entries.h"
#include "world/random.h"
#include "world/world.h"

namespace kisapomo {
namespace {

// Four teams; manager 1 runs team 2 (two race drivers and one test driver), manager 2 (when
// there is one) team 4. Every other seat has a driver.
World eveningWorld(int managers = 1) {
    World w;
    w.session.teamCount = 4;
    w.session.managerCount = managers;
    w.session.currentManager = 1;
    w.session.currentTeam = 2;
    w.session.week = 10;
    w.session.nextRace = 3;
    w.session.nextDriverSerial = 500;
    w.manager[1].team = 2;
    // With one manager the second one's team is 0, so team 4 counts as a computer team.
    w.manager[2].team = managers == 2 ? 4 : 0;
    w.manager[1].staff = {0, 10, 800};
    w.manager[2].staff = {0, 10, 800};
    w.difficulty.factor = {0, 1, 1, 1};
    // Gadgets 1 to 3 are allowed and 4 to 6 banned, which the inspection test relies on.
    w.rules.gadgetAllowed = {0, 1, 1, 1, 0, 0, 0};
    for (int i = 1; i <= 40; ++i)
        w.namePools.sponsorNames[i] = "Sponsori" + std::to_string(i);
    // The count, not the length of the table, says how many names may be drawn.
    w.namePools.sponsorNameCount = 40;
    for (int t = 1; t <= 4; ++t) {
        Team& team = w.team[t];
        team.name = "Talli" + std::to_string(t);
        team.bossName = "Pomo" + std::to_string(t);
        team.money = 10000000;
        team.trucks = 5;
        team.aeroLevel = team.electronicsLevel = 10;
        team.coolingLevel = 10;
        team.designerName = "Suunnittelija" + std::to_string(t);
        for (int s = 1; s <= 4; ++s) {
            Driver& driver = w.driver[seatRow(t, s)];
            // Leaves row 8 as a default driver. An empty name is what marks a free seat.
            if (t == 2 && s == 4) continue;
            driver.name = "Kuski" + std::to_string(seatRow(t, s));
            driver.contractYears = 2;
            driver.salary = 2;
            driver.condition = 3;
            // Serials equal the row numbers here, 16 at most, so they stay clear of 500, the first
            // one handed to a new driver.
            driver.serial = seatRow(t, s);
            for (int k = 1; k <= 5; ++k)
                driver.skill[k] = 10;
        }
    }
    return w;
}

// The draw that makes 1 + Int(Rnd x n) come out as k.
double drawFor(int k, int n) {
    // Aims at the middle of the k-th of n equal parts, so rounding cannot push the draw to a
    // neighbour. For k = 3 and n = 52 it gives 2.5 / 52; times 52 that is 2.5, cut to 2, plus 1
    // makes 3.
    return (k - 0.5) / n;
}

// Draws evening event e for the current manager.
void drawEvent(World& w, Random& rng, Evening& evening, int e) {
    // Scripts the choice of the event and leaves its further draws to the generator. If e is also
    // the manager's last event it is drawn again and the check below fails, so a test that repeats
    // an event sets lastEvent to 0 first. A failed ASSERT here ends this helper, not the calling
    // test.
    rng.script({drawFor(e, kEveningEventDraws)});
    drawEveningEvent(w, rng, evening);
    ASSERT_EQ(w.manager[w.session.currentManager].lastEvent, e);
}

TEST(WeeklyDriverTick, ConditionRecoversAndMotivationRunsDown) {
    struct Case {
        bool named;
        int condition, points, weeks;
        int conditionAfter, pointsAfter, weeksAfter;
    };
    // The weeks are looked at before they are lowered: 1 becomes 0 with the points kept, and the
    // next tick, finding 0, clears them. The last row shows that motivation runs down in an empty
    // seat too, although its condition stands still.
    const Case cases[] = {
        {true, -6, 4, 2, -5, 4, 1},  // recovering from a beating, motivation one week less
        {true, 2, 4, 1, 3, 4, 0},    // the last week of a motivation still acts
        {true, 3, 4, 0, 3, 0, 0},    // its weeks are over: it is gone; condition stays at 3
        {true, 5, -3, 0, 5, 0, 0},   // a condition above 3 is left alone
        {false, 0, 2, 1, 0, 2, 0},   // an empty seat does not recover
    };
    for (const Case& c : cases) {
        World w;
        Driver& driver = w.driver[60];
        driver.name = c.named ? "Kuski" : "";
        driver.condition = c.condition;
        driver.motivation = {0, c.points, c.weeks};
        weeklyDriverTick(w);
        EXPECT_EQ(driver.condition, c.conditionAfter) << c.condition;
        EXPECT_EQ(driver.motivation[1], c.pointsAfter) << c.condition;
        EXPECT_EQ(driver.motivation[2], c.weeksAfter) << c.condition;
    }
}

// The weeks go 3, 2, 1, 0 over the first three ticks with the 5 points in place, and the fourth
// tick takes them away. Counting after the tick is what makes it three; clearing the points as
// soon as the weeks reach 0 would make it two.
TEST(WeeklyDriverTick, AMotivationForThreeWeeksActsOnThreeWeeks) {
    World w;
    w.driver[1].name = "Kuski";
    w.driver[1].motivation = {0, 5, 3};
    int weeksWithIt = 0;
    for (int week = 0; week < 6; ++week) {
        weeklyDriverTick(w);
        if (w.driver[1].motivation[1] == 5) ++weeksWithIt;
    }
    EXPECT_EQ(weeksWithIt, 3);
    EXPECT_EQ(w.driver[1].motivation[1], 0);
}

TEST(UpdateTeamMotivation, KeepsEveryTeamWithinItsLimits) {
    World w = eveningWorld(2);
    w.team[1].motivation = 9;    // computer team above the top
    w.team[2].motivation = -30;  // manager's team: floor -20
    w.team[3].motivation = -15;  // computer team: floor -10
    // Team 4 is manager 2's, so its floor is -20. Judged as a computer team it would be lifted to
    // -10 and fail the check below.
    w.team[4].motivation = -19.5;
    Random rng(3);
    updateTeamMotivation(w, rng);
    EXPECT_EQ(w.team[1].motivation, 5);
    EXPECT_EQ(w.team[2].motivation, -20);
    EXPECT_EQ(w.team[3].motivation, -10);
    // Allows for a change of one point either way: a drop is stopped at -20, and a rise ends at
    // -18.5.
    EXPECT_GE(w.team[4].motivation, -20);
    EXPECT_LE(w.team[4].motivation, -18.5);
}

// Puts one cause on each team so that the effects do not mix. A truck draw of 10 is above the
// usual 5 trucks and gives nothing, while team 2's 20 trucks beat it. Before week 21 the standing
// would not count at all.
TEST(UpdateTeamMotivation, StandingMoneyAndTrucks) {
    World w = eveningWorld();
    w.session.week = 30;
    // Team 4 leads (ahead of its number), team 1 is last (more than two places behind).
    w.team[4].seasonPoints = 30;
    w.team[2].seasonPoints = 20;
    w.team[3].seasonPoints = 10;
    w.team[1].seasonPoints = 0;
    w.team[3].money = -1;
    w.team[2].trucks = 20;  // more trucks than any draw of 1..30 below 20
    Random rng(1);
    // Per team: the standing draw (d = 1), then the truck draw (1 + Int(Rnd x 30)).
    rng.script(
        {0.9, drawFor(10, 30), 0.9, drawFor(10, 30), 0.9, drawFor(10, 30), 0.9, drawFor(10, 30)});
    updateTeamMotivation(w, rng);
    EXPECT_EQ(w.team[1].motivation, -1);  // 4th, number 1
    EXPECT_EQ(w.team[2].motivation, 1);   // 2nd, number 2: standing even; 20 trucks: + 1
    EXPECT_EQ(w.team[3].motivation, -1);  // 3rd, number 3: in debt
    EXPECT_EQ(w.team[4].motivation, 1);   // 1st, number 4
    // Nothing left over shows that both draws were taken for all four teams, even where they
    // changed nothing.
    EXPECT_EQ(rng.scriptedLeft(), 0u);
}

// Week 20 is the last one without the effect. Team 4 leads as in the test above, yet stays at 0,
// and its 5 trucks do not beat a draw of 10.
TEST(UpdateTeamMotivation, NoStandingEffectBeforeWeekTwentyOne) {
    World w = eveningWorld();
    w.session.week = 20;
    w.team[4].seasonPoints = 30;
    Random rng(1);
    // Only the truck draws.
    rng.script({drawFor(10, 30), drawFor(10, 30), drawFor(10, 30), drawFor(10, 30)});
    updateTeamMotivation(w, rng);
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(w.team[t].motivation, 0) << t;
}

// The inspection draws one gadget number and looks at that gadget alone. It has to be both fitted
// and forbidden to cost anything: then 50 M€ go (10 - 50 = -40), the team's points are wiped and
// motivation falls by 3.
TEST(RaceWeekChecks, TheInspectionCatchesOnlyIllegalGadgets) {
    struct Case {
        int gadget;
        bool fitted;
        bool caught;
    };
    const Case cases[] = {
        {7, true, true},    // 7..12 are never allowed
        {12, true, true},   //
        {1, true, false},   // allowed this year
        {4, true, true},    // 1..6 banned this year
        {9, false, false},  // not fitted
    };
    for (const Case& c : cases) {
        // The race drivers keep their two-year contracts from the base world, so the fine for
        // missing cars cannot blur the sums.
        World w = eveningWorld();
        Team& team = w.team[2];
        team.gadget[c.gadget] = c.fitted;
        team.seasonPoints = 12;
        w.driver[5].seasonPoints = 8;
        w.raceWork.fiaCheckDue = true;
        Random rng(1);
        rng.script({drawFor(c.gadget, kGadgets)});
        raceWeekChecks(w, rng);
        EXPECT_FALSE(w.raceWork.fiaCheckDue);
        const bool caught = w.texts.evening[3].find("FIAN TUTKIMUKSIA") != std::string::npos;
        EXPECT_EQ(caught, c.caught) << c.gadget;
        EXPECT_EQ(team.money, c.caught ? -40000000 : 10000000) << c.gadget;
        EXPECT_EQ(team.seasonPoints, c.caught ? 0 : 12) << c.gadget;
        EXPECT_EQ(team.motivation, c.caught ? -3 : 0) << c.gadget;
        EXPECT_EQ(w.driver[5].seasonPoints, 8);  // the drivers keep their points
    }
}

// The fine of 10 M€ needs both race drivers out of contract and the check to be due. The check
// clears that flag, so a second call in the same evening costs nothing.
TEST(RaceWeekChecks, ARaceWithoutCarsIsFinedOnceAndOnlyAfterARace) {
    World w = eveningWorld();
    w.driver[5].contractYears = 0;
    w.driver[6].contractYears = 0;
    Random rng(1);
    raceWeekChecks(w, rng);  // a test week: nothing to check
    EXPECT_EQ(w.team[2].money, 10000000);
    EXPECT_TRUE(w.texts.evening[3].empty());

    w.raceWork.fiaCheckDue = true;
    raceWeekChecks(w, rng);
    EXPECT_EQ(w.texts.evening[3],
              "Koska tallisi molemmat autot eivät startanneet kilpailuun, FIA langettaa "
              "sinulle 10 miljoonan euron sanktion.\n");
    EXPECT_EQ(w.team[2].money, 0);
    EXPECT_EQ(w.team[2].motivation, -1);
    raceWeekChecks(w, rng);  // consumed
    EXPECT_EQ(w.team[2].money, 0);

    // One car under contract raced: no fine.
    w.driver[6].contractYears = 1;
    // Slot 2 alone has a contract now; the money staying at 0 shows that one car is enough.
    w.raceWork.fiaCheckDue = true;
    raceWeekChecks(w, rng);
    EXPECT_EQ(w.team[2].money, 0);
}

// The flag must outlive the first manager's evening and be cleared in the last one's. Cleared too
// early, it would let team 4 go unchecked.
TEST(RaceWeekChecks, WithTwoManagersBothTeamsAreCheckedAndFined) {
    World w = eveningWorld(2);
    for (int t : {2, 4})
        for (int s = 1; s <= 2; ++s)
            w.driver[seatRow(t, s)].contractYears = 0;
    w.raceWork.fiaCheckDue = true;
    Random rng(1);
    raceWeekChecks(w, rng);  // manager 1's evening
    EXPECT_EQ(w.team[2].money, 0);
    EXPECT_TRUE(w.raceWork.fiaCheckDue);
    // Moves the turn by hand. Manager and team have to change together, because the checks use
    // both.
    w.session.currentManager = 2;
    w.session.currentTeam = 4;
    raceWeekChecks(w, rng);  // manager 2's evening
    EXPECT_EQ(w.team[4].money, 0);
    EXPECT_EQ(w.team[4].motivation, -1);
    EXPECT_FALSE(w.raceWork.fiaCheckDue);
}

// The first draw, 1 to 750, is held against the wage: only a draw above it causes unrest, so 500
// against 500 is quiet and 501 is not, and a wage of 750 can never be beaten. The second draw
// picks the form: 1 grumbling, 2 a theft of a million, 3 a motivation loss of 1.
TEST(StaffUnrest, AGoodWageKeepsThePeaceAPoorOneDoesNot) {
    struct Case {
        double wage;
        int r, kind;
        const char* report;
        double money, motivation;
    };
    const Case cases[] = {
        {750, 750, 1, "", 10000000, 0},
        {500, 500, 1, "", 10000000, 0},
        {500, 501, 1, "Työntekijät eivät ole tyytyväisiä palkkoihinsa.\n", 10000000, 0},
        {500, 600, 2,
         "Työntekijät eivät ole tyytyväisiä palkkoihinsa ja ryöstävät tavaraa miljoonan(!) euron "
         "edestä!\n",
         9000000, 0},
        {0, 1, 3,
         "Työntekijät eivät ole tyytyväisiä palkkoihinsa ja murisevat pahasti. Motivaatio "
         "laskee...\n",
         10000000, -1},
    };
    for (const Case& c : cases) {
        World w = eveningWorld();
        w.manager[1].staff[2] = c.wage;
        Random rng(1);
        rng.script({drawFor(c.r, 750), drawFor(c.kind, 3)});
        staffUnrest(w, rng);
        EXPECT_EQ(w.texts.evening[3], c.report) << c.wage << " " << c.r;
        EXPECT_EQ(w.team[2].money, c.money);
        EXPECT_EQ(w.team[2].motivation, c.motivation);
    }
}

// The draw that counts is 4 of 52; its neighbour 3 leaves the trucks alone.
TEST(OldTruck, OneDrawInFiftyTwoRetiresATruck) {
    World w = eveningWorld();
    Random rng(1);
    rng.script({drawFor(3, 52)});
    oldTruck(w, rng);
    EXPECT_EQ(w.team[2].trucks, 5);
    rng.script({drawFor(4, 52)});
    oldTruck(w, rng);
    EXPECT_EQ(w.team[2].trucks, 4);
    EXPECT_EQ(w.texts.evening[3],
              "Yksi kuljetusrekkasi on vanhentunut ja se joudutaan poistamaan käytöstä.\n");
    // With no trucks left the same draw must not take the count below 0.
    w.team[2].trucks = 0;
    rng.script({drawFor(4, 52)});
    oldTruck(w, rng);
    EXPECT_EQ(w.team[2].trucks, 0);
}

TEST(DrawEveningEvent, NeverTheSameEventTwiceInARowForTheSameManager) {
    World w = eveningWorld(2);
    Random rng(1);
    Evening evening;
    w.manager[1].lastEvent = 16;
    w.manager[2].lastEvent = 10;
    // The repeat is drawn again as often as it comes up, here twice, before 10 is accepted.
    rng.script({drawFor(16, 80), drawFor(16, 80), drawFor(10, 80)});
    drawEveningEvent(w, rng, evening);
    EXPECT_EQ(w.manager[1].lastEvent, 10);  // 16 twice redrawn; manager 2's last is no bar
    EXPECT_EQ(w.texts.evening[1], "Huippu tarjous! 10prk ananaksia 5€!");
    EXPECT_EQ(w.manager[2].lastEvent, 10);
    EXPECT_FALSE(evening.questionPending);

    // Draws with no event of their own still end in a message and are still stored as the last
    // event.
    for (int e : {60, 80}) {
        drawEvent(w, rng, evening, e);
        EXPECT_EQ(w.texts.evening[1], "Puhelimestasi on akku loppu...");
    }
}

// Every event, answered both ways: a question is pending until answered and its answer writes
// an outcome; an event without a question has no outcome; nothing leaves a bad value behind.
TEST(DrawEveningEvent, EveryEventAndBothAnswers) {
    for (int managers : {1, 2}) {
        for (int e = 1; e <= kEveningEventDraws; ++e) {
            for (bool yes : {true, false}) {
                // A fresh world for each answer keeps one event's changes from reaching the next.
                World w = eveningWorld(managers);
                // Cars at the top of the scale: nothing an event gives lifts them past 20.
                for (int t = 1; t <= w.session.teamCount; ++t) {
                    Team& team = w.team[t];
                    // So close to the limit, a gain of more than 0.05 has to be cut to 20 by the
                    // event itself.
                    team.aeroLevel = team.coolingLevel = team.engineLevel = 19.95;
                    team.gearboxLevel = team.oilLevel = team.electronicsLevel = 19.95;
                    team.tyreLevel[1] = team.tyreLevel[2] = 19.95;
                }
                w.manager[1].mafiaBorrowed = e % 2 == 0;
                w.team[2].engineYears = w.team[2].oilYears = 1;
                w.team[2].sponsorName = "Vanha";
                // Seeding with the event number makes the further draws the same for yes and no,
                // so both answers meet the same question.
                Random rng(static_cast<std::uint32_t>(e), [] { return 0.0; });
                Evening evening;
                drawEvent(w, rng, evening, e);
                EXPECT_FALSE(w.texts.evening[1].empty()) << e;
                if (!evening.questionPending) {
                    EXPECT_TRUE(w.texts.evening[2].empty()) << e;
                    continue;
                }
                // The draws above kEveningEvents are empty ones and may not ask anything.
                EXPECT_LE(e, kEveningEvents);
                // With one manager a normal close returns false as well. The manager check below
                // makes the difference with two: a close that went through would have passed the
                // turn to manager 2.
                EXPECT_FALSE(closeEvening(w, rng, evening)) << e;  // must answer first
                EXPECT_EQ(w.session.currentManager, 1);
                if (yes)
                    answerYes(w, rng, evening);
                else
                    answerNo(w, rng, evening);
                EXPECT_FALSE(evening.questionPending) << e;
                EXPECT_FALSE(w.texts.evening[2].empty()) << e << (yes ? " Kyllä" : " Ei");
                // Goes over the whole driver table, not just the own team, since an event may
                // touch other drivers.
                for (int d = 1; d <= kDriverRows; ++d)
                    for (int k = 1; k <= 5; ++k)
                        EXPECT_LE(w.driver[d].skill[k], 20) << e;
                EXPECT_GE(w.team[2].engineReliability, 0) << e;
                for (int t = 1; t <= w.session.teamCount; ++t) {
                    const Team& team = w.team[t];
                    // The casts give the list a single element type, which the loop needs whatever
                    // types the levels have.
                    for (double level : {double(team.aeroLevel), double(team.coolingLevel),
                                         double(team.engineLevel), double(team.gearboxLevel),
                                         double(team.oilLevel), double(team.electronicsLevel),
                                         double(team.tyreLevel[1]), double(team.tyreLevel[2])})
                        EXPECT_LE(level, 20) << e << (yes ? " Kyllä" : " Ei") << ", talli " << t;
                }
            }
        }
    }
}

// One event number has two outcomes: at 15 trucks one burns, leaving 14, and at 14 the same draw
// brings an offer.
TEST(EveningEvents, TheTruckOfferComesOnlyBelowFifteenTrucks) {
    World w = eveningWorld();
    w.team[2].trucks = 15;
    Random rng(1);
    Evening evening;
    drawEvent(w, rng, evening, 4);
    EXPECT_FALSE(evening.questionPending);
    EXPECT_EQ(w.team[2].trucks, 14);  // arson

    // Without this the event just drawn would count as a repeat and be drawn again.
    w.manager[1].lastEvent = 0;
    drawEvent(w, rng, evening, 4);  // 14 trucks: an offer
    ASSERT_TRUE(evening.questionPending);
}

TEST(EveningEvents, ARefusedTruckIsBoughtByAnotherTeamEvenIntoDebt) {
    World w = eveningWorld();
    w.team[3].money = 100000;
    w.team[3].trucks = 15;
    Random rng(1);
    Evening evening;
    // Price 7 (700 000 euros).
    rng.script({drawFor(4, 80), drawFor(7, 8)});
    drawEveningEvent(w, rng, evening);
    ASSERT_TRUE(evening.questionPending);
    EXPECT_EQ(w.texts.evening[1],
              "Myydään: Kuljetusrekka. Halvalla, vain 700 000 euroa. Ostatko sian säkissä?");
    // The buyer: team 2 (the own team) is redrawn, then team 3; a good truck, but 15 is full.
    rng.script({drawFor(2, 4), drawFor(3, 4), 0.1});
    // The buyer pays though he has too little, 100 000 - 700 000 = -600 000, and though his 15
    // trucks leave no room for another. The refusing team's money does not change.
    answerNo(w, rng, evening);
    EXPECT_EQ(w.team[3].money, -600000);
    EXPECT_EQ(w.team[3].trucks, 15);
    EXPECT_EQ(w.team[2].money, 10000000);
}

TEST(EveningEvents, ANewSponsorBuysTheOldOneOut) {
    World w = eveningWorld();
    Team& team = w.team[2];
    team.sponsorName = "Vanha";
    team.sponsorYears = 3;
    team.sponsorMoney = 12;
    team.sponsorTarget = 2;
    team.sponsorPenalty = 4;
    team.money = 50000000;
    Random rng(1);
    Evening evening;
    // The last name of the first 38, 4 years, 1 + Int(1 x 0.5 x 100) = 51 M€.
    rng.script({drawFor(8, 80), 0.9999, drawFor(4, 10), 0.5});
    drawEveningEvent(w, rng, evening);
    ASSERT_TRUE(evening.questionPending);
    EXPECT_NE(w.texts.evening[1].find("Sponsori38 haluaa"), std::string::npos);
    EXPECT_NE(w.texts.evening[1].find(" 51 miljoonaa vuodessa"), std::string::npos);
    // Accepting pays off what the old contract still had to run: 3 years x 12 M€ = 36 M€. The
    // target and penalty of the old contract are cleared, so they cannot be held against the new
    // one.
    answerYes(w, rng, evening);
    EXPECT_EQ(w.texts.evening[2], "OK");
    EXPECT_EQ(team.money, 50000000 - 36000000);
    EXPECT_EQ(team.sponsorName, "Sponsori38");
    EXPECT_EQ(team.sponsorYears, 4);
    EXPECT_EQ(team.sponsorMoney, 51);
    EXPECT_EQ(team.sponsorTarget, 0);
    EXPECT_EQ(team.sponsorPenalty, 0);
}

TEST(EveningEvents, TheSponsorOfferNeverNamesAnEmptyEntryOfASmallPool) {
    World w = eveningWorld();
    // Just the count is lowered. The draw of 0.9999 must now scale to 3 (0.9999 x 3 = 2.9997, cut
    // to 2, plus 1), although the table still holds later names.
    w.namePools.sponsorNameCount = 3;
    Random rng(1);
    Evening evening;
    rng.script({drawFor(8, 80), 0.9999});
    drawEveningEvent(w, rng, evening);
    ASSERT_TRUE(evening.questionPending);
    EXPECT_NE(w.texts.evening[1].find("Sponsori3 haluaa"), std::string::npos);
}

TEST(EveningEvents, AYoungDriverTakesTheFirstEmptySeat) {
    World w = eveningWorld();
    // Frees slot 2 as well, so there is a choice of seats: the lower one, row 6, must be filled
    // and row 8 left empty.
    w.driver[6] = Driver{};  // slots 2 and 4 of team 2 are empty
    Random rng(1);
    Evening evening;
    drawEvent(w, rng, evening, 52);
    ASSERT_TRUE(evening.questionPending);
    answerYes(w, rng, evening);
    EXPECT_EQ(w.texts.evening[2], "Selvä. Kaartola on nykyisin osa organisaatiotasi.");
    const Driver& fresh = w.driver[6];
    EXPECT_EQ(fresh.name, "J. Kaartola");
    EXPECT_EQ(fresh.nationality, "NAM");
    EXPECT_EQ(fresh.contractYears, 2);
    // The new driver takes the session's next serial, which then moves on by one, so no two
    // drivers share a serial.
    EXPECT_EQ(fresh.serial, 500);
    EXPECT_EQ(w.session.nextDriverSerial, 501);
    EXPECT_GE(fresh.age, 18);
    EXPECT_LE(fresh.age, 21);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_GE(fresh.skill[k], 15);
        EXPECT_LE(fresh.skill[k], 17);
    }
    EXPECT_TRUE(w.driver[8].name.empty());

    // The team is full now but for slot 4; a second one takes it with the next serial.
    w.manager[1].lastEvent = 0;
    drawEvent(w, rng, evening, 52);
    answerYes(w, rng, evening);
    EXPECT_EQ(w.driver[8].serial, 501);
}

TEST(EveningEvents, ADriversRaiseAndItsRefusal) {
    World w = eveningWorld();
    w.driver[5].salary = 3.3;
    Random rng(1);
    Evening evening;
    // The own driver: slot 4 of team 2 (row 8) is empty and redrawn, then slot 1 (row 5).
    rng.script({drawFor(25, 80), 0.1, 0.9});
    drawEveningEvent(w, rng, evening);
    ASSERT_TRUE(evening.questionPending);
    // The row of the driver concerned is kept with the question, so the answer acts on the same
    // man without drawing again.
    EXPECT_EQ(evening.subject[1], 5);
    // Copies both the world and the open question, so that yes and no are answered from the same
    // state.
    World refused = w;
    Evening refusedEvening = evening;
    answerYes(w, rng, evening);
    EXPECT_DOUBLE_EQ(w.driver[5].salary, 3.6);  // 3.63 to one decimal
    EXPECT_EQ(w.driver[5].motivation[1], 5);

    answerNo(refused, rng, refusedEvening);
    EXPECT_EQ(refused.driver[5].motivation[1], -10);
    EXPECT_EQ(refused.team[2].motivation, -3);
}

// Refusing to pay costs 20 M€ (10 - 20 = -10), 5 points of motivation and the health of the team's
// own drivers. An empty seat and another team's driver must be passed over.
TEST(EveningEvents, TheMafiaCollectsFromThoseWhoDoNotPay) {
    World w = eveningWorld();
    w.manager[1].mafiaBorrowed = true;
    Random rng(1);
    Evening evening;
    drawEvent(w, rng, evening, 23);
    ASSERT_TRUE(evening.questionPending);
    rng.script({0.1});  // 0.4 - 1 < 1: they come
    answerNo(w, rng, evening);
    EXPECT_EQ(w.team[2].money, -10000000);
    EXPECT_EQ(w.team[2].motivation, -5);
    EXPECT_EQ(w.driver[5].condition, -6);
    EXPECT_EQ(w.driver[7].condition, -6);
    EXPECT_EQ(w.driver[8].condition, 0);  // an empty seat
    EXPECT_EQ(w.driver[1].condition, 3);  // another team's driver

    // The same Evening is used again, so this also shows that no question lingers from the first
    // draw.
    World clean = eveningWorld();  // never borrowed: a postcard, no question
    drawEvent(clean, rng, evening, 23);
    EXPECT_FALSE(evening.questionPending);
}

TEST(OpenEvening, TheEventTheChecksTheDevelopmentAndTheReport) {
    World w = eveningWorld();
    w.raceWork.fiaCheckDue = true;
    w.driver[5].contractYears = 0;
    w.driver[6].contractYears = 0;
    // Texts left from an earlier evening: the event must replace the first, and the second must be
    // emptied, as there is no answer yet.
    w.texts.evening[1] = "vanha";
    w.texts.evening[2] = "vanha";
    Random rng(1);
    Evening evening;
    // Event 1 asks nothing. The fine for two missing cars then lands in the report, which shows
    // that the checks run as part of opening.
    rng.script({drawFor(1, 80)});
    openEvening(w, rng, evening);
    EXPECT_EQ(w.texts.evening[1], "Muistathan hakea lapset koulusta.");
    EXPECT_TRUE(w.texts.evening[2].empty());
    EXPECT_NE(w.texts.evening[3].find("10 miljoonan euron sanktion"), std::string::npos);
    EXPECT_FALSE(w.raceWork.fiaCheckDue);
}

// The return value says whether another manager's evening follows. After manager 1 it is true, the
// turn moves to team 4 and the old message is gone. After manager 2 it is false, the turn goes
// back to manager 1 and the weekly updates run.
TEST(CloseEvening, TwoManagersInTurnThenTheWeekEnds) {
    World w = eveningWorld(2);
    w.driver[1].condition = 1;
    w.team[1].motivation = 8;
    Random rng(1);
    Evening evening;
    w.texts.evening[1] = "viesti";
    EXPECT_TRUE(closeEvening(w, rng, evening));
    EXPECT_EQ(w.session.currentManager, 2);
    EXPECT_EQ(w.session.currentTeam, 4);
    EXPECT_TRUE(w.texts.evening[1].empty());
    EXPECT_EQ(w.driver[1].condition, 1);  // the week has not ended yet

    EXPECT_FALSE(closeEvening(w, rng, evening));
    EXPECT_EQ(w.session.currentManager, 1);
    EXPECT_EQ(w.session.currentTeam, 2);
    // Condition rises from 1 to 2, a single step, so the tick ran once for the week and not once
    // for each manager.
    EXPECT_EQ(w.driver[1].condition, 2);
    EXPECT_LE(w.team[1].motivation, 5);
}

TEST(RandomOwnDriver, ATeamWithoutDriversGivesAComputerTeamsDriver) {
    World w = eveningWorld(2);
    for (int s = 1; s <= 4; ++s)
        w.driver[seatRow(2, s)] = Driver{};
    Random rng(5);
    // Unscripted draws, repeated to reach different drivers. With two managers, teams 2 and 4 are
    // both barred, which leaves teams 1 and 3.
    for (int i = 0; i < 50; ++i) {
        const int d = randomOwnDriver(w, rng);
        EXPECT_FALSE(w.driver[d].name.empty());
        EXPECT_TRUE(teamOfDriver(d) == 1 || teamOfDriver(d) == 3) << d;
    }
}

// Nobody to pick: manager 1's team 2 has no driver and the only race drivers left drive for
// manager 2's team 4. The events about a driver then tell of no one and touch no one; those
// with an alternative message give it, the others are an empty battery.
TEST(EveningEvents, WithoutADriverToPickNobodyIsNamed) {
    World empty = eveningWorld(2);
    for (int t : {1, 2, 3})
        for (int s = 1; s <= 4; ++s)
            empty.driver[seatRow(t, s)] = Driver{};
    Random picks(1);
    // Row 0 is the answer for nobody, so callers have to test for it before using the row.
    EXPECT_EQ(randomOwnDriver(empty, picks), 0);
    EXPECT_EQ(randomComputerRaceDriver(empty, picks), 0);
    for (int e : {17, 20, 25, 26, 29, 44, 46, 51, 53, 56}) {
        World w = empty;
        Random rng(static_cast<std::uint32_t>(e), [] { return 0.0; });
        Evening evening;
        drawEvent(w, rng, evening, e);
        const std::string& message = w.texts.evening[1];
        ASSERT_FALSE(message.empty()) << e;
        // A text that opens with the driver's name would begin with a space if the name were
        // empty.
        EXPECT_NE(message.front(), ' ') << e << ": " << message;
        EXPECT_FALSE(evening.questionPending) << e;
        if (e == 17 || e == 44 || e == 51 || e == 53) {
            EXPECT_EQ(message, "Puhelimestasi on akku loppu...") << e;
        }
        // Starts at row 0 on purpose: an event that forgot to test for nobody would write its
        // motivation there.
        for (int d = 0; d <= kDriverRows; ++d)
            EXPECT_EQ(w.driver[d].motivation, empty.driver[d].motivation) << e << ", " << d;
        EXPECT_EQ(w.team[2].motivation, empty.team[2].motivation) << e;
    }
}

// Every team a manager's: the events about another team have nobody to name.
TEST(EveningEvents, WithoutAnotherTeamNoOtherTeamIsNamed) {
    World all = eveningWorld(2);
    all.session.teamCount = 2;
    // With two teams and a manager on each, there is no computer team to name.
    all.manager[2].team = 1;
    for (int e : {14, 22, 59}) {
        World w = all;
        Random rng(static_cast<std::uint32_t>(e), [] { return 0.0; });
        Evening evening;
        drawEvent(w, rng, evening, e);
        EXPECT_EQ(w.texts.evening[1], "Puhelimestasi on akku loppu...") << e;
        EXPECT_FALSE(evening.questionPending) << e;
    }
    // A refused truck finds no buyer when the only other team is gone too.
    World alone = all;
    // Shrinks the world to one team and one manager. A buyer is normally drawn again until it is
    // not the own team, which could never succeed here, so the refusal must notice that there is
    // nobody and end.
    alone.session.teamCount = 1;
    alone.session.currentTeam = 1;
    alone.manager[1].team = 1;
    alone.session.managerCount = 1;
    Random rng(4, [] { return 0.0; });
    Evening evening;
    // The second draw sets the price. The base world's 5 trucks are below the limit of 15, so the
    // event is an offer and not a fire.
    rng.script({drawFor(4, kEveningEventDraws), 0.1});
    drawEveningEvent(alone, rng, evening);
    ASSERT_TRUE(evening.questionPending);
    answerNo(alone, rng, evening);
    EXPECT_EQ(alone.texts.evening[2], "Kukaan ei ostanut rekkaa.");
    EXPECT_EQ(alone.team[1].money, 10000000);
}

}  // namespace
}  // namespace kisapomo
