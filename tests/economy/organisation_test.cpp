/*
 * Checks the staff, testing and facility decisions a manager makes, and the view that shows them.
 * A test builds a small world, changes a few fields, asks for the confirmation question, carries
 * out the action and then reads the world back. An ask call gives either a refusal or a question,
 * and an action gives an outcome that holds a message when it is refused and is empty when it went
 * through. Actions work on the manager and team whose turn the session says it is. The view is a
 * snapshot, so the tests take it again after a change.
 */
#include "economy/organisation.h"

#include <gtest/gtest.h>

#include "economy/economy_world.h"
#include "support/new_game.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

using test::economyWorld;

// Follows the session's current manager, so a test that hands over the turn reads the other
// manager's count. Slot 1 of staff is the head count and slot 2 the weekly wage.
double workers(const World& w) {
    return w.manager[w.session.currentManager].staff[1];
}

// The amount is brought into 1..50 before it is added, and the sum is then cut at 500: 499 + 50
// would be 549 and ends at 500. The wages come later, so the team's money must not move.
TEST(HireWorkers, AddsTheAmountUpToFiveHundredAndCostsNothingAtOnce) {
    struct Case {
        double count;
        int amount;
        double expected;
    };
    const Case cases[] = {
        {100, 10, 110}, {495, 10, 500},  // exactly the ceiling
        {499, 50, 500},                  // stops at the ceiling
        {100, 0, 101},                   // the amount slider starts at 1
        {100, 80, 150},                  // and ends at 50
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        w.manager[1].staff[1] = c.count;
        // Asking must leave the world alone: if it hired too, the count checked after the action
        // would be too high.
        const Ask ask = askHireWorkers(w);
        ASSERT_FALSE(ask.refusal) << c.count;
        EXPECT_EQ(ask.question.title, "Vahvistus");
        EXPECT_EQ(ask.question.text, "Oletko varma, että haluat palkata lisää työvoimaa?");
        EXPECT_FALSE(hireWorkers(w, c.amount));
        EXPECT_EQ(workers(w), c.expected) << c.count << " + " << c.amount;
        EXPECT_EQ(w.team[1].money, 500000000);
    }
}

// Reaches the ceiling by hiring, 495 + 10, so the refusal is tested on a count the action itself
// left behind.
TEST(HireWorkers, FiveHundredWorkersRefuseMore) {
    World w = economyWorld();
    w.manager[1].staff[1] = 495;
    ASSERT_FALSE(hireWorkers(w, 10));
    ASSERT_EQ(workers(w), 500);
    // Both calls have run before the first pass of the loop, so the question and the action are
    // refused from the same full staff and must give the same message.
    for (const Outcome& refused : {askHireWorkers(w).refusal, hireWorkers(w, 10)}) {
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->title, "Info");
        EXPECT_EQ(refused->text, "Et voi palkata enää lisää työntekijöitä!");
    }
    EXPECT_EQ(workers(w), 500);
}

// The cost is wage x workers fired x weeks left, with weeks left being 52 minus the current week
// and not below 0. In week 10, firing 10 at 1000 euros costs 1000 x 10 x 42 = 420 000. The number
// fired is cut so that ten stay: 25 workers asked to lose 30 lose 15.
TEST(FireWorkers, NeverBelowTenAndPaysTheRestOfTheYearsWages) {
    struct Case {
        double count;
        int amount;
        int week;
        double fired;
        double cost;
    };
    const Case cases[] = {
        {100, 10, 10, 10, 1000.0 * 10 * 42},
        {25, 30, 10, 15, 1000.0 * 15 * 42},  // only down to ten
        {20, 10, 10, 10, 1000.0 * 10 * 42},  // exactly ten left
        {11, 50, 1, 1, 1000.0 * 1 * 51},
        {100, 10, 52, 10, 0},  // nothing left of the year
        {100, 10, 53, 10, 0},  // never a refund after the year's last week
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        w.manager[1].staff[1] = c.count;
        w.session.week = c.week;
        // Has to be read before the dismissal, because the result depends on the count that
        // fireWorkers lowers.
        EXPECT_EQ(workersToFire(w, c.amount), c.fired) << c.count << " - " << c.amount;
        const Ask ask = askFireWorkers(w, c.amount);
        ASSERT_FALSE(ask.refusal);
        EXPECT_EQ(ask.question.title, "Vahvistus");
        // The sum named in the question is built from the same cost that is checked against the
        // team's money below, so the manager pays what he was told.
        EXPECT_EQ(ask.question.text,
                  "Oletko varma, että haluat irtisano osan työvoimasta? Joudut kuitenkin "
                  "maksamaan työntekijöiden loppuvuoden palkat, eli " +
                      groupedEuros(c.cost) + " euroa.");
        EXPECT_FALSE(fireWorkers(w, c.amount));
        EXPECT_EQ(workers(w), c.count - c.fired);
        // Exact comparison of doubles holds here because the sums are whole euros, far below the
        // size where a double loses whole numbers.
        EXPECT_EQ(w.team[1].money, 500000000 - c.cost) << c.count << " week " << c.week;
    }
}

