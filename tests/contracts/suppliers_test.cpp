/*
 * Checks how a team agrees, signs, renews and ends its engine, tyre and oil contracts. Each test
 * builds a World by hand, opens the supplier screen or sets the bid itself, lets scripted random
 * draws decide the talk, and then reads back the team's fields and the supplier view. The bid
 * travels through session.offerAmount, which opening a screen overwrites, so the order of opening,
 * bidding and negotiating matters. An empty talk result means that no talk took place, while
 * signing, renewing and terminating return something true when they refuse.
 */
#include "contracts/suppliers.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kisapomo {
namespace {

// Manager 1 runs team `team` of ten; every market entry is listed and willing to talk.
World supplierWorld(int team = 4) {
    World w;
    w.session.teamCount = 10;
    w.session.managerCount = 1;
    w.session.currentManager = 1;
    w.session.currentTeam = team;
    w.manager[1].team = team;
    // Market rows count from 1 and belong to a manager, here manager 1, so the first index of each
    // offer table is the manager and the second the row.
    for (int j = 1; j <= kMarketRows; ++j) {
        // The level is 10 + j % 10, so row 3 gets level 13 and row 10 falls back to 10.
        // Reliability 16, two years and a price of 20 M€ are the same in each row, with the last
        // two flags meaning open and not yet agreed.
        w.engineOffer[1][j] = {
            "Moottori " + std::to_string(j), 10 + j % 10, 16, 2, 20, 20, true, false};
        TyreOffer& tyre = w.tyreOffer[1][j];
        tyre.name = "Rengas " + std::to_string(j);
        tyre.level[1] = 14;
        tyre.level[2] = 17;
        tyre.years = 3;
        tyre.price = tyre.askPrice = 8;
        tyre.open = true;
        w.oilOffer[1][j] = {"Öljy " + std::to_string(j), 12, 18, 1, 3, 3, true, false};
    }
    // Money is held in euros while contract prices are in millions, so this is 50 M€.
    w.team[team].money = 50000000;
    return w;
}

// Follows one contract from the first bid to the signature, and then checks that the market
// refuses a second one of the same kind.
TEST(Suppliers, AnAgreedEngineIsSignedAtTheAcceptedBidAndTheMarketCloses) {
    World w = supplierWorld(4);
    openSupplierScreen(w, SupplierKind::Engine);
    selectSupplierEntry(w, SupplierKind::Engine, 3);
    // Selecting an entry loads its asking price into the session as the opening bid.
    EXPECT_EQ(static_cast<double>(w.session.offerAmount), 20.0);
    Random rng = test::scriptedRandom({0.0});
    const auto talk = negotiateSupplier(w, SupplierKind::Engine, 3, rng);
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->result, TalkResult::Accept);
    EXPECT_EQ(supplierView(w, SupplierKind::Engine, 3).controls.sign, true);
    EXPECT_FALSE(negotiateSupplier(w, SupplierKind::Engine, 3, rng));  // already agreed

    w.session.offerAmount = 1;  // moved on another screen: the accepted bid still counts
    // False means signed. The price stored below is 20 and not the 1 in the session, because the
    // accepted bid is kept with the entry.
    ASSERT_FALSE(signSupplier(w, SupplierKind::Engine, 3));
    const Team& t = w.team[4];
    EXPECT_EQ(t.engineSupplier, "Moottori 3");
    EXPECT_EQ(static_cast<double>(t.engineLevel), 13);
    EXPECT_EQ(static_cast<double>(t.engineReliability), 16);
    EXPECT_EQ(t.engineYears, 2);
    EXPECT_EQ(static_cast<double>(t.enginePrice), 20);
    // The entry stays listed with its asking price, open and no longer agreed.
    const EngineOffer& entry = w.engineOffer[1][3];
    EXPECT_TRUE(entry.open);
    EXPECT_FALSE(entry.agreed);
    EXPECT_EQ(entry.price, 20);

