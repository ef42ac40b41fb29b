#include "world/exact.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kisapomo {
namespace {

TEST(Exact, TenthsScaledByTheRulesFractionsStayExact) {
    // 10 x (1 + 3/50) is 10.6 to the last digit, which a binary double is not.
    EXPECT_EQ(Exact::of(10) * Exact::ratio(53, 50), Exact::of(10.6));
    EXPECT_GT(10.0 * (1 + 3 / 50.0), 10.6);
    // 0.1 + 0.2 is 0.3; 3 x 11.7 is 35.1.
    EXPECT_EQ(Exact::of(0.1) + Exact::of(0.2), Exact::of(0.3));
    EXPECT_EQ(Exact(3) * Exact::of(11.7), Exact::of(35.1));
    // Fractions that are no decimal at all: 4 + 5/3 lies between 5.6666 and 5.6667.
    const Exact designer = Exact(4) + Exact::ratio(5, 3);
    EXPECT_LT(Exact::of(5.6666), designer);
    EXPECT_GT(Exact::of(5.6667), designer);
    EXPECT_EQ(designer - Exact::ratio(2, 3), Exact(5));
    EXPECT_NEAR(designer.toDouble(), 17.0 / 3, 1e-12);
}

TEST(Exact, FloorRoundsDownAlsoBelowZero) {
    struct Case {
        Exact value;
        long long floor;
    };
    const Case cases[] = {
        {Exact::ratio(205, 1), 205}, {Exact::ratio(41, 2), 20}, {Exact::ratio(-1, 3), -1},
        {Exact::ratio(-6, 3), -2},   {Exact::ratio(6, -4), -2}, {Exact::of(-0.0001), -1},
        {Exact::ratio(7, 0), 7},  // a zero denominator is taken as 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.floor(), c.floor) << c.value.toDouble();
}

TEST(Exact, TheLargestAmountsStillCompare) {
    const Currency most = Currency::fromRaw(INT64_MAX);
    const Exact big = Exact::of(most) * Exact::ratio(3, 2);
    EXPECT_GT(big, Exact::of(most));
    EXPECT_EQ(big * Exact::ratio(2, 3), Exact::of(most));
    EXPECT_LT(Exact::of(Currency::fromRaw(INT64_MIN)), Exact(0));
}

}  // namespace
}  // namespace kisapomo
