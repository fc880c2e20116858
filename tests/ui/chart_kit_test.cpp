// The chart kit: scales over ranges without width or with values that are not finite, round
// ticks, ranges stretched to zero, the line and area paths with gaps, the nearest point and the
// seconds a pointer stands for.
#include "ui/chart_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tovlin::ui::chart {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ChartScale, MapsAndInvertsEveryKindOfRange) {
    struct Case {
        const char* what;
        Scale scale;
        double value;
        double mapped;
    };
    // Each scale lists the two ends of the range, then the pixels they land on: 5 is halfway
    // through 0..10, so it maps to 50. A reversed range is put in order first, which is why 10
    // maps to 100 and not to 0. The range 5..5 is widened on both sides, so 5 falls in the middle.
    const std::vector<Case> cases{
        {"plain", {0, 10, 0, 100}, 5, 50},
        {"upwards y axis", {0, 10, 200, 0}, 10, 0},
        {"below the range", {0, 10, 0, 100}, -5, -50},
        {"reversed range", {10, 0, 0, 100}, 10, 100},
        {"no width: widened by one", {5, 5, 0, 100}, 5, 50},
        {"not a number lands on from", {0, 10, 30, 100}, nan, 30},
        {"infinite lands on from", {0, 10, 30, 100}, inf, 30},
        {"infinite range", {-inf, inf, 0, 100}, 0.5, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // map does not hold its result to the pixels: -5 comes out as -50. Only invert is held.
        EXPECT_DOUBLE_EQ(c.scale.map(c.value), c.mapped);
    }
    const Scale s{0, 10, 0, 100};
    EXPECT_DOUBLE_EQ(s.invert(25), 2.5);
    EXPECT_DOUBLE_EQ(s.invert(-40), 0);    // held to the range
    EXPECT_DOUBLE_EQ(s.invert(1000), 10);
    EXPECT_DOUBLE_EQ(s.invert(nan), 0);
    // There is no width to divide by here, so the low end of the range comes back.
    EXPECT_DOUBLE_EQ((Scale{0, 10, 50, 50}).invert(50), 0);  // no pixel width
}

TEST(ChartTicks, AreRoundStepsInsideTheRange) {
    struct Case {
        double lo, hi;
        int count;
        std::vector<double> ticks;
    };
    // The span is divided by the count and raised to a round step; the multiples of that step
    // inside the range are the ticks. For -1250..300 at 4, 1550 / 4 = 387.5 becomes 500. The count
    // is not a promise: 1205..1315 at 3 steps by 50 and yields two ticks.
    const std::vector<Case> cases{
        {0, 100, 4, {0, 50, 100}},  // 25 a tick → the next round step, 50
        {-1250, 300, 4, {-1000, -500, 0}},
        {0, 1, 2, {0, 0.5, 1}},
        {1205, 1315, 3, {1250, 1300}},
        {7, 7, 4, {7}},
        {10, 0, 2, {0, 5, 10}},
        {0, nan, 4, {}},
        {0, 10, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lo << ".." << c.hi << " /" << c.count);
        EXPECT_EQ(ticks(c.lo, c.hi, c.count), c.ticks);
    }
}

