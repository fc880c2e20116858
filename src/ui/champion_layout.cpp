/*
 * Works out the column widths, counts and selection steps of the champion pages from plain
 * numbers. The functions in champion_layout hold no state and share the limits in
 * breakpoints::champions, so one width leads them to the same form of page. The ChampionLayout
 * methods wrap them for the views, turning structs into maps and a missing result into -1. A few
 * of those methods also read ids out of nested list models.
 */
#include "ui/champion_layout.h"

#include "ui/breakpoints.h"
#include "ui/keyed_list_model.h"

#include <algorithm>
#include <cmath>

namespace tovlin::ui {

namespace champion_layout {

namespace {

using breakpoints::champions::broadColumnFrom;
using breakpoints::champions::gridFrom;
using breakpoints::champions::wideFrom;

// A column `fixed` wide with another card 16 beside it on a wide page while that card keeps
// `least`; else both take the whole of `available`.
struct Beside {
    bool shown = false;
    double fixed = 0;
    double rest = 0;
};

Beside beside(double width, double available, double fixed, double least) {
    constexpr double gap = 16;
    // An infinite, undefined or negative width counts as no room at all.
    const double room = std::isfinite(available) ? std::max(0.0, available) : 0.0;
    Beside b;
    // With `fixed` 372 and `least` 300 the cards need 372 + 16 + 300 = 688. A room of 700 leaves
    // 312 for the other card; at 680 each gets the whole 680.
    b.shown = width >= wideFrom && room >= fixed + gap + least;
    b.fixed = b.shown ? fixed : room;
    b.rest = b.shown ? room - fixed - gap : room;
    return b;
}

}  // namespace

Arrangement arrangement(double width, bool table, bool grid) {
    Arrangement a;
    // Written as a negation so that a width that is not a number also lands on the narrow page.
    if (!(width >= wideFrom)) {
        a.narrow = true;
        return a;
    }
    // The table wins over the grid and leaves `column` at its default.
    if (table) {
        a.table = true;
        return a;
    }
    a.wideGrid = grid && width >= gridFrom;
    // The same three widths are used in abilityStrip and, with 56 added, in buildWidth; they must
    // change together.
    a.column = a.wideGrid ? 1100 : width >= broadColumnFrom ? 340 : 300;
    return a;
}

bool wide(double width) { return width >= wideFrom; }

bool gridOffered(double width) { return width >= gridFrom; }

ChampionArrangement arrange(double width, bool table, bool grid) {
    const Arrangement a = arrangement(width, table, grid);
    const AbilityStrip strip = abilityStrip(width, grid);
    ChampionArrangement c;
    c.narrow = a.narrow;
    c.wide = wide(width);
    c.table = a.table;
    c.wideGrid = a.wideGrid;
    c.column = a.column;
    c.gridOffered = gridOffered(width);
    c.abilityContent = strip.content;
    c.abilityTextBeside = strip.sideText;
    c.abilityStage = strip.stage;
    // Nothing is measured at this point, so this is the estimate.
    c.buildWidth = buildWidth(width, grid, std::nullopt);
    return c;
}

int gridColumns(double width, double minimum, double spacing) {
    // The negated tests also send values that are not numbers to a single column.
    if (!(minimum > 0) || !(width > minimum)) return 1;
    // n columns have n - 1 gaps, so one spacing is added to the width to give each column its own.
    // For 500 wide, a minimum of 150 and a spacing of 10, 510 / 160 is 3.19, which makes 3
    // columns.
    const double n = std::floor((width + std::max(spacing, 0.0)) / (minimum + std::max(spacing, 0.0)));
    // Capped before the cast, because converting an infinite or huge double to int is undefined.
    return std::max(1, static_cast<int>(std::min(n, 1000.0)));
}

AbilityStrip abilityStrip(double width, bool grid) {
    AbilityStrip s;
    s.wide = width >= wideFrom;
    // Repeats the column choice of arrangement(), with 0 on the narrow page, where nothing stands
    // beside the content.
    const double column = !s.wide ? 0 : grid && width >= gridFrom ? 1100 : width >= broadColumnFrom ? 340 : 300;
    s.content = std::max(0.0, width - column);
    s.sideText = s.content >= breakpoints::champions::abilityTextBesideFrom;
    const double stage = !s.wide ? s.content - 32 : s.sideText ? s.content - 484 : s.content - 132;
    // std::clamp would pass on a value that is not a number, so that becomes 0 first. With the
    // text beside it, a content of 1400 gives 916, cut to 800.
    s.stage = std::clamp(std::isfinite(stage) ? stage : 0.0, 0.0, 800.0);
    return s;
}

int abilityIndex(int picked, int count) {
    // Leaves before the clamp, whose upper bound would fall below its lower one.
    if (count <= 0) return -1;
    // A pick past the end moves to the last entry: 5 of 4 becomes 3.
    return std::clamp(picked, 0, count - 1);
}

PatchBlock patchBlock(double width, int changes, bool chipsFit) {
    PatchBlock b;
    if (!(width >= wideFrom) || changes <= 0) return b;
    b.shown = true;
    // Five changes give 2 chips and an overflow of 3, or no chips and an overflow of 5 when the
    // chips do not fit.
    b.chips = chipsFit ? std::min(changes, 2) : 0;
    b.overflow = changes - b.chips;
    return b;
}

MatchupColumns matchupColumns(double width, double available, double least) {
    const Beside b = beside(width, available, 372, std::isfinite(least) ? std::max(least, 0.0) : 0.0);
    // From the wide page on the table column is 372 also when the detail goes below it, but never
    // wider than the tab, so that its card keeps inside the page's margins.
    const double table = width >= wideFrom ? std::min(372.0, b.fixed) : b.fixed;
    // The detail stops growing at 620: a room of 1100 would leave it 1100 - 372 - 16 = 712.
    return {b.shown, table, std::min(620.0, b.rest)};
}

AugmentColumns augmentColumns(double width, double available, double least) {
    // The card's two columns of at least 10 each behind their 28 rank frames, 8 and 24 apart,
    // inside its 16 padding.
    constexpr double gridLeast = 2 * 16 + 2 * (28 + 8 + 10) + 24;
    // gridLeast comes to 32 + 92 + 24 = 148, so on a wide page the two stand side by side from 420
    // + 16 + 148 = 584 on, or later with a larger `least`.
    const Beside b = beside(width, available, 420, std::isfinite(least) ? std::max(least, gridLeast) : gridLeast);
    // Here the card takes the flexible part and the side column the fixed one, the reverse of
    // matchupColumns.
    return {b.shown, b.rest, b.fixed};
}

MetaColumns metaColumns(double width, bool mastery) {
    constexpr double gap = 12;
    constexpr double padding = 8;
    constexpr double leastChampion = 180;
    MetaColumns m;
    // The 0 at index 1 is the champion column, filled in once the others are summed.
    m.widths = {30, 0, 56, 150, 130, 120};
    // Added behind index 1, so the champion column keeps its place with or without mastery.
    if (mastery) m.widths.push_back(120);
    m.widths.insert(m.widths.end(), {90, 120});
    double fixed = 2 * padding + gap * static_cast<double>(m.widths.size() - 1);
    for (const double w : m.widths) fixed += w;
    const double room = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    // Without mastery the columns sum to 696, the gaps to 84 and the padding to 16, together 796.
    // A room of 1200 gives the champion 404; a room of 900 would leave 104, so it gets 180 and the
    // content of 976 scrolls.
    m.widths[1] = std::max(leastChampion, room - fixed);
    m.content = fixed + m.widths[1];
    m.scrolls = m.content > room;
    return m;
}

double buildWidth(double width, bool grid, std::optional<double> measured) {
    if (measured && std::isfinite(*measured) && *measured > 0) return *measured;
    // The list column of arrangement() plus 56: 300 gives 356, 340 gives 396 and 1100 gives 1156.
    // A narrow page has no such column and loses only 32.
    double less = 356;
    if (width < wideFrom) less = 32;
    else if (grid && width >= gridFrom) less = 1156;
    else if (width >= broadColumnFrom) less = 396;
    return std::max(0.0, width - less);
}

std::optional<std::int64_t> stepThrough(const std::vector<std::int64_t>& ids, std::optional<std::int64_t> selected,
                                        int step) {
    if (ids.empty()) return std::nullopt;
    const auto n = static_cast<std::ptrdiff_t>(ids.size());
    const auto at = selected ? std::find(ids.begin(), ids.end(), *selected) : ids.end();
    // With nothing selected, or an id not in the list, the start lies just outside the end being
    // entered. For 10, 20, 30 a step forward gives 10 and a step back gives 30.
    std::ptrdiff_t i = at == ids.end() ? (step < 0 ? n : -1) : at - ids.begin();
    // Only the sign of `step` counts, and 0 goes forward. The ends hold: forward from the last id
    // stays there.
    i = std::clamp<std::ptrdiff_t>(i + (step < 0 ? -1 : 1), 0, n - 1);
    return ids[static_cast<std::size_t>(i)];
}

std::optional<int> wrapStep(int index, int step, int count) {
    if (count <= 0) return std::nullopt;
    // Added as long long so that the sum cannot overflow an int. The remainder keeps its sign in
    // C++: index 0, step -1 and count 5 give -1, which the next line turns into 4.
    const long long moved = (static_cast<long long>(index) + step) % count;
    return static_cast<int>(moved < 0 ? moved + count : moved);
}

BrowserToolbar browserToolbar(double width, const ToolbarPieces& p) {
    // Row spacing 6; a spacer of at least 4 between the grouping menu and the view switch.
    constexpr double gap = 6;
    constexpr double spacer = 4;
    BrowserToolbar t;
    // The one-row form needs 22 beside its pieces: filters of 200, a short menu of 80 and a view
    // switch of 60 fit from 362 on.
    if (p.classes <= 0 && p.filters + gap + p.groupShort + gap + spacer + gap + p.view <= width) {
        t.compact = true;
        return t;
    }
    // With filters 200, chips 300 and count 50, one row needs 562. Two rows, with the chips on
    // their own, need the wider of 256 and 300; anything less takes three.
    if (p.filters + gap + p.chips + gap + p.count <= width)
        t.filterRows = 1;
    else if (std::max(p.filters + gap + p.count, p.chips) <= width)
        t.filterRows = 2;
    else
        t.filterRows = 3;
    // Judged apart from the filter rows: 1 is the long menu, 2 the short one, 3 when neither fits
    // beside the view switch.
    if (p.groupLong + gap + spacer + gap + p.view <= width)
        t.groupingForm = 1;
    else if (p.groupShort + gap + spacer + gap + p.view <= width)
        t.groupingForm = 2;
    else
        t.groupingForm = 3;
    return t;
}

}  // namespace champion_layout

namespace {

std::vector<std::int64_t> idsOf(const QVariantList& list) {
    std::vector<std::int64_t> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QVariant& v : list) out.push_back(v.toLongLong());
    return out;
}

void appendIds(QVariantList& out, const KeyedListModel* rows) {
    if (!rows) return;
    for (int i = 0; i < rows->count(); ++i) {
        const QVariantMap row = rows->get(i);
        const QVariant champion = row.value(QStringLiteral("id"));
        // Rows without an id are passed over, so they cannot become a 0 in the list.
        if (champion.isValid() && !champion.isNull()) out.push_back(champion.toLongLong());
    }
}

}  // namespace

