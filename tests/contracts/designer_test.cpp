#include "contracts/designer.h"

#include <gtest/gtest.h>

#include "support/numbered.h"
#include "support/scripted_random.h"

namespace kisapomo {
namespace {

// Manager 1 runs team `team`; the market holds `listed` designers "D1", "D2", ... whose
// request is their number in M€.
World designerWorld(int team = 3, int listed = 18) {
    World w;
    w.session.teamCount = 10;
    w.session.managerCount = 1;
    w.session.currentManager = 1;
    w.session.currentTeam = team;
    w.manager[1].team = team;
    // Every row is opened, but rows past `listed` keep an empty name, which marks them as free:
    // with listed = 18, row 19 onward is open and nameless.
    for (int j = 1; j <= kDesignerOfferRows; ++j) {
        DesignerOffer& o = w.designerOffer[1][j];
        o.open = true;
        if (j > listed) continue;
        o.name = numbered("D", j);
        o.age = 30 + j;
        for (int k = 1; k <= 5; ++k)
            o.skill[k] = 10 + k;
        o.salary = o.askSalary = j;
        o.reserved = 1;
    }
    w.team[team].money = 20000000;
    return w;
}

TEST(Designer, AFiveYearContractCostsMoreAndTheHiredManLeavesTheMarket) {
    World w = designerWorld(3);
    w.designerOffer[1][4].open = false;  // a talk state that moves up with its entry
    w.designerOffer[1][5].askSalary = 7.5;
    openDesignerScreen(w);
    EXPECT_EQ(static_cast<double>(w.session.offerAmount), 1);
    selectDesignerEntry(w, 3);
    // Team 3, a 3.0 M€ request for 5 years: R = 3 + 5/3.
    w.session.offerAmount = 4.6;
    Random rng = test::scriptedRandom({0.0, 0.0});
    EXPECT_EQ(negotiateDesigner(w, 3, 5, rng)->result, TalkResult::Counter);
    w.session.offerAmount = 4.7;
    rng = test::scriptedRandom({0.0});
    EXPECT_TRUE(negotiateDesigner(w, 3, 5, rng)->agreed());
    DesignerView view = designerView(w, 3);
    EXPECT_EQ(view.controls.status, translate(kTalkAgreed));
    EXPECT_TRUE(view.controls.sign);
    EXPECT_FALSE(view.controls.steps || view.controls.negotiate);

    EXPECT_TRUE(hireDesigner(w, 2, 5));  // not agreed
    ASSERT_FALSE(hireDesigner(w, 3, 5));
    const Team& t = w.team[3];
    EXPECT_EQ(t.designerName, "D3");
    EXPECT_EQ(t.designerAge, 33);
    EXPECT_EQ(t.designerSkill[5], 15);
    EXPECT_EQ(static_cast<double>(t.designerSalary), 4.7);
    EXPECT_EQ(t.designerYears, 5);
    EXPECT_FALSE(t.designerRetiring);

    // Entries 4..18 moved up to 3..17 with their requests and talk states; 18 is empty.
    const auto& market = w.designerOffer[1];
    EXPECT_EQ(market[3].name, "D4");
    EXPECT_FALSE(market[3].open);
    EXPECT_EQ(market[4].name, "D5");
    EXPECT_EQ(market[4].askSalary, 7.5);
    EXPECT_EQ(market[17].name, "D18");
    EXPECT_TRUE(market[18].name.empty());
    EXPECT_TRUE(market[30].open);

    view = designerView(w, 1);
    EXPECT_EQ(view.rows.size(), 17U);
    EXPECT_EQ(view.rows[0].skills, (std::array<std::string, 5>{"11", "12", "13", "14", "15"}));
    EXPECT_EQ(view.rows[0].salary, "1,0");
    EXPECT_EQ(view.controls.status, "Sinulla on jo pääsinsinööri.");
    EXPECT_TRUE(view.listEnabled);  // readable; only the talk is closed
    EXPECT_EQ(view.amount, "");     // and no bid stands
    EXPECT_TRUE(view.terminate);
    EXPECT_EQ(view.card[0], "Nimi: D3    Ikä: 33");
    EXPECT_EQ(view.card[1], "Pääinsinöörin taso: 11 12 13 14 15");
    EXPECT_EQ(view.card[2], "Sopimuksen hinta: 4,7 M€");
    EXPECT_EQ(view.card[3], "Sopimuksen kesto: 5 vuotta");
    rng = test::scriptedRandom({0.0});
    EXPECT_FALSE(negotiateDesigner(w, 1, 1, rng));  // one at a time
    World fresh = designerWorld();
    EXPECT_FALSE(negotiateDesigner(fresh, 1, 6, rng));  // 1..5 years only
}

TEST(Designer, ADismissedDesignerReturnsWithARequestOfHisOwn) {
    struct Case {
        double draw;
        double request;
    };
    // Skills 15 × 5: Int((14 + r)² / 15) with r 0..2.
    for (const Case& c : {Case{0.0, 13}, Case{0.4, 15}, Case{0.9, 17}}) {
        SCOPED_TRACE(c.draw);
        World w = designerWorld(3, 18);
        Team& t = w.team[3];
        t.designerName = "Vanha";
        t.designerAge = 50;
        t.designerSkill = {0, 15, 15, 15, 15, 15};
        t.designerSalary = 2.5;
        t.designerYears = 2;
        t.designerRetiring = true;
        t.designerRenewOpen = true;
        const Ask ask = askTerminateDesigner(w);
        ASSERT_FALSE(ask.refusal);
        EXPECT_EQ(ask.question.text,
                  "Pääinsinöörin irtisanominen maksaa 5 M€. Haluatko irtisanoa pääinsinöörin?");
        Random rng = test::scriptedRandom({c.draw});
        ASSERT_FALSE(terminateDesigner(w, rng));
        EXPECT_EQ(static_cast<double>(t.money), 15000000);
        EXPECT_TRUE(t.designerName.empty());
        EXPECT_EQ(t.designerYears + t.designerAge + t.designerSkill[1], 0);
        EXPECT_FALSE(t.designerRetiring);
        const DesignerOffer& back = w.designerOffer[1][19];
        EXPECT_EQ(back.name, "Vanha");
        EXPECT_EQ(back.age, 50);
        EXPECT_EQ(back.salary, c.request);
        EXPECT_EQ(back.askSalary, c.request);
        EXPECT_TRUE(back.open);
        EXPECT_FALSE(back.agreed);
        EXPECT_EQ(designerView(w, 1).rows.size(), 19U);
    }
}

TEST(Designer, TheDismissedDesignersRequestIsTakenOnHisExactMeanSkill) {
    // Int((mean - 1 + r)^2 / 15) over every skill sum 50..100 and draw r: the mean may have a
    // fifth in it, and the request may land exactly on a whole million.
    for (int sum = 50; sum <= 100; ++sum)
        for (int r = 0; r <= 2; ++r) {
            World w = designerWorld(3, 18);
            Team& t = w.team[3];
            t.designerName = "Vanha";
            for (int k = 1; k <= 5; ++k)
                t.designerSkill[k] = sum / 5 + (k <= sum % 5 ? 1 : 0);
            t.designerYears = 1;
            Random rng = test::scriptedRandom({(r + 0.5) / 3});
            ASSERT_FALSE(terminateDesigner(w, rng));
            const long long base = sum - 5 + 5 * r;  // fifths
            EXPECT_EQ(w.designerOffer[1][19].salary, static_cast<double>(base * base / 375))
                << sum << " " << r;
        }
}

TEST(Designer, OneWhoRefusedToRenewWillNotTalkInTheMarketEither) {
    // A designer whose team broke off the renewal talks, or whose talks are still open; his
    // contract may have run out or still run.
    const auto refuser = [](World& w, int years, bool renewOpen) {
        Team& t = w.team[3];
        t.designerName = "Kieltäytyjä";
        t.designerSkill = {0, 12, 12, 12, 12, 12};
        t.designerSalary = 3;
        t.designerYears = years;
        t.designerRenewOpen = renewOpen;
    };
    World full = designerWorld(3, 30);
    refuser(full, 0, false);
    Random rng = test::scriptedRandom({0.0});
    ASSERT_FALSE(terminateDesigner(full, rng));  // expired: costs nothing, and no room for him
    EXPECT_EQ(static_cast<double>(full.team[3].money), 20000000);
    EXPECT_TRUE(full.team[3].designerName.empty());
    EXPECT_EQ(full.designerOffer[1][30].name, "D30");

    struct Case {
        int years;
        bool renewOpen;
    };
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{0, true}, Case{2, true}}) {
        SCOPED_TRACE(testing::Message() << c.years << " years, open " << c.renewOpen);
        World room = designerWorld(3, 5);
        refuser(room, c.years, c.renewOpen);
        rng = test::scriptedRandom({0.0});
        ASSERT_FALSE(terminateDesigner(room, rng));
        EXPECT_EQ(room.designerOffer[1][6].name, "Kieltäytyjä");
        EXPECT_EQ(room.designerOffer[1][6].open, c.renewOpen);
        EXPECT_EQ(designerView(room, 6).controls.status,
                  translate(c.renewOpen ? kTalkOngoing : kTalkClosed));
        rng = test::scriptedRandom({0.0, 0.0});
        EXPECT_EQ(negotiateDesigner(room, 6, 1, rng).has_value(), c.renewOpen);
    }
}

