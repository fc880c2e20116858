// The one chart kit of the history views: linear scales over a value range, round ticks, the
// paths of lines, areas and bars in a plot's frame, and the hit test from a pointer to the
// nearest point. Exposed to the views as the "ChartKit" singleton; every chart (gold
// difference, trends, LP curve, season bars, progress tiles) draws from these.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

namespace chart {

// A value range mapped onto a pixel range (`from` is where `lo` lands; `to` may be smaller,
// as for a y axis that grows upwards). A range without width is widened by 1 on each side;
// a value that is not finite lands on `from`.
struct Scale {
    double lo = 0;
    double hi = 1;
    double from = 0;
    double to = 1;

    [[nodiscard]] double map(double value) const;
    // The value at a pixel position, held to the range.
    [[nodiscard]] double invert(double position) const;
};

// The range of the finite values, optionally stretched to hold 0, and widened to round
// ticks; {0, 1} when there is no finite value.
struct Range {
    double lo = 0;
    double hi = 1;
    bool operator==(const Range&) const = default;
};
[[nodiscard]] Range rangeOf(const std::vector<double>& values, bool withZero, int tickCount = 4);

// Round tick values (steps of 1, 2 or 5 times a power of ten) from the first multiple of the
// step at or above `lo` to `hi`, at most about `count` + 1 of them; none for a range that is
// not finite or a count under 1.
[[nodiscard]] std::vector<double> ticks(double lo, double hi, int count);
// The step `ticks` uses.
[[nodiscard]] double tickStep(double lo, double hi, int count);

// A plot's frame: the value ranges and the pixel size (y grows upwards from the bottom).
struct Frame {
    double xLo = 0, xHi = 1, yLo = 0, yHi = 1;
    double width = 0, height = 0;
    [[nodiscard]] Scale xScale() const { return {xLo, xHi, 0, width}; }
    [[nodiscard]] Scale yScale() const { return {yLo, yHi, height, 0}; }
};

struct Point {
    double x = 0;
    double y = 0;
};

// "M x y L x y …" through the points that have finite values, in order; a point with a value
// missing breaks the line into pieces. Empty with no point.
[[nodiscard]] QString linePath(const std::vector<std::optional<Point>>& points, const Frame& frame);
// The line closed down to (or up to) `baseline`, one closed piece per unbroken run.
[[nodiscard]] QString areaPath(const std::vector<std::optional<Point>>& points, const Frame& frame, double baseline);
// A stepped line: flat from each point to the next x, then a jump.
[[nodiscard]] QString stepPath(const std::vector<Point>& points, const Frame& frame);

// The index of the x nearest to `x` (the first on a tie); none for an empty list.
[[nodiscard]] std::optional<int> nearest(const std::vector<double>& xs, double x);

// Seconds of game at a pixel of a minute axis, held to 0..`limit` seconds (a pointer outside
// the plot never gives a negative or too large time).
[[nodiscard]] double secondsAt(double position, const Frame& frame, double limit);

// The value of a curve of points in ascending x at `x`: the first point's value up to its x,
// straight between neighbours, the last point's value after it; 0 without a point.
[[nodiscard]] double valueAt(const std::vector<Point>& points, double x);

// The marks of an axis from `lo` to `hi` every `stride` (multiples of it); none for a range
// that is not finite or a stride not above 0.
[[nodiscard]] std::vector<double> strideMarks(double lo, double hi, double stride);

}  // namespace chart

class ChartKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // {lo, hi} of the numbers in `values` (nulls and other values are skipped).
    Q_INVOKABLE QVariantMap range(const QVariantList& values, bool withZero, int tickCount = 4) const;
    Q_INVOKABLE QVariantList ticks(double lo, double hi, int count) const;
    // `frame`: {xLo, xHi, yLo, yHi, width, height}.
    Q_INVOKABLE double x(double value, const QVariantMap& frame) const;
    Q_INVOKABLE double y(double value, const QVariantMap& frame) const;
    Q_INVOKABLE QString line(const QVariantList& xs, const QVariantList& ys, const QVariantMap& frame) const;
    Q_INVOKABLE QString area(const QVariantList& xs, const QVariantList& ys, const QVariantMap& frame,
                             double baseline) const;
    Q_INVOKABLE QString steps(const QVariantList& xs, const QVariantList& ys, const QVariantMap& frame) const;
    Q_INVOKABLE int nearest(const QVariantList& xs, double x) const;
    Q_INVOKABLE double secondsAt(double position, const QVariantMap& frame, double limit) const;
    Q_INVOKABLE double valueAt(const QVariantList& xs, const QVariantList& ys, double x) const;
    Q_INVOKABLE QVariantList strideMarks(double lo, double hi, double stride) const;
    // A whole number with its sign ("+" above 0, "−" below) and the language's digit groups
    // (`lang` "hu" or else English).
    Q_INVOKABLE QString signedNumber(double value, const QString& lang) const;
};

}  // namespace tovlin::ui