ChampionArrangement ChampionLayout::arrange(double width, bool table, bool grid) const {
    return champion_layout::arrange(width, table, grid);
}

QVariantMap ChampionLayout::arrangement(double width, bool table, bool grid) const {
    const auto a = champion_layout::arrangement(width, table, grid);
    return {{QStringLiteral("narrow"), a.narrow},
            {QStringLiteral("table"), a.table},
            {QStringLiteral("wideGrid"), a.wideGrid},
            {QStringLiteral("column"), a.column}};
}

int ChampionLayout::gridColumns(double width, double minimum, double spacing) const {
    return champion_layout::gridColumns(width, minimum, spacing);
}

QVariantMap ChampionLayout::abilityStrip(double width, bool grid) const {
    const auto s = champion_layout::abilityStrip(width, grid);
    return {{QStringLiteral("wide"), s.wide},
            {QStringLiteral("sideText"), s.sideText},
            {QStringLiteral("content"), s.content},
            {QStringLiteral("stage"), s.stage}};
}

int ChampionLayout::abilityIndex(int picked, int count) const { return champion_layout::abilityIndex(picked, count); }

QVariantMap ChampionLayout::patchBlock(double width, int changes, bool chipsFit) const {
    const auto b = champion_layout::patchBlock(width, changes, chipsFit);
    return {{QStringLiteral("shown"), b.shown},
            {QStringLiteral("chips"), b.chips},
            {QStringLiteral("overflow"), b.overflow}};
}