TEST(Designer, RenewalAsksMoreForALongerContractAndOpensTheNextSeason) {
    World w = designerWorld(3);
    Team& t = w.team[3];
    t.designerName = "Vanha";
    t.designerSalary = 6;
    t.designerYears = 0;
    t.designerRenewSalary = 6;
    t.designerRenewOpen = true;
    openDesignerScreen(w);
    EXPECT_EQ(static_cast<double>(w.session.offerAmount), 6);
    EXPECT_TRUE(designerView(w, 1).renewal.shown);
    EXPECT_EQ(designerView(w, 1).renewal.controls.status, translate(kRenewalOngoing));
    // Team 3, three years: R′ = 6 + 3/6.
    w.session.offerAmount = 6.4;
    Random rng = test::scriptedRandom({0.0, 0.0});
    EXPECT_EQ(negotiateDesignerRenewal(w, 3, rng)->result, TalkResult::Counter);
    EXPECT_FALSE(negotiateDesignerRenewal(w, 4, rng));  // renewals run 1..3 years
    w.session.offerAmount = 6.5;
    rng = test::scriptedRandom({0.0});
    EXPECT_TRUE(negotiateDesignerRenewal(w, 3, rng)->agreed());
    EXPECT_EQ(designerView(w, 1).renewal.controls.status, translate(kTalkAgreed));
    ASSERT_FALSE(renewDesigner(w, 3));
    EXPECT_EQ(static_cast<double>(t.designerSalary), 6.5);
    EXPECT_EQ(t.designerYears, 3);
    EXPECT_FALSE(t.designerRenewAgreed);
    EXPECT_TRUE(t.designerRenewOpen);
    EXPECT_FALSE(designerView(w, 1).renewal.shown);
    EXPECT_TRUE(renewDesigner(w, 3));  // active again: nothing to renew
}

