#include "contracts/negotiation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kisapomo {
namespace {

constexpr Text t(const char* source) {
    return {"Test", source};
}

const TalkTexts kTexts = {
    {t("b1"), t("b2"), t("b3"), t("b4"), t("b5")},
    {t("c1"), t("c2"), t("c3"), t("c4"), t("c5"), t("c6"), t("c7"), t("c8"), t("c9"), t("c10")},
    {t("w1"), t("w2"), t("w3"), t("w4"), t("w5")},
    {t("a1"), t("a2"), t("a3"), t("a4"), t("a5")},
    {t("d1"), t("d2"), t("d3"), t("d4"), t("d5")},
};

// Age is 0 and the length one year; a test that needs another length sets it afterwards.
TalkTerms engine(double asking, double bid, int team) {
    return {ContractKind::Engine, asking, bid, team, 0, 1};
}

TEST(Negotiate, TheEngineMakersPriceByTeam) {
    EXPECT_EQ(requiredAmount(engine(20, 0, 4), 0), Exact(20));
    EXPECT_EQ(requiredAmount(engine(20, 0, 1), 0), Exact::ratio(188, 10));
    EXPECT_EQ(requiredAmount(engine(20, 0, 9), 0), Exact(22));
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
    TalkTerms old{ContractKind::Driver, 3.0, 1.8, 3, 36, 5};
    EXPECT_EQ(requiredAmount(old, 0), Exact::ratio(9 - 5, 3));
    Random rng(1, [] { return 0.0; });
    rng.script({0.0});
    EXPECT_TRUE(negotiate(old, kTexts, rng).agreed());  // from the break-off line up
    TalkTerms young = old;
    young.age = 24;
    EXPECT_EQ(requiredAmount(young, 0), Exact::ratio(9 + 5, 3));
    TalkTerms prime = old;
    prime.age = 30;
    EXPECT_EQ(requiredAmount(prime, 0), Exact(4));
}

TEST(NegotiateRenewal, ASupplierAsksLessForALongerRenewal) {
    TalkTerms renewal = engine(10.0, 7.0, 5);
    renewal.years = 3;
    EXPECT_EQ(requiredRenewal(renewal, 0), Exact(7));
    Random rng(1, [] { return 0.0; });
    rng.script({0.0, 0.0});  // u = 0, the acceptance text
    EXPECT_EQ(negotiateRenewal(renewal, kTexts, rng).result, TalkResult::Accept);
    TalkTerms designer{ContractKind::Designer, 6.0, 0, 3, 0, 3};
    EXPECT_EQ(requiredRenewal(designer, 0), Exact::ratio(13, 2));
}

TEST(StepBid, StepsAndTheirFloors) {
    EXPECT_NEAR(stepBid(0.05, BidStep::DownTenth), -0.05, 1e-12);
    EXPECT_EQ(stepBid(0.0, BidStep::DownTenth), 0.0);
    EXPECT_EQ(stepBid(0.9, BidStep::DownOne), 0.9);
    EXPECT_NEAR(stepBid(1.0, BidStep::DownOne), 0.0, 1e-12);
    EXPECT_EQ(stepBid(0.95, BidStep::DownTenth, true), 0.95);
    EXPECT_NEAR(stepBid(1.0, BidStep::DownTenth, true), 0.9, 1e-12);
    double amount = 0;
    for (int i = 0; i < 30; ++i)
        amount = stepBid(amount, BidStep::UpTenth);
    EXPECT_EQ(amount, 3.0);  // no drift however often it is pressed
    EXPECT_EQ(stepBid(99, BidStep::UpOne), 100);
    EXPECT_EQ(terminationCost(2, 15.5).raw(), 310000);
    EXPECT_EQ(terminationCost(0, 15.5).raw(), 0);
    EXPECT_EQ(terminationCost(3, 11.7).raw(), 351000);  // not 35.099999999999994
    EXPECT_EQ(terminationEuros(2, 15.5).raw(), Currency(31000000).raw());
    // Ending a contract never pays: years or a price below zero cost nothing.
    EXPECT_EQ(terminationCost(-2, 13.3).raw(), 0);
    EXPECT_EQ(terminationCost(3, -54.6).raw(), 0);
    EXPECT_EQ(terminationCost(-3, -54.6).raw(), 0);
    EXPECT_EQ(terminationEuros(-2, 13.3).raw(), 0);
}

// --- Bids exactly on the lines ---------------------------------------------------------------
//
// Every line of the talks is worked out here in whole numbers of tenths of a million, as a
// fraction num / den, over asking prices of 0.1 .. 99.9 M€, every team, length, age band and
// mood draw. Where a line lands exactly on a whole tenth, a bid of that tenth and one of the
// tenth below are put to the talks, and the outcome must be the one the rules give: below
// 0.6 x A an insult, below R a counter (or a walk-out), from E up delight, else acceptance.

struct Tenths {
    long long num;
    long long den;
};

// b tenths >= num / den.
bool atLeast(long long b, Tenths x) {
    return b * x.den >= x.num;
}
bool wholeTenth(Tenths x) {
    return x.num % x.den == 0;
}

enum class Verdict { Insult, Countered, Accepted, Delighted };

Verdict verdictOf(const Talk& talk) {
    switch (talk.result) {
        case TalkResult::BreakOff:
            return Verdict::Insult;
        case TalkResult::Counter:
        case TalkResult::WalkOut:
            return Verdict::Countered;
        case TalkResult::Accept:
            return Verdict::Accepted;
        case TalkResult::Delighted:
            return Verdict::Delighted;
    }
    return Verdict::Insult;
}

// One case of the talks: asking value a tenths, team t, length y, age, the mood draws u (for
// the required amount) and v (for the delighted line).
struct Terms {
    ContractKind kind;
    bool renewal;
    long long a;
    int t, y, age, u, v;
};

// The driver's length term Y, in tenths over 210: y/3, -y/3 or y/5 M€.
long long driverLengthOver210(const Terms& c) {
    if (c.age < 25) return 700LL * c.y;
    if (c.age > 35) return -700LL * c.y;
    return 420LL * c.y;
}

Tenths insultLine(const Terms& c) {
    return {6 * c.a, 10};
}

Tenths requiredLine(const Terms& c) {
    const long long a = c.a;
    const int t = c.t;
    if (c.kind == ContractKind::Driver) return {3 * a * (67 + t) + driverLengthOver210(c), 210};
    if (c.kind == ContractKind::Designer)
        return c.renewal ? Tenths{3 * a * (47 + t) + 250LL * c.y, 150}
                         : Tenths{3 * a * (47 + t) + 500LL * c.y, 150};
    if (c.renewal) return {a * (90 + 2 * t + c.u - 10 * c.y), 100};
    switch (c.kind) {
        case ContractKind::Engine:
            return {a * (46 + t), 50};
        case ContractKind::Tyres:
            return {a * (90 + 2 * t + c.u), 100};
        default:
            return {a * (45 + t), 50};
    }
}

Tenths delightedLine(const Terms& c) {
    const long long a = c.a;
    const int t = c.t;
    switch (c.kind) {
        case ContractKind::Engine:
            return {3 * a * (47 + t), 100};
        case ContractKind::Tyres:
            return c.renewal ? Tenths{a * (90 + 2 * t + c.v - 10 * c.y), 100}
                             : Tenths{3 * a * (90 + 2 * t + c.v), 200};
        case ContractKind::Oils:
            return c.renewal ? Tenths{3 * a * (90 + 2 * t + c.v - 10 * c.y), 200}
                             : Tenths{3 * a * (45 + t), 100};
        case ContractKind::Driver:
            return {3 * a * (67 + t), 140};
        case ContractKind::Designer:
            return {3 * a * (47 + t), 100};
    }
    return {0, 1};
}

Verdict expectedOutcome(const Terms& c, long long bid) {
    if (!atLeast(bid, insultLine(c))) return Verdict::Insult;
    if (!atLeast(bid, requiredLine(c))) return Verdict::Countered;
    return atLeast(bid, delightedLine(c)) ? Verdict::Delighted : Verdict::Accepted;
}

// The talks themselves, with the mood draws u and v where the kind draws them.
Verdict talk(const Terms& c, long long bid) {
    const TalkTerms terms{c.kind, c.a / 10.0, bid / 10.0, c.t, c.age, c.y};
    const double u = (c.u + 0.5) / 10;
    const double v = (c.v + 0.5) / 10;
    Random rng(1, [] { return 0.0; });
    const bool supplier = c.kind == ContractKind::Engine || c.kind == ContractKind::Tyres ||
                          c.kind == ContractKind::Oils;
    if (c.renewal && supplier) {
        rng.script({u, 0.0, v, 0.0});
        return verdictOf(negotiateRenewal(terms, kTexts, rng));
    }
    if (c.renewal) {
        rng.script({0.0, 0.0, 0.0});
        return verdictOf(negotiateRenewal(terms, kTexts, rng));
    }
    if (c.kind == ContractKind::Tyres)
        rng.script({u, 0.0, v, 0.0});
    else
        rng.script({0.0, 0.0, 0.0});
    return verdictOf(negotiate(terms, kTexts, rng));
}

enum class Line { Insult, Required, Delighted };

TEST(TalkLines, ABidExactlyOnALineGetsWhatTheRulesGive) {
    struct Row {
        ContractKind kind;
        bool renewal;
        Line line;
    };
    std::vector<Row> rows;
    for (ContractKind kind : {ContractKind::Engine, ContractKind::Tyres, ContractKind::Oils,
                              ContractKind::Driver, ContractKind::Designer})
        for (bool renewal : {false, true})
            for (Line line : {Line::Insult, Line::Required, Line::Delighted})
                rows.push_back({kind, renewal, line});
    const char* kKinds[] = {"engine", "tyres", "oils", "driver", "designer"};
    const char* kLines[] = {"0.6 x A", "R", "E"};

    for (const Row& row : rows) {
        const bool person = row.kind == ContractKind::Driver || row.kind == ContractKind::Designer;
        const int mostYears = row.renewal ? 3 : (person ? 5 : 1);
        const std::vector<int> ages =
            row.kind == ContractKind::Driver ? std::vector<int>{24, 25, 35, 36} : std::vector{0};
        const bool moody =
            row.kind == ContractKind::Tyres ||
            (row.renewal && (row.kind == ContractKind::Oils || row.kind == ContractKind::Engine));
        const int draws = moody ? 10 : 1;
        long long onLine = 0;
        long long wrong = 0;
        std::string examples;
        for (long long a = 1; a <= 999; ++a)
            for (int t = 1; t <= 13; ++t)
                for (int y = 1; y <= mostYears; ++y)
                    for (int age : ages)
                        for (int draw = 0; draw < draws; ++draw) {
                            // The draw moves the line under test; the other one stays at 0.
                            const int u = row.line == Line::Delighted ? 0 : draw;
                            const int v = row.line == Line::Delighted ? draw : 0;
                            const Terms c{row.kind, row.renewal, a, t, y, age, u, v};
                            const Tenths line = row.line == Line::Insult     ? insultLine(c)
                                                : row.line == Line::Required ? requiredLine(c)
                                                                             : delightedLine(c);
                            if (!wholeTenth(line) || line.num <= 0) continue;
                            ++onLine;
                            const long long bid = line.num / line.den;
                            for (long long b : {bid, bid - 1}) {
                                const Verdict want = expectedOutcome(c, b);
                                const Verdict got = talk(c, b);
                                if (got == want) continue;
                                if (++wrong <= 3)
                                    examples += " [asking " + std::to_string(a) + "/10, team " +
                                                std::to_string(t) + ", " + std::to_string(y) +
                                                " years, age " + std::to_string(age) + ", draw " +
                                                std::to_string(draw) + ", bid " +
                                                std::to_string(b) + "/10]";
                            }
                        }
        const std::string name = std::string(kKinds[static_cast<int>(row.kind)]) +
                                 (row.renewal ? " renewal at " : " at ") +
                                 kLines[static_cast<int>(row.line)];
        EXPECT_GT(onLine, 0) << name;
        EXPECT_EQ(wrong, 0) << name << " of " << onLine << ":" << examples;
    }
}

}  // namespace
}  // namespace kisapomo