QVariantMap ChampionLayout::matchupColumns(double width, double available, double least) const {
    const auto m = champion_layout::matchupColumns(width, available, least);
    return {{QStringLiteral("beside"), m.beside},
            {QStringLiteral("table"), m.table},
            {QStringLiteral("detail"), m.detail}};
}

QVariantMap ChampionLayout::metaColumns(double width, bool mastery) const {
    const auto m = champion_layout::metaColumns(width, mastery);
    QVariantList widths;
    for (const double w : m.widths) widths.push_back(w);
    return {{QStringLiteral("widths"), widths},
            {QStringLiteral("content"), m.content},
            {QStringLiteral("scrolls"), m.scrolls}};
}

QVariantMap ChampionLayout::augmentColumns(double width, double available, double least) const {
    const auto a = champion_layout::augmentColumns(width, available, least);
    return {{QStringLiteral("beside"), a.beside},
            {QStringLiteral("card"), a.card},
            {QStringLiteral("side"), a.side}};
}

double ChampionLayout::buildWidth(double width, bool grid, double measured) const {
    // A measure of 0 or less stands for none and brings back the estimate.
    return champion_layout::buildWidth(width, grid, measured > 0 ? std::optional<double>(measured) : std::nullopt);
}

double ChampionLayout::stepThrough(const QVariantList& ids, double selected, int step) const {
    // Ids are positive here; 0 or less means that nothing is selected.
    const std::optional<std::int64_t> chosen =
        selected > 0 ? std::optional<std::int64_t>(static_cast<std::int64_t>(selected)) : std::nullopt;
    const auto next = champion_layout::stepThrough(idsOf(ids), chosen, step);
    return next ? static_cast<double>(*next) : -1;
}