// A designer who agreed to one year is hired, or renewed, for one year whatever the slider says
// at "OK"; another length moved after his answer reopens the talk.
TEST(Designer, TheSignedLengthIsTheOneHeAgreedTo) {
    World w = designerWorld(3);
    // Team 3, a 2.0 M€ request: one year needs 2 + 1/3, five years 2 + 5/3.
    w.session.offerAmount = 3.0;
    Random rng = test::scriptedRandom({0.9});
    ASSERT_TRUE(negotiateDesigner(w, 2, 1, rng)->agreed());
    EXPECT_EQ(designerView(w, 2).agreedYears, 1);
    EXPECT_FALSE(reopenDesignerTalk(w, 2, 1));  // the same length: nothing reopens
    EXPECT_TRUE(reopenDesignerTalk(w, 2, 5));
    EXPECT_EQ(designerView(w, 2).controls.status, translate(kTalkOngoing));
    EXPECT_TRUE(hireDesigner(w, 2, 5));  // open again, not agreed
    rng = test::scriptedRandom({0.9});
    ASSERT_TRUE(negotiateDesigner(w, 2, 1, rng)->agreed());
    ASSERT_FALSE(hireDesigner(w, 2, 5));
    Team& t = w.team[3];
    EXPECT_EQ(t.designerYears, 1);
    EXPECT_EQ(static_cast<double>(t.designerSalary), 3.0);

    // His renewal: agreed for one year, "OK" with the slider at three.
    t.designerYears = 0;
    t.designerRenewSalary = 3.0;
    t.designerRenewOpen = true;
    openDesignerScreen(w);
    w.session.offerAmount = 4.0;
    rng = test::scriptedRandom({0.9});
    ASSERT_TRUE(negotiateDesignerRenewal(w, 1, rng)->agreed());
    EXPECT_EQ(designerView(w, 1).renewal.agreedYears, 1);
    EXPECT_TRUE(reopenDesignerRenewal(w, 2));
    EXPECT_EQ(designerView(w, 1).renewal.controls.status, translate(kRenewalOngoing));
    rng = test::scriptedRandom({0.9});
    ASSERT_TRUE(negotiateDesignerRenewal(w, 1, rng)->agreed());
    ASSERT_FALSE(renewDesigner(w, 3));
    EXPECT_EQ(t.designerYears, 1);
    EXPECT_EQ(static_cast<double>(t.designerSalary), 4.0);
}

TEST(Designer, TheCardTellsOfRetirementAndAnEmptyMarketOffersNothing) {
    World w = designerWorld(3, 0);
    Random rng = test::scriptedRandom({0.0});
    const DesignerView empty = designerView(w, 1);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_FALSE(empty.controls.negotiate || empty.controls.sign);
    EXPECT_FALSE(negotiateDesigner(w, 1, 1, rng));
    EXPECT_TRUE(hireDesigner(w, 1, 1));
    EXPECT_TRUE(askTerminateDesigner(w).refusal);

    Team& t = w.team[3];
    t.designerName = "Konkari";
    t.designerYears = 1;
    t.designerRetiring = true;
    EXPECT_EQ(designerView(w, 1).card[3], "Sopimuksen kesto: 1 vuosi   ELÄKE!");
    EXPECT_TRUE(designerView(World{}, 1).rows.empty());
}

}  // namespace
}  // namespace kisapomo
