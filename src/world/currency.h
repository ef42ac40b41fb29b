#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace kisapomo {

// Money and levels are kept as fixed point with four decimals, like a ledger.
// Any real number assigned to it is rounded to the nearest 1/10000, ties to even,
// so formulas can be written in plain doubles and stored here without drift.
class Currency {
  public:
    constexpr Currency() = default;
    // Implicit on purpose: `team.money = team.money - cost;` reads like the rules.
    Currency(double value) : raw_(toRaw(value)) {}  // NOLINT(google-explicit-constructor)
    Currency(int value) : raw_(static_cast<std::int64_t>(value) * kScale) {}  // NOLINT

    operator double() const { return static_cast<double>(raw_) / kScale; }  // NOLINT

    static constexpr Currency fromRaw(std::int64_t raw) {
        Currency c;
        c.raw_ = raw;
        return c;
    }
    constexpr std::int64_t raw() const { return raw_; }

    // Plain decimal text with a full stop and no trailing zeros: "85000000", "12.5", "-0.0001".
    std::string toText() const;

    Currency& operator+=(double value) { return *this = static_cast<double>(*this) + value; }
    Currency& operator-=(double value) { return *this = static_cast<double>(*this) - value; }
    // Amounts that are Currency already add up exactly.
    Currency& operator+=(Currency value) {
        raw_ += value.raw_;
        return *this;
    }
    Currency& operator-=(Currency value) {
        raw_ -= value.raw_;
        return *this;
    }

    static constexpr std::int64_t kScale = 10000;

  private:
    static std::int64_t toRaw(double value) {
        // nearbyint follows the default rounding mode, round-half-to-even.
        return static_cast<std::int64_t>(std::nearbyint(value * static_cast<double>(kScale)));
    }
    std::int64_t raw_ = 0;
};

// The euros of one week of a yearly amount in M€, Int(yearly / 52 × 1,000,000), worked out on
// the exact ten-thousandths: 11.7 M€ a year is 225 000 € a week, not 224 999.
inline std::int64_t weeklyEuros(Currency yearlyMillions) {
    constexpr std::int64_t kEurosPerRaw = 1000000 / Currency::kScale;
    const std::int64_t yearly = yearlyMillions.raw() * kEurosPerRaw;
    std::int64_t week = yearly / 52;
    if (yearly % 52 != 0 && yearly < 0) week -= 1;  // Int rounds down, also below zero
    return week;
}

}  // namespace kisapomo