// Four workers are already below the floor. They stay four: the refusal does not lift the count to
// ten.
TEST(FireWorkers, TenOrFewerRefuseAndNothingIsPaid) {
    for (double count : {10.0, 4.0}) {
        World w = economyWorld();
        w.manager[1].staff[1] = count;
        for (const Outcome& refused : {askFireWorkers(w, 5).refusal, fireWorkers(w, 5)}) {
            ASSERT_TRUE(refused);
            EXPECT_EQ(refused->title, "Info");
            EXPECT_EQ(refused->text, "Et voi irtisanoa enempää työntekijöitä!");
        }
        EXPECT_EQ(workers(w), count);
        EXPECT_EQ(w.team[1].money, 500000000);
    }
}

// A value outside the range is moved to the nearest end without a refusal. The test budget runs
// from 1 to 30 and the wage from 500 to 2000, and 1234 shows that a wage inside the range is not
// rounded to a step.
TEST(StaffAndTesting, SlidersStayInTheirRanges) {
    World w = economyWorld();
    const std::pair<int, int> budgets[] = {{0, 1}, {1, 1}, {17, 17}, {30, 30}, {31, 30}};
    for (auto [value, stored] : budgets) {
        setTestBudget(w, value);
        EXPECT_EQ(w.team[1].testBudget, stored) << value;
    }
    const std::pair<int, int> wages[] = {{400, 500}, {500, 500}, {1234, 1234}, {2500, 2000}};
    for (auto [value, stored] : wages) {
        setWage(w, value);
        EXPECT_EQ(w.manager[1].staff[2], stored) << value;
    }
}

TEST(BuildFacility, NeedsTheWholePriceAndLeavesWhatIsOver) {
    struct Case {
        Facility facility;
        double money;
        bool builds;
    };
    // One euro short and exactly the price, for both facilities: having just the price is enough
    // and leaves 0.
    const Case cases[] = {
        {Facility::WindTunnel, 149999999, false},
        {Facility::WindTunnel, 150000000, true},
        {Facility::TestTrack, 249999999, false},
        {Facility::TestTrack, 250000000, true},
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        w.team[1].money = c.money;
        // The question must be asked before building, since a facility already under construction
        // is refused.
        const Ask ask = askBuildFacility(w, c.facility);
        const Outcome built = buildFacility(w, c.facility);
        if (!c.builds) {
            for (const Outcome& refused : {ask.refusal, built}) {
                ASSERT_TRUE(refused) << c.money;
                EXPECT_EQ(refused->title, "Vahvistus");
                EXPECT_EQ(refused->text, "Sinulla ei ole tarpeeksi rahaa!");
            }
            EXPECT_EQ(w.team[1].money, c.money);
            // A refused order may not start either countdown.
            EXPECT_EQ(w.manager[1].windTunnelWeeks + w.manager[1].testTrackWeeks, 0);
            continue;
        }
        ASSERT_FALSE(ask.refusal);
        ASSERT_FALSE(built);
        EXPECT_EQ(ask.question.title, "Vahvistus");
        EXPECT_EQ(w.team[1].money, 0);
        if (c.facility == Facility::WindTunnel) {
            EXPECT_EQ(ask.question.text,
                      "Tuulitunnelin rakentaminen kestää 24 viikkoa ja sen kyhääminen maksaa "
                      "150 M€. Rakennetaanko?");
            // The counter starts one above the 24 weeks promised, because the work is done when it
            // reaches 1, not 0: from 25 down to 1 is 24 steps. The test track likewise goes from
            // 37 to 1 in 36.
            EXPECT_EQ(w.manager[1].windTunnelWeeks, 25);
            EXPECT_EQ(w.manager[1].testTrackWeeks, 0);
        } else {
            EXPECT_EQ(ask.question.text,
                      "Testiradan rakentaminen kestää 36 viikkoa ja sen kyhääminen maksaa "
                      "250 M€. Rakennetaanko?");
            EXPECT_EQ(w.manager[1].testTrackWeeks, 37);
            EXPECT_EQ(w.manager[1].windTunnelWeeks, 0);
        }
    }
}

