#pragma once

#include <compare>
#include <cstdint>

#include "world/currency.h"

namespace kisapomo {

// An exact fraction of whole numbers, for the rules that scale an amount by fractions such as
// 1 + (t - 4) / 50 or y / 3 and then compare it with a bid or take Int() of it. A binary
// double cannot hold most tenths: 10.0 x 1.06 comes out as 10.600000000000001, and a bid of
// exactly 10.6 would fall short of it. Here 10 x 53/50 is 53/5, and 10.6 is 53/5 too.
//
// The numbers stay small (amounts have four decimals, the rules divide by small numbers), and
// the arithmetic is done on 128 bits, so any amount a Currency can hold fits.
class Exact {
  public:
    constexpr Exact() = default;
    constexpr Exact(std::int64_t whole) : num_(whole) {}  // NOLINT(google-explicit-constructor)

    // numerator / denominator; a zero denominator is taken as 1.
    static Exact ratio(std::int64_t numerator, std::int64_t denominator);
    // The exact value of an amount: its ten-thousandths over 10 000.
    static Exact of(Currency amount);

    friend Exact operator+(const Exact& a, const Exact& b);
    friend Exact operator-(const Exact& a, const Exact& b);
    friend Exact operator*(const Exact& a, const Exact& b);

    friend bool operator==(const Exact& a, const Exact& b) {
        return a.num_ == b.num_ && a.den_ == b.den_;  // both are kept in lowest terms
    }
    friend std::strong_ordering operator<=>(const Exact& a, const Exact& b);

    // Int(): the whole number at or below the value.
    std::int64_t floor() const;
    double toDouble() const;

  private:
    __extension__ typedef __int128 Wide;
    Exact(Wide num, Wide den);
    Wide num_ = 0;
    Wide den_ = 1;  // always positive
};

}  // namespace kisapomo