    // The view is built again after signing, since its lock on the talk comes from the contract
    // the team now holds.
    const SupplierView view = supplierView(w, SupplierKind::Engine, 3);
    EXPECT_EQ(view.rows.size(), 15U);
    // View rows count from 0 while market entries count from 1, so rows[2] is entry 3.
    EXPECT_EQ(view.rows[2].price, "20,0");
    EXPECT_TRUE(view.listEnabled);  // readable; only the talk is closed
    EXPECT_EQ(view.amount, "");     // and no bid stands
    EXPECT_FALSE(view.controls.negotiate || view.controls.sign || view.controls.steps);
    EXPECT_TRUE(view.terminate);
    EXPECT_EQ(view.controls.status, "Sinulla on jo moottoritoimittaja.");
    EXPECT_FALSE(view.renewal.shown);
    EXPECT_EQ(view.card[0], "Nimi: Moottori 3");
    EXPECT_EQ(view.card[3], "Sopimuksen hinta: 20 M€");
    EXPECT_EQ(view.card[4], "Sopimuksen kesto: 2 vuotta");
    // A second contract of the kind cannot be made.
    EXPECT_FALSE(negotiateSupplier(w, SupplierKind::Engine, 4, rng));
    // The flag is forced so that the refusal comes from signSupplier itself. Signing has to check
    // for a running contract on its own, without relying on the talk having been refused first.
    w.engineOffer[1][4].agreed = true;
    EXPECT_TRUE(signSupplier(w, SupplierKind::Engine, 4));
    EXPECT_EQ(w.team[4].engineSupplier, "Moottori 3");
}

// A talk can end for good or stay open with a counter-offer. In both cases nothing can be signed
// and the last bid is remembered.
TEST(Suppliers, TalksThatEndCloseTheEntryForGood) {
    struct Case {
        const char* what;
        double bid;
        std::initializer_list<double> draws;
        bool open;
        Text status;
    };
    // Engine asking 20 from team 4: break-off below 12, required 20.
    const Case cases[] = {
        {"break-off", 11.9, {0.0}, false, kTalkClosed},
        {"walk-out", 19.9, {0.0, 0.5, 0.0}, false, kTalkClosed},
        {"counter", 19.9, {0.0, 0.0}, true, kTalkOngoing},
    };
    // The break-off limit is 0.6 × 20 = 12, so 11.9 falls just under it. The other two rows share
    // the bid 19.9 and the first draw, which leaves the later draws to choose between walk-out and
    // counter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w = supplierWorld(4);
        // The bid is set directly without opening the screen, because opening it would load the
        // asking price of 20 over it.
        w.session.offerAmount = c.bid;
        Random rng = test::scriptedRandom(c.draws);
        ASSERT_TRUE(negotiateSupplier(w, SupplierKind::Engine, 1, rng));
        EXPECT_EQ(w.engineOffer[1][1].open, c.open);
        EXPECT_EQ(w.engineOffer[1][1].askPrice, c.bid);  // the bid stays on the table
        const SupplierView view = supplierView(w, SupplierKind::Engine, 1);
        EXPECT_EQ(view.controls.status, translate(c.status));
        EXPECT_EQ(view.controls.negotiate, c.open);
        EXPECT_FALSE(view.controls.sign);
        // Coming back later selects the entry with the bid it was left at.
        openSupplierScreen(w, SupplierKind::Engine);
        // The other rows still ask 20, so finding 11.9 or 19.9 here shows that row 1 was selected
        // and that its changed price was read.
        EXPECT_EQ(static_cast<double>(w.session.offerAmount), c.bid);
        // The countered entry is left out because it is still open and would start another talk.
        if (!c.open) {
            EXPECT_FALSE(negotiateSupplier(w, SupplierKind::Engine, 1, rng));
        }
        // This covers the countered entry too: being open is not enough to sign, the bid must have
        // been agreed.
        EXPECT_TRUE(signSupplier(w, SupplierKind::Engine, 1));
        EXPECT_TRUE(w.team[4].engineSupplier.empty());
    }
}

