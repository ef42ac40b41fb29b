/*
 * Checks the random numbers at two levels. Twister must give the same sequence as std::mt19937 for
 * the same seed, also when reseeded partway. Random is built from a seed and a clock function,
 * which the tests replace with a constant to make runs repeatable, and it can be fed scripted
 * draws that are used up before its own.
 */
#include "world/random.h"

#include <gtest/gtest.h>

#include <random>

namespace kisapomo {
namespace {

// The game's numbers are those of the standard Mersenne Twister, whenever it is reseeded.
TEST(Twister, DrawsAsTheStandardTwisterAcrossReseeds) {
    // The lengths lie around the generator's own sizes: 624 words of state, an offset of 397,
    // their difference 227, and two full rounds at 1248. An error at such a boundary shows up one
    // draw before or after it.
    const int runs[] = {0, 1, 2, 226, 227, 228, 396, 397, 398, 623, 624, 625, 1247, 1248, 3000};
    Twister ours(12345);
    std::mt19937 standard(12345);
    for (int k = 0; k < 5000; ++k)
        ASSERT_EQ(ours(), standard()) << "draw " << k;
    std::uint32_t value = 0;
    for (const int run : runs) {
        for (const int again : runs) {
            // Unsigned arithmetic wraps modulo 2^32, which spreads the seeds over the whole range.
            value = value * 2654435761U + static_cast<std::uint32_t>(run * 7 + again);
            ours.seed(value);
            standard.seed(value);
            for (int k = 0; k < run; ++k)
                ASSERT_EQ(ours(), standard()) << "seed " << value << ", draw " << k;
            const std::uint32_t next = ours() ^ 0xa5a5a5a5U;
            ASSERT_EQ(next, standard() ^ 0xa5a5a5a5U);
            ours.seed(next);
            standard.seed(next);
            for (int k = 0; k < again; ++k)
                ASSERT_EQ(ours(), standard()) << "reseeded " << next << ", draw " << k;
        }
    }
    // Without an argument the default seed must match too; 700 draws go past the first 624.
    Twister fresh;
    std::mt19937 standardFresh;
    for (int k = 0; k < 700; ++k)
        ASSERT_EQ(fresh(), standardFresh());
}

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
    // The clock stands at 100, so a seed taken from the time alone would repeat the first draw.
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
    // One draw per pick: 0.0 gives the lowest value and 0.999 the highest, then rnd returns 0.5
    // unchanged and the script is empty.
    EXPECT_EQ(r.pick(10), 1);
    EXPECT_EQ(r.pick(10), 10);
    EXPECT_EQ(r.rnd(), 0.5);
    EXPECT_EQ(r.scriptedLeft(), 0U);
}

}  // namespace
}  // namespace kisapomo
