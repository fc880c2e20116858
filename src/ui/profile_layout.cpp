/*
 * Sorts the profile screen's width into its forms by fixed thresholds, and fits the band by the
 * widths its pieces need.
 */
#include "ui/profile_layout.h"

#include "ui/breakpoints.h"

#include <algorithm>

namespace tovlin::ui::profile_layout {

namespace bp = breakpoints::profile;

bool smallTabs(double width) { return width < bp::regularTabsFrom; }

bool sideBySide(double width) { return width >= bp::sideBySideFrom; }

bool wide(double width) { return width >= bp::wideFrom; }

ProfileArrangement arrange(double width) { return {smallTabs(width), sideBySide(width), wide(width)}; }

bool recentShown(double width, bool playedEmpty, bool lpEmpty, bool hasRecent) {
    return wide(width) || (playedEmpty && lpEmpty && hasRecent);
}

// Pieces of 300, 500 and 200 need 300 + 28 + 500 + 28 + 200 = 1056, so the row fits from a width
// of 1096.
QString bandArrangement(double width, double nameWidth, double ranksRowWidth, double masteryWidth) {
    constexpr double padding = 20;
    constexpr double gap = 28;
    const double inside = width - 2 * padding;
    double row = nameWidth + gap + ranksRowWidth;
    // Without a mastery box its gap is not counted either.
    if (masteryWidth > 0) row += gap + masteryWidth;
    if (row <= inside) return QStringLiteral("wide");
    if (std::max({nameWidth, ranksRowWidth, masteryWidth}) <= inside) return QStringLiteral("stacked");
    return QStringLiteral("narrow");
}

}  // namespace tovlin::ui::profile_layout
