/*
 * Pins the bid rules on small hand-worked prices: what the other side requires, how a bid is
 * answered, and how bid steps and termination costs are counted. A scripted Random supplies the
 * draws in the order the talk takes them, so the expected reply follows from the listed numbers. A
 * draw picks a text by scaling to the length of its list: 0.95 × 10 gives index 9, the tenth
 * counter text.
 */
#include "contracts/negotiation.h"

#include <gtest/gtest.h>

namespace kisapomo {
namespace {

const TalkTexts kTexts = {
    {"b1", "b2", "b3", "b4", "b5"}, {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"},
    {"w1", "w2", "w3", "w4", "w5"}, {"a1", "a2", "a3", "a4", "a5"},
    {"d1", "d2", "d3", "d4", "d5"},
};

// Age is 0 and the length one year; a test that needs another length sets it afterwards.
TalkTerms engine(double asking, double bid, int team) {
    return {ContractKind::Engine, asking, bid, team, 0, 1};
}

TEST(Negotiate, TheEngineMakersPriceByTeam) {
    // The three prices fit 2 % per team around team 4: team 1 needs 20 × 0.94 = 18.8, team 9 needs
    // 20 × 1.10 = 22.
    EXPECT_NEAR(requiredAmount(engine(20, 0, 4), 0), 20.0, 1e-12);
    EXPECT_NEAR(requiredAmount(engine(20, 0, 1), 0), 18.8, 1e-12);
    EXPECT_NEAR(requiredAmount(engine(20, 0, 9), 0), 22.0, 1e-12);
    Random rng(1, [] { return 0.0; });
    rng.script({0.0});  // the acceptance text; 20.0 is below the delighted line
    EXPECT_EQ(negotiate(engine(20, 20, 4), kTexts, rng).result, TalkResult::Accept);
    rng.script({0.95, 0.0});  // the counter text, then no walk-out
    const Talk counter = negotiate(engine(20, 19.9, 4), kTexts, rng);
    EXPECT_EQ(counter.result, TalkResult::Counter);
    EXPECT_EQ(counter.text, "c10");
}

TEST(Negotiate, BreakOffCounterWalkOutAndDelight) {
    struct Case {
        double bid;
        // Listed in the order used: a walk-out takes the counter text first, then the walk-out
        // draw, then its own text, where 0.4 × 5 = 2 gives "w3".
        std::initializer_list<double> draws;
        TalkResult result;
        const char* text;
    };
    // Asking 10 from team 4: break-off below 6, required 10, delighted from 1.5 × 10 × 1.02.
    const Case cases[] = {
        {5.99, {0.0}, TalkResult::BreakOff, "b1"},
        {6.0, {0.1, 0.1}, TalkResult::Counter, "c2"},       // exactly 0.6 × A is no insult
        {9.0, {0.0, 0.5, 0.4}, TalkResult::WalkOut, "w3"},  // the walk-out draw is 3
        {10.0, {0.2}, TalkResult::Accept, "a2"},
        {15.3, {0.2, 0.8}, TalkResult::Delighted, "d5"},
    };
    for (const Case& c : cases) {
        Random rng(1, [] { return 0.0; });
        rng.script(c.draws);
        const Talk talk = negotiate(engine(10, c.bid, 4), kTexts, rng);
        EXPECT_EQ(talk.result, c.result) << c.bid;
        EXPECT_EQ(talk.text, c.text) << c.bid;
        EXPECT_EQ(rng.scriptedLeft(), 0U) << c.bid;
    }
}

TEST(Negotiate, ADriversAgeAndLengthChangeWhatHeAsks) {
    // The break-off line is 0.6 × 3.0 = 1.8, while five years at age 36 lower the requirement to
    // about 1.33, so a bid that just avoids the insult is already enough.
    TalkTerms old{ContractKind::Driver, 3.0, 1.8, 3, 36, 5};
    EXPECT_NEAR(requiredAmount(old, 0), 3.0 - 5.0 / 3, 1e-12);
    Random rng(1, [] { return 0.0; });
    rng.script({0.0});
    EXPECT_TRUE(negotiate(old, kTexts, rng).agreed());  // from the break-off line up
    TalkTerms young = old;
    young.age = 24;
    EXPECT_NEAR(requiredAmount(young, 0), 3.0 + 5.0 / 3, 1e-12);
    TalkTerms prime = old;
    prime.age = 30;
    EXPECT_NEAR(requiredAmount(prime, 0), 4.0, 1e-12);
}

TEST(NegotiateRenewal, ASupplierAsksLessForALongerRenewal) {
    TalkTerms renewal = engine(10.0, 7.0, 5);
    renewal.years = 3;
    EXPECT_NEAR(requiredRenewal(renewal, 0), 7.0, 1e-12);
    Random rng(1, [] { return 0.0; });
    rng.script({0.0, 0.0});  // u = 0, the acceptance text
    EXPECT_EQ(negotiateRenewal(renewal, kTexts, rng).result, TalkResult::Accept);
    TalkTerms designer{ContractKind::Designer, 6.0, 0, 3, 0, 3};
    EXPECT_NEAR(requiredRenewal(designer, 0), 6.5, 1e-12);
}

TEST(StepBid, StepsAndTheirFloors) {
    // A tenth may carry 0.05 below zero, but at 0.0 the step does nothing. A whole step needs at
    // least 1.0, and with the flag set a tenth needs that too.
    EXPECT_NEAR(stepBid(0.05, BidStep::DownTenth), -0.05, 1e-12);
    EXPECT_EQ(stepBid(0.0, BidStep::DownTenth), 0.0);
    EXPECT_EQ(stepBid(0.9, BidStep::DownOne), 0.9);
    EXPECT_NEAR(stepBid(1.0, BidStep::DownOne), 0.0, 1e-12);
    EXPECT_EQ(stepBid(0.95, BidStep::DownTenth, true), 0.95);
    EXPECT_NEAR(stepBid(1.0, BidStep::DownTenth, true), 0.9, 1e-12);
    // Adding 0.1 thirty times in plain doubles ends slightly off 3.0, so the exact comparison
    // holds only if the steps are rounded.
    double amount = 0;
    for (int i = 0; i < 30; ++i)
        amount = stepBid(amount, BidStep::UpTenth);
    EXPECT_EQ(amount, 3.0);  // no drift however often it is pressed
    EXPECT_EQ(stepBid(99, BidStep::UpOne), 100);
    EXPECT_EQ(terminationCost(2, 15.5), 31.0);
    EXPECT_EQ(terminationCost(0, 15.5), 0.0);
}

}  // namespace
}  // namespace kisapomo
