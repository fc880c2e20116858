#include "ui/match_layout.h"

#include "ui/breakpoints.h"

namespace tovlin::ui::match_layout {

bool ratingSideBySide(double width) { return width >= breakpoints::matches::ratingSideBySideFrom; }

bool damageSideBySide(double width, bool hasRunes) {
    return hasRunes && width >= breakpoints::matches::damageSideBySideFrom;
}

int cardColumns(double width) { return width >= breakpoints::matches::cardsSideBySideFrom ? 3 : 1; }

bool progressSideBySide(double width) { return width >= breakpoints::matches::cardsSideBySideFrom; }

RowParts rowParts(double width, double base, double items, double lineup) {
    RowParts parts;
    parts.items = base + items <= width;
    parts.lineup = base + (parts.items ? items : 0) + lineup <= width;
    return parts;
}

bool controlsBeside(double width, double rowBase, double controls) { return rowBase + controls <= width; }

}  // namespace tovlin::ui::match_layout

namespace tovlin::ui {

QVariantMap MatchLayout::rowParts(double width, double base, double items, double lineup) const {
    const match_layout::RowParts parts = match_layout::rowParts(width, base, items, lineup);
    return {{QStringLiteral("items"), parts.items}, {QStringLiteral("lineup"), parts.lineup}};
}

}  // namespace tovlin::ui
