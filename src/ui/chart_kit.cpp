/*
 * Computes axis ranges, ticks and path strings for charts, and turns pointer positions back into
 * values. The functions in the chart namespace work on plain numbers; the ChartKit methods at the
 * end convert QML variants with numberOf, frameOf and pointsOf, call them and wrap the result.
 * Paths go through a frame's two scales, which rely on spread for a usable range. A missing value
 * travels as an empty optional, so that runs can break a path there. No state is kept between
 * calls.
 */
#include "ui/chart_kit.h"

#include "foundation/formatters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovlin::ui {

namespace chart {

namespace {

// Fixed notation with a point as decimal sign, whatever the locale, so a path never holds an
// exponent or a decimal comma.
QString number(double v) { return QString::number(v, 'f', 2); }

bool finite(double v) { return std::isfinite(v); }

// The range a scale divides by: never without width.
std::pair<double, double> spread(double lo, double hi) {
    if (!finite(lo) || !finite(hi)) return {0, 1};
    if (lo > hi) std::swap(lo, hi);
    // A flat range puts its value in the middle: 5 to 5 becomes 4 to 6, and 5 maps halfway.
    if (hi - lo < 1e-12) return {lo - 1, hi + 1};
    return {lo, hi};
}

void appendPoint(QString& path, bool first, double x, double y) {
    path += first ? QStringLiteral("M ") : QStringLiteral(" L ");
    path += number(x) + QLatin1Char(' ') + number(y);
}

// Splits the points at each gap: a, b, gap, c gives {a, b} and {c}. A run is opened only when a
// point is there to fill it, so no run is empty, which areaPath needs for front() and back().
std::vector<std::vector<Point>> runs(const std::vector<std::optional<Point>>& points) {
    std::vector<std::vector<Point>> out;
    bool open = false;
    for (const auto& p : points) {
        if (!p || !finite(p->x) || !finite(p->y)) {
            open = false;
            continue;
        }
        if (!open) out.emplace_back();
        out.back().push_back(*p);
        open = true;
    }
    return out;
}

}  // namespace

// Not clamped: a value outside the range lands outside the pixel range, unlike in invert.
double Scale::map(double value) const {
    if (!finite(value)) return from;
    const auto [l, h] = spread(lo, hi);
    return from + (value - l) / (h - l) * (to - from);
}

double Scale::invert(double position) const {
    const auto [l, h] = spread(lo, hi);
    if (!finite(position) || to == from) return l;
    const double v = l + (position - from) / (to - from) * (h - l);
    return std::clamp(v, l, h);
}

// Takes the first of 1, 2, 5 or 10 times the power of ten that is not below the raw step: 0 to 97
// with count 4 gives raw 24.25, power 10 and step 50. A result of 0 tells ticks to return nothing.
double tickStep(double lo, double hi, int count) {
    if (!finite(lo) || !finite(hi) || count < 1) return 0;
    const double width = std::abs(hi - lo);
    if (width < 1e-12) return 1;
    const double raw = width / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power * (1 + 1e-9)) return m * power;
    return 10 * power;
}

std::vector<double> ticks(double lo, double hi, int count) {
    const double step = tickStep(lo, hi, count);
    if (step <= 0) return {};
    if (lo > hi) std::swap(lo, hi);
    std::vector<double> out;
    // The tolerance keeps a `lo` that rounding left a hair above a multiple from losing its first
    // tick.
    const double first = std::ceil(lo / step - 1e-9) * step;
    for (int i = 0; i < 1000; ++i) {
        // Multiplied from the first tick rather than summed, so rounding errors do not build up
        // along the axis.
        const double v = first + i * step;
        if (v > hi + step * 1e-9) break;
        // A tick that should be zero may come out as a tiny remainder or as negative zero; both
        // become plain 0.
        out.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    }
    return out;
}