TEST(ChartRange, CoversTheValuesOnRoundTicks) {
    struct Case {
        const char* what;
        std::vector<double> values;
        bool withZero;
        Range range;
    };
    // Both ends move outward to a round step: -1250..300 becomes -1500..500. A single 50 is spread
    // to 45..55, and with no finite value the range falls back to 0..1, so a scale over it still
    // has a width.
    const std::vector<Case> cases{
        {"gold difference", {0, -1250, 300}, true, {-1500, 500}},
        {"all above zero, held to zero", {40, 60}, true, {0, 60}},
        {"without zero", {40, 60}, false, {40, 60}},
        {"no value", {}, true, {0, 1}},
        {"only values that are not finite", {nan, inf}, false, {0, 1}},
        {"one value", {50}, false, {45, 55}},
        {"all zero", {0, 0}, true, {0, 1}},
        {"gaps are skipped", {nan, 10, 20}, false, {10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rangeOf(c.values, c.withZero), c.range);
    }
}

TEST(ChartPaths, DrawLinesAndAreasAndBreakAtGaps) {
    // One x is 100 pixels and one y is 10. Pixels count downward, so y 0 is at 100 and y 10 at 0.
    const Frame frame{0, 2, 0, 10, 200, 100};
    EXPECT_EQ(linePath({Point{0, 0}, Point{1, 10}, Point{2, 5}}, frame), QStringLiteral("M 0.00 100.00 L 100.00 0.00 L 200.00 50.00"));
    // The second M starts a new piece instead of joining the points across the gap.
    EXPECT_EQ(linePath({Point{0, 0}, std::nullopt, Point{2, 5}}, frame), QStringLiteral("M 0.00 100.00 M 200.00 50.00"));
    EXPECT_EQ(linePath({Point{0, 0}, Point{nan, 3}, Point{1, 10}, Point{2, 5}}, frame),
              QStringLiteral("M 0.00 100.00 M 100.00 0.00 L 200.00 50.00"));
    EXPECT_TRUE(linePath({}, frame).isEmpty());
    // The outline starts on the baseline under the first point and returns to it under the last
    // before it closes.
    EXPECT_EQ(areaPath({Point{0, 10}, Point{2, 10}}, frame, 0), QStringLiteral("M 0.00 100.00 L 0.00 0.00 L 200.00 0.00 L 200.00 100.00 Z"));
    // A baseline outside the frame is held to it; one that is not finite is the bottom.
    EXPECT_EQ(areaPath({Point{0, 5}, Point{2, 5}}, frame, 50), QStringLiteral("M 0.00 0.00 L 0.00 50.00 L 200.00 50.00 L 200.00 0.00 Z"));
    EXPECT_EQ(areaPath({Point{0, 5}, Point{2, 5}}, frame, nan), areaPath({Point{0, 5}, Point{2, 5}}, frame, 0));
    // A step keeps the old value up to the next x, then jumps: across to 100 at the bottom, then
    // up to 0.
    EXPECT_EQ(stepPath({{0, 0}, {1, 10}}, frame), QStringLiteral("M 0.00 100.00 L 100.00 100.00 L 100.00 0.00"));
}

TEST(ChartHits, FindTheNearestPointAndTheSecondsOfAMinuteAxis) {
    // The result is an index, not a value. Entries that are not finite keep their place, so 3 in
    // {1, nan, 3} is still index 2.
    EXPECT_EQ(nearest({1, 2, 3}, 2.4), 1);
    EXPECT_EQ(nearest({1, 2, 3}, 2.5), 1);  // a tie goes to the first
    EXPECT_EQ(nearest({1, nan, 3}, 2.1), 2);
    EXPECT_EQ(nearest({}, 1), std::nullopt);
    EXPECT_EQ(nearest({nan}, 1), std::nullopt);

    // Thirty minutes over 300 pixels is 10 pixels a minute, so pixel 150 is minute 15, or 900
    // seconds.
    const Frame minutes{0, 30, -1000, 1000, 300, 100};
    EXPECT_DOUBLE_EQ(secondsAt(150, minutes, 1800), 900);
    EXPECT_DOUBLE_EQ(secondsAt(-20, minutes, 1800), 0);      // left of the plot
    EXPECT_DOUBLE_EQ(secondsAt(900, minutes, 1800), 1800);   // right of it
    EXPECT_DOUBLE_EQ(secondsAt(150, minutes, 600), 600);     // never past the limit
    EXPECT_DOUBLE_EQ(secondsAt(150, minutes, -5), 0);
    EXPECT_DOUBLE_EQ(secondsAt(nan, minutes, 1800), 0);
}

// The gold of a moment between the minutes: held at the ends, straight in between.
TEST(ChartCurve, ValuesBetweenPointsAndMarksEveryStride) {
    // Minute 13.25 is a quarter of the way from 1000 to -200: 1000 - 300 = 700. A minute that is
    // not a number takes the first value.
    const std::vector<Point> gold{{12, 400}, {13, 1000}, {14, -200}};
    const struct {
        double minute;
        double value;
    } cases[] = {{12.5, 700}, {13, 1000}, {13.25, 700}, {11, 400}, {-3, 400}, {20, -200}, {nan, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        EXPECT_DOUBLE_EQ(valueAt(gold, c.minute), c.value);
    }
    EXPECT_DOUBLE_EQ(valueAt({}, 4), 0);
    EXPECT_DOUBLE_EQ(valueAt({{5, 0}, {5, 300}}, 5), 0);  // two points at one minute: the first holds up to it

    EXPECT_EQ(strideMarks(0, 23.5, 5), (std::vector<double>{0, 5, 10, 15, 20}));
    EXPECT_EQ(strideMarks(0, 25, 5), (std::vector<double>{0, 5, 10, 15, 20, 25}));
    // Marks are multiples of the stride, not steps counted from the start, so 1..4 holds none.
    EXPECT_EQ(strideMarks(1, 4, 5), std::vector<double>{});
    EXPECT_TRUE(strideMarks(0, inf, 5).empty());
    EXPECT_TRUE(strideMarks(0, 10, 0).empty());

    const ChartKit kit;
    // The sign is the typographic minus U+2212, not a hyphen, so a comparison with a plain
    // "-3,500" would fail.
    EXPECT_EQ(kit.signedNumber(-3500, QStringLiteral("en")), QString(QChar(0x2212)) + QStringLiteral("3,500"));
    EXPECT_EQ(kit.signedNumber(1500, QStringLiteral("en")), QStringLiteral("+1,500"));
    EXPECT_EQ(kit.signedNumber(0, QStringLiteral("en")), QStringLiteral("0"));
    EXPECT_EQ(kit.signedNumber(nan, QStringLiteral("en")), QStringLiteral("0"));
    EXPECT_FALSE(kit.signedNumber(-12345, QStringLiteral("hu")).contains(QLatin1Char(',')));
}

TEST(ChartKitObject, ReadsTheViewsListsSkippingNullsAndText) {
    const ChartKit kit;
    const QVariantMap frame{{QStringLiteral("xLo"), 0}, {QStringLiteral("xHi"), 2}, {QStringLiteral("yLo"), 0},
                            {QStringLiteral("yHi"), 10}, {QStringLiteral("width"), 200}, {QStringLiteral("height"), 100}};
    const QVariantList xs{0, 1, 2};
    EXPECT_EQ(kit.line(xs, {0, QVariant::fromValue(nullptr), 5}, frame), QStringLiteral("M 0.00 100.00 M 200.00 50.00"));
    EXPECT_EQ(kit.line(xs, {0, 10}, frame), QStringLiteral("M 0.00 100.00 L 100.00 0.00"));  // the shorter list decides
    const QVariantMap range = kit.range({QVariant::fromValue(nullptr), 40, QStringLiteral("x"), 60}, false);
    EXPECT_EQ(range.value(QStringLiteral("lo")).toDouble(), 40);
    EXPECT_EQ(range.value(QStringLiteral("hi")).toDouble(), 60);
    // The object answers -1 where the free function gives nullopt.
    EXPECT_EQ(kit.nearest({}, 3), -1);
    EXPECT_DOUBLE_EQ(kit.y(10, frame), 0);
    EXPECT_DOUBLE_EQ(kit.x(1, {}), 0);  // no frame: no width
}

}  // namespace
}  // namespace tovlin::ui::chart
