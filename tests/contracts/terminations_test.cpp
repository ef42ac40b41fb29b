// Every question that ends a contract shows its cost, and takes exactly that many euros.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "contracts/designer.h"
#include "contracts/drivers.h"
#include "contracts/sponsors.h"
#include "contracts/suppliers.h"
#include "support/small_world.h"
#include "world/number_format.h"

namespace kisapomo {
namespace {

// Manager 1 runs team 3 of five; the team holds every kind of contract, each for 3 years at
// a yearly amount whose triple a binary double cannot hold (3 x 11.7 is 35.099999999999994
// there, 3 x 1.1 is 3.3000000000000003, 3 x 0.7 is 2.0999999999999996).
std::unique_ptr<World> contractedWorld() {
    // Each call builds a new world on the heap, so ending one contract cannot affect the next
    // case.
    auto w =
        test::newSmallWorld({.teams = 5, .managers = 1, .currentManager = 1, .currentTeam = 3});
    w->manager[1].team = 3;
    Team& t = w->team[3];
    t.name = "Talli";
    t.money = 500000000;
    t.engineSupplier = "Moottori";
    t.engineYears = 3;
    t.enginePrice = 11.7;
    t.tyreSupplier = "Rengas";
    t.tyreYears = 3;
    t.tyrePrice = 4.1;
    t.oilSupplier = "Öljy";
    t.oilYears = 3;
    t.oilPrice = 2.3;
    t.designerName = "Insinööri";
    // Skills count from 1, so the leading 0 only fills the unused place.
    t.designerSkill = {0, 15, 15, 15, 15, 15};
    t.designerYears = 3;
    t.designerSalary = 1.1;
    t.sponsorName = "Sponsori";
    t.sponsorYears = 3;
    t.sponsorMoney = 12.1;
    const double salaries[] = {0.7, 2.9, 0.1, 1.3};
    // Seats 1 and 2 are the race drivers and 3 and 4 the test drivers. The salary array counts
    // from 0, hence s - 1. All four differ, so charging the wrong seat gives a wrong amount.
    for (int s = 1; s <= 4; ++s) {
        Driver& d = w->driver[seatRow(3, s)];
        d.name = "K. Kuski" + std::to_string(s);
        d.contractYears = 3;
        d.salary = salaries[s - 1];
    }
    return w;
}

// Runs question and act side by side for nine contracts, because both work out the cost and must
// agree to the euro.
TEST(Terminations, EveryQuestionShowsTheExactCostAndTakesIt) {
    // The expected cost is a whole number of euros, so the expectation itself carries no rounding.
    // The two functions give the differing calls one shape.
    struct Case {
        const char* text;
        long long euros;
        std::function<Ask(const World&)> ask;
        std::function<Outcome(World&)> end;
    };
    // Ending the designer's contract takes a random source. It is declared before the table
    // because a lambda there holds a reference to it.
    Random rng(1, [] { return 0.0; });
    const Case cases[] = {
        {"Moottoritoimittajan irtisanominen maksaa 35,1 M€. Haluatko irtisanoa "
         "moottoritoimittajan?",
         35100000, [](const World& w) { return askTerminateSupplier(w, SupplierKind::Engine); },
         [](World& w) { return terminateSupplier(w, SupplierKind::Engine); }},
        {"Rengastoimittajan irtisanominen maksaa 12,3 M€. Haluatko irtisanoa rengastoimittajan?",
         12300000, [](const World& w) { return askTerminateSupplier(w, SupplierKind::Tyres); },
         [](World& w) { return terminateSupplier(w, SupplierKind::Tyres); }},
        {"Öljytoimittajan irtisanominen maksaa 6,9 M€. Haluatko irtisanoa öljytoimittajan?",
         6900000, [](const World& w) { return askTerminateSupplier(w, SupplierKind::Oils); },
         [](World& w) { return terminateSupplier(w, SupplierKind::Oils); }},
        {"Pääinsinöörin irtisanominen maksaa 3,3 M€. Haluatko irtisanoa pääinsinöörin?", 3300000,
         [](const World& w) { return askTerminateDesigner(w); },
         [&rng](World& w) { return terminateDesigner(w, rng); }},
        {"Sponsorin irtisanominen maksaa 36,3 M€. Haluatko irtisanoa sposorin?", 36300000,
         [](const World& w) { return askTerminateSponsor(w); },
         [](World& w) { return terminateSponsor(w); }},
        {"Ykköskuljettajan irtisanominen maksaa 2,1 M€. Haluatko irtisanoa ykköskuljettajan?",
         2100000, [](const World& w) { return askFireDriver(w, 1); },
         [](World& w) { return fireDriver(w, 1); }},
        {"Kakkoskuljettajan irtisanominen maksaa 8,7 M€. Haluatko irtisanoa kakkoskuljettajan?",
         8700000, [](const World& w) { return askFireDriver(w, 2); },
         [](World& w) { return fireDriver(w, 2); }},
        {"Testikuljettajan irtisanominen maksaa 0,3 M€. Haluatko irtisanoa testikuljettajan?",
         300000, [](const World& w) { return askFireDriver(w, 3); },
         [](World& w) { return fireDriver(w, 3); }},
        {"Testikuljettajan irtisanominen maksaa 3,9 M€. Haluatko irtisanoa testikuljettajan?",
         3900000, [](const World& w) { return askFireDriver(w, 4); },
         [](World& w) { return fireDriver(w, 4); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<World> w = contractedWorld();
        // The question is asked first, while the contract still exists. It takes a const World, so
        // asking cannot change anything.
        const Ask ask = c.ask(*w);
        ASSERT_FALSE(ask.refusal) << c.text;
        EXPECT_EQ(ask.question.title, "Irtisanomisen vahvistus.");
        EXPECT_EQ(ask.question.text, c.text);
        ASSERT_FALSE(c.end(*w)) << c.text;
        // The raw fixed-point value is compared, not a double, so a stray fraction of a euro
        // fails. For the engine this is (500000000 − 35100000) × kScale, where 3 × 11.7 in binary
        // would fall just short of 35.1.
        EXPECT_EQ(w->team[3].money.raw(), (500000000 - c.euros) * Currency::kScale) << c.text;
        EXPECT_TRUE(c.ask(*w).refusal) << c.text;  // nothing left to end
    }
}

}  // namespace
}  // namespace kisapomo
