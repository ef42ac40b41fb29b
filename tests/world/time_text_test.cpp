/*
 * Checks the four functions that turn a count of milliseconds into text, in two ways. A table of
 * hand-written texts pins the points where seconds, minutes and hours roll over, and a sweep
 * compares the same functions with printf patterns over small, hour-long and extreme values. Both
 * tests label a failure with the value in milliseconds.
 */
#include "world/time_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <vector>

namespace kisapomo {
namespace {

// One input with its text in each format. Only the race column splits off hours, so 5225310 gives
// 87:05.310 as a lap but 1:27:05.310 as a race time.
struct TimeCase {
    long long ms;
    const char* lap;
    const char* lapGap;
    const char* race;
    const char* raceGap;
};

TEST(TimeText, EdgeValues) {
    const TimeCase cases[] = {
        {0, "0:00.000", "0.000", "0:00:00.000", "00:00.000"},
        {1, "0:00.001", "0.001", "0:00:00.001", "00:00.001"},
        {999, "0:00.999", "0.999", "0:00:00.999", "00:00.999"},
        {1000, "0:01.000", "1.000", "0:00:01.000", "00:01.000"},
        {59999, "0:59.999", "59.999", "0:00:59.999", "00:59.999"},
        {60000, "1:00.000", "60.000", "0:01:00.000", "01:00.000"},
        {65204, "1:05.204", "65.204", "0:01:05.204", "01:05.204"},
        {599999, "9:59.999", "599.999", "0:09:59.999", "09:59.999"},
        {600000, "10:00.000", "600.000", "0:10:00.000", "10:00.000"},
        {3599999, "59:59.999", "3599.999", "0:59:59.999", "59:59.999"},
        {3600000, "60:00.000", "3600.000", "1:00:00.000", "60:00.000"},
        {5225310, "87:05.310", "5225.310", "1:27:05.310", "87:05.310"},
        {36000000, "600:00.000", "36000.000", "10:00:00.000", "600:00.000"},
        // A negative value gives each part its own minus sign.
        {-5, "0:00.-05", "0.-05", "0:00:00.-05", "00:00.-05"},
        {-1500, "0:-1.-500", "-1.-500", "0:00:-1.-500", "00:-1.-500"},
        {-61001, "-1:-1.-01", "-61.-01", "0:-1:-1.-01", "-1:-1.-01"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(lapTimeText(c.ms), c.lap);
        EXPECT_EQ(lapGapText(c.ms), c.lapGap);
        EXPECT_EQ(raceTimeText(c.ms), c.race);
        EXPECT_EQ(raceGapText(c.ms), c.raceGap);
    }
}

// The texts the results lists showed before they were built by hand, for comparison.
std::string printed(const char* pattern, long long a, long long b, long long c, long long d = 0) {
    char buffer[96];
    // The returned length excludes the terminator and is used as the string's size, so a pattern's
    // output must stay below 96 characters.
    const int n = std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
    return std::string(buffer, static_cast<std::size_t>(n));
}

TEST(TimeText, SameAsPrintfOverTheWholeRange) {
    // LLONG_MIN has no positive counterpart, so negating it to format the digits would overflow.
    std::vector<long long> values = {LLONG_MIN, LLONG_MIN + 1, LLONG_MAX, -LLONG_MAX / 7,
                                     LLONG_MAX / 3};
    for (long long ms = -130000; ms <= 130000; ms += 7)
        values.push_back(ms);
    for (long long ms = 3500000; ms <= 3700000; ms += 13)
        values.push_back(ms);
    // Powers of ten vary the digit count. The last one used is 10^17, so neither ms * 9 + 9 nor
    // the final multiplication overflows.
    for (long long ms = 1; ms > 0 && ms < LLONG_MAX / 10; ms *= 10) {
        values.push_back(ms * 9 + 9);
        values.push_back(-ms);
    }
    for (const long long ms : values) {
        SCOPED_TRACE(ms);
        // Division truncates toward zero and remainders keep the sign: -61001 splits into -1, -1
        // and -1, printed as -1:-1.-01.
        ASSERT_EQ(lapTimeText(ms),
                  printed("%lld:%02lld.%03lld", ms / 60000, ms / 1000 % 60, ms % 1000));
        ASSERT_EQ(lapGapText(ms), printed("%lld.%03lld", ms / 1000, ms % 1000, 0));
        ASSERT_EQ(raceTimeText(ms), printed("%lld:%02lld:%02lld.%03lld", ms / 3600000,
                                            ms / 60000 % 60, ms / 1000 % 60, ms % 1000));
        ASSERT_EQ(raceGapText(ms),
                  printed("%02lld:%02lld.%03lld", ms / 60000, ms / 1000 % 60, ms % 1000));
    }
}

}  // namespace
}  // namespace kisapomo
