/*
 * Checks the factory: buying trucks, ordering a new car design and choosing the materials of the
 * car's parts. Purchases come in pairs, an ask function that returns a question or a refusal, and
 * an action that tests the same conditions again and returns an empty Outcome when it succeeds. A
 * refused action must leave both the money and the counters as they were. The view turns the same
 * state into button flags and texts, so it is built again after each change.
 */
#include "economy/factory.h"

#include <gtest/gtest.h>

#include "economy/economy_world.h"

namespace kisapomo {
namespace {

using test::economyWorld;

// A truck costs 600000 euros and that exact sum is enough. The fifteenth truck can still be
// bought, and with 15 the refusal speaks of room although the money would do.
TEST(BuyTruck, AtMostFifteenAndOnlyWithTheMoney) {
    struct Case {
        double trucks;
        double money;
        const char* refusal;  // nullptr: bought
    };
    const Case cases[] = {
        {3, 600000, nullptr},
        {14, 1000000, nullptr},
        {3, 599999, "Sinulla ei ole tarpeeksi rahaa!"},
        {3, -5000000, "Sinulla ei ole tarpeeksi rahaa!"},
        {15, 500000000, "Sinulla on jo 15 kuljetusrekkaa, enempää ei mahdu!"},
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        w.team[1].trucks = c.trucks;
        w.team[1].money = c.money;
        // The question is asked before the purchase, because buying changes the count and the
        // money it is based on.
        const Ask ask = askBuyTruck(w);
        const Outcome bought = buyTruck(w);
        if (c.refusal) {
            // Question and action must refuse with the same title and text, so neither can be
            // relaxed alone.
            for (const Outcome& refused : {ask.refusal, bought}) {
                ASSERT_TRUE(refused) << c.trucks << " / " << c.money;
                EXPECT_EQ(refused->title, "Info");
                EXPECT_EQ(refused->text, c.refusal);
            }
            EXPECT_EQ(w.team[1].trucks, c.trucks);
            EXPECT_EQ(w.team[1].money, c.money);
            continue;
        }
        ASSERT_FALSE(ask.refusal);
        EXPECT_EQ(ask.question.title, "Varmistus");
        EXPECT_EQ(ask.question.text, "Haluatko varmasti ostaa uuden kuljetusrekan?");
        ASSERT_FALSE(bought);
        EXPECT_EQ(w.team[1].trucks, c.trucks + 1);
        EXPECT_EQ(w.team[1].money, c.money - 600000);
    }
}

// The button goes off at the same count at which buyTruck starts to refuse.
TEST(FactoryView, TheTruckButtonAndCount) {
    World w = economyWorld();
    w.team[1].trucks = 14;
    FactoryView v = factoryView(w);
    EXPECT_TRUE(v.buyTruckEnabled);
    EXPECT_EQ(v.trucks, "14/15 kpl");
    ASSERT_FALSE(buyTruck(w));
    v = factoryView(w);
    EXPECT_FALSE(v.buyTruckEnabled);
    EXPECT_EQ(v.trucks, "15/15 kpl");
}

// The price is 30 M€ and the exact sum leaves 0. In the last row there is plenty of money, so the
// missing designer is the only possible reason for the refusal.
TEST(CarDesign, CostsThirtyMillionAndNeedsAChiefDesigner) {
    struct Case {
        int designerYears;
        double money;
        const char* title;  // nullptr: ordered
        const char* refusal;
    };
    const Case cases[] = {
        {2, 30000000, nullptr, nullptr},
        {2, 29999999, "!", "Sinulla ei ole tarpeeksi rahaa!"},
        {0, 500000000, "Info", "Sinulla ei ole pääsuunnittelijaa!"},
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        w.team[1].designerName = "P. Suunnittelija";
        // The name is set in every row, but it is the contract years that decide whether the team
        // has a designer.
        w.team[1].designerYears = c.designerYears;
        w.team[1].money = c.money;
        // The question before it says the same: a refusal, or what the design costs.
        const Ask ask = askCarDesign(w);
        // The comparison with nullptr turns the table's text into a yes or no: a refusal is
        // expected exactly in the rows that have one.
        EXPECT_EQ(ask.refusal.has_value(), c.refusal != nullptr);
        if (!c.refusal) {
            EXPECT_NE(ask.question.text.find("30 miljoonaa"), std::string::npos);
        }
        const Outcome ordered = orderCarDesign(w);
        if (c.refusal) {
            EXPECT_EQ(ask.refusal->text, c.refusal);
            ASSERT_TRUE(ordered);
            EXPECT_EQ(ordered->title, c.title);
            EXPECT_EQ(ordered->text, c.refusal);
            EXPECT_EQ(w.team[1].money, c.money);
            EXPECT_EQ(w.manager[1].carDesignWeeks, 0);
            continue;
        }
        ASSERT_FALSE(ordered);
        EXPECT_EQ(w.team[1].money, 0);
        // The counter starts one above the 4 weeks the view then announces.
        EXPECT_EQ(w.manager[1].carDesignWeeks, 5);
    }
}

TEST(CarDesign, WithoutADesignerTheButtonIsOffAndTheWarningShows) {
    World w = economyWorld();
    FactoryView v = factoryView(w);
    EXPECT_FALSE(v.designEnabled);
    EXPECT_TRUE(v.showNoDesigner);
    w.team[1].designerYears = 1;
    v = factoryView(w);
    EXPECT_TRUE(v.designEnabled);
    EXPECT_FALSE(v.showNoDesigner);
    EXPECT_EQ(v.designProgress, "");
}

// The text shows the counter minus one, so 5 reads as 4 weeks and 1 as 0 weeks. The button stays
// off at 1 and is freed only at 0, and orderCarDesign must agree with the button at each step.
TEST(CarDesign, CountsDownAndFreesTheButtonOnceTheCarIsBuilt) {
    struct Case {
        double counter;
        bool enabled;
        const char* progress;
    };
    const Case cases[] = {
        {5, false, "Suunnittelu kestää vielä 4 viikkoa."},  // just ordered
        {4, false, "Suunnittelu kestää vielä 3 viikkoa."},
        {2, false, "Suunnittelu kestää vielä 1 viikkoa."},
        {1, false, "Suunnittelu kestää vielä 0 viikkoa."},  // built this week
        {0, true, ""},
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        w.team[1].designerYears = 1;
        w.manager[1].carDesignWeeks = c.counter;
        const FactoryView v = factoryView(w);
        EXPECT_EQ(v.designEnabled, c.enabled) << c.counter;
        EXPECT_EQ(v.designProgress, c.progress) << c.counter;
        const Outcome ordered = orderCarDesign(w);
        // An empty Outcome means the order went through, so its negation has to match the enabled
        // flag.
        EXPECT_EQ(!ordered, c.enabled) << c.counter;
        if (ordered) {
            // The refusal repeats the progress text, so the player reads the same weeks in both
            // places.
            EXPECT_EQ(ordered->text, c.progress);
            EXPECT_EQ(w.team[1].money, 500000000);  // a running design is never paid twice
            EXPECT_EQ(w.manager[1].carDesignWeeks, c.counter);
        }
    }
}

// Parts are numbered from 1 and entries from 0. A part's row keeps the entry in slot 1, the pace
// modifier in slot 2 and the reliability modifier in slot 3: part 3 with entry 2 stores 2, 2 and
// -1.
TEST(Materials, AChoiceStoresItsEntryAndModifiers) {
    struct Case {
        int part;
        int entry;
        const char* name;
        int pace;
        int reliability;
    };
    const Case cases[] = {
        {1, 0, "Hiilikuitu", 0, 0},        {1, 1, "Asbesti", 1, -1},
        {1, 2, "Titaani", -1, 1},          {2, 0, "Alumiini+Teräs", 0, 0},
        {2, 1, "Valurauta+Teräs", -1, 0},  {2, 2, "Hiilikuitu+Titaani", 1, -1},
        {3, 0, "Alumiini+Teräs", 0, 0},    {3, 1, "Hiilikuitu", 1, -1},
        {3, 2, "Hiilikuitu+Teräs", 2, -1}, {4, 0, "Teräs", 0, 0},
        {4, 1, "Hiilikuitu", 2, -2},       {4, 2, "Titaani", -1, 1},
    };
    for (const Case& c : cases) {
        World w = economyWorld();
        // The 9s match no modifier in the table, so a slot that chooseMaterial failed to overwrite
        // would show up.
        w.team[1].partMaterial[c.part] = {0, 2, 9, 9};  // something else before
        chooseMaterial(w, c.part, c.entry);
        const auto& stored = w.team[1].partMaterial[c.part];
        EXPECT_EQ(stored[1], c.entry);
        EXPECT_EQ(stored[2], c.pace) << c.part << "/" << c.entry;
        EXPECT_EQ(stored[3], c.reliability) << c.part << "/" << c.entry;
        const FactoryView v = factoryView(w);
        EXPECT_EQ(v.materials[c.part].selected, c.entry);
        EXPECT_EQ(v.materials[c.part].entries[c.entry], c.name);
        // What the choice does is told beside it, with a real minus sign.
        const auto sign = [](int n) {
            return n > 0   ? "+" + std::to_string(n)
                   : n < 0 ? "\u2212" + std::to_string(-n)
                           : std::string("0");
        };
        EXPECT_EQ(v.materials[c.part].effect,
                  "Vauhti " + sign(c.pace) + ", luotettavuus " + sign(c.reliability));
        // Changing a material is free.
        EXPECT_EQ(w.team[1].money, 500000000);
    }
}

TEST(Materials, TheListsAndWhatCannotBeChosen) {
    World w = economyWorld();
    const FactoryView v = factoryView(w);
    // The empty first caption only fills slot 0, as the parts start at 1.
    const char* const captions[] = {"", "Jarrut", "Moottori", "Vaihdelaatikko", "Tukivarret"};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(v.materials[p].caption, captions[p]);
        EXPECT_EQ(v.materials[p].selected, 0);  // a new team's parts are of the first entry
    }
    // A full copy, so that the calls below, each with a part outside 1 to 4 or an entry outside 0
    // to 2, can be shown to change no row.
    const World before = w;
    chooseMaterial(w, 0, 1);
    chooseMaterial(w, 5, 1);
    chooseMaterial(w, 2, 3);
    chooseMaterial(w, 2, -1);
    for (int p = 0; p <= 4; ++p)
        EXPECT_EQ(w.team[1].partMaterial[p], before.team[1].partMaterial[p]);

    // The view falls back to the first entry when the stored number is not in the list, so the
    // selection always points at something that can be shown.
    w.team[1].partMaterial[3][1] = 7;  // not an entry of the list
    EXPECT_EQ(factoryView(w).materials[3].selected, 0);
}

}  // namespace
}  // namespace kisapomo
