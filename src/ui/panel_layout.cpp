/*
 * Turns the panel's measured size and the state's parts into layout decisions: which page shows,
 * how wide or tall a form it takes, and how its columns and cards divide the room. The rules are
 * stateless functions in panel_layout; the PanelLayout methods at the end forward to them, two of
 * them repacking the result as a map. The page choice builds on the width class, since arrange
 * settles narrow first and hands it to pageKind. The lobby rules chain through their callers: the
 * answer of lobbyPlanFits goes into showsBuildTitle, and that answer into leftoverShown and
 * buildTitleUnder.
 */
#include "ui/panel_layout.h"

#include "ui/breakpoints.h"
#include "ui/build_layout.h"
#include "ui/column_shares.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tovlin::ui {

namespace panel_layout {

namespace {

namespace bp = breakpoints::panel;

constexpr double unlimited = std::numeric_limits<double>::infinity();

// The widths of the lobby plan's columns for none, one, two or more chosen positions.
constexpr std::array<double, 3> planWidths{696, 1272, 1688};
// The build card beside the plan and the gaps around it: 16 + 600 + 32.
constexpr double buildBeside = 648;

// The match is exact and case-sensitive, and the list's order is what stepDirection compares, so a
// new step has to be inserted at its place in the sequence.
int stepIndex(const QString& step) {
    static const QStringList order{QStringLiteral("lobby"), QStringLiteral("draft"), QStringLiteral("build"),
                                   QStringLiteral("game"), QStringLiteral("summary")};
    return static_cast<int>(order.indexOf(step));  // no step (or an unknown one) is −1: before all
}

}  // namespace

bool narrow(double width, bool railless) { return railless || width < bp::narrowBelow; }

bool veryNarrow(double width, bool railless) { return narrow(width, railless) && width < bp::veryNarrowBelow; }

// A panel without the rail is class 0 at any width, even at 2000; with the rail, 1036 gives 1 and
// 1856 gives 2.
int widthClass(double width, bool railless) {
    if (narrow(width, railless)) return 0;
    return width >= bp::widestFrom ? 2 : 1;
}

// The order of the tests is the rule. A step counts only when its part is there too, so step
// "game" without a game part falls through to the lobby, home or "empty". isNarrow must come from
// the same width as the page, as arrange does it.
QString pageKind(const PageInputs& in, bool isNarrow) {
    const PartsPresent& p = in.present;
    const bool draft = p.draft && in.step == QLatin1String("draft");
    if (in.hero) return QStringLiteral("hero");
    // Stands before the ARAM test, so a wide ARAM champion select whose draft has a pick gets
    // "draft" and not "aram".
    if (!isNarrow && in.client && !in.noData && draft && in.draftPick) return QStringLiteral("draft");
    if (!isNarrow && p.build && in.aramBuild) return QStringLiteral("aram");
    // Tested before the client, so a summary stays on the page when the client is off.
    if (p.summary) return QStringLiteral("summary");
    if (!in.client) return QStringLiteral("clientOff");
    if (in.noData) return QStringLiteral("unsupported");
    if (draft) return QStringLiteral("draft");
    if (p.build && in.step == QLatin1String("build")) return QStringLiteral("build");
    if (p.game && in.step == QLatin1String("game")) return QStringLiteral("game");
    if (p.lobby) return QStringLiteral("lobby");
    if (p.home) return QStringLiteral("home");
    return QStringLiteral("empty");
}

PanelArrangement arrange(double width, bool railless, const PageInputs& in) {
    PanelArrangement a;
    a.narrow = narrow(width, railless);
    a.veryNarrow = veryNarrow(width, railless);
    a.widthClass = widthClass(width, railless);
    a.pageKind = pageKind(in, a.narrow);
    // Worked out from the inputs and the width, not from the pageKind chosen above.
    a.wideBuild = build_layout::wideBuildStep(in.client, in.step, true, !in.noData, width, railless);
    return a;
}

bool lobbyStacked(double width, bool planShown) {
    // 32 is the panel's padding, so with the plan the pieces stack up to a width of 1163 and stand
    // apart from 1164; without it the change comes at 788.
    return width - 32 < (planShown ? bp::lobbyStackedWithPlanBelow : bp::lobbyStackedBelow);
}

QString band(double height) {
    if (height >= breakpoints::room::roomyFrom) return QStringLiteral("full");
    if (height >= breakpoints::room::compactFrom) return QStringLiteral("compact");
    if (height >= breakpoints::room::rowFrom) return QStringLiteral("row");
    return QStringLiteral("note");
}

// One position needs 1272 + 648 = 1920 and two or more need 1688 + 648 = 2336. With none the sum
// is only 1344, so the 1856 minimum decides.
bool lobbyPlanFits(double width, int positions, bool planShown, bool pickSet) {
    if (!planShown || !pickSet || width < bp::widestFrom) return false;
    // The clamp keeps the index inside planWidths: −1 counts as none and 5 as two or more.
    const std::size_t row = static_cast<std::size_t>(std::clamp(positions, 0, 2));
    return width >= planWidths[row] + buildBeside;
}

bool showsBuildTitle(double width, bool railless, bool hasBuild, bool pickSet, bool planShown, bool planFits) {
    if (railless || width < bp::narrowBelow || !hasBuild || !pickSet) return false;
    // The title block stands in for the build card that did not fit beside the plan; without a
    // plan it is not shown at all.
    return planShown && !planFits;
}

double roomBelow(double height, double columnsBottom) { return std::max(0.0, height - columnsBottom - 12 - 16); }

bool leftoverShown(bool buildTitle, double height, double columnsBottom, double leftover) {
    // Uses the same difference as roomBelow without its floor at 0; a negative room is under 64 as
    // well, so the answer is the same. Height 900 with the columns ending at 820 leaves 52, which
    // is too little for the title.
    return buildTitle && height - columnsBottom - 12 - 16 < 64 && leftover > 0;
}

bool buildTitleUnder(bool buildTitle, double height, double columnsBottom, double leftover) {
    // The complement of leftoverShown while buildTitle holds, so the build is neither lost nor
    // shown twice. With little room but no leftover the title stays under the columns.
    return buildTitle && !leftoverShown(buildTitle, height, columnsBottom, leftover);
}

double lobbyHeaderMaxWidth(bool isVeryNarrow, bool aram, double columnsWidth) {
    if (isVeryNarrow) return 724;
    if (aram) return unlimited;
    // Before the columns are measured their width is 0; taking that as the limit would squeeze the
    // header to nothing.
    return columnsWidth > 0 ? columnsWidth : unlimited;
}

bool homeSideBySide(double width) { return width >= bp::homeSideBySideFrom; }

namespace {
constexpr int aramMostColumns = 5;
constexpr double aramGridGap = 12;
}  // namespace

// n cards need n × 120 + (n − 1) × 12, so n is at most (width + 12) ÷ 132: 648 holds exactly five,
// 647 only four. The clamp runs on the double, before the cast, so a huge width cannot overflow
// the int.
int aramGridColumns(double width) {
    const double fit = std::floor((width + aramGridGap) / (aramCardLeast + aramGridGap));
    return static_cast<int>(std::clamp(fit, 1.0, static_cast<double>(aramMostColumns)));
}

// A width of 500 gives three columns of (500 − 24) ÷ 3 ≈ 158.7. The floor of 10 matters only with
// a single column, because two or more leave each card at least 120.
double aramGridCell(double width) {
    const int columns = aramGridColumns(width);
    return std::max(10.0, (width - (columns - 1) * aramGridGap) / columns);
}

// The fixed widths come from the defaults of AramColumns. A room of 1520 leaves 1520 − 320 − 500 −
// 28 = 672, just enough to stand beside; 1500 leaves 652, so the build goes under and the sections
// take 1500 − 320 − 14 = 1166.
AramColumns aramColumns(double room) {
    AramColumns c;
    const double beside = room - c.teamWidth - c.buildWidth - 2 * c.gap;
    c.buildUnder = beside < aramSectionsLeast;
    c.sectionsWidth = std::max(0.0, c.buildUnder ? room - c.teamWidth - c.gap : beside);
    return c;
}

int stepDirection(const QString& step, const QString& shown, bool hadShown) {
    if (!hadShown) return 1;
    // The same step again gives +1. An unknown or empty step has index −1, so going from "game" to
    // it gives −1.
    return stepIndex(step) < stepIndex(shown) ? -1 : 1;
}

double artWidth(double width) { return std::clamp(width, 0.0, bp::widthCap); }

// At width 1600 with the text ending at 700, x is max(576, 724) = 724 and 876 are left. With the
// text ending at 1500 only 76 are left: shown is false, though x and width are still filled in.
TopCrop topCrop(double width, double headerTextEnd) {
    const double a = artWidth(width);
    TopCrop crop;
    crop.x = std::max(0.36 * a, headerTextEnd + 24);
    crop.width = std::max(0.0, a - crop.x);
    crop.shown = a - crop.x >= 120;
    return crop;
}

HeroColumns heroColumns(double width) {
    HeroColumns c;
    c.narrow = width < bp::veryNarrowBelow;
    if (width >= bp::widestFrom) {
        const ColumnShares shares = columnShares(width);
        c.wide = true;
        c.matchups = shares.matchups;
        c.runes = shares.runes;
        c.skills = shares.skills;
        c.build = shares.build;
        c.levels = shares.levels;
        return c;
    }
    // Runes and skills stay 0 here, as they share one card without a fixed width.
    c.matchups = 272;
    c.build = 320;
    const double fitting = std::floor((width - 700) / 18);
    // Width 1000 gives ⌊300 ÷ 18⌋ = 16 levels and 1132 reaches 24. Comparing before the cast means
    // only values from 1 to 23 are converted; below 718 the result is 1.
    c.levels = fitting >= 24 ? 24 : fitting >= 1 ? static_cast<int>(fitting) : 1;
    return c;
}

}  // namespace panel_layout