// Walks one wind tunnel through its states: under construction, finished but idle, in use, and
// idle again. Two more orders are refused on the way, so the price is taken once: 500 - 150 = 350
// M€.
TEST(BuildFacility, IsPaidOnceWhileBuildingAndAfterwards) {
    World w = economyWorld();
    ASSERT_FALSE(buildFacility(w, Facility::WindTunnel));
    w.manager[1].windTunnelWeeks = 3;  // a few weeks on
    OrganisationView v = organisationView(w);
    EXPECT_FALSE(v.windTunnel.buildEnabled);
    EXPECT_FALSE(v.windTunnel.inUseEnabled);
    EXPECT_TRUE(v.testTrack.buildEnabled);
    const Outcome again = buildFacility(w, Facility::WindTunnel);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->text, "Tuulitunnelin rakentaminen on jo käynnissä!");
    EXPECT_TRUE(askBuildFacility(w, Facility::WindTunnel).refusal);
    const Outcome early = setFacilityInUse(w, Facility::WindTunnel, true);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->text, "Tuulitunneli ei ole vielä valmis!");
    EXPECT_FALSE(w.team[1].windTunnel[2]);

    // The evening of the week it reaches 1 finishes it.
    w.manager[1].windTunnelWeeks = 1;
    // Slot 1 of the facility's flags means built and slot 2 in use. The flag is set by hand here,
    // as no week is played.
    w.team[1].windTunnel[1] = true;
    v = organisationView(w);
    EXPECT_FALSE(v.windTunnel.buildEnabled);
    EXPECT_TRUE(v.windTunnel.inUseEnabled);
    EXPECT_FALSE(v.windTunnel.showExtra);
    const Outcome built = buildFacility(w, Facility::WindTunnel);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->text, "Tuulitunneli on jo rakennettu!");
    EXPECT_EQ(w.team[1].money, 350000000);

    // The extra shows while the facility is in use and goes again when it is switched off; being
    // built is not enough.
    EXPECT_FALSE(setFacilityInUse(w, Facility::WindTunnel, true));
    v = organisationView(w);
    EXPECT_TRUE(v.windTunnel.inUse);
    EXPECT_TRUE(v.windTunnel.showExtra);
    EXPECT_EQ(v.windTunnel.extraLabel, "0,2");
    EXPECT_FALSE(setFacilityInUse(w, Facility::WindTunnel, false));
    EXPECT_FALSE(organisationView(w).windTunnel.showExtra);
}

// Weekly wages are 25 x 800 = 20 000 and yearly ones 52 times that, 1 040 000. The test budget is
// kept in tenths of a million, so 15 is shown as 1,5.
TEST(OrganisationView, ShowsStaffTestingGadgetsAndEqualEquipment) {
    World w = economyWorld();
    w.manager[1].staff = {0, 25, 800};
    w.team[1].testBudget = 15;
    w.team[1].testTrack = {false, true, true};
    // Any value but 0 allows a gadget, so -1 and 1 both read as Sallittu. Gadgets 7 to 12 have no
    // entry here and get no ruling text.
    w.rules.gadgetAllowed = {0, -1, 0, 1, 0, -1, 0};
    setGadget(w, 2, true);
    setGadget(w, 12, true);
    setGadget(w, 0, true);   // no such gadget
    setGadget(w, 13, true);  // nor this
    setEqualEquipment(w, true);

    const OrganisationView v = organisationView(w);
    EXPECT_EQ(v.staffCount, "25");
    EXPECT_EQ(v.wageSlider, 800);
    EXPECT_EQ(v.wage, "800");
    EXPECT_EQ(v.weeklyWages, "20 000");  // grouped as the headquarters' money
    EXPECT_EQ(v.yearlyWages, "1 040 000");
    EXPECT_EQ(v.testBudgetSlider, 15);
    EXPECT_EQ(v.testBudget, "1,5");
    EXPECT_TRUE(v.testTrack.showExtra);
    EXPECT_EQ(v.testTrack.extraLabel, "0,5");
    EXPECT_FALSE(v.testTrack.buildEnabled);
    EXPECT_TRUE(v.windTunnel.buildEnabled);
    EXPECT_FALSE(v.windTunnel.inUseEnabled);

    const char* const rulings[] = {"",          "Sallittu", "Kielletty", "Sallittu",
                                   "Kielletty", "Sallittu", "Kielletty"};
    for (int g = 1; g <= 6; ++g)
        EXPECT_EQ(v.gadgets[g].ruling, rulings[g]) << g;
    for (int g = 7; g <= 12; ++g)
        EXPECT_EQ(v.gadgets[g].ruling, "") << g;
    EXPECT_EQ(v.gadgets[5].caption, "Alipaine auton alla (maaefekti)");
    EXPECT_EQ(v.gadgets[12].caption, "Kiiltäväpintaiset katteet / kromatut tukivarret");
    for (int g = 1; g <= 12; ++g)
        EXPECT_EQ(v.gadgets[g].fitted, g == 2 || g == 12) << g;
    EXPECT_TRUE(v.equalEquipment);
    EXPECT_FALSE(w.team[0].gadget[0]);

    // The projection follows the settings at once.
    EXPECT_EQ(v.projection.totalEuros, euroDigits(v.projection.total));
    // One step of the test budget is 100 000 euros, so going from 15 to 16 lowers the projected
    // total by 35 x 100 000 = 3 500 000.
    const double before = v.projection.total;
    setTestBudget(w, 16);
    EXPECT_EQ(organisationView(w).projection.total, before - 35 * 100000);
}

