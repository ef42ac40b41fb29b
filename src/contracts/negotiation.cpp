/*
 * Decides how a driver, designer or supplier answers a bid, and does the arithmetic for bid steps
 * and for ending a contract. A bid is compared with up to three thresholds derived from the asking
 * price: below the first the talks break off, below the second they get a counter-offer or a
 * walk-out, and from the third on the acceptance is a delighted one. New contracts and renewals
 * follow the same path with their own formulas. Nothing is stored here apart from the advancing
 * random generator, so callers record the result themselves.
 */
#include "contracts/negotiation.h"

#include <cmath>

namespace kisapomo {

namespace {

int Int(double x) {
    return static_cast<int>(std::floor(x));
}

template <std::size_t N>
std::string pickText(const std::array<Text, N>& set, Random& rng) {
    // Relies on rnd() staying at or above 0 and below 1, which keeps the index between 0 and N -
    // 1; the set must not be empty.
    return translate(set[static_cast<std::size_t>(Int(rng.rnd() * N))]);
}

// 1 + (team - base) / den, the scale of a price by the team's prestige.
Exact teamScale(int team, int base, int den) {
    // Team 10 with base 3 and den 70 gives 77/70, so the price rises by a tenth. A team number
    // below the base gives a scale under 1.
    return Exact::ratio(den + team - base, den);
}

// A supplier's scale: 1 + (t - 5) / 50 + u / 100 - y / 10 (y = 0 for a new contract).
Exact supplierScale(int team, int u, int years) {
    // All terms are put over 100 to stay exact. Team 10, u = 4 and 2 years give (100 + 10 + 4 -
    // 20) / 100 = 0.94.
    return Exact::ratio(100 + 2 * (team - 5) + u - 10 * years, 100);
}

const Exact kOneAndAHalf = Exact::ratio(3, 2);

// A driver asks more for a long contract when young, less when old.
Exact lengthTerm(const TalkTerms& t) {
    // A sum in M€ that is added after the team scale, not multiplied by it. Three years add 1 at
    // age 24, add 0.6 from 25 to 35, and take off 1 from 36 on.
    if (t.age < 25) return Exact::ratio(t.years, 3);
    if (t.age > 35) return Exact::ratio(-t.years, 3);
    return Exact::ratio(t.years, 5);
}

bool drawsMood(ContractKind kind) {
    return kind == ContractKind::Tyres;
}

bool isSupplier(ContractKind kind) {
    return kind == ContractKind::Engine || kind == ContractKind::Tyres ||
           kind == ContractKind::Oils;
}

}  // namespace

// Three fifths of the asking price: for 3.2 M€ the line is 1.92, and a bid of exactly that amount
// does not break off the talks.
Exact insultLine(const TalkTerms& t) {
    return Exact::ratio(3, 5) * Exact::of(t.asking);
}

// For a driver of 30 asking 3.2 M€, team 10 and three years need 3.2 × 1.1 + 0.6 = 4.12 M€. A bid
// equal to the result is enough. `u` matters for tyres alone.
Exact requiredAmount(const TalkTerms& t, int u) {
    const Exact A = Exact::of(t.asking);
    const int team = t.team;
    switch (t.kind) {
        case ContractKind::Engine:
            return A * teamScale(team, 4, 50);
        case ContractKind::Tyres:
            return A * supplierScale(team, u, 0);
        case ContractKind::Oils:
            return A * teamScale(team, 5, 50);
        case ContractKind::Driver:
            return A * teamScale(team, 3, 70) + lengthTerm(t);
        case ContractKind::Designer:
            return A * teamScale(team, 3, 50) + Exact::ratio(t.years, 3);
    }
    return 0;
}

Exact requiredRenewal(const TalkTerms& t, int u) {
    const Exact P = Exact::of(t.asking);
    const int team = t.team;
    switch (t.kind) {
        case ContractKind::Engine:
        case ContractKind::Tyres:
        case ContractKind::Oils:
            // A supplier asks less a year for a longer renewal.
            return P * supplierScale(team, u, t.years);
        case ContractKind::Driver:
            return P * teamScale(team, 3, 70) + lengthTerm(t);
        case ContractKind::Designer:
            return P * teamScale(team, 3, 50) + Exact::ratio(t.years, 6);
    }
    return 0;
}

// Has no length term, so for a long contract it can lie below requiredAmount: a driver of 20
// asking 1 M€ from team 3 for five years needs about 2.67 but is delighted from 1.5. negotiate
// therefore tests the required amount first.
Exact delightedAmount(const TalkTerms& t, int u) {
    const Exact A = kOneAndAHalf * Exact::of(t.asking);
    const int team = t.team;
    switch (t.kind) {
        case ContractKind::Engine:
            return A * teamScale(team, 3, 50);
        case ContractKind::Tyres:
            return A * supplierScale(team, u, 0);
        case ContractKind::Oils:
            return A * teamScale(team, 5, 50);
        case ContractKind::Driver:
            return A * teamScale(team, 3, 70);
        case ContractKind::Designer:
            return A * teamScale(team, 3, 50);
    }
    return 0;
}

Exact delightedRenewal(const TalkTerms& t, int u) {
    const Exact P = Exact::of(t.asking);
    const int team = t.team;
    switch (t.kind) {
        case ContractKind::Engine:
            return kOneAndAHalf * P * teamScale(team, 3, 50);
        case ContractKind::Tyres:
            return P * supplierScale(team, u, t.years);
        case ContractKind::Oils:
            return kOneAndAHalf * P * supplierScale(team, u, t.years);
        case ContractKind::Driver:
            return kOneAndAHalf * P * teamScale(team, 3, 70);
        case ContractKind::Designer:
            return kOneAndAHalf * P * teamScale(team, 3, 50);
    }
    return 0;
}

Talk negotiate(const TalkTerms& t, const TalkTexts& texts, Random& rng) {
    const Exact bid = Exact::of(t.bid);
    if (bid < insultLine(t)) return {TalkResult::BreakOff, pickText(texts.breakOff, rng)};
    // Kinds without a mood draw no number here. The order and count of draws decide all later
    // random results, so moving or adding one changes the outcome of a seeded game.
    const int u = drawsMood(t.kind) ? Int(rng.rnd() * 10) : 0;
    if (bid < requiredAmount(t, u)) {
        Talk talk{TalkResult::Counter, pickText(texts.counter, rng)};
        // One draw in four, from 0.5 up to 0.75, turns the counter-offer into a walk-out. The
        // counter text has already been drawn by then and is replaced.
        if (Int(rng.rnd() * 4) + 1 == 3) talk = {TalkResult::WalkOut, pickText(texts.walkOut, rng)};
        return talk;
    }
    Talk talk{TalkResult::Accept, pickText(texts.accept, rng)};
    // A second, separate draw, so the mood that sets the delighted line can differ from the one
    // that accepted the bid.
    const int again = drawsMood(t.kind) ? Int(rng.rnd() * 10) : 0;
    if (bid >= delightedAmount(t, again))
        talk = {TalkResult::Delighted, pickText(texts.delighted, rng)};
    return talk;
}

Talk negotiateRenewal(const TalkTerms& t, const TalkTexts& texts, Random& rng) {
    const Exact bid = Exact::of(t.bid);
    if (bid < insultLine(t)) return {TalkResult::BreakOff, pickText(texts.breakOff, rng)};
    // All suppliers draw here, unlike in negotiate, since their renewal price uses the mood;
    // people draw nothing.
    const int u = isSupplier(t.kind) ? Int(rng.rnd() * 10) : 0;
    if (bid < requiredRenewal(t, u)) {
        Talk talk{TalkResult::Counter, pickText(texts.counter, rng)};
        if (Int(rng.rnd() * 4) + 1 == 3) talk = {TalkResult::WalkOut, pickText(texts.walkOut, rng)};
        return talk;
    }
    Talk talk{TalkResult::Accept, pickText(texts.accept, rng)};
    const bool mood = t.kind == ContractKind::Tyres || t.kind == ContractKind::Oils;
    const int again = mood ? Int(rng.rnd() * 10) : 0;
    if (bid >= delightedRenewal(t, again))
        talk = {TalkResult::Delighted, pickText(texts.delighted, rng)};
    return talk;
}

double stepBid(double amount, BidStep step, bool renewalOfPerson) {
    // Tenths are kept exact: the amount moves on a grid of 0.1 M€ however often it is pressed.
    const auto round = [](double v) { return std::round(v * 10000) / 10000; };
    switch (step) {
        case BidStep::DownOne:
            // Below 1 M€ the step is ignored rather than cut to zero, so this button cannot make
            // the amount negative.
            return amount >= 1 ? round(amount - 1) : amount;
        case BidStep::DownTenth:
            // In a person's renewal the step works down from 1.0 to 0.9 and then stops; otherwise
            // it continues to 0.
            if (renewalOfPerson ? amount >= 1 : amount > 0) return round(amount - 0.1);
            return amount;
        case BidStep::UpTenth:
            return round(amount + 0.1);
        case BidStep::UpOne:
            return round(amount + 1);
    }
    return amount;
}

Currency terminationCost(int yearsLeft, Currency price) {
    // Ending a contract never pays the team: a contract without years left, or one whose price
    // is below nothing (no loaded game holds one), costs nothing.
    if (yearsLeft <= 0 || price.raw() <= 0) return Currency{};
    return Currency::fromRaw(price.raw() * yearsLeft);
}

Currency terminationEuros(int yearsLeft, Currency price) {
    // Scales the M€ figure to euros in the same Currency type, so the two results must not be
    // mixed: 6.4 becomes 6,400,000.
    return Currency::fromRaw(terminationCost(yearsLeft, price).raw() * 1000000);
}

}  // namespace kisapomo