TEST(Suppliers, EachKindFillsItsOwnFieldsAndTopTeamsPayLess) {
    // Team 1 needs only 94 % of an engine's asking price.
    World w = supplierWorld(1);
    // 0.94 × 20 = 18.8, so the bid sits exactly on team 1's limit. In the cases above team 4 was
    // not satisfied with 19.9 for the same engine.
    w.session.offerAmount = 18.8;
    Random rng = test::scriptedRandom({0.0});
    ASSERT_TRUE(negotiateSupplier(w, SupplierKind::Engine, 1, rng)->agreed());

    // Tyres: the dry and the wet level; the maker's mood u = 0 for team 5 asks exactly 8.
    World tyres = supplierWorld(5);
    tyres.session.offerAmount = 8;
    // The tyre talk is given three draws where the engine and oil talks get one, since the maker's
    // mood enters the price it asks. The source is replaced so that no draw is left over from the
    // engine talk.
    rng = test::scriptedRandom({0.0, 0.0, 0.0});
    ASSERT_TRUE(negotiateSupplier(tyres, SupplierKind::Tyres, 2, rng)->agreed());
    ASSERT_FALSE(signSupplier(tyres, SupplierKind::Tyres, 2));
    // Index 1 is the dry level and index 2 the wet one, in the offer as in the team.
    EXPECT_EQ(static_cast<double>(tyres.team[5].tyreLevel[1]), 14);
    EXPECT_EQ(static_cast<double>(tyres.team[5].tyreLevel[2]), 17);
    EXPECT_EQ(tyres.team[5].tyreYears, 3);
    EXPECT_EQ(supplierView(tyres, SupplierKind::Tyres, 1).card[1], "Renkaiden taso: 14 17");
    // The list gives the dry and the wet level a column each.
    EXPECT_EQ(supplierView(tyres, SupplierKind::Tyres, 1).rows[0].level, "14");
    EXPECT_EQ(supplierView(tyres, SupplierKind::Tyres, 1).rows[0].second, "17");

    // A new world again, so the oil talk starts with no contract and with its own bid of 3 M€, the
    // full asking price.
    World oils = supplierWorld(5);
    oils.session.offerAmount = 3;
    rng = test::scriptedRandom({0.0});
    ASSERT_TRUE(negotiateSupplier(oils, SupplierKind::Oils, 1, rng)->agreed());
    ASSERT_FALSE(signSupplier(oils, SupplierKind::Oils, 1));
    EXPECT_EQ(oils.team[5].oilSupplier, "Öljy 1");
    EXPECT_EQ(static_cast<double>(oils.team[5].oilLevel), 12);
    EXPECT_EQ(static_cast<double>(oils.team[5].oilReliability), 18);
    EXPECT_EQ(supplierView(oils, SupplierKind::Oils, 1).controls.status,
              "Sinulla on jo öljytoimittaja.");
}

// Team 5 holds an expired 10 M€ engine contract that the season change prepared for renewal.
World expiredEngine() {
    // The supplier's name stays while the years are 0, and that pair is what marks a contract as
    // expired and not missing. The market rows of supplierWorld are still there, so the manager
    // can choose between renewing and signing with someone else.
    World w = supplierWorld(5);
    Team& t = w.team[5];
    t.engineSupplier = "Vanha";
    t.engineLevel = 15;
    t.engineReliability = 17;
    t.enginePrice = 10;
    t.engineYears = 0;
    // The renewal has its own price and its own open and agreed flags, apart from the market
    // entries, and its talk starts from the old price.
    t.engineRenewPrice = 10;
    t.engineRenewOpen = true;
    t.engineRenewAgreed = false;
    return w;
}

