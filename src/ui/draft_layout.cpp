/*
 * Decides how the draft page is laid out for a given size and state. facts boils the draft's
 * variant tree down to a few flags, and arrange combines them with the width and height into one
 * value telling the views which sections to show, where, and with how many rows. Height gives the
 * room levels, where a higher level means less room, while width gives the columns and the
 * middle's form. The small helpers further down settle single clicks, points and cells. The
 * DraftLayout methods at the end forward to the free functions, packing some results into maps.
 */
#include "ui/draft_layout.h"

#include "ui/breakpoints.h"
#include "ui/keyed_list_model.h"
#include "ui/panel_layout.h"

#include <algorithm>
#include <limits>

namespace tovlin::ui {

namespace draft_layout {

namespace {

namespace room = breakpoints::room;
constexpr double widest = breakpoints::draft::widestFrom;
constexpr double middleCap = 360;
constexpr double bodyPadding = 16;
constexpr double columnGap = 14;

// A null value counts as absent, just like a missing key.
bool present(const QVariant& value) { return value.isValid() && !value.isNull(); }

// Null when the value holds no object or one of another type, so callers test it before use.
const KeyedListModel* listOf(const QVariant& value) { return qobject_cast<KeyedListModel*>(value.value<QObject*>()); }

// A section's list (`{rows, …}`) has rows.
bool hasRows(const QVariant& section) {
    const KeyedListModel* rows = listOf(section.toMap().value(QStringLiteral("rows")));
    return rows && rows->count() > 0;
}

}  // namespace

int roomLevel(double width, double height) {
    // A very wide page makes up for a middling height: from compactFrom it already counts as level
    // 0.
    if (height >= room::roomyFrom || (height >= room::compactFrom && width >= widest)) return 0;
    if (height >= room::compactFrom) return 1;
    if (height >= room::rowFrom) return 2;
    return 3;
}

// Judged by height alone, so a very wide page of middling height has room level 0 but build level
// 1.
int buildRoomLevel(double height) {
    if (height >= room::roomyFrom) return 0;
    if (height >= room::compactFrom) return 1;
    if (height >= room::rowFrom) return 2;
    return 3;
}

// Our column, theirs and the build, in that order. A build width of 0 means there is no build
// column at this width.
Columns columns(double width) {
    if (width < breakpoints::panel::widestFrom) return {236, 204, 0};
    if (width < widest) return {260, 240, 560};
    return {300, 280, 600};
}

double shareWidth(double total, int count) {
    if (count < 1) return 0;
    // Gaps lie between the columns only: 600 for two leaves (600 − 14) ÷ 2 = 293 each. Too small a
    // total gives 0, not a negative width.
    return std::max(0.0, (total - columnGap * (count - 1)) / count);
}

double middleColumnWidth(double width, int count, double cap) {
    const Columns c = columns(width);
    // The narrowest band loses 32 + 236 + 204 + 28 = 500 before the middle gets anything.
    double room = width - 2 * bodyPadding - c.ours - c.theirs - 2 * columnGap;
    // The build column brings a gap of its own, so the next band loses 32 + 260 + 240 + 28 + 574 =
    // 1134.
    if (c.build > 0) room -= c.build + columnGap;
    return std::min(shareWidth(room, count), cap);
}

Arrangement arrangement(bool narrow, bool hasPick, bool pickTurn) {
    // Without a pick and outside the pick turn there is nothing to set side by side, whatever the
    // width.
    if (!hasPick && !pickTurn) return Arrangement::column;
    return narrow ? Arrangement::narrow : Arrangement::wide;
}

QString arrangementWord(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::wide: return QStringLiteral("wide");
    case Arrangement::narrow: return QStringLiteral("narrow");
    case Arrangement::column: return QStringLiteral("column");
    }
    return {};
}

// The order of the tests matters: the ban phase outranks everything, then the widest width, and a
// locked pick changes the form only in width classes up to 1.
Middle middle(bool banPhase, bool locked, double width, int widthClass) {
    if (banPhase) return width >= widest ? Middle::banWide : Middle::ban;
    if (width >= widest) return Middle::pickWide;
    if (widthClass <= 1) return locked ? Middle::pickLocked : Middle::pickNarrow;
    return Middle::pickClassTwo;
}

QString middleWord(Middle middle) {
    switch (middle) {
    case Middle::banWide: return QStringLiteral("banWide");
    case Middle::ban: return QStringLiteral("ban");
    case Middle::pickWide: return QStringLiteral("pickWide");
    case Middle::pickLocked: return QStringLiteral("pickLocked");
    case Middle::pickNarrow: return QStringLiteral("pickNarrow");
    case Middle::pickClassTwo: return QStringLiteral("pickClassTwo");
    }
    return {};
}

// Levels 0 to 3 give 8, 3, 3 and 0 rows; 0 makes arrange drop the block.
int metaBlockRows(int level) {
    if (level >= 3) return 0;
    return level <= 0 ? 8 : 3;
}

// The same steps with a lower top, 6 rows, for the list that stands beside another section.
int metaBesideRows(int level) {
    if (level >= 3) return 0;
    return level <= 0 ? 6 : 3;
}

DraftFacts facts(const QVariant& draft) {
    const QVariantMap d = draft.toMap();
    DraftFacts f;
    f.banPhase = d.value(QStringLiteral("banPhase")).toBool();
    f.pickTurn = d.value(QStringLiteral("pickTurn")).toBool();
    const QVariantMap ours = d.value(QStringLiteral("ours")).toMap();
    // Stated in the negative in the draft, so a missing key counts as having a pick action.
    const bool pickAction = !d.value(QStringLiteral("noPickAction")).toBool();
    if (const KeyedListModel* seats = listOf(ours.value(QStringLiteral("slots")))) {
        for (int i = 0; i < seats->count(); ++i) {
            const QVariantMap seat = seats->get(i);
            // Only the first seat marked as mine counts; with none, hasPick and locked keep their
            // defaults.
            if (!seat.value(QStringLiteral("mine")).toBool()) continue;
            const bool champion = seat.value(QStringLiteral("champion")).toLongLong() > 0;
            // A place or a champion is enough for a pick, but not in a draft without a pick
            // action. The lock below asks for a champion and ignores the pick action.
            f.hasPick = pickAction && (present(seat.value(QStringLiteral("place"))) || champion);
            f.locked = champion && seat.value(QStringLiteral("locked")).toBool();
            break;
        }
    }
    f.pool = hasRows(d.value(QStringLiteral("mine")));
    f.counters = hasRows(d.value(QStringLiteral("counters")));
    f.matchup = present(d.value(QStringLiteral("matchup")));
    f.hard = present(d.value(QStringLiteral("hard")));
    f.scaling = present(d.value(QStringLiteral("scaling")));
    return f;
}

DraftArrangement arrange(double width, double height, bool railless, const DraftFacts& f) {
    DraftArrangement a;
    a.narrow = panel_layout::narrow(width, railless);
    a.widthClass = panel_layout::widthClass(width, railless);
    a.level = roomLevel(width, height);
    a.buildLevel = buildRoomLevel(height);
    // All or nothing: the locked build gets level 0 or goes straight to 3, with no step between.
    a.lockedBuildLevel = a.level == 0 ? 0 : 3;
    a.hasPick = f.hasPick;
    a.locked = f.locked;
    const Arrangement body = arrangement(a.narrow, f.hasPick, f.pickTurn);
    a.arrangement = arrangementWord(body);
    const Middle m = middle(f.banPhase, f.locked, width, a.widthClass);
    a.middle = middleWord(m);
    const Columns c = columns(width);
    a.oursWidth = c.ours;
    a.theirsWidth = c.theirs;
    a.buildWidth = c.build;
    // The cap holds in width class 2 alone; infinity leaves the other classes unlimited.
    a.middleMaxWidth = a.widthClass == 2 ? middleCap : std::numeric_limits<double>::infinity();
    // The ban phase wins over a pick already shown; an empty name means no section leads.
    a.leadSection = f.banPhase                   ? QStringLiteral("ban")
                    : f.hasPick || f.pickTurn    ? QStringLiteral("pick")
                                                 : QString();

    a.metaBlock = metaBlockRows(a.level);
    a.metaBeside = metaBesideRows(a.level);
    // Set before matchupShown, which reads it: a hard matchup alone opens that section, and only
    // at level 0.
    a.hardShown = a.level == 0 && f.hard;
    a.matchupShown = f.matchup || a.hardShown;
    // At levels 2 and 3 the side-by-side bodies move matchup details into popovers.
    a.matchupPopovers = body != Arrangement::column && a.level > 1;

    // m holds one value, so exactly one of these six is true, and the flags below cannot
    // contradict each other.
    const bool ban = m == Middle::ban;
    const bool banWide = m == Middle::banWide;
    const bool pickWide = m == Middle::pickWide;
    const bool pickLocked = m == Middle::pickLocked;
    const bool pickNarrow = m == Middle::pickNarrow;
    const bool pickClassTwo = m == Middle::pickClassTwo;

    a.banFirst = ban || banWide;
    a.pickFirst = pickWide || pickNarrow || pickClassTwo;
    a.poolFirst = pickWide;
    a.buildFirst = pickLocked;
    a.matchupUnderBuild = pickLocked && a.level <= 1;
    a.besideRow = pickNarrow;
    // Width class 1 only, although a locked or narrow pick can occur in class 0 as well.
    a.scoutRow = a.widthClass == 1 && (ban || pickLocked || pickNarrow);

    a.poolSecond = ban || banWide;
    a.matchupSecond = pickWide || pickClassTwo;
    a.countersSecond = pickWide;
    a.metaSecondRows = ban ? a.metaBlock : pickClassTwo ? a.metaBeside : 0;
    // At level 3 the row count is 0, which hides the block even where the form has a place for it.
    a.metaSecond = (ban || pickClassTwo) && a.metaSecondRows > 0;
    a.metaSecondCompact = pickClassTwo;
    // Follows the contents of the second column, so it disappears rather than stand empty. In the
    // ban form at level 3, for example, only a filled pool keeps it.
    a.secondShown = ban            ? f.pool || a.metaBlock > 0
                    : banWide      ? f.pool
                    : pickWide     ? a.matchupShown || f.counters
                    : pickClassTwo ? a.matchupShown || a.metaBeside > 0
                                   : false;

    // Only the two widest forms have a third column. The ban form needs meta rows for it, while
    // the pick form also accepts scaling.
    a.thirdShown = banWide ? a.metaBlock > 0 : pickWide ? a.metaBlock > 0 || f.scaling : false;
    a.scalingThird = pickWide;
    a.metaThirdCompact = pickWide;


    // The exact opposite of scalingThird, since pickWide means the widest width outside the ban
    // phase. Scaling therefore has one place at a time; change both together.
    a.scalingInColumn = !(width >= widest && !f.banPhase);
    a.pickRowsWide = body == Arrangement::wide && pickNarrow && width >= breakpoints::draft::wideRowsFrom;
    a.pickRowsLarge = a.widthClass == 1;
    return a;
}

Click suggestionClick(bool selected, bool activeAtPress, bool armedInactive) {
    // A click on an unselected suggestion is sent at once. If the window was inactive when
    // pressed, the click also arms the guard used below.
    if (!selected) return {true, !activeAtPress, activeAtPress};
    if (!activeAtPress) return {false, false, false};
    // The first click in the active window after such an arming is swallowed and only disarms, so
    // a click that woke the window and its follow-up do not send twice. The next one sends.
    if (armedInactive) return {false, false, true};
    return {true, false, false};
}

std::vector<QPointF> scalingPoints(const std::vector<int>& steps, double width, double height) {
    std::vector<QPointF> points;
    const std::size_t n = steps.size();
    if (n == 0) return points;
    // One or two points divide by 1, which keeps a single point at x = 0 and avoids dividing by
    // zero.
    const double d = n < 3 ? 1.0 : static_cast<double>(n - 1);
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int step = std::clamp(steps[i], -2, 2);
        // Step 2 lies at the top and −2 at the bottom. Steps −2, 0, 2 in 100 by 40 give (0, 40),
        // (50, 20) and (100, 0).
        points.emplace_back(width * static_cast<double>(i) / d, height * (1.0 - (step + 2) * 0.25));
    }
    return points;
}

