/*
 * Checks how numbers are read out of free text and whether they agree with a game's facts. Each
 * number found carries one or more readings, a value with a tolerance, and flags for its unit or
 * context. The first tests pin down the parsing, the later ones pass parsed numbers to fits with
 * hand-made facts.
 */
#include "coach/number_reading.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovlin::coach::check {
namespace {

using R = Number::Reading;

// The defaults let a row name only what differs; the flags are positional, so a row that sets a
// later one must spell out those before it.
struct Case {
    const char* text;
    std::vector<R> readings;  // of the first number
    bool minute = false, second = false, ignored = false, small = false;
    std::optional<double> time = std::nullopt;
};

// The size check must come first, as the loop indexes both lists. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void expectReadings(const std::vector<R>& got, const std::vector<R>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].value, want[i].value, 1e-9);
        EXPECT_NEAR(got[i].tolerance, want[i].tolerance, 1e-12);
    }
}

TEST(NumberReading, FirstNumberOfEachText) {
    // The tolerance is half a unit of the last digit that counts, and trailing zeros do not count:
    // 25 allows 0.5, 20 allows 5, 1500 allows 50. Percentages here allow 1. A separator before
    // three digits can be read two ways, so "1.500" gives both 1500 and 1.5. Units match as whole
    // words: "14 min" is a minute, "14 mint" is not. "12.30" can also be a time, 12 * 60 + 30 =
    // 750 s, but "12.75" cannot, as 75 is no count of seconds.
    const std::vector<Case> cases = {
        {"12.30", {{12.3, 0.005}}, false, false, false, false, 750},
        {"12.75", {{12.75, 0.005}}},
        {"123.45", {{123.45, 0.005}}},
        {"14 min", {{14, 0.5}}, true},
        {"14 perc", {{14, 0.5}}, true},
        {"14'", {{14, 0.5}}, true},
        {"14 minutes", {{14, 0.5}}, true},
        {"14 mint", {{14, 0.5}}},
        {"30 s", {{30, 5}}, false, true},
        {"30 mp", {{30, 5}}, false, true},
        {"30 sec", {{30, 5}}, false, true},
        {"30 sets", {{30, 5}}},
        {"5k", {{5000, 500}}},
        {"5 k", {{5000, 500}}},
        {"5kills", {{5, 0.5}}, false, false, true, true},
        {"Q2", {{2, 0.5}}, false, false, true, true},
        {"2.5k", {{2500, 50}}},
        {"7 kills", {{7, 0.5}}, false, false, false, true},
        {"7.0", {{7.0, 0.05}}},
        {"11", {{11, 0.5}}},
        {"40%", {{40, 1}}},
        {"12.5%", {{12.5, 1}}},
        {"25", {{25, 0.5}}},
        {"20", {{20, 5}}},
        {"1500", {{1500, 50}}},
        {"0", {{0, 0.5}}, false, false, false, true},
        {"105", {{105, 0.5}}},
        {"12 500", {{12500, 50}}},
        {"1.500", {{1500, 50}, {1.5, 0.0005}}},
        {"1\u00a0500", {{1500, 50}}},
        {"12,5", {{12.5, 0.05}}},
        {"2.000.000", {{2000000, 500000}, {2000, 0.0005}}},
        {"1,2,3", {{12.3, 0.05}}},
        {"won 5.", {{5, 0.5}}, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto found = numbers(QString::fromUtf8(c.text));
        // front() on an empty list is undefined, so this ends the test at the first text without a
        // number.
        ASSERT_FALSE(found.empty());
        const Number& n = found.front();
        expectReadings(n.readings, c.readings);
        EXPECT_EQ(n.minute, c.minute);
        EXPECT_EQ(n.second, c.second);
        EXPECT_EQ(n.ignored, c.ignored);
        EXPECT_EQ(n.small, c.small);
        EXPECT_EQ(n.time, c.time);
    }
}

TEST(NumberReading, SplitsClocksAndRanges) {
    const auto clockParts = numbers(QStringLiteral("at 3:45"));
    ASSERT_EQ(clockParts.size(), 2u);
    EXPECT_TRUE(clockParts[0].clock && clockParts[0].ignored && clockParts[1].clock && clockParts[1].ignored);
    // A space joins digits only before a group of exactly three: "12 500" is one number, these two
    // texts hold two each.
    EXPECT_EQ(numbers(QStringLiteral("12 5000")).size(), 2u);
    EXPECT_EQ(numbers(QStringLiteral("1 50")).size(), 2u);
    EXPECT_TRUE(numbers(QStringLiteral("no digits")).empty());
    // A tight hyphen passes the unit back to the first number; with spaces around it, only the
    // second number gets it.
    const auto range = numbers(QStringLiteral("5-7 perc"));
    ASSERT_EQ(range.size(), 2u);
    EXPECT_TRUE(range[0].minute && range[1].minute);
    const auto spaced = numbers(QStringLiteral("5 - 7 perc"));
    ASSERT_EQ(spaced.size(), 2u);
    EXPECT_FALSE(spaced[0].minute);
    EXPECT_TRUE(spaced[1].minute);
}

TEST(NumberReading, Fits) {
    Facts facts;
    facts.duration = 1800;
    // 1500 allows 50 and so reaches 1520. 1560 has one trailing zero, allows 5 and does not.
    facts.numbers = {1520, 42};
    auto first = [](const char* t) { return numbers(QString::fromUtf8(t)).front(); };
    EXPECT_TRUE(fits(first("1500 gold"), facts));
    EXPECT_FALSE(fits(first("1560 gold"), facts));
    // The game lasts 30 minutes. Minutes may run one past that, seconds may not run past 1800 at
    // all.
    EXPECT_TRUE(fits(first("31 min"), facts));
    EXPECT_FALSE(fits(first("32 min"), facts));
    EXPECT_TRUE(fits(first("1800 s"), facts));
    EXPECT_FALSE(fits(first("1801 s"), facts));
    // 29.59 is near none of the numbers and fits only as 29:59, which is 1799 s.
    EXPECT_TRUE(fits(first("29.59"), facts));  // a time within the game
    EXPECT_TRUE(fits(first("42"), facts));
    EXPECT_FALSE(fits(first("43"), facts));
}

TEST(NumberReading, HugeNumbersNeverFit) {
    Facts facts;
    facts.duration = 1800;
    // An overflowed value would become infinity and equal this entry, so such a number has to lose
    // its reading instead.
    facts.numbers = {1520, std::numeric_limits<double>::infinity()};
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    const auto found = numbers(huge + QStringLiteral(" gold"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].readings.empty());
    EXPECT_FALSE(fits(found[0], facts));
    const auto longDigits = numbers(QString(400, QLatin1Char('9')));
    ASSERT_EQ(longDigits.size(), 1u);
    EXPECT_FALSE(fits(longDigits[0], facts));
    EXPECT_FALSE(longDigits[0].small);
    // 1 with 350 zeros is beyond the range of a double, about 1.8e308.
    EXPECT_EQ(reading(QStringLiteral("1") + QString(350, QLatin1Char('0')), 0, false, 1), std::nullopt);
}

}  // namespace
}  // namespace tovlin::coach::check