// Runs a renewal through a counter-offer and an acceptance to the signature, checking at each step
// which controls the view offers.
TEST(Suppliers, AnExpiredContractIsRenewedAtTheAgreedBid) {
    World w = expiredEngine();
    // A leftover bid of 99 shows that opening the screen replaces what another screen left in the
    // session.
    w.session.offerAmount = 99;
    openSupplierScreen(w, SupplierKind::Engine);
    EXPECT_EQ(static_cast<double>(w.session.offerAmount), 10);  // the renewal bid
    SupplierView view = supplierView(w, SupplierKind::Engine, 1);
    EXPECT_TRUE(view.renewal.shown);
    EXPECT_TRUE(view.listEnabled);
    // The bid belongs to the renewal for now, so the market side shows no amount although its list
    // can be used.
    EXPECT_EQ(view.amount, "");
    EXPECT_EQ(view.renewal.amount, "10,00");
    EXPECT_EQ(view.renewal.controls.status, translate(kRenewalOngoing));
    EXPECT_TRUE(view.renewal.controls.negotiate);

    // Three years with u = 0 need 7.0: 6.9 is countered, 7.0 accepted.
    w.session.offerAmount = 6.9;
    // The countered talk is given three draws and the accepted one below two, so the script is set
    // anew before each talk.
    Random rng = test::scriptedRandom({0.0, 0.0, 0.0});
    EXPECT_EQ(negotiateSupplierRenewal(w, SupplierKind::Engine, 3, rng)->result,
              TalkResult::Counter);
    EXPECT_TRUE(renewSupplier(w, SupplierKind::Engine, 3));  // not agreed: refused
    w.session.offerAmount = 7.0;
    rng = test::scriptedRandom({0.0, 0.0});
    EXPECT_TRUE(negotiateSupplierRenewal(w, SupplierKind::Engine, 3, rng)->agreed());
    // A view is a snapshot, so it must be fetched again to show the outcome of the talk.
    view = supplierView(w, SupplierKind::Engine, 1);
    EXPECT_EQ(view.renewal.controls.status, translate(kTalkAgreed));
    EXPECT_TRUE(view.renewal.controls.sign);
    // Once agreed, the bid can no longer be stepped up or down, which keeps the shown amount equal
    // to the accepted one.
    EXPECT_FALSE(view.renewal.controls.steps);

    // Clearing the session's bid shows that the signature uses the accepted 7.0 and not the amount
    // standing there now.
    w.session.offerAmount = 0;
    ASSERT_FALSE(renewSupplier(w, SupplierKind::Engine, 3));
    EXPECT_EQ(static_cast<double>(w.team[5].enginePrice), 7.0);
    EXPECT_EQ(w.team[5].engineYears, 3);
    EXPECT_FALSE(supplierView(w, SupplierKind::Engine, 1).renewal.shown);
    EXPECT_FALSE(negotiateSupplierRenewal(w, SupplierKind::Engine, 3, rng));  // active again
}