// Runs from 0.2 at −2 through 0.6 at 0 to 1.0 at 2, so even the lowest step shows some fill.
double scalingFill(int step) { return (std::clamp(step, -2, 2) + 3) / 5.0; }

QString swapKindSymbol(const QString& kind) {
    if (kind == QLatin1String("position-swaps")) return QStringLiteral("arrow.up.arrow.down");
    if (kind == QLatin1String("pick-order-swaps")) return QStringLiteral("list.number");
    if (kind == QLatin1String("champion-swaps")) return QStringLiteral("person.2");
    // Any other kind, an empty one included, gets the plain exchange arrows.
    return QStringLiteral("arrow.left.arrow.right");
}

QString damagePill(int index, int magic, int mixed) {
    // Magic pills come first, then mixed, then the rest: with 2 magic and 1 mixed, indexes 0 and 1
    // are lavender, 2 is half and 3 onwards is text.
    if (index < magic) return QStringLiteral("lavender");
    if (index < magic + mixed) return QStringLiteral("lavenderHalf");
    return QStringLiteral("text");
}

SlotSize slotSize(bool ours, bool hasIcon, bool wide, bool picking) {
    // Only an empty seat on their side with nobody picking shrinks; our seats keep full height
    // even without an icon.
    if (!ours && !hasIcon && !picking) return {24, wide ? 34.0 : 29.0, true};
    return {wide ? 48.0 : 44.0, wide ? 68.0 : 58.0, false};
}