Range rangeOf(const std::vector<double>& values, bool withZero, int tickCount) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const double v : values) {
        if (!finite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // `lo` is still infinite when no finite value was seen.
    if (!finite(lo)) return {0, 1};
    if (withZero) {
        lo = std::min(lo, 0.0);
        hi = std::max(hi, 0.0);
    }
    // Equal values get a tenth of their size on each side, 50 becoming 45 to 55; zero has no size
    // to take a tenth of, hence {0, 1}.
    if (hi - lo < 1e-12) {
        if (lo == 0) return {0, 1};
        lo -= std::abs(lo) * 0.1;
        hi += std::abs(hi) * 0.1;
    }
    // A count under 1 would make the step 0, and the next line divides by it.
    const double step = tickStep(lo, hi, std::max(1, tickCount));
    // Rounds outwards to whole steps: 3 to 97 with step 50 gives 0 to 100. The tolerances keep a
    // bound already on a tick from moving out by another step.
    return {std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step};
}

QString linePath(const std::vector<std::optional<Point>>& points, const Frame& frame) {
    const Scale xs = frame.xScale();
    const Scale ys = frame.yScale();
    QString path;
    for (const auto& run : runs(points)) {
        bool first = true;
        for (const Point& p : run) {
            // A later run starts with a bare "M", so it needs a space after the previous piece.
            if (!path.isEmpty() && first) path += QLatin1Char(' ');
            appendPoint(path, first, xs.map(p.x), ys.map(p.y));
            first = false;
        }
    }
    return path;
}

QString areaPath(const std::vector<std::optional<Point>>& points, const Frame& frame, double baseline) {
    const Scale xs = frame.xScale();
    const Scale ys = frame.yScale();
    // The baseline is held inside the frame so that the fill stays in the plot: 0 on an axis from
    // 20 to 80 closes at 20. min and max order the bounds, as clamp requires.
    const double base = ys.map(finite(baseline) ? std::clamp(baseline, std::min(frame.yLo, frame.yHi),
                                                             std::max(frame.yLo, frame.yHi))
                                                : frame.yLo);
    QString path;
    for (const auto& run : runs(points)) {
        if (!path.isEmpty()) path += QLatin1Char(' ');
        appendPoint(path, true, xs.map(run.front().x), base);
        for (const Point& p : run) appendPoint(path, false, xs.map(p.x), ys.map(p.y));
        appendPoint(path, false, xs.map(run.back().x), base);
        path += QStringLiteral(" Z");
    }
    return path;
}

// Points (0, 1) and (5, 3) give the corners (0, 1), (5, 1), (5, 3); the last point gets no flat
// piece after it.
QString stepPath(const std::vector<Point>& points, const Frame& frame) {
    const Scale xs = frame.xScale();
    const Scale ys = frame.yScale();
    QString path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double y = ys.map(points[i].y);
        appendPoint(path, i == 0, xs.map(points[i].x), y);
        if (i + 1 < points.size()) appendPoint(path, false, xs.map(points[i + 1].x), y);
    }
    return path;
}

std::optional<int> nearest(const std::vector<double>& xs, double x) {
    std::optional<int> best;
    double distance = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!finite(xs[i])) continue;
        const double d = std::abs(xs[i] - x);
        // The strict comparison keeps the first of two equally near points, and a NaN `x` finds
        // none.
        if (d < distance) {
            distance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The axis counts minutes: pixel 300 of 600 on a 0 to 30 axis is minute 15, so 900 seconds.
// Without a positive finite limit the result is 0.
double secondsAt(double position, const Frame& frame, double limit) {
    const double minute = frame.xScale().invert(position);
    const double top = finite(limit) && limit > 0 ? limit : 0;
    return std::clamp(minute * 60.0, 0.0, top);
}

double valueAt(const std::vector<Point>& points, double x) {
    if (points.empty()) return 0;
    // Written as a negation so that a NaN `x` also takes the first value.
    if (!(x > points.front().x)) return points.front().y;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& a = points[i - 1];
        const Point& b = points[i];
        // The first segment ending at or after `x` is used: between (0, 0) and (10, 500), 4 gives
        // 200. Where two points share an x, the earlier one's value counts there.
        if (x > b.x) continue;
        const double span = b.x - a.x;
        return span > 0 ? a.y + (b.y - a.y) * (x - a.x) / span : b.y;
    }
    return points.back().y;
}

std::vector<double> strideMarks(double lo, double hi, double stride) {
    std::vector<double> marks;
    if (!finite(lo) || !finite(hi) || !finite(stride) || stride <= 0 || hi < lo) return marks;
    // From 3 to 20 by 5 gives 5, 10, 15, 20. The tolerance keeps a last mark that summing pushed
    // just past `hi`; the size limit bounds a tiny stride.
    for (double v = std::ceil(lo / stride) * stride; v <= hi + stride * 1e-9 && marks.size() < 1000; v += stride)
        marks.push_back(v);
    return marks;
}

}  // namespace chart

