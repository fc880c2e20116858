#include "ui/match_layout.h"

#include "ui/breakpoints.h"

#include <initializer_list>

namespace tovlin::ui::match_layout {

bool ratingSideBySide(double width) { return width >= breakpoints::matches::ratingSideBySideFrom; }

bool narrowTile(double width) { return width < breakpoints::matches::roomyTileFrom; }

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

}  // namespace tovlin::ui