SkillCell skillCell(int level, const QString& keyAtLevel, const QString& row, int taken, bool plan, bool next) {
    SkillCell cell;
    cell.filled = keyAtLevel == row;
    // Levels count from 0: with 3 taken, 0 to 2 are taken, 3 is next if the flag is set, and the
    // others lie ahead. A plan ignores both.
    cell.form = plan                          ? QStringLiteral("plan")
                : level < taken               ? QStringLiteral("taken")
                : level == taken && next      ? QStringLiteral("next")
                                              : QStringLiteral("ahead");
    // An empty cell leaves here without a letter colour, though its form is already set.
    if (!cell.filled) {
        cell.fill = plan && level <= 2 ? QStringLiteral("raised") : QStringLiteral("surfaceDim");
        return cell;
    }
    if (cell.form == QLatin1String("plan")) {
        const bool ultimate = row == QLatin1String("R");
        cell.fill = ultimate ? QStringLiteral("lavender") : QStringLiteral("violetDeep");
        cell.letter = ultimate ? QStringLiteral("surface") : QStringLiteral("text");
    } else if (cell.form == QLatin1String("taken")) {
        cell.fill = QStringLiteral("violetDeep");
        cell.letter = QStringLiteral("text");
    } else if (cell.form == QLatin1String("next")) {
        cell.fill = QStringLiteral("accent");
        cell.letter = QStringLiteral("surface");
    } else {
        // A point still ahead gets an outline and no fill, which sets it apart from those already
        // spent.
        cell.letter = QStringLiteral("textMuted");
        cell.outline = true;
    }
    return cell;
}

}  // namespace draft_layout