namespace {

std::optional<double> numberOf(const QVariant& v) {
    // Turned away before the conversion, so that a missing value stays a gap and is not read as a
    // number.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

chart::Frame frameOf(const QVariantMap& m) {
    const auto get = [&](const char* key, double fallback) {
        return numberOf(m.value(QString::fromLatin1(key))).value_or(fallback);
    };
    // The order must match the fields of Frame; the fallbacks repeat its defaults.
    return {get("xLo", 0), get("xHi", 1), get("yLo", 0), get("yHi", 1), get("width", 0), get("height", 0)};
}

// Keeps positions: a pair with either half missing becomes a gap, and the longer list's surplus is
// dropped.
std::vector<std::optional<chart::Point>> pointsOf(const QVariantList& xs, const QVariantList& ys) {
    std::vector<std::optional<chart::Point>> out;
    const qsizetype n = std::min(xs.size(), ys.size());
    out.reserve(static_cast<std::size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const auto x = numberOf(xs[i]);
        const auto y = numberOf(ys[i]);
        if (x && y) out.push_back(chart::Point{*x, *y});
        else out.push_back(std::nullopt);
    }
    return out;
}

}  // namespace

QVariantMap ChartKit::range(const QVariantList& values, bool withZero, int tickCount) const {
    std::vector<double> numbers;
    for (const QVariant& v : values)
        if (const auto d = numberOf(v)) numbers.push_back(*d);
    const chart::Range r = chart::rangeOf(numbers, withZero, tickCount);
    return {{QStringLiteral("lo"), r.lo}, {QStringLiteral("hi"), r.hi}};
}

QVariantList ChartKit::ticks(double lo, double hi, int count) const {
    QVariantList out;
    for (const double v : chart::ticks(lo, hi, count)) out.push_back(v);
    return out;
}

double ChartKit::x(double value, const QVariantMap& frame) const { return frameOf(frame).xScale().map(value); }

double ChartKit::y(double value, const QVariantMap& frame) const { return frameOf(frame).yScale().map(value); }

QString ChartKit::line(const QVariantList& xs, const QVariantList& ys, const QVariantMap& frame) const {
    return chart::linePath(pointsOf(xs, ys), frameOf(frame));
}

QString ChartKit::area(const QVariantList& xs, const QVariantList& ys, const QVariantMap& frame, double baseline) const {
    return chart::areaPath(pointsOf(xs, ys), frameOf(frame), baseline);
}

// Gaps are dropped here, so the stepped line runs on across them, whereas line and area break.
QString ChartKit::steps(const QVariantList& xs, const QVariantList& ys, const QVariantMap& frame) const {
    std::vector<chart::Point> points;
    for (const auto& p : pointsOf(xs, ys))
        if (p) points.push_back(*p);
    return chart::stepPath(points, frameOf(frame));
}

int ChartKit::nearest(const QVariantList& xs, double x) const {
    std::vector<double> numbers;
    // NaN holds the place of a missing value, so the returned index still fits the caller's list.
    for (const QVariant& v : xs) numbers.push_back(numberOf(v).value_or(std::numeric_limits<double>::quiet_NaN()));
    return chart::nearest(numbers, x).value_or(-1);
}

double ChartKit::secondsAt(double position, const QVariantMap& frame, double limit) const {
    return chart::secondsAt(position, frameOf(frame), limit);
}

double ChartKit::valueAt(const QVariantList& xs, const QVariantList& ys, double x) const {
    std::vector<chart::Point> points;
    for (const auto& p : pointsOf(xs, ys))
        if (p) points.push_back(*p);
    return chart::valueAt(points, x);
}

QVariantList ChartKit::strideMarks(double lo, double hi, double stride) const {
    QVariantList out;
    for (const double v : chart::strideMarks(lo, hi, stride)) out.push_back(v);
    return out;
}

QString ChartKit::signedNumber(double value, const QString& lang) const {
    // Rounded and bounded before the cast, which is undefined for values qint64 cannot hold.
    const double whole = std::isfinite(value) ? std::clamp(std::round(value), -9e15, 9e15) : 0;
    return L10n::signedNumber(static_cast<qint64>(whole), lang == QLatin1String("hu") ? Lang::hu : Lang::en);
}

}  // namespace tovlin::ui
