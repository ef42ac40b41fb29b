/*
 * Exercises main sponsor contracts from the first offer to dismissal: a World is built by hand,
 * talks are run with scripted random draws, and the offer row, the screen view and the team's
 * contract are compared with worked amounts. Talks write only to a row of sponsorOffer; signing or
 * renewing copies that row into the team, and sponsorView is read in between to see which actions
 * are open. The action calls give a value that is true when the action is refused, so ASSERT_FALSE
 * means it went through. The order matters: a row's first talk fixes target and price without
 * chance, and later talks spend three draws each.
 */
#include "contracts/sponsors.h"

#include <gtest/gtest.h>

#include "contracts/negotiation.h"

namespace kisapomo {
namespace {

// Manager 1 runs team `team` of ten with no sponsor; every market row is willing, offers
// 100 M€ for two years and has had no talk yet. Manager 2 runs team 7.
World sponsorWorld(int team = 3) {
    // Managers, teams and market rows are counted from 1. Only name, value, years and open are set
    // on a row, so a test that needs a row already talked with sets negotiated itself or runs a
    // first talk.
    World w;
    w.session.teamCount = 10;
    w.session.managerCount = 2;
    w.session.currentManager = 1;
    w.session.currentTeam = team;
    w.manager[1].team = team;
    w.manager[2].team = 7;
    for (int m = 1; m <= 2; ++m)
        for (int j = 1; j <= kMarketRows; ++j) {
            SponsorOffer& o = w.sponsorOffer[m][j];
            o.name = "Sponsori " + std::to_string(j);
            o.value = 100;
            o.years = 2;
            o.open = true;
        }
    // Money is in whole euros while sponsor values are in M€, so this balance is 10 M€, less than
    // one year of a 100 M€ sponsor.
    w.team[team].money = 10000000;
    return w;
}

// Team 3 with an expired sponsor whose money the season change set to `money`.
World expiredWorld(double money) {
    // Zero years left together with a sponsor name is what marks a contract as expired here.
    // Target 2 and penalty 9 are deliberately not zero, so a test can tell whether a new contract
    // replaced them or a refusal left them alone.
    World w = sponsorWorld(3);
    Team& t = w.team[3];
    t.sponsorName = "Vanha";
    t.sponsorMoney = money;
    t.sponsorYears = 0;
    t.sponsorTarget = 2;
    t.sponsorPenalty = 9;
    t.sponsorRenewOpen = true;
    w.sponsorOffer[1][kSponsorRenewalRow].open = true;
    return w;
}

// Hands back a generator that gives the listed draws in order. Tests pass an empty list where the
// outcome should not depend on chance, and use scriptedLeft() to count the draws a talk did not
// take.
Random scripted(std::initializer_list<double> draws) {
    Random rng(1, [] { return 0.0; });
    rng.script(draws);
    return rng;
}

// The value grows by a fortieth per target step and is cut to whole millions; the penalty is then
// a twentieth of that raised value per step, cut again. For 150 and target 3: 150 × 43 / 40 =
// 161.25, so 161, and 161 × 3 / 20 = 24.15, so 24. Taken from the unraised 150 the penalty would
// be 22, so the order of the two steps shows.
TEST(Sponsors, TheFirstTalkFixesTheTargetAndPricesItWithoutChance) {
    struct Case {
        double value;
        int target;
        double raised;
        double penalty;
    };
    const Case cases[] = {
        {150, 0, 150, 0},  {150, 1, 153, 7},  {150, 2, 157, 15}, {150, 3, 161, 24},
        {150, 4, 165, 33}, {200, 1, 205, 10},  // 200 × 1.025 is 205 on the exact decimals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " target " << c.target);
        World w = sponsorWorld();
        w.sponsorOffer[1][4].value = c.value;
        // The single draw is bait: it must still be there after the talk, which proves that the
        // first talk uses no chance.
        Random rng = scripted({0.0});
        ASSERT_FALSE(negotiateSponsor(w, 4, c.target, rng));
        EXPECT_EQ(rng.scriptedLeft(), 1U);
        const SponsorOffer& o = w.sponsorOffer[1][4];
        EXPECT_EQ(o.value, c.raised);
        EXPECT_EQ(o.penalty, c.penalty);
        EXPECT_EQ(o.target, c.target);
        EXPECT_TRUE(o.negotiated && o.open);
        const SponsorView view = sponsorView(w, 4);
        EXPECT_EQ(view.target, c.target);
        EXPECT_FALSE(view.targetEnabled);  // the target list locks
        EXPECT_TRUE(view.negotiate && view.sign);
        EXPECT_EQ(view.result[1], "Sopimuksen arvo: " + std::to_string(int(c.raised)) + " M€");
        EXPECT_EQ(view.result[3],
                  "Miinukset mikäli tavoite ei toteudu: " + std::to_string(int(c.penalty)));
        // The other rows and the other manager's market are as they were.
        EXPECT_EQ(w.sponsorOffer[1][5].value, 100);
        EXPECT_FALSE(w.sponsorOffer[2][4].negotiated);
    }
    World w = sponsorWorld();
    Random rng = scripted({});
    EXPECT_TRUE(negotiateSponsor(w, 1, 5, rng));  // no such target
    EXPECT_TRUE(negotiateSponsor(w, 1, -1, rng));
    EXPECT_FALSE(w.sponsorOffer[1][1].negotiated);
}

// The expected amounts use integer division only, so they are free of binary rounding. A product
// that falls a hair under a whole million in floating point would come out one lower than expected
// here and fail.
TEST(Sponsors, EveryRaiseIsTakenOnTheExactAmount) {
    // Int(value x fraction) over whole offers and one-decimal renewal money, every target,
    // length and draw: where the product is a whole million, that million is kept.
    World w = sponsorWorld(3);
    SponsorOffer& o = w.sponsorOffer[1][1];
    for (long long value = 1; value <= 400; ++value)
        for (int target = 0; target <= 4; ++target) {
            // Writing the whole row anew through the reference clears negotiated, the last field,
            // so every pass is a first talk again.
            o = SponsorOffer{"Sponsori", static_cast<double>(value), 2, 0, 0, true, false};
            Random rng = scripted({});
            ASSERT_FALSE(negotiateSponsor(w, 1, target, rng));
            // Multiplying before dividing keeps the fraction exact until the final cut: 200 with
            // target 1 is 200 × 41 / 40 = 205, and its penalty 205 × 1 / 20 = 10.
            const long long raised = value * (40 + target) / 40;
            ASSERT_EQ(o.value, raised) << value << " " << target;
            ASSERT_EQ(o.penalty, raised * target / 20) << value << " " << target;
        }
    for (long long value = 1; value <= 400; ++value)
        for (int more = 0; more <= 3; ++more) {
            // Pairs each value step with the next higher penalty step, so swapped draws or a
            // shared step would show up in the amounts.
            const int penaltyMore = more + 1;
            // The last field marks the row as already talked with, which selects the later-talk
            // rules. The penalty starts equal to the value, so its raise is also tried on every
            // whole amount from 1 to 400.
            o = SponsorOffer{
                "Sponsori", static_cast<double>(value), 2, static_cast<double>(value), 1, true,
                true};
            // Each draw sits in the middle of its step, clear of the edges. For more = 2 the value
            // draw is 0.625, and 0.625 × 4 = 2.5 gives step 2; the penalty draw is 0.7, and 0.7 ×
            // 5 = 3.5 gives step 3. The last draw, 0.0, is the patience and keeps the sponsor.
            Random rng = scripted({(more + 0.5) / 4, (penaltyMore + 0.5) / 5, 0.0});
            ASSERT_FALSE(negotiateSponsor(w, 1, 1, rng));
            // Value steps are one percent and penalty steps ten percent: 100 with more = 2 becomes
            // 102, and its penalty 100 becomes 130.
            ASSERT_EQ(o.value, value * (100 + more) / 100) << value << " " << more;
            ASSERT_EQ(o.penalty, value * (10 + penaltyMore) / 10) << value << " " << more;
        }

    World renewal = expiredWorld(0);
    SponsorOffer& r = renewal.sponsorOffer[1][kSponsorRenewalRow];
    for (long long tenths = 1; tenths <= 3000; ++tenths)
        for (int target = 0; target <= 4; ++target)
            for (int years = 1; years <= 3; ++years) {
                renewal.team[3].sponsorMoney = tenths / 10.0;
                // Without this the second pass would count as a later talk, which ignores the new
                // target and length and draws for a raise instead.
                r.negotiated = false;
                Random rng = scripted({});
                ASSERT_FALSE(negotiateSponsorRenewal(renewal, target, years, rng));
                // This is 1 + target / 40 + years / 30 over the common denominator 120, with
                // another factor of 10 because the money is in tenths. 1000 tenths, target 1 and 3
                // years give 1000 × 135 / 1200 = 112.5, so 112.
                const long long value = tenths * (120 + 3 * target + 4 * years) / 1200;
                ASSERT_EQ(r.value, value) << tenths << " " << target << " " << years;
                ASSERT_EQ(r.penalty, value * target / 10) << tenths << " " << target;
            }
    for (long long value = 1; value <= 400; ++value)
        for (int more = 0; more <= 4; ++more) {
            // The last pass of the loop above left the row negotiated and open, so these are later
            // talks. Only the amounts are reset.
            r.value = static_cast<double>(value);
            r.penalty = 0;
            Random rng = scripted({(more + 0.5) / 5, 0.0, 0.0});
            ASSERT_FALSE(negotiateSponsorRenewal(renewal, 1, 1, rng));
            // A renewal's value rises in steps of two percent, up to eight, where a market offer's
            // steps are one percent.
            ASSERT_EQ(r.value, value * (50 + more) / 50) << value << " " << more;
        }
}

TEST(Sponsors, LaterTalksRaiseTheOfferOrLoseTheSponsor) {
    struct Case {
        const char* what;
        // The value draw picks 0 to 3 percent and the penalty draw 0 to 4 tenths, both cut to
        // whole millions: 0.99 gives 165 × 1.03 = 169.95, so 169, and 33 × 1.4 = 46.2, so 46.
        // Patience is Int(draw × 6) + 2; the draws 0.0, 0.5 and 0.99 give 2, 5 and 7 and keep the
        // sponsor, while 0.34 gives 4 and loses him.
        std::initializer_list<double> draws;  // value, penalty, patience
        double value;
        double penalty;
        bool open;
    };
    // After the first talk with "Mestaruus": 165 M€, penalty 33.
    const Case cases[] = {
        {"nothing more", {0.0, 0.0, 0.0}, 165, 33, true},
        {"the most", {0.99, 0.99, 0.99}, 169, 46, true},  // 165 × 1.03, 33 × 1.4
        {"one step", {0.25, 0.2, 0.5}, 166, 36, true},    // 165 × 1.01, 33 × 1.1
        {"lost", {0.99, 0.99, 0.34}, 169, 46, false},     // Int(0.34 × 6) + 2 = 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w = sponsorWorld();
        w.sponsorOffer[1][2].value = 150;
        Random rng = scripted(c.draws);
        // This first talk takes no draw, so all three are left for the second one, and the check
        // for none left over proves the second took exactly three.
        ASSERT_FALSE(negotiateSponsor(w, 2, 4, rng));
        // A later talk ignores the target list.
        ASSERT_FALSE(negotiateSponsor(w, 2, 0, rng));
        EXPECT_EQ(rng.scriptedLeft(), 0U);
        const SponsorOffer& o = w.sponsorOffer[1][2];
        EXPECT_EQ(o.value, c.value);
        EXPECT_EQ(o.penalty, c.penalty);
        EXPECT_EQ(o.target, 4);
        EXPECT_EQ(o.open, c.open);
        const SponsorView view = sponsorView(w, 2);
        ASSERT_EQ(view.rows.size(), 15U);  // a lost sponsor stays listed
        EXPECT_EQ(view.sign, c.open);
        EXPECT_EQ(view.negotiate, c.open);
        // Compares two truth values: the closing line must be last when the sponsor is lost and
        // must not be last when he stays.
        EXPECT_EQ(view.result.back() == translate(kTalkClosed), !c.open);
        // A lost row refuses both talk and signature, and the refused signature must leave the
        // team without a sponsor.
        if (!c.open) {
            EXPECT_TRUE(negotiateSponsor(w, 2, 0, rng));
            EXPECT_TRUE(signSponsor(w, 2));
            EXPECT_TRUE(w.team[3].sponsorName.empty());
        }
    }
}

TEST(Sponsors, TheLastWillingSponsorIsSignedAsHeStands) {
    World w = sponsorWorld();
    for (int j = 1; j <= 13; ++j)
        w.sponsorOffer[1][j].open = false;
    // With two left, the one talked with may still leave.
    w.sponsorOffer[1][14].negotiated = true;
    // No value or penalty raise, then the patience draw that ends the talks. Losing row 14 leaves
    // row 15 as the only open one, which the rest of the test depends on.
    Random rng = scripted({0.0, 0.0, 0.34});
    ASSERT_FALSE(negotiateSponsor(w, 14, 0, rng));
    ASSERT_FALSE(w.sponsorOffer[1][14].open);

    const SponsorView view = sponsorView(w, 15);
    EXPECT_FALSE(view.negotiate);
    EXPECT_TRUE(view.sign);
    EXPECT_FALSE(view.targetEnabled);  // no talk left to choose a target for
    Random none = scripted({});
    // Talks with the only sponsor left are refused, so he cannot be lost, and the refusal must not
    // mark the row as negotiated. He can still be signed without a talk, which gives target 0.
    EXPECT_TRUE(negotiateSponsor(w, 15, 4, none));
    EXPECT_FALSE(w.sponsorOffer[1][15].negotiated);
    ASSERT_FALSE(signSponsor(w, 15));
    EXPECT_EQ(w.team[3].sponsorName, "Sponsori 15");
    EXPECT_EQ(w.team[3].sponsorTarget, 0);
}

TEST(Sponsors, SigningTakesTheOfferAndClosesTheMarket) {
    World w = sponsorWorld();
    Random rng = scripted({});
    ASSERT_FALSE(negotiateSponsor(w, 6, 4, rng));  // 110 M€, penalty 22
    ASSERT_FALSE(signSponsor(w, 6));
    // A reference to the live team, so checks further down through w.team[3] and through t see the
    // same contract.
    const Team& t = w.team[3];
    EXPECT_EQ(t.sponsorName, "Sponsori 6");
    EXPECT_EQ(t.sponsorMoney, 110);
    EXPECT_EQ(t.sponsorYears, 2);
    EXPECT_EQ(t.sponsorPenalty, 22);
    EXPECT_EQ(t.sponsorTarget, 4);
    EXPECT_EQ(w.sponsorOffer[1][6].name, "Sponsori 6");  // the row stays listed

    const SponsorView view = sponsorView(w, 1);
    // The list stays readable; only the talk is closed.
    EXPECT_TRUE(view.listEnabled);
    EXPECT_FALSE(view.targetEnabled || view.negotiate || view.sign);
    EXPECT_TRUE(view.terminate);
    EXPECT_EQ(view.result, std::vector<std::string>{"Sinulla on jo pääsponsori."});
    // The renewal part belongs to expired contracts only; this one has just begun with two years
    // to run.
    EXPECT_FALSE(view.renewal.shown);
    const std::vector<std::string> card = {
        "Nimi: Sponsori 6", "Sopimuksen arvo: 110 M€", "Sopimuksen kesto: 2 vuotta",
        "Miinukset mikäli talli ei voita valmistajien mestaruutta: 22 M€."};
    EXPECT_EQ(view.card, card);

    // One sponsor at a time, whatever is pressed.
    EXPECT_TRUE(signSponsor(w, 1));
    EXPECT_TRUE(negotiateSponsor(w, 1, 0, rng));
    EXPECT_EQ(w.team[3].sponsorName, "Sponsori 6");
    EXPECT_FALSE(w.sponsorOffer[1][1].negotiated);
    // Market rows start at 1, so 0 means that there is no offer to take, here because the team
    // already has a sponsor.
    EXPECT_EQ(bestSponsorOffer(w), 0);
}

TEST(Sponsors, DismissalCostsTheYearsLeftAndTakesTargetAndPenalty) {
    struct Case {
        int years;
        double money;
        const char* cost;
        double euros;
    };
    // The cost is years left times yearly value: 3 × 110 = 330 M€. The question shows it with a
    // decimal comma, and with no years left dismissal is free.
    const Case cases[] = {{3, 110, "330", 330000000}, {1, 72.5, "72,5", 72500000}, {0, 90, "0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years);
        World w = sponsorWorld();
        Team& t = w.team[3];
        t.sponsorName = "Vanha";
        t.sponsorMoney = c.money;
        t.sponsorYears = c.years;
        t.sponsorTarget = 3;
        t.sponsorPenalty = 20;
        // Asking only builds the question; nothing is paid or cleared until terminateSponsor is
        // called.
        const Ask ask = askTerminateSponsor(w);
        ASSERT_FALSE(ask.refusal);
        EXPECT_EQ(ask.question.title, "Irtisanomisen vahvistus.");
        EXPECT_EQ(ask.question.text, std::string("Sponsorin irtisanominen maksaa ") + c.cost +
                                         " M€. Haluatko irtisanoa sposorin?");
        ASSERT_FALSE(terminateSponsor(w));
        // In the first case the balance falls to 10,000,000 - 330,000,000 = -320,000,000, so a
        // lack of money does not stop a dismissal.
        EXPECT_EQ(static_cast<double>(t.money), 10000000 - c.euros);
        EXPECT_TRUE(t.sponsorName.empty());
        EXPECT_EQ(t.sponsorMoney, 0);
        EXPECT_EQ(t.sponsorYears, 0);
        EXPECT_EQ(t.sponsorTarget, 0);
        EXPECT_EQ(t.sponsorPenalty, 0);
        EXPECT_TRUE(sponsorView(w, 1).listEnabled);
        // Nobody left to dismiss.
        EXPECT_TRUE(askTerminateSponsor(w).refusal);
        EXPECT_TRUE(terminateSponsor(w));
        EXPECT_EQ(static_cast<double>(t.money), 10000000 - c.euros);
    }
}

TEST(SponsorRenewal, TheFirstTalkPricesTargetAndLength) {
    // Both amounts are cut to whole millions, the penalty from the value already cut. Target 2 for
    // 2 years: 100 × (1 + 2/40 + 2/30) = 111.67, so 111, and 111 × 2 / 10 = 22.2, so 22.
    struct Case {
        int target, years;
        double value, penalty;
    };
    // From 100 M€: value × (1 + target / 40 + years / 30), penalty value × target / 10.
    const Case cases[] = {
        {1, 3, 112, 11}, {0, 1, 103, 0}, {2, 2, 111, 22}, {4, 3, 120, 48}, {3, 1, 110, 33}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << " for " << c.years);
        World w = expiredWorld(100);
        SponsorView view = sponsorView(w, 1);
        ASSERT_TRUE(view.renewal.shown);
        EXPECT_TRUE(view.renewal.choices && view.renewal.negotiate);
        EXPECT_FALSE(view.renewal.sign);  // nothing to sign before the first talk
        EXPECT_EQ(view.renewal.text, std::vector<std::string>{translate(kRenewalOngoing)});
        // Refused because no price has been agreed yet, which matches the view offering no
        // signature.
        EXPECT_TRUE(renewSponsor(w));

        Random rng = scripted({});
        ASSERT_FALSE(negotiateSponsorRenewal(w, c.target, c.years, rng));
        const SponsorOffer& r = w.sponsorOffer[1][kSponsorRenewalRow];
        EXPECT_EQ(r.name, "Vanha");
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.penalty, c.penalty);
        EXPECT_EQ(r.years, c.years);
        // The view is a copy taken at the time of the call, so it has to be fetched again after
        // each talk.
        view = sponsorView(w, 1);
        EXPECT_FALSE(view.renewal.choices);  // target list and slider lock
        EXPECT_TRUE(view.renewal.negotiate && view.renewal.sign);
        EXPECT_EQ(view.renewal.target, c.target);
        EXPECT_EQ(view.renewal.years, c.years);
        EXPECT_EQ(view.renewal.text, sponsorOfferLines(r));
        EXPECT_EQ(w.team[3].sponsorMoney, 100);  // nothing is signed by talking

        ASSERT_FALSE(renewSponsor(w));
        const Team& t = w.team[3];
        EXPECT_EQ(t.sponsorName, "Vanha");
        EXPECT_EQ(t.sponsorMoney, c.value);
        EXPECT_EQ(t.sponsorYears, c.years);
        EXPECT_EQ(t.sponsorTarget, c.target);
        EXPECT_EQ(t.sponsorPenalty, c.penalty);
        EXPECT_FALSE(sponsorView(w, 1).renewal.shown);
        EXPECT_TRUE(renewSponsor(w));  // a running contract is not renewed again
    }
}

TEST(SponsorRenewal, LaterTalksRaiseItOrCloseItForTheSeason) {
    struct Case {
        const char* what;
        // In the same order as for the market: value, penalty, patience. The value draw 0.99 gives
        // the full eight percent, 112 × 1.08 = 120.96, so 120, and the penalty 11 × 1.4 = 15.4, so
        // 15.
        std::initializer_list<double> draws;
        double value, penalty;
        bool open;
    };
    // First talk "Pisteille" for 3 years from 100 M€: 112, penalty 11.
    const Case cases[] = {
        {"the most", {0.99, 0.99, 0.0}, 120, 15, true},  // 112 × 1.08, 11 × 1.4
        {"nothing", {0.0, 0.0, 0.5}, 112, 11, true},
        {"lost", {0.0, 0.0, 0.34}, 112, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w = expiredWorld(100);
        Random rng = scripted(c.draws);
        ASSERT_FALSE(negotiateSponsorRenewal(w, 1, 3, rng));
        ASSERT_FALSE(negotiateSponsorRenewal(w, 4, 1, rng));  // target and length stay
        EXPECT_EQ(rng.scriptedLeft(), 0U);
        const SponsorOffer& r = w.sponsorOffer[1][kSponsorRenewalRow];
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.penalty, c.penalty);
        EXPECT_EQ(r.target, 1);
        EXPECT_EQ(r.years, 3);
        // The loss is recorded on the team as well as on the offer row, and the steps below rely
        // on that when the row is wiped.
        EXPECT_EQ(w.team[3].sponsorRenewOpen, c.open);
        if (c.open) continue;
        // Closed for the season: also in a game loaded back, whose working record is fresh.
        w.sponsorOffer[1][kSponsorRenewalRow] = SponsorOffer{};
        const SponsorView view = sponsorView(w, 1);
        EXPECT_FALSE(view.renewal.negotiate || view.renewal.sign || view.renewal.choices);
        EXPECT_EQ(view.renewal.text.back(), translate(kRenewalClosed));
        EXPECT_TRUE(negotiateSponsorRenewal(w, 1, 3, rng));
        EXPECT_TRUE(renewSponsor(w));
        // Still zero years, so neither refused call extended the contract, and the dismissal that
        // follows costs 0 × money.
        EXPECT_EQ(w.team[3].sponsorYears, 0);
        // Dismissing him is free and opens the market.
        ASSERT_FALSE(terminateSponsor(w));
        EXPECT_EQ(static_cast<double>(w.team[3].money), 10000000);
        EXPECT_TRUE(sponsorView(w, 1).listEnabled);
    }
}

TEST(SponsorRenewal, RefusedUnlessTheSponsorHasExpired) {
    World w = sponsorWorld();
    Random rng = scripted({});
    EXPECT_TRUE(negotiateSponsorRenewal(w, 0, 1, rng));  // no sponsor
    w.team[3].sponsorName = "Juokseva";
    w.team[3].sponsorYears = 2;
    // The renewal flag is set on purpose while two years remain: the flag alone is not enough, the
    // contract must also have run out.
    w.team[3].sponsorRenewOpen = true;
    EXPECT_TRUE(negotiateSponsorRenewal(w, 0, 1, rng));
    EXPECT_FALSE(sponsorView(w, 1).renewal.shown);

    w = expiredWorld(100);
    // Targets run from 0 to 4 and lengths from 1 to 3 years. Each pair breaks just one of these
    // bounds by one step.
    const std::pair<int, int> wrong[] = {{5, 1}, {-1, 1}, {0, 0}, {0, 4}};
    for (const auto& [target, years] : wrong)
        EXPECT_TRUE(negotiateSponsorRenewal(w, target, years, rng));
    EXPECT_FALSE(w.sponsorOffer[1][kSponsorRenewalRow].negotiated);
}

TEST(SponsorRenewal, ARecordPricedForAnotherSponsorIsNotSigned) {
    // A renewal priced for the old sponsor, who was then dismissed; the new one has expired
    // too (a later season) and starts again from the target choice.
    World w = expiredWorld(100);
    Random rng = scripted({});
    ASSERT_FALSE(negotiateSponsorRenewal(w, 4, 3, rng));
    Team& t = w.team[3];
    // The renewal row still holds the old sponsor's name and his agreed 100 × (1 + 4/40 + 3/30) =
    // 120 M€. Signing it now would give the new sponsor a price he never agreed to, so a name that
    // differs from the team's sponsor must count as no talk at all.
    t.sponsorName = "Uusi";
    t.sponsorMoney = 80;
    const SponsorView view = sponsorView(w, 1);
    EXPECT_TRUE(view.renewal.choices);
    EXPECT_FALSE(view.renewal.sign);
    EXPECT_TRUE(renewSponsor(w));
    // Target 0 and one year are accepted although the row held target 4 and three years, which
    // shows that this is a first talk again.
    ASSERT_FALSE(negotiateSponsorRenewal(w, 0, 1, rng));
    ASSERT_FALSE(renewSponsor(w));
    EXPECT_EQ(t.sponsorName, "Uusi");
    EXPECT_EQ(t.sponsorMoney, 82);  // Int(80 × (1 + 1/30))
    EXPECT_EQ(t.sponsorTarget, 0);
}

// The renewal is priced at target 0 for three years, the longest length: 120 × (1 + 3/30) = 132.
// It wins at 132 against 132 and loses to 133, so a tie goes to the old sponsor. With the renewal
// closed and row 9 at 90, the other rows tie at 100 and the first of them is taken.
TEST(KeepSponsor, RenewsOrSignsTheBestWithoutATarget) {
    struct Case {
        const char* what;
        bool expired;
        bool renewalOpen;
        double bestMarket;  // row 9's value; the others offer 100
        const char* name;
        double money;
        int years;
    };
    const Case cases[] = {
        {"no sponsor", false, false, 130, "Sponsori 9", 130, 2},
        {"renewal pays more", true, true, 130, "Vanha", 132, 3},  // Int(120 × 1.1)
        {"equal: renewal", true, true, 132, "Vanha", 132, 3},
        {"market pays more", true, true, 133, "Sponsori 9", 133, 2},
        {"renewal lost", true, false, 90, "Sponsori 1", 100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w = c.expired ? expiredWorld(120) : sponsorWorld();
        w.team[3].sponsorRenewOpen = c.renewalOpen;
        w.sponsorOffer[1][9].value = c.bestMarket;
        ASSERT_FALSE(keepSponsor(w));
        const Team& t = w.team[3];
        EXPECT_EQ(t.sponsorName, c.name);
        EXPECT_EQ(t.sponsorMoney, c.money);
        EXPECT_EQ(t.sponsorYears, c.years);
        EXPECT_EQ(t.sponsorTarget, 0);
        EXPECT_EQ(t.sponsorPenalty, 0);
        EXPECT_EQ(static_cast<double>(t.money), 10000000);  // an expired sponsor leaves free
        // Kept: a second call changes nothing.
        const Team before = t;
        // The team now has a running contract, so this call must succeed without signing anyone.
        // The copy above is needed because t follows the live team and would always equal it.
        ASSERT_FALSE(keepSponsor(w));
        EXPECT_EQ(w.team[3].sponsorName, before.sponsorName);
        EXPECT_EQ(w.team[3].sponsorYears, before.sponsorYears);
    }
}

TEST(KeepSponsor, RefusedWhenNobodyWillSign) {
    World w = expiredWorld(120);
    w.team[3].sponsorRenewOpen = false;
    for (int j = 1; j <= kMarketRows; ++j)
        w.sponsorOffer[1][j].open = false;
    // The refusal has to come before the old sponsor is removed; otherwise the team would end up
    // with neither him nor a new one.
    EXPECT_TRUE(keepSponsor(w));
    EXPECT_EQ(w.team[3].sponsorName, "Vanha");  // not dismissed for nothing
    EXPECT_EQ(w.team[3].sponsorTarget, 2);
}

}  // namespace
}  // namespace kisapomo
