// The Champions screen's layout and stepping rules as plain functions of the measured width
// and the shown lists (the arrangement of browser and page, the grid's columns, the abilities
// strip, the patch chips, the build tab's first width, the keyboard steps through champions,
// opponents and skins), and the "ChampionLayout" singleton through which the views apply
// them. Every size that comes from a formula is clamped at 0.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <vector>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// The Champions screen's arrangement by its width and the browser's view: narrow (the search
// over the page) or wide, the table mode, the wide grid, the browser column's width, whether
// the Grid view is offered, the abilities strip and the build tab's first width.
struct ChampionArrangement {
    Q_GADGET
    QML_VALUE_TYPE(championArrangement)
    Q_PROPERTY(bool narrow MEMBER narrow)
    Q_PROPERTY(bool wide MEMBER wide)
    Q_PROPERTY(bool table MEMBER table)
    Q_PROPERTY(bool wideGrid MEMBER wideGrid)
    Q_PROPERTY(double column MEMBER column)
    Q_PROPERTY(bool gridOffered MEMBER gridOffered)
    Q_PROPERTY(double abilityContent MEMBER abilityContent)
    Q_PROPERTY(bool abilityTextBeside MEMBER abilityTextBeside)
    Q_PROPERTY(double abilityStage MEMBER abilityStage)
    Q_PROPERTY(double buildWidth MEMBER buildWidth)
public:
    bool narrow = false;
    bool wide = false;  // the page's wide form (from 700), whatever the browser shows
    bool table = false;
    bool wideGrid = false;
    double column = 0;
    bool gridOffered = false;
    double abilityContent = 0;
    bool abilityTextBeside = false;
    double abilityStage = 0;
    double buildWidth = 0;  // before the build tab is measured
    bool operator==(const ChampionArrangement&) const = default;
};

namespace champion_layout {

// How the screen stands: under 700 the narrow arrangement (search header over the page, no
// list); from 700 the table mode when it is on; else the browser column beside the page, the
// 1100 wide grid with `grid` on from 1856, else the list column of 300 (340 from 2400).
struct Arrangement {
    bool narrow = false;
    bool table = false;
    bool wideGrid = false;
    double column = 0;  // the browser column's width; 0 when none stands beside the page
};
[[nodiscard]] Arrangement arrangement(double width, bool table, bool grid);

// The page is wide (from 700).
[[nodiscard]] bool wide(double width);
// The browser's Grid view is offered (from 1856).
[[nodiscard]] bool gridOffered(double width);
// The whole arrangement (`grid`: the Grid view is chosen).
[[nodiscard]] ChampionArrangement arrange(double width, bool table, bool grid);

// The columns of an adaptive grid: as many cells of at least `minimum` as fit with `spacing`
// between them, at least 1.
[[nodiscard]] int gridColumns(double width, double minimum, double spacing);

// The abilities strip: the content width C (the page less the browser column beside it), the text
// beside the stage when C ≥ 844, and the stage width S (C − 32 narrow, C − 484 with the text
// beside, else C − 132), clamped to 0…800.
struct AbilityStrip {
    bool wide = false;
    bool sideText = false;
    double content = 0;
    double stage = 0;
};
[[nodiscard]] AbilityStrip abilityStrip(double width, bool grid);

// The ability shown: the smaller of `picked` and the last index; −1 without abilities.
[[nodiscard]] int abilityIndex(int picked, int count);

// The patch block beside the tabs: shown from 700 with at least one change; the first two
// changes as chips while they fit; the overflow chip counts every change not drawn as a chip,
// so hidden chips stay reachable through it.
struct PatchBlock {
    bool shown = false;
    int chips = 0;
    int overflow = 0;  // 0: no overflow chip
};
[[nodiscard]] PatchBlock patchBlock(double width, int changes, bool chipsFit);

// The matchups tab's cards in `available` (the tab's width) on a page `width` wide: from the wide
// page on the table column is 372 wide (less where the tab is narrower), and the detail stands beside it, 16 apart, up to 620
// wide, while the detail's `least` (the width its rows need) fits there; else the detail goes
// below, up to 620 or the whole width. Below the wide page the table takes the whole width.
// The spare width stays after the detail.
struct MatchupColumns {
    bool beside = false;
    double table = 0;
    double detail = 0;
};
[[nodiscard]] MatchupColumns matchupColumns(double width, double available, double least);

// The augments tab's blocks in `available` on a page `width` wide: on a wide page the side
// column 420 wide beside the augments card, 16 apart, while the card keeps `least` (never under
// what its two-column grid needs, 148); else stacked, each the whole width.
struct AugmentColumns {
    bool beside = false;
    double card = 0;
    double side = 0;
};
[[nodiscard]] AugmentColumns augmentColumns(double width, double available, double least);

// The meta table's columns in `width` (the table inside its card's padding): rank 30, champion,
// tier 56, win rate 150, pick rate 130, ban rate 120, mastery 120 (only with `mastery`), games
// 90 and places moved 120, 12 apart within 8 on each side. The champion column takes the rest,
// but at least 180 so that a name stays whole; where the rest is less the table is `content`
// wide, wider than `width`, and scrolls sideways.
struct MetaColumns {
    std::vector<double> widths;  // one per shown column, in order
    double content = 0;
    bool scrolls = false;
};
[[nodiscard]] MetaColumns metaColumns(double width, bool mastery);

// The width the build tab hands the panel before it is measured: the measured width once
// known, else the page less 32 (narrow), 1156 (the wide grid), 396 (from 2400) or 356.
[[nodiscard]] double buildWidth(double width, bool grid, std::optional<double> measured);

// The next id of `ids` from `selected` by `step` (+1 or −1), counted from the selected id's
// first place (a repeated id is listed twice, and the keys move on from its first place);
// with nothing selected among them Down takes the first and Up the last; the ends stay.
// Nothing without ids.
[[nodiscard]] std::optional<std::int64_t> stepThrough(const std::vector<std::int64_t>& ids,
                                                      std::optional<std::int64_t> selected, int step);

// The natural widths of the list column's toolbar pieces: the Filters button, the chips of all
// chosen classes, the count, the grouping menu with
// and without its lead-in, and the view switch; `classes` is the number of chosen classes.
struct ToolbarPieces {
    double filters = 0;
    double chips = 0;
    double count = 0;
    double groupLong = 0;
    double groupShort = 0;
    double view = 0;
    int classes = 0;
};

// The toolbar's rows, the first form whose natural width fits `width`: the compact row (no
// class chosen; Filters, the short grouping menu, the view switch); else a filter row (1: the
// button, the chips and the count in one row; 2: the chips under the button and the count;
// 3: the chips split in two rows under them) over a grouping row (1: the long menu and the
// view switch; 2: the short menu and the view switch; 3: the long menu over the view switch).
struct BrowserToolbar {
    bool compact = false;
    int filterRows = 1;
    int groupingForm = 1;
};
[[nodiscard]] BrowserToolbar browserToolbar(double width, const ToolbarPieces& pieces);

// The number of the chosen classes whose chips take the first of two rows.
[[nodiscard]] constexpr int firstChipRow(int classes) { return classes <= 0 ? 0 : (classes + 1) / 2; }

// The skin `step` places away from `index` among `count`, wrapping; none without skins.
[[nodiscard]] std::optional<int> wrapStep(int index, int step, int count);

}  // namespace champion_layout

class ChampionLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE tovlin::ui::ChampionArrangement arrange(double width, bool table, bool grid) const;
    Q_INVOKABLE bool wide(double width) const { return champion_layout::wide(width); }
    Q_INVOKABLE bool gridOffered(double width) const { return champion_layout::gridOffered(width); }
    // {narrow, table, wideGrid, column}
    Q_INVOKABLE QVariantMap arrangement(double width, bool table, bool grid) const;
    Q_INVOKABLE int gridColumns(double width, double minimum, double spacing) const;
    // {wide, sideText, content, stage}
    Q_INVOKABLE QVariantMap abilityStrip(double width, bool grid) const;
    Q_INVOKABLE int abilityIndex(int picked, int count) const;
    // {shown, chips, overflow}
    Q_INVOKABLE QVariantMap patchBlock(double width, int changes, bool chipsFit) const;
    // {beside, table, detail}
    Q_INVOKABLE QVariantMap matchupColumns(double width, double available, double least) const;
    // {beside, card, side}
    Q_INVOKABLE QVariantMap augmentColumns(double width, double available, double least) const;
    // {widths, content, scrolls}
    Q_INVOKABLE QVariantMap metaColumns(double width, bool mastery) const;
    // `measured` ≤ 0: not measured yet.
    Q_INVOKABLE double buildWidth(double width, bool grid, double measured) const;
    // The id to select, or −1 when the key is not handled (no ids).
    Q_INVOKABLE double stepThrough(const QVariantList& ids, double selected, int step) const;
    // The ids the search field's keys move through: the rows' ids of every section of the
    // keyed list `sections` (each with its keyed `rows`), in order, then those of the keyed
    // list `rare` (when given).
    Q_INVOKABLE QVariantList navigationIds(QObject* sections, QObject* rare) const;
    // The id of the first row marked chosen in the sections' rows, or −1.
    Q_INVOKABLE double chosenId(QObject* sections) const;
    // {compact, filterRows, groupingForm}; `pieces` holds the natural widths by the names of
    // `ToolbarPieces`.
    Q_INVOKABLE QVariantMap browserToolbar(double width, const QVariantMap& pieces) const;
    Q_INVOKABLE int firstChipRow(int classes) const { return champion_layout::firstChipRow(classes); }
    // −1 without skins.
    Q_INVOKABLE int wrapStep(int index, int step, int count) const;
};

}  // namespace tovlin::ui