PanelArrangement PanelLayout::arrange(double width, bool railless, bool hero, const PartsPresent& present, bool client,
                                      bool noData, const QString& step, bool aramBuild, bool draftPick) const {
    // The braces fill PageInputs by position. Several neighbours are bools, so reordering its
    // members would still compile and silently swap their meaning.
    return panel_layout::arrange(width, railless, {hero, present, client, noData, step, aramBuild, draftPick});
}

// The namespace has to be spelled out in these forwarders: a bare name would find the method
// itself and recurse.
bool PanelLayout::veryNarrow(double width, bool railless) const { return panel_layout::veryNarrow(width, railless); }

int PanelLayout::widthClass(double width, bool railless) const { return panel_layout::widthClass(width, railless); }

bool PanelLayout::lobbyStacked(double width, bool planShown) const {
    return panel_layout::lobbyStacked(width, planShown);
}

QString PanelLayout::band(double height) const { return panel_layout::band(height); }

bool PanelLayout::lobbyPlanFits(double width, int positions, bool planShown, bool pickSet) const {
    return panel_layout::lobbyPlanFits(width, positions, planShown, pickSet);
}

bool PanelLayout::showsBuildTitle(double width, bool railless, bool hasBuild, bool pickSet, bool planShown,
                                  bool planFits) const {
    return panel_layout::showsBuildTitle(width, railless, hasBuild, pickSet, planShown, planFits);
}

