/*
 * Does fraction arithmetic on 128-bit whole numbers. The operators cross-multiply and pass the raw
 * result to the private constructor, which brings it to lowest terms with a positive denominator;
 * equality and ordering both rely on that form.
 */
#include "world/exact.h"

namespace kisapomo {

namespace {

__extension__ typedef __int128 Wide;

Wide absolute(Wide x) {
    return x < 0 ? -x : x;
}

Wide gcd(Wide a, Wide b) {
    a = absolute(a);
    b = absolute(b);
    while (b != 0) {
        const Wide r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Rounds toward minus infinity, unlike the built-in division.
Wide floorDiv(Wide num, Wide den) {
    // Built-in division drops the fraction toward zero, so a negative inexact quotient is one too
    // high: -7 / 2 gives -3, and the step makes it -4.
    Wide q = num / den;
    if (num % den != 0 && (num < 0) != (den < 0)) q -= 1;
    return q;
}

}  // namespace

Exact::Exact(Wide num, Wide den) {
    if (den == 0) den = 1;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // The sign now sits in the numerator, so 3/-6 is reduced from -3/6 to -1/2. Zero over anything
    // becomes 0/1, one form for all zeros.
    const Wide g = gcd(num, den);
    num_ = g > 1 ? num / g : num;
    den_ = g > 1 ? den / g : den;
}

Exact Exact::ratio(std::int64_t numerator, std::int64_t denominator) {
    return Exact(Wide{numerator}, Wide{denominator});
}

Exact Exact::of(Currency amount) {
    return Exact(Wide{amount.raw()}, Wide{Currency::kScale});
}

Exact operator+(const Exact& a, const Exact& b) {
    return Exact(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_);
}

Exact operator-(const Exact& a, const Exact& b) {
    return Exact(a.num_ * b.den_ - b.num_ * a.den_, a.den_ * b.den_);
}

Exact operator*(const Exact& a, const Exact& b) {
    return Exact(a.num_ * b.num_, a.den_ * b.den_);
}

std::strong_ordering operator<=>(const Exact& a, const Exact& b) {
    // Multiplying across keeps the order because both denominators are positive.
    const Wide left = a.num_ * b.den_;
    const Wide right = b.num_ * a.den_;
    if (left < right) return std::strong_ordering::less;
    if (left > right) return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}

std::int64_t Exact::floor() const {
    return static_cast<std::int64_t>(floorDiv(num_, den_));
}

double Exact::toDouble() const {
    return static_cast<double>(num_) / static_cast<double>(den_);
}

}  // namespace kisapomo
