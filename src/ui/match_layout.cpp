#include "ui/match_layout.h"

#include "ui/breakpoints.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tovlin::ui::match_layout {

bool ratingSideBySide(double width) { return width >= breakpoints::matches::ratingSideBySideFrom; }

std::vector<double> tileWidths(const std::vector<double>& needs, double room, double padding) {
    const std::size_t count = needs.size();
    std::vector<double> widths(count, 0);
    if (count == 0 || room <= 0) return widths;
    std::vector<double> need(count);
    double total = 0;
    for (std::size_t i = 0; i < count; ++i) total += need[i] = std::ceil(std::max(needs[i], padding));
    if (total > room) {
        // Every tile gives up the same share of what it needs above its padding.
        const double above = total - padding * static_cast<double>(count);
        const double keep = above > 0 ? std::max(0.0, room - padding * static_cast<double>(count)) / above : 0;
        for (std::size_t i = 0; i < count; ++i) widths[i] = std::floor(padding + (need[i] - padding) * keep);
        return widths;
    }
    // Tiles needing more than an equal share of what is left keep their need, until the share
    // holds for the rest.
    std::vector<bool> fixed(count, false);
    double left = room;
    std::size_t open = count;
    for (bool changed = true; changed && open > 0;) {
        changed = false;
        const double share = left / static_cast<double>(open);
        for (std::size_t i = 0; i < count; ++i) {
            if (fixed[i] || need[i] <= share) continue;
            fixed[i] = true;
            left -= need[i];
            --open;
            changed = true;
        }
    }
    const double share = open > 0 ? std::floor(left / static_cast<double>(open)) : 0;
    for (std::size_t i = 0; i < count; ++i) widths[i] = fixed[i] ? need[i] : share;
    return widths;
}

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
    return count > 0 ? sum + 10 * (count - 1) : 0;
}

}  // namespace

int compactArrangement(double rest, double lineup, double itemsOneLine, double itemsTwoLines, double trailing) {
    constexpr double space = 8;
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

QVariantList MatchLayout::tileWidths(const QVariantList& needs, double room, double padding) const {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(needs.size()));
    for (const QVariant& need : needs) values.push_back(need.toDouble());
    QVariantList widths;
    for (const double width : match_layout::tileWidths(values, room, padding)) widths.append(width);
    return widths;
}

}  // namespace tovlin::ui
