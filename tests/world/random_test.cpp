#include "world/random.h"

#include <gtest/gtest.h>

namespace kisapomo {
namespace {

TEST(Random, SameSeedAndClockPlayTheSame) {
    Random a(42, [] { return 3600.0; });
    Random b(42, [] { return 3600.0; });
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.rnd(), b.rnd());
    a.reseedFromClock();
    b.reseedFromClock();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.pick(10), b.pick(10));
}

TEST(Random, ReseedingInTheSameSecondStillGivesFreshDraws) {
    Random r(7, [] { return 100.0; });
    r.reseedFromClock();
    const double first = r.rnd();
    r.reseedFromClock();
    EXPECT_NE(r.rnd(), first);
}

TEST(Random, DrawsStayInRange) {
    Random r(1, [] { return 0.0; });
    for (int i = 0; i < 10000; ++i) {
        const double x = r.rnd();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        const int k = r.pick(6);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 6);
    }
}

TEST(Random, ScriptedDrawsComeFirst) {
    Random r(1, [] { return 0.0; });
    r.script({0.0, 0.999, 0.5});
    EXPECT_EQ(r.pick(10), 1);
    EXPECT_EQ(r.pick(10), 10);
    EXPECT_EQ(r.rnd(), 0.5);
    EXPECT_EQ(r.scriptedLeft(), 0U);
}

}  // namespace
}  // namespace kisapomo