// A longer renewal is cheaper, so the length is the one the supplier agreed to: a slider moved
// afterwards reopens the talk, and one left elsewhere at "OK" cannot stretch or shorten it.
TEST(Suppliers, ARenewalIsSignedForTheLengthAgreedTo) {
    World w = expiredEngine();
    openSupplierScreen(w, SupplierKind::Engine);
    w.session.offerAmount = 7.0;  // enough for three years with u = 0
    Random rng = test::scriptedRandom({0.0, 0.0});
    ASSERT_TRUE(negotiateSupplierRenewal(w, SupplierKind::Engine, 3, rng)->agreed());
    EXPECT_EQ(supplierView(w, SupplierKind::Engine, 1).renewal.agreedYears, 3);
    // Returns true only if it reopened something. Asking for the three years already agreed leaves
    // the agreement in place.
    EXPECT_FALSE(reopenSupplierRenewal(w, SupplierKind::Engine, 3));  // the agreed length

    // Moved to one year after the answer: the offer is open again and cannot be signed.
    EXPECT_TRUE(reopenSupplierRenewal(w, SupplierKind::Engine, 1));
    SupplierView view = supplierView(w, SupplierKind::Engine, 1);
    EXPECT_EQ(view.renewal.controls.status, translate(kRenewalOngoing));
    EXPECT_FALSE(view.renewal.controls.sign);
    // Reopening withdrew the agreement, so this is refused even though a bid of 7.0 had been
    // accepted before.
    EXPECT_TRUE(renewSupplier(w, SupplierKind::Engine, 1));

    // Agreed again for three years, signed with the slider at one: three years.
    rng = test::scriptedRandom({0.0, 0.0});
    ASSERT_TRUE(negotiateSupplierRenewal(w, SupplierKind::Engine, 3, rng)->agreed());
    // The length passed here is 1, but the agreed 3 is what gets stored. Otherwise a one-year
    // contract could be had at the cheaper three-year price.
    ASSERT_FALSE(renewSupplier(w, SupplierKind::Engine, 1));
    EXPECT_EQ(w.team[5].engineYears, 3);
    EXPECT_EQ(static_cast<double>(w.team[5].enginePrice), 7.0);
}

TEST(Suppliers, ABrokenOffRenewalStaysClosed) {
    World w = expiredEngine();
    w.session.offerAmount = 5.9;  // below 0.6 × 10
    Random rng = test::scriptedRandom({0.0});
    EXPECT_EQ(negotiateSupplierRenewal(w, SupplierKind::Engine, 1, rng)->result,
              TalkResult::BreakOff);
    const SupplierView view = supplierView(w, SupplierKind::Engine, 1);
    EXPECT_EQ(view.renewal.controls.status, translate(kRenewalClosed));
    EXPECT_FALSE(view.renewal.controls.negotiate || view.renewal.controls.sign ||
                 view.renewal.controls.steps);
    // Five times the old price does not bring the supplier back, so the closed flag outranks the
    // bid.
    w.session.offerAmount = 50;
    EXPECT_FALSE(negotiateSupplierRenewal(w, SupplierKind::Engine, 1, rng));
    EXPECT_TRUE(renewSupplier(w, SupplierKind::Engine, 1));
    EXPECT_EQ(w.team[5].engineYears, 0);
    // The refused bid of 5.9 is what remains. The later 50 was not written, because no talk took
    // place.
    EXPECT_EQ(static_cast<double>(w.team[5].engineRenewPrice), 5.9);
}