QVariantList ChampionLayout::navigationIds(QObject* sections, QObject* rare) const {
    QVariantList out;
    // The cast gives null for a null or foreign object, which then adds no ids.
    if (const auto* list = qobject_cast<KeyedListModel*>(sections)) {
        for (int i = 0; i < list->count(); ++i)
            appendIds(out, qobject_cast<KeyedListModel*>(list->get(i).value(QStringLiteral("rows")).value<QObject*>()));
    }
    // Comes last, so these ids follow those of all sections.
    appendIds(out, qobject_cast<KeyedListModel*>(rare));
    return out;
}

double ChampionLayout::chosenId(QObject* sections) const {
    const auto* list = qobject_cast<KeyedListModel*>(sections);
    if (!list) return -1;
    for (int i = 0; i < list->count(); ++i) {
        const auto* rows = qobject_cast<KeyedListModel*>(list->get(i).value(QStringLiteral("rows")).value<QObject*>());
        if (!rows) continue;
        for (int j = 0; j < rows->count(); ++j) {
            const QVariantMap row = rows->get(j);
            // The first chosen row in section order wins.
            if (row.value(QStringLiteral("chosen")).toBool()) return row.value(QStringLiteral("id")).toDouble();
        }
    }
    return -1;
}

int ChampionLayout::wrapStep(int index, int step, int count) const {
    return champion_layout::wrapStep(index, step, count).value_or(-1);
}

QVariantMap ChampionLayout::browserToolbar(double width, const QVariantMap& pieces) const {
    // A missing piece reads as 0 and takes no room in the sums.
    const auto at = [&](const char* name) { return pieces.value(QLatin1String(name)).toDouble(); };
    champion_layout::ToolbarPieces p;
    p.filters = at("filters");
    p.chips = at("chips");
    p.count = at("count");
    p.groupLong = at("groupLong");
    p.groupShort = at("groupShort");
    p.view = at("view");
    p.classes = pieces.value(QStringLiteral("classes")).toInt();
    const auto t = champion_layout::browserToolbar(width, p);
    return {{QStringLiteral("compact"), t.compact},
            {QStringLiteral("filterRows"), t.filterRows},
            {QStringLiteral("groupingForm"), t.groupingForm}};
}

}  // namespace tovlin::ui
