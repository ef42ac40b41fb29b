/*
 * Decides how the other side answers a bid, for first contracts and for renewals. A bid under 60 %
 * of the asking amount ends the talk; otherwise it is compared with a required amount, and if it
 * reaches that, with a second amount for a delighted answer. Both amounts depend on the kind of
 * contract, the team number and, for some kinds, the length, the age and a random mood. Nothing is
 * stored here: the caller gets a result with a reply text and records it.
 */
#include "contracts/negotiation.h"

#include <cmath>

namespace kisapomo {

namespace {

int Int(double x) {
    return static_cast<int>(std::floor(x));
}

// A draw below 1 keeps the index under N, so each reply in the set can be picked and none past its
// end.
template <std::size_t N>
const char* pickText(const std::array<const char*, N>& set, Random& rng) {
    return set[static_cast<std::size_t>(Int(rng.rnd() * N))];
}

// A driver asks more for a long contract when young, less when old.
double lengthTerm(const TalkTerms& t) {
    if (t.age < 25) return t.years / 3.0;
    if (t.age > 35) return -t.years / 3.0;
    return t.years / 5.0;
}

double delightedAmount(const TalkTerms& t, int u) {
    const double A = t.asking;
    const int team = t.team;
    switch (t.kind) {
        case ContractKind::Engine:
            return 1.5 * A * (1 + (team - 3) / 50.0);
        case ContractKind::Tyres:
            return 1.5 * A * (1 + (team - 5) / 50.0 + u / 100.0);
        case ContractKind::Oils:
            return 1.5 * A * (1 + (team - 5) / 50.0);
        case ContractKind::Driver:
            return 1.5 * A * (1 + (team - 3) / 70.0);
        case ContractKind::Designer:
            return 1.5 * A * (1 + (team - 3) / 50.0);
    }
    return 0;
}

// Tyres lack the factor 1.5 the other kinds have, so their amount has the same form as the
// required one and differs only by its own mood draw.
double delightedRenewal(const TalkTerms& t, int u) {
    const double P = t.asking;
    const int team = t.team;
    const double supplier = 1 + (team - 5) / 50.0 + u / 100.0 - t.years / 10.0;
    switch (t.kind) {
        case ContractKind::Engine:
            return 1.5 * P * (1 + (team - 3) / 50.0);
        case ContractKind::Tyres:
            return P * supplier;
        case ContractKind::Oils:
            return 1.5 * P * supplier;
        case ContractKind::Driver:
            return 1.5 * P * (1 + (team - 3) / 70.0);
        case ContractKind::Designer:
            return 1.5 * P * (1 + (team - 3) / 50.0);
    }
    return 0;
}

bool drawsMood(ContractKind kind) {
    return kind == ContractKind::Tyres;
}

bool isSupplier(ContractKind kind) {
    return kind == ContractKind::Engine || kind == ContractKind::Tyres ||
           kind == ContractKind::Oils;
}

}  // namespace

// A higher team number raises the demand. A driver of 22 asking 2 for 3 years from team 10
// requires 2 * 1.1 + 1 = 3.2, and is delighted from 1.5 * 2 * 1.1 = 3.3.
double requiredAmount(const TalkTerms& t, int u) {
    const double A = t.asking;
    const int team = t.team;
    switch (t.kind) {
        case ContractKind::Engine:
            return A * (1 + (team - 4) / 50.0);
        case ContractKind::Tyres:
            return A * (1 + (team - 5) / 50.0 + u / 100.0);
        case ContractKind::Oils:
            return A * (1 + (team - 5) / 50.0);
        case ContractKind::Driver:
            return A * (1 + (team - 3) / 70.0) + lengthTerm(t);
        case ContractKind::Designer:
            return A * (1 + (team - 3) / 50.0) + t.years / 3.0;
    }
    return 0;
}

// For a supplier asking 10, team 5, a mood of 4 and 3 years, this is 10 * (1 + 0.04 - 0.3) = 7.4.
// For people a longer contract adds a fixed sum instead, except for older drivers.
double requiredRenewal(const TalkTerms& t, int u) {
    const double P = t.asking;
    const int team = t.team;
    switch (t.kind) {
        case ContractKind::Engine:
        case ContractKind::Tyres:
        case ContractKind::Oils:
            // A supplier asks less a year for a longer renewal.
            return P * (1 + (team - 5) / 50.0 + u / 100.0 - t.years / 10.0);
        case ContractKind::Driver:
            return P * (1 + (team - 3) / 70.0) + lengthTerm(t);
        case ContractKind::Designer:
            return P * (1 + (team - 3) / 50.0) + t.years / 6.0;
    }
    return 0;
}

Talk negotiate(const TalkTerms& t, const TalkTexts& texts, Random& rng) {
    // Tested before any mood is drawn: with 5 asked, 2.9 breaks off at once, while 3.1 is still
    // weighed.
    if (t.bid < 0.6 * t.asking) return {TalkResult::BreakOff, pickText(texts.breakOff, rng)};
    const int u = drawsMood(t.kind) ? Int(rng.rnd() * 10) : 0;
    if (t.bid < requiredAmount(t, u)) {
        Talk talk{TalkResult::Counter, pickText(texts.counter, rng)};
        // The draw gives 1..4, so about one bid in four that is too low ends in a walk-out instead
        // of a counter. The counter text has been drawn by then, which uses up a random number
        // either way.
        if (Int(rng.rnd() * 4) + 1 == 3) talk = {TalkResult::WalkOut, pickText(texts.walkOut, rng)};
        return talk;
    }
    Talk talk{TalkResult::Accept, pickText(texts.accept, rng)};
    // The mood is drawn anew, so the delighted limit does not follow from the mood that accepted
    // the bid.
    const int again = drawsMood(t.kind) ? Int(rng.rnd() * 10) : 0;
    if (t.bid >= delightedAmount(t, again))
        talk = {TalkResult::Delighted, pickText(texts.delighted, rng)};
    return talk;
}

Talk negotiateRenewal(const TalkTerms& t, const TalkTexts& texts, Random& rng) {
    if (t.bid < 0.6 * t.asking) return {TalkResult::BreakOff, pickText(texts.breakOff, rng)};
    const int u = isSupplier(t.kind) ? Int(rng.rnd() * 10) : 0;
    if (t.bid < requiredRenewal(t, u)) {
        Talk talk{TalkResult::Counter, pickText(texts.counter, rng)};
        if (Int(rng.rnd() * 4) + 1 == 3) talk = {TalkResult::WalkOut, pickText(texts.walkOut, rng)};
        return talk;
    }
    Talk talk{TalkResult::Accept, pickText(texts.accept, rng)};
    // Engines are left out because their delighted amount does not use the mood, although their
    // required renewal does.
    const bool mood = t.kind == ContractKind::Tyres || t.kind == ContractKind::Oils;
    const int again = mood ? Int(rng.rnd() * 10) : 0;
    if (t.bid >= delightedRenewal(t, again))
        talk = {TalkResult::Delighted, pickText(texts.delighted, rng)};
    return talk;
}

double stepBid(double amount, BidStep step, bool renewalOfPerson) {
    // Tenths are kept exact: the amount moves on a grid of 0.1 M€ however often it is pressed.
    const auto round = [](double v) { return std::round(v * 10000) / 10000; };
    switch (step) {
        case BidStep::DownOne:
            // Below 1 the step does nothing instead of stopping at 0, so 0.9 stays 0.9.
            return amount >= 1 ? round(amount - 1) : amount;
        case BidStep::DownTenth:
            // A renewal bid can go from 1 to 0.9 and no lower by this step; other bids can go down
            // to 0.
            if (renewalOfPerson ? amount >= 1 : amount > 0) return round(amount - 0.1);
            return amount;
        case BidStep::UpTenth:
            return round(amount + 0.1);
        case BidStep::UpOne:
            return round(amount + 1);
    }
    return amount;
}

double terminationCost(int yearsLeft, double price) {
    // An expired contract, with 0 years left, costs nothing to end.
    return yearsLeft * price;
}

}  // namespace kisapomo
