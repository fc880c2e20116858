/*
 * Turns widths into layout choices. Some functions compare a width with a threshold from
 * breakpoints, the others work out whether the given parts fit. None of them keeps state, so the
 * same widths give the same layout. The MatchLayout methods at the end only convert between
 * variant types and these functions.
 */
#include "ui/match_layout.h"

#include "ui/breakpoints.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tovlin::ui::match_layout {

bool ratingSideBySide(double width) { return width >= breakpoints::matches::ratingSideBySideFrom; }

double tileValueScale(const std::vector<double>& widths, double room, double least) {
    double widest = 0;
    for (const double width : widths) widest = std::max(widest, width);
    // With no tiles, or only zero widths, there is nothing to shrink and nothing to divide by.
    if (widest <= 0) return 1;
    // Widths of 80 and 120 in a room of 90 give 90 / 120 = 0.75. With `least` at 0.8 the result is
    // 0.8, and the widest value then needs 96. `least` must not be above 1, as std::clamp requires
    // ordered bounds.
    return std::clamp(std::max(0.0, room) / widest, least, 1.0);
}

int tileColumns(int count, double width, double spacing, double need) {
    for (int columns = count; columns > 1; --columns) {
        // Six tiles in 500, 10 apart, needing 120: 6 columns give 75 each, 5 and 4 would leave a
        // row part empty, 3 give 160 and are taken.
        if (count % columns != 0) continue;
        if ((width - spacing * (columns - 1)) / columns >= need) return columns;
    }
    return 1;
}

bool goldBesideMap(double width) { return width >= breakpoints::matches::goldBesideMapFrom; }

bool damageSideBySide(double width, bool hasRunes) {
    return hasRunes && width >= breakpoints::matches::damageSideBySideFrom;
}

int cardColumns(double width) { return width >= breakpoints::matches::cardsSideBySideFrom ? 3 : 1; }

bool progressSideBySide(double width) { return width >= breakpoints::matches::cardsSideBySideFrom; }

RowParts rowParts(double width, double natural, double lineup) {
    RowParts parts;
    parts.full = natural <= width;
    parts.lineup = parts.full && lineup > 0 && natural + lineup <= width;
    return parts;
}

namespace {

// Parts of a row 10 apart, those of no width left out.
double spread(std::initializer_list<double> parts) {
    double sum = 0;
    int count = 0;
    for (const double part : parts) {
        if (part <= 0) continue;
        sum += part;
        ++count;
    }
    // Gaps count only between parts that are there: 100, 0 and 50 make 150 + 10 = 160.
    return count > 0 ? sum + 10 * (count - 1) : 0;
}

}  // namespace

int compactArrangement(double rest, double lineup, double itemsOneLine, double itemsTwoLines, double trailing) {
    constexpr double space = 8;
    // The space is a part of its own with a gap on both sides: 200, 150, 8 and 60 need 418 + 30 =
    // 448.
    if (spread({lineup, itemsOneLine, space, trailing}) <= rest) return 1;
    if (spread({lineup, itemsTwoLines, space, trailing}) <= rest) return 2;
    if (spread({itemsTwoLines, space, trailing}) <= rest) return 3;
    return 4;
}

}  // namespace tovlin::ui::match_layout

namespace tovlin::ui {

QVariantMap MatchLayout::rowParts(double width, double natural, double lineup) const {
    const match_layout::RowParts parts = match_layout::rowParts(width, natural, lineup);
    return {{QStringLiteral("full"), parts.full}, {QStringLiteral("lineup"), parts.lineup}};
}

double MatchLayout::tileValueScale(const QVariantList& widths, double room, double least) const {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(widths.size()));
    for (const QVariant& width : widths) values.push_back(width.toDouble());
    return match_layout::tileValueScale(values, room, least);
}

}  // namespace tovlin::ui