DraftFacts DraftLayout::facts(const QVariant& draft) const { return draft_layout::facts(draft); }

DraftArrangement DraftLayout::arrange(double width, double height, bool railless, const DraftFacts& facts) const {
    return draft_layout::arrange(width, height, railless, facts);
}

bool DraftLayout::wideSwapRows(double width) const { return width >= breakpoints::draft::wideSwapRowsFrom; }

double DraftLayout::columnGap() const { return draft_layout::columnGap; }

double DraftLayout::middleColumnWidth(double width, int count, double cap) const {
    return draft_layout::middleColumnWidth(width, count, cap);
}

double DraftLayout::shareWidth(double total, int count) const { return draft_layout::shareWidth(total, count); }

QVariantMap DraftLayout::suggestionClick(bool selected, bool activeAtPress, bool armedInactive) const {
    const draft_layout::Click c = draft_layout::suggestionClick(selected, activeAtPress, armedInactive);
    // Callers read these values by key, so a renamed key fails at run time and not in the build.
    return {{QStringLiteral("send"), c.send},
            {QStringLiteral("armInactive"), c.armInactive},
            {QStringLiteral("clearArmed"), c.clearArmed}};
}

QVariantList DraftLayout::scalingPoints(const QVariantList& steps, double width, double height) const {
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(steps.size()));
    // A value that does not convert becomes 0, the middle of the curve.
    for (const QVariant& step : steps) values.push_back(step.toInt());
    QVariantList out;
    for (const QPointF& p : draft_layout::scalingPoints(values, width, height))
        out.push_back(QVariantMap{{QStringLiteral("x"), p.x()}, {QStringLiteral("y"), p.y()}});
    return out;
}

double DraftLayout::scalingFill(int step) const { return draft_layout::scalingFill(step); }

QString DraftLayout::damagePill(int index, int magic, int mixed) const {
    return draft_layout::damagePill(index, magic, mixed);
}

QString DraftLayout::swapKindSymbol(const QString& kind) const {
    return draft_layout::swapKindSymbol(kind);
}

QVariantMap DraftLayout::slotSize(bool ours, bool hasIcon, bool wide, bool picking) const {
    const draft_layout::SlotSize s = draft_layout::slotSize(ours, hasIcon, wide, picking);
    return {{QStringLiteral("icon"), s.icon}, {QStringLiteral("minHeight"), s.minHeight},
            {QStringLiteral("compact"), s.compact}};
}

QVariantMap DraftLayout::skillCell(int level, const QString& keyAtLevel, const QString& row, int taken, bool plan,
                                   bool next) const {
    const draft_layout::SkillCell c = draft_layout::skillCell(level, keyAtLevel, row, taken, plan, next);
    return {{QStringLiteral("filled"), c.filled}, {QStringLiteral("form"), c.form}, {QStringLiteral("fill"), c.fill},
            {QStringLiteral("letter"), c.letter}, {QStringLiteral("outline"), c.outline}};
}

}  // namespace tovlin::ui