double PanelLayout::roomBelow(double height, double columnsBottom) const {
    return panel_layout::roomBelow(height, columnsBottom);
}

bool PanelLayout::leftoverShown(bool buildTitle, double height, double columnsBottom, double leftover) const {
    return panel_layout::leftoverShown(buildTitle, height, columnsBottom, leftover);
}

bool PanelLayout::buildTitleUnder(bool buildTitle, double height, double columnsBottom, double leftover) const {
    return panel_layout::buildTitleUnder(buildTitle, height, columnsBottom, leftover);
}

double PanelLayout::lobbyHeaderMaxWidth(bool veryNarrow, bool aram, double columnsWidth) const {
    return panel_layout::lobbyHeaderMaxWidth(veryNarrow, aram, columnsWidth);
}

bool PanelLayout::homeSideBySide(double width) const { return panel_layout::homeSideBySide(width); }

int PanelLayout::aramGridColumns(double width) const { return panel_layout::aramGridColumns(width); }
double PanelLayout::aramGridCell(double width) const { return panel_layout::aramGridCell(width); }


AramColumns PanelLayout::aramColumns(double room) const {
    return panel_layout::aramColumns(room);
}

int PanelLayout::stepDirection(const QString& step, const QString& shown, bool hadShown) const {
    return panel_layout::stepDirection(step, shown, hadShown);
}

double PanelLayout::artWidth(double width) const { return panel_layout::artWidth(width); }

QVariantMap PanelLayout::topCrop(double width, double headerTextEnd) const {
    const panel_layout::TopCrop crop = panel_layout::topCrop(width, headerTextEnd);
    // The views look these values up by key, so a renamed key is not caught by the C++ compiler.
    return {{QStringLiteral("x"), crop.x}, {QStringLiteral("width"), crop.width}, {QStringLiteral("shown"), crop.shown}};
}

QVariantMap PanelLayout::heroColumns(double width) const {
    const panel_layout::HeroColumns c = panel_layout::heroColumns(width);
    return {{QStringLiteral("wide"), c.wide},       {QStringLiteral("narrow"), c.narrow},
            {QStringLiteral("matchups"), c.matchups}, {QStringLiteral("runes"), c.runes},
            {QStringLiteral("skills"), c.skills},   {QStringLiteral("build"), c.build},
            {QStringLiteral("levels"), c.levels}};
}

}  // namespace tovlin::ui
