/*
 * Decides what the build step shows and how large it is, from measured sizes, counts and a few
 * state words. The free functions hold the rules and keep no state; the BuildLayout members at the
 * end pass calls from the views on to them, converting to and from variant maps where needed.
 * Width class and room level come first, and then each optional block is tested against the height
 * left under the block above it, so callers must pass the same height and notices height
 * throughout. Most widths and heights are thresholds where reaching the number is enough.
 */
#include "ui/build_layout.h"

#include "ui/breakpoints.h"
#include "ui/column_shares.h"
#include "ui/panel_layout.h"

#include <algorithm>
#include <cmath>

namespace tovlin::ui {

namespace build_layout {

namespace {

namespace bp = breakpoints::panel;
// Height kept free in a build column besides the notices themselves, 169 in all.
constexpr double noticesBelowRoom = 105 + 32 + 32;
constexpr double choiceGap = 14;
constexpr double titleMargins = 28;
constexpr double titleMinimum = 64;

// Height of one list of choices, which shows three rows at most: 1 choice takes 64, 2 take 88, and
// 3 or more take 112. An empty list takes nothing, not even its 44-high head.
double choiceListHeight(int count) {
    if (count <= 0) return 0;
    const int m = std::min(count, 3);
    return 44 + 20.0 * m + 4.0 * (m - 1);
}

}  // namespace

bool wideBuildStep(bool clientRunning, const QString& step, bool supportKnown, bool supported, double width,
                   bool railless) {
    if (!clientRunning) return false;
    if (step != QLatin1String("build")) return false;
    if (!supportKnown || !supported) return false;
    return !railless && width >= bp::narrowBelow;
}

// With height 800 and notices of 50, 750 is left: level 1 in width class 2, which asks for 760,
// but level 0 in the other classes, which ask for 720.
int roomLevel(int widthClass, double height, double noticesHeight) {
    namespace room = breakpoints::buildRoom;
    const double available = height - noticesHeight;
    const double roomy = widthClass == 2 ? room::widestRoomyFrom : room::roomyFrom;
    const double tight = widthClass == 2 ? room::widestTightFrom : room::tightFrom;
    if (available >= roomy) return 0;
    if (available >= tight) return 1;
    return 2;
}

bool champSelectColumns(bool aram, const QString& phase) { return !(aram && phase != QLatin1String("ChampSelect")); }

ColumnWidths columnWidths(double width) {
    ColumnWidths c;
    if (width >= bp::widestFrom) {
        // The shares use other names for two of the columns: build becomes items and levels
        // becomes rows.
        const ColumnShares shares = columnShares(width);
        c.matchups = shares.matchups;
        c.runes = shares.runes;
        c.skills = shares.skills;
        c.items = shares.build;
        c.rows = shares.levels;
        return c;
    }
    // Runes and skills stay 0 in this form.
    c.matchups = 272;
    c.items = 320;
    // Each row takes 18 points after the fixed 762: width 1036 gives 15, and the cap of 24 is
    // reached at 1194. Width 700 gives -4, because floor rounds away from zero here; use cells()
    // where a count is needed.
    c.rows = static_cast<int>(std::min(std::floor((width - 762) / 18), 24.0));
    return c;
}

// The room level depends on the width class and the shown blocks on both, so the order matters.
// The rail flag affects only the width class; the column widths go by the width alone.
BuildArrangement arrange(double width, double height, bool railless, double noticesHeight) {
    BuildArrangement a;
    a.widthClass = panel_layout::widthClass(width, railless);
    a.roomLevel = roomLevel(a.widthClass, height, noticesHeight);
    const ColumnWidths c = columnWidths(width);
    a.matchups = c.matchups;
    a.runes = c.runes;
    a.skills = c.skills;
    a.items = c.items;
    a.rows = c.rows;
    a.cells = c.cells();
    a.combosShown = combosShown(a.roomLevel, a.widthClass);
    a.tipsCompact = tipsCompact(a.roomLevel);
    return a;
}

// A top of 300 and a block of 100 need 414, so without notices the height must be at least 583. An
// exact fit counts.
bool columnFits(double top, double block, double height, double noticesHeight) {
    return top + 14 + block <= height - noticesHeight - noticesBelowRoom;
}

// One matchup needs 76, two need 114, and three or more need 152. The guard keeps the gap term
// from going negative at zero.
double easyMatchupsNeed(int count) {
    const int m = std::clamp(count, 0, 3);
    return 32.0 * m + 44 + (m > 0 ? 6.0 * (m - 1) : 0);
}

// Zero matchups are turned away first, as the height function would still ask 44 for the empty
// card. Width class 2 skips the level test but not the fit test.
bool easyMatchupsShown(int count, int widthClass, int roomLevel, double top, double height, double noticesHeight) {
    if (count <= 0) return false;
    if (widthClass != 2 && roomLevel > 1) return false;
    return columnFits(top, easyMatchupsNeed(count), height, noticesHeight);
}

// Three fourth and two fifth choices give a list of 112 + 88 + 14 = 214 and tiles of 104. The gap
// counts only when both lists have something. The tiles' height does not grow with the counts, so
// a single choice has a list of 64, lower than its tiles.
ChoiceRoom choiceRoom(int fourth, int fifth) {
    ChoiceRoom room;
    const double a = choiceListHeight(fourth);
    const double b = choiceListHeight(fifth);
    room.list = a + b + (a > 0 && b > 0 ? choiceGap : 0);
    room.tiles = fourth > 0 || fifth > 0 ? 104 : 0;
    return room;
}

// The list is preferred whenever it fits. The tests for more than 0 keep an empty room at "none",
// since a block of height 0 could otherwise fit.
QString choiceForm(const ChoiceRoom& room, double top, double height, double noticesHeight) {
    if (room.list > 0 && columnFits(top, room.list, height, noticesHeight)) return QStringLiteral("list");
    if (room.tiles > 0 && columnFits(top, room.tiles, height, noticesHeight)) return QStringLiteral("tiles");
    return QStringLiteral("none");
}

bool mostBuiltShown(bool allowed, int count, const ChoiceRoom& room, double top, double height,
                    double noticesHeight) {
    if (!allowed || count <= 0) return false;
    // Follows the same preference as choiceForm, so the two must change together. With a list of
    // 214 and tiles of 104, a list that fits makes the total 314 even if only the tiles would
    // leave space for the extra 100; the choices keep their richer form and this block gives way.
    const double shown = columnFits(top, room.list, height, noticesHeight) ? room.list : room.tiles;
    return columnFits(top, 100 + shown, height, noticesHeight);
}

bool combosShown(int roomLevel, int widthClass) { return roomLevel < (widthClass == 2 ? 2 : 1); }

bool tipsCompact(int roomLevel) { return roomLevel > 0; }

int tierIndex(int tier) { return std::clamp(tier, 0, 5); }

// Tests the tier as given, not the clamped one: -1 takes colour entry 0 but does not glow.
bool tierGlows(int tier) { return tier == 0; }

// Height 900 with the columns ending at 780 leaves 92, enough for the title; a negative result
// simply fails titleShown.
double titleRoom(double height, double columnsBottom) { return height - columnsBottom - 12 - 16; }

bool titleShown(double room) { return room >= titleMinimum; }

double titleWidth(int widthClass, double columnsWidth, double width) {
    return widthClass == 2 ? columnsWidth - titleMargins : width - 32 - titleMargins;
}

// The fixed parts take 844, or 1036 with the apply part, and the rest is split into 18 cells. A
// title 1200 wide gives 19 without apply and 9 with it. There is no lower bound, so a narrow title
// gives a negative size, which titleBands treats as too small for the full band.
int titleCell(double titleWidth, bool withApply, int widthClass) {
    const double apply = withApply ? 192 : 0;
    const double fitting = std::floor((titleWidth - 300 - 150 - 260 - apply - 88 - 12 - 34) / 18);
    return static_cast<int>(std::min(fitting, widthClass == 2 ? 24.0 : 20.0));
}

QStringList titleBands(int cell, bool withApply, bool statusShown) {
    QStringList bands;
    // The full band needs cells of at least 12, that is a title of 1060, or 1252 with apply. The
    // compact and row bands are offered at any size.
    if (cell >= 12) bands.append(QStringLiteral("full"));
    bands.append(QStringLiteral("compact"));
    bands.append(QStringLiteral("row"));
    if (withApply && statusShown) bands.append(QStringLiteral("note"));
    return bands;
}

double titleCardFloor(const QString& band, int starters, int cores) {
    constexpr double padding = 14;
    constexpr double headerIcon = 28;
    constexpr double spacing = 10;
    constexpr double rowsSpacing = 6;
    constexpr double coreIcon = 40;
    const bool full = band == QLatin1String("full");
    // Any band other than full and compact holds just the header, 56 high.
    if (!full && band != QLatin1String("compact")) return 2 * padding + headerIcon;
    const double starter = starters > 0 ? (full ? 26 : 22) : 0;
    const double core = cores > 0 ? coreIcon : 0;
    const double rows = starter + core + (starters > 0 && cores > 0 ? rowsSpacing : 0);
    // With starters and cores the floor is 138 in full and 134 in compact. The spacing under the
    // header is counted even when both rows are empty, giving 66.
    return 2 * padding + headerIcon + spacing + rows;
}

bool applyStatusShown(const QString& phase, const QString& state) {
    if (phase != QLatin1String("ChampSelect")) return false;
    return state == QLatin1String("applied") || state == QLatin1String("pagesFull") || state == QLatin1String("failed");
}

bool buildSideBySide(double width, bool railless, const QString& step) {
    // A panel without a rail counts as narrow at any width, so 1500 without a rail can be side by
    // side while 1500 with one cannot.
    const bool narrow = railless || width < bp::narrowBelow;
    return narrow && step == QLatin1String("build") && width >= bp::veryNarrowBelow;
}

// Cells in rows 2, 0 and 2 again give two points: the centre of row 0, then that of the later row
// 2 cell.
std::vector<QPointF> runePath(const std::vector<PathCell>& cells) {
    std::vector<PathCell> byRow;
    for (const PathCell& cell : cells) {
        const auto same = std::find_if(byRow.begin(), byRow.end(), [&](const PathCell& c) { return c.row == cell.row; });
        // Overwriting keeps one cell per row, so the sort below never meets equal rows.
        if (same != byRow.end()) *same = cell;
        else byRow.push_back(cell);
    }
    std::stable_sort(byRow.begin(), byRow.end(), [](const PathCell& a, const PathCell& b) { return a.row < b.row; });
    std::vector<QPointF> points;
    points.reserve(byRow.size());
    for (const PathCell& cell : byRow) points.push_back(cell.bounds.center());
    return points;
}

// From 100, a measured 100.4 stays 100 and 100.5 moves to 101, where a repeated 100.5 changes
// nothing more. A value that is not finite keeps the current one, so it cannot spread through the
// layout.
double damped(double current, double measured) {
    if (!std::isfinite(measured)) return current;
    if (std::abs(measured - current) < 0.5) return current;
    return std::round(measured);
}

}  // namespace build_layout

BuildArrangement BuildLayout::arrange(double width, double height, bool railless, double noticesHeight) const {
    // The namespace prefix is needed here and in the members below: without it the name would find
    // the member itself.
    return build_layout::arrange(width, height, railless, noticesHeight);
}

int BuildLayout::roomLevel(int widthClass, double height, double noticesHeight) const {
    return build_layout::roomLevel(widthClass, height, noticesHeight);
}

bool BuildLayout::champSelectColumns(bool aram, const QString& phase) const {
    return build_layout::champSelectColumns(aram, phase);
}

// The keys are the names the views read. Rows may be negative in a narrow panel, while cells is
// held at 0.
QVariantMap BuildLayout::columnWidths(double width) const {
    const build_layout::ColumnWidths c = build_layout::columnWidths(width);
    return {{QStringLiteral("matchups"), c.matchups}, {QStringLiteral("runes"), c.runes},
            {QStringLiteral("skills"), c.skills},     {QStringLiteral("items"), c.items},
            {QStringLiteral("rows"), c.rows},         {QStringLiteral("cells"), c.cells()}};
}

bool BuildLayout::columnFits(double top, double block, double height, double noticesHeight) const {
    return build_layout::columnFits(top, block, height, noticesHeight);
}

bool BuildLayout::easyMatchupsShown(int count, int widthClass, int roomLevel, double top, double height,
                                    double noticesHeight) const {
    return build_layout::easyMatchupsShown(count, widthClass, roomLevel, top, height, noticesHeight);
}

// Takes the two counts rather than a ChoiceRoom and works out the room on each call, as
// mostBuiltShown does, so both judge the same heights.
QString BuildLayout::choiceForm(int fourth, int fifth, double top, double height, double noticesHeight) const {
    return build_layout::choiceForm(build_layout::choiceRoom(fourth, fifth), top, height, noticesHeight);
}

bool BuildLayout::mostBuiltShown(bool allowed, int count, int fourth, int fifth, double top, double height,
                                 double noticesHeight) const {
    return build_layout::mostBuiltShown(allowed, count, build_layout::choiceRoom(fourth, fifth), top, height,
                                        noticesHeight);
}

bool BuildLayout::combosShown(int roomLevel, int widthClass) const { return build_layout::combosShown(roomLevel, widthClass); }

bool BuildLayout::tipsCompact(int roomLevel) const { return build_layout::tipsCompact(roomLevel); }

int BuildLayout::tierIndex(int tier) const { return build_layout::tierIndex(tier); }

bool BuildLayout::tierGlows(int tier) const { return build_layout::tierGlows(tier); }

double BuildLayout::titleRoom(double height, double columnsBottom) const {
    return build_layout::titleRoom(height, columnsBottom);
}

double BuildLayout::titleWidth(int widthClass, double columnsWidth, double width) const {
    return build_layout::titleWidth(widthClass, columnsWidth, width);
}

int BuildLayout::titleCell(double titleWidth, bool withApply, int widthClass) const {
    return build_layout::titleCell(titleWidth, withApply, widthClass);
}

QStringList BuildLayout::titleBands(int cell, bool withApply, bool statusShown) const {
    return build_layout::titleBands(cell, withApply, statusShown);
}

double BuildLayout::titleCardFloor(const QString& band, int starters, int cores) const {
    return build_layout::titleCardFloor(band, starters, cores);
}

bool BuildLayout::applyStatusShown(const QString& phase, const QString& state) const {
    return build_layout::applyStatusShown(phase, state);
}

bool BuildLayout::buildSideBySide(double width, bool railless, const QString& step) const {
    return build_layout::buildSideBySide(width, railless, step);
}

// A missing or unconvertible key reads as 0, so a cell without a row lands in row 0 and can
// replace an earlier cell there. The result can be shorter than the input.
QVariantList BuildLayout::runePath(const QVariantList& cells) const {
    std::vector<build_layout::PathCell> in;
    in.reserve(static_cast<std::size_t>(cells.size()));
    for (const QVariant& cell : cells) {
        const QVariantMap m = cell.toMap();
        in.push_back({m.value(QStringLiteral("row")).toInt(),
                      QRectF(m.value(QStringLiteral("x")).toDouble(), m.value(QStringLiteral("y")).toDouble(),
                             m.value(QStringLiteral("width")).toDouble(), m.value(QStringLiteral("height")).toDouble())});
    }
    QVariantList out;
    for (const QPointF& p : build_layout::runePath(in))
        out.push_back(QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}});
    return out;
}

double BuildLayout::damped(double current, double measured) const { return build_layout::damped(current, measured); }

}  // namespace tovlin::ui
