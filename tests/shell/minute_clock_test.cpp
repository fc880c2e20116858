/*
 * Checks that minuteClock turns seconds, whole or fractional, into minutes and two-digit seconds,
 * and gives a usable text for numbers that are no real length.
 */
#include "shell/builders/minute_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tovlin::shell {
namespace {

// Minutes run on past 59 without an hour part, so 3600 is 60:00. Fractions are cut, not rounded:
// 59.999 stays 0:59.
TEST(MinuteClock, WholeSecondsAndOutsideNumbers) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } whole[] = {{-5, "0:00"}, {0, "0:00"}, {59, "0:59"}, {60, "1:00"}, {3599, "59:59"}, {3600, "60:00"}};
    for (const auto& c : whole) EXPECT_EQ(minuteClock(c.seconds), QString::fromLatin1(c.text)) << c.seconds;

    // A stored video length is any number the file holds.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A number too large is held at 1000000000 seconds, which is 16666666 minutes and 40 seconds,
    // but an infinite one gives 0:00. Converting such a double to an integer unchecked is
    // undefined in C++.
    const struct {
        double seconds;
        const char* text;
    } numbers[] = {{95.7, "1:35"}, {59.999, "0:59"}, {-1.5, "0:00"}, {nan, "0:00"}, {inf, "0:00"}, {-inf, "0:00"},
                   {1e300, "16666666:40"}};
    for (const auto& c : numbers) EXPECT_EQ(minuteClock(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

}  // namespace
}  // namespace tovlin::shell