// Ends a running contract, an expired one and one the team cannot pay for, and checks that a
// missing contract is refused.
TEST(Suppliers, TerminationCostsTheYearsLeftAndReopensTheMarket) {
    struct Case {
        int years;
        const char* text;
        double money;
    };
    // The cost is years left × yearly price: 2 × 15.5 = 31 M€. An expired contract has 0 years
    // left and costs nothing, but the question is still asked.
    const Case cases[] = {
        {2,
         "Moottoritoimittajan irtisanominen maksaa 31 M€. Haluatko irtisanoa "
         "moottoritoimittajan?",
         50000000 - 31000000},
        {0,
         "Moottoritoimittajan irtisanominen maksaa 0 M€. Haluatko irtisanoa "
         "moottoritoimittajan?",
         50000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years);
        World w = expiredEngine();
        w.team[5].engineYears = c.years;
        w.team[5].enginePrice = 15.5;
        const Ask ask = askTerminateSupplier(w, SupplierKind::Engine);
        ASSERT_FALSE(ask.refusal);
        EXPECT_EQ(ask.question.title, "Irtisanomisen vahvistus.");
        EXPECT_EQ(ask.question.text, c.text);
        ASSERT_FALSE(terminateSupplier(w, SupplierKind::Engine));
        const Team& t = w.team[5];
        EXPECT_EQ(static_cast<double>(t.money), c.money);
        EXPECT_TRUE(t.engineSupplier.empty());
        // One sum covers level, reliability and price, as each of them should be back at 0.
        EXPECT_EQ(static_cast<double>(t.engineLevel) + t.engineReliability + t.enginePrice, 0);
        EXPECT_EQ(t.engineYears, 0);
        const SupplierView view = supplierView(w, SupplierKind::Engine, 1);
        EXPECT_TRUE(view.listEnabled);
        EXPECT_FALSE(view.terminate);
        // expiredEngine left a renewal open, so this shows that terminating also takes the renewal
        // offer away.
        EXPECT_FALSE(view.renewal.shown);
        EXPECT_EQ(view.controls.status, translate(kTalkOngoing));
        // Entry 1 is selected, yet the name is empty: the card describes the team's contract and
        // not the selected market row.
        EXPECT_EQ(view.card[0], "Nimi: ");
    }
    // With no oil supplier both the question and the act refuse, and the balance stays as it was.
    World none = supplierWorld(5);
    EXPECT_TRUE(askTerminateSupplier(none, SupplierKind::Oils).refusal);
    EXPECT_TRUE(terminateSupplier(none, SupplierKind::Oils));
    EXPECT_EQ(static_cast<double>(none.team[5].money), 50000000);
    // Money may go negative: a termination is never refused for the cost.
    World poor = expiredEngine();
    poor.team[5].money = 0;
    poor.team[5].engineYears = 1;
    ASSERT_FALSE(terminateSupplier(poor, SupplierKind::Engine));
    // 0 − 1 × 10 M€, with the price of 10 coming from expiredEngine.
    EXPECT_EQ(static_cast<double>(poor.team[5].money), -10000000);
}

// Each entry point must hold up in a World where no team is chosen, giving an empty view or a
// refusal.
TEST(Suppliers, NothingHappensWithoutARunningGame) {
    World w;  // no team chosen
    Random rng(1);
    EXPECT_TRUE(supplierView(w, SupplierKind::Tyres, 1).rows.empty());
    EXPECT_FALSE(supplierView(w, SupplierKind::Tyres, 1).controls.negotiate);
    openSupplierScreen(w, SupplierKind::Tyres);
    EXPECT_FALSE(negotiateSupplier(w, SupplierKind::Tyres, 1, rng));
    EXPECT_TRUE(signSupplier(w, SupplierKind::Tyres, 1));
    EXPECT_TRUE(renewSupplier(w, SupplierKind::Tyres, 1));
    EXPECT_TRUE(askTerminateSupplier(w, SupplierKind::Tyres).refusal);
    // Entries outside the list are not talked to.
    World game = supplierWorld();
    EXPECT_FALSE(negotiateSupplier(game, SupplierKind::Engine, 0, rng));
    // The list has 15 rows counted from 1, so 0 and 16 are the nearest numbers outside it.
    EXPECT_FALSE(negotiateSupplier(game, SupplierKind::Engine, 16, rng));
    EXPECT_TRUE(signSupplier(game, SupplierKind::Engine, 16));
}

// Guards against a reply that would show as an empty message, for the three kinds and for both
// first talks and renewals.
TEST(Suppliers, EveryReplySetIsFilled) {
    for (SupplierKind kind : {SupplierKind::Engine, SupplierKind::Tyres, SupplierKind::Oils}) {
        // The addresses stay valid because both functions return references to sets that outlive
        // the call.
        for (const TalkTexts* set : {&supplierTalkTexts(kind), &supplierRenewalTexts(kind)}) {
            for (const Text text : set->counter)
                EXPECT_NE(translate(text), "");
            // Counter replies form one flat list, while these four are lists of lists, hence the
            // extra loop.
            for (const auto* group : {&set->breakOff, &set->walkOut, &set->accept, &set->delighted})
                for (const Text text : *group)
                    EXPECT_NE(translate(text), "");
        }
    }
}

}  // namespace
}  // namespace kisapomo