// Runs the actions on manager 2's turn and then checks that manager 1 and his team are untouched.
TEST(Organisation, WorksOnTheManagerWhoseTurnItIs) {
    World w = economyWorld(2);
    test::turnOf(w, 2);
    w.session.week = 50;
    // Firing comes before the new wage is set, so the five are paid off at 600 euros for the two
    // weeks left: 6 000 in all. The count goes 40 - 5 + 3 = 38.
    ASSERT_FALSE(fireWorkers(w, 5));
    ASSERT_FALSE(hireWorkers(w, 3));
    setWage(w, 900);
    setTestBudget(w, 4);
    setEqualEquipment(w, true);
    ASSERT_FALSE(buildFacility(w, Facility::TestTrack));

    EXPECT_EQ(w.manager[2].staff[1], 38);
    EXPECT_EQ(w.manager[2].staff[2], 900);
    EXPECT_EQ(w.team[2].money, 500000000 - 600 * 5 * 2 - 250000000);
    EXPECT_EQ(w.team[2].testBudget, 4);
    EXPECT_TRUE(w.manager[2].equalEquipment);
    EXPECT_EQ(w.manager[2].testTrackWeeks, 37);

    EXPECT_EQ(w.manager[1].staff[1], 100);
    EXPECT_EQ(w.manager[1].staff[2], 1000);
    EXPECT_EQ(w.team[1].money, 500000000);
    EXPECT_EQ(w.team[1].testBudget, 1);
    EXPECT_FALSE(w.manager[1].equalEquipment);
    EXPECT_EQ(w.manager[1].testTrackWeeks, 0);
    EXPECT_EQ(organisationView(w).staffCount, "38");
}

TEST(Organisation, ANewGameOpensWithItsStartingStaffAndBudget) {
    Random rng(3, [] { return 36000.0; });
    const World w = test::startGame(KISAPOMO_DATA_DIR, {2}, rng);
    const OrganisationView v = showOrganisation(w, rng);
    EXPECT_EQ(v.staffCount, "130");  // 150 - 10 for each place above the team's
    EXPECT_EQ(v.wage, "750");
    // 130 workers x 750 euros.
    EXPECT_EQ(v.weeklyWages, "97 500");
    EXPECT_EQ(v.testBudgetSlider, 1);
    EXPECT_EQ(v.testBudget, "0,1");
    EXPECT_TRUE(v.windTunnel.buildEnabled);
    EXPECT_TRUE(v.testTrack.buildEnabled);
    EXPECT_FALSE(v.windTunnel.inUseEnabled);
    // The view must carry the same projection that yearlyProjection gives for manager 1, not a sum
    // of its own.
    EXPECT_EQ(v.projection.lines.size(), yearlyProjection(w, 1).lines.size());
    EXPECT_EQ(v.projection.total, yearlyProjection(w, 1).total);
}

}  // namespace
}  // namespace kisapomo
