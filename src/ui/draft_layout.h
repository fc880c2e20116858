// The champion-select step's layout rules as plain functions of the panel's size and the
// draft's state (the room level, the column widths, the middle column's arrangement, the meta
// rows, the whole arrangement with the places of its sections), the rule for a click on a
// suggestion, the scaling chart's points, and the "DraftLayout" singleton through which the
// views apply them.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <vector>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// What the arrangement needs to know of a draft record: its phase and turn, the player's seat,
// and which sections have something to show.
struct DraftFacts {
    Q_GADGET
    QML_VALUE_TYPE(draftFacts)
    Q_PROPERTY(bool banPhase MEMBER banPhase)
    Q_PROPERTY(bool pickTurn MEMBER pickTurn)
    Q_PROPERTY(bool hasPick MEMBER hasPick)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(bool pool MEMBER pool)
    Q_PROPERTY(bool counters MEMBER counters)
    Q_PROPERTY(bool matchup MEMBER matchup)
    Q_PROPERTY(bool hard MEMBER hard)
    Q_PROPERTY(bool scaling MEMBER scaling)
public:
    bool banPhase = false;
    bool pickTurn = false;
    // The player has a pick action: his seat has a pick turn (a place) or a champion already,
    // unless the record says he has none (a champion handed out in ARAM).
    bool hasPick = false;
    // His seat has a champion and is locked in (also a handed-out one).
    bool locked = false;
    bool pool = false;      // the own pool has rows
    bool counters = false;  // the counters have rows
    bool matchup = false;   // a lane matchup
    bool hard = false;      // the hard matchups
    bool scaling = false;   // our team's scaling
    bool operator==(const DraftFacts&) const = default;
};

// The whole arrangement of the step: which of the three bodies, the middle's case, the room
// levels, the column widths, which middle columns show and where each section stands in them,
// and the forms of the suggestion rows.
struct DraftArrangement {
    Q_GADGET
    QML_VALUE_TYPE(draftArrangement)
    Q_PROPERTY(QString arrangement MEMBER arrangement)
    Q_PROPERTY(QString middle MEMBER middle)
    Q_PROPERTY(bool narrow MEMBER narrow)
    Q_PROPERTY(int widthClass MEMBER widthClass)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(int buildLevel MEMBER buildLevel)
    Q_PROPERTY(int lockedBuildLevel MEMBER lockedBuildLevel)
    Q_PROPERTY(bool hasPick MEMBER hasPick)
    Q_PROPERTY(bool locked MEMBER locked)
    Q_PROPERTY(double oursWidth MEMBER oursWidth)
    Q_PROPERTY(double theirsWidth MEMBER theirsWidth)
    Q_PROPERTY(double buildWidth MEMBER buildWidth)
    Q_PROPERTY(double middleMaxWidth MEMBER middleMaxWidth)
    Q_PROPERTY(QString leadSection MEMBER leadSection)
    Q_PROPERTY(bool banFirst MEMBER banFirst)
    Q_PROPERTY(bool pickFirst MEMBER pickFirst)
    Q_PROPERTY(bool poolFirst MEMBER poolFirst)
    Q_PROPERTY(bool buildFirst MEMBER buildFirst)
    Q_PROPERTY(bool matchupUnderBuild MEMBER matchupUnderBuild)
    Q_PROPERTY(bool besideRow MEMBER besideRow)
    Q_PROPERTY(bool scoutRow MEMBER scoutRow)
    Q_PROPERTY(bool secondShown MEMBER secondShown)
    Q_PROPERTY(bool poolSecond MEMBER poolSecond)
    Q_PROPERTY(bool matchupSecond MEMBER matchupSecond)
    Q_PROPERTY(bool countersSecond MEMBER countersSecond)
    Q_PROPERTY(bool metaSecond MEMBER metaSecond)
    Q_PROPERTY(int metaSecondRows MEMBER metaSecondRows)
    Q_PROPERTY(bool metaSecondCompact MEMBER metaSecondCompact)
    Q_PROPERTY(bool thirdShown MEMBER thirdShown)
    Q_PROPERTY(bool scalingThird MEMBER scalingThird)
    Q_PROPERTY(bool metaThirdCompact MEMBER metaThirdCompact)
    Q_PROPERTY(int metaBlock MEMBER metaBlock)
    Q_PROPERTY(int metaBeside MEMBER metaBeside)
    Q_PROPERTY(bool matchupShown MEMBER matchupShown)
    Q_PROPERTY(bool hardShown MEMBER hardShown)
    Q_PROPERTY(bool matchupPopovers MEMBER matchupPopovers)
    Q_PROPERTY(bool scalingInColumn MEMBER scalingInColumn)
    Q_PROPERTY(bool pickRowsWide MEMBER pickRowsWide)
    Q_PROPERTY(bool pickRowsLarge MEMBER pickRowsLarge)
public:
    QString arrangement;   // "wide", "narrow" or "column"
    QString middle;        // the wide body's middle case (`middleWord`)
    bool narrow = false;   // the panel is narrow
    int widthClass = 0;    // the panel's width class
    int level = 0;         // the room level
    int buildLevel = 0;    // the build column's room level, by the height alone
    int lockedBuildLevel = 0;  // the room level of the build area in the middle (a locked pick): 0 or 3
    bool hasPick = false;
    bool locked = false;
    double oursWidth = 0;
    double theirsWidth = 0;
    double buildWidth = 0;      // 0: no build column
    double middleMaxWidth = 0;  // of each middle column: 360 in width class 2, else unlimited
    // The narrow body's and the draft column's first section: "ban", "pick" or "" for none.
    QString leadSection;
    // The wide body's first middle column: the ban section, the pick section, the pool, the
    // build area of a locked pick with the matchup under it, the row of matchup and meta
    // beside each other, the scout row.
    bool banFirst = false;
    bool pickFirst = false;
    bool poolFirst = false;
    bool buildFirst = false;
    bool matchupUnderBuild = false;
    bool besideRow = false;
    bool scoutRow = false;
    // The second middle column (shown only with something in it): pool, matchup, counters and
    // the meta section of `metaSecondRows` rows.
    bool secondShown = false;
    bool poolSecond = false;
    bool matchupSecond = false;
    bool countersSecond = false;
    bool metaSecond = false;
    int metaSecondRows = 0;
    bool metaSecondCompact = false;
    // The third middle column: the meta block and, in the pick phase, the scaling card.
    bool thirdShown = false;
    bool scalingThird = false;
    bool metaThirdCompact = false;
    int metaBlock = 0;   // rows of the meta block
    int metaBeside = 0;  // rows of the meta section beside the matchup
    bool matchupShown = false;  // the matchup block has something to show
    bool hardShown = false;     // the hard matchups are in it (room level 0)
    bool matchupPopovers = false;  // its tips open in popovers
    // Our team column shows the scaling tip (no scaling card beside the columns).
    bool scalingInColumn = true;
    // The pick rows' wide form: only under the pick section of width class 1, from 1280 wide.
    bool pickRowsWide = false;
    bool pickRowsLarge = false;
    bool operator==(const DraftArrangement&) const = default;
};

namespace draft_layout {

// 0 from 1000 high, or from 880 high when at least 2236 wide; 1 from 880; 2 from 720; else 3.
[[nodiscard]] int roomLevel(double width, double height);
// The build area's own level, by the height alone: 0 from 1000, 1 from 880, 2 from 720, else 3.
[[nodiscard]] int buildRoomLevel(double height);

// Our team, their team and the build area (0: none): 236/204/0 below 1856, 260/240/560 to
// below 2236, then 300/280/600.
struct Columns {
    double ours = 0;
    double theirs = 0;
    double build = 0;
};
[[nodiscard]] Columns columns(double width);

// The width of each of `count` middle columns of the wide body on a panel `width` wide: the
// body less its padding (16 a side), the team columns, the build column and the gaps (14),
// shared equally, at most `cap`, at least 0.
[[nodiscard]] double middleColumnWidth(double width, int count, double cap);
// Each of `count` columns side by side in `total`, 14 apart, at least 0.
[[nodiscard]] double shareWidth(double total, int count);

// The arrangement of the step: with the player's pick, or on his pick turn (a pick list must
// be there without a hover), the wide body, or the narrow column on a narrow panel; otherwise
// the draft column.
enum class Arrangement { wide, narrow, column };
[[nodiscard]] Arrangement arrangement(bool narrow, bool hasPick, bool pickTurn);
[[nodiscard]] QString arrangementWord(Arrangement arrangement);

// The middle of the wide body, tested in this order.
enum class Middle { banWide, ban, pickWide, pickLocked, pickNarrow, pickClassTwo };
[[nodiscard]] Middle middle(bool banPhase, bool locked, double width, int widthClass);
[[nodiscard]] QString middleWord(Middle middle);

// Rows of the meta block: none at level 3, 8 at level 0, else 3.
[[nodiscard]] int metaBlockRows(int level);
// Rows of the meta section beside the matchup block: 6 at level 0, 3 at levels 1 and 2, none at 3.
[[nodiscard]] int metaBesideRows(int level);

// The facts of a draft record as the views get it (a map of its fields, its lists keyed
// lists); a field that is missing counts as absent.
[[nodiscard]] DraftFacts facts(const QVariant& draft);

// The whole arrangement for a panel of `width` × `height` (railless or not) over a draft with
// `facts`.
[[nodiscard]] DraftArrangement arrange(double width, double height, bool railless, const DraftFacts& facts);

// A click on a suggestion row. `selected`: the row's champion is the one on the player's
// action; `activeAtPress`: the window was active when the press began; `armedInactive`: the
// row was selected by a click made while the window was not active. Only a click on the
// selected row that was chosen while the window was active may lock in; the first click after
// an inactive selection only arms the row.
struct Click {
    bool send = false;          // the click reaches the command entry
    bool armInactive = false;   // remember the row as selected from an inactive window
    bool clearArmed = false;    // forget that
};
[[nodiscard]] Click suggestionClick(bool selected, bool activeAtPress, bool armedInactive);

// The points of a team's scaling curve of `steps` (−2 to +2) in a W × H frame: none without
// steps; else point i at x = W·i/d (d = 1 under three steps, else n − 1) and
// y = H·(1 − (step + 2)·0.25), steps clamped to −2…+2.
[[nodiscard]] std::vector<QPointF> scalingPoints(const std::vector<int>& steps, double width, double height);
// A phase bar's fill: (step + 3) / 5.
[[nodiscard]] double scalingFill(int step);

// The damage bar's pill at `index`: magic champions first, then mixed, then physical.
[[nodiscard]] QString damagePill(int index, int magic, int mixed);

// The symbol of a swap by the client's collection word: a lane swap, a pick-order swap or a
// champion trade; the plain swap arrows for any other word.
[[nodiscard]] QString swapKindSymbol(const QString& kind);

// A seat card's icon and height: 48 wide or 44, at least 68 or 58 high; an enemy seat that
// shows no champion is compact, a 24 icon on a card at least 34 or 29 high. (The seats carry
// no "picking now" mark, so every enemy seat without a champion is compact.)
struct SlotSize {
    double icon = 44;
    double minHeight = 58;
    bool compact = false;
};
[[nodiscard]] SlotSize slotSize(bool ours, bool hasIcon, bool wide, bool picking);

// One level cell of the skill grid: the cell at level index `level` (0 for level 1) of the
// row `row` holds a letter when the order's key there is the row's. Its form: plan in the
// plan form, else taken below `taken`, else next at `taken` when asked, else ahead. Colours
// are theme role names.
struct SkillCell {
    bool filled = false;
    QString form;    // "plan", "taken", "next" or "ahead"
    QString fill;    // a role name, or "" for no fill
    QString letter;  // the letter's role name; "" on an empty cell
    bool outline = false;
};
[[nodiscard]] SkillCell skillCell(int level, const QString& keyAtLevel, const QString& row, int taken, bool plan,
                                  bool next);

}  // namespace draft_layout

class DraftLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The gap between the step's columns, and between the columns beside each other.
    Q_PROPERTY(double columnGap READ columnGap CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] double columnGap() const;

    Q_INVOKABLE tovlin::ui::DraftFacts facts(const QVariant& draft) const;
    Q_INVOKABLE tovlin::ui::DraftArrangement arrange(double width, double height, bool railless,
                                                     const tovlin::ui::DraftFacts& facts) const;
    Q_INVOKABLE bool wideSwapRows(double width) const;
    // The middle columns' and the columns' beside each other widths for the columns that show.
    Q_INVOKABLE double middleColumnWidth(double width, int count, double cap) const;
    Q_INVOKABLE double shareWidth(double total, int count) const;
    // {send, armInactive, clearArmed}
    Q_INVOKABLE QVariantMap suggestionClick(bool selected, bool activeAtPress, bool armedInactive) const;
    // A list of {x, y}
    Q_INVOKABLE QVariantList scalingPoints(const QVariantList& steps, double width, double height) const;
    Q_INVOKABLE double scalingFill(int step) const;
    Q_INVOKABLE QString damagePill(int index, int magic, int mixed) const;
    Q_INVOKABLE QString swapKindSymbol(const QString& kind) const;
    // {icon, minHeight, compact}
    Q_INVOKABLE QVariantMap slotSize(bool ours, bool hasIcon, bool wide, bool picking) const;
    // {filled, form, fill, letter, outline}
    Q_INVOKABLE QVariantMap skillCell(int level, const QString& keyAtLevel, const QString& row, int taken, bool plan,
                                      bool next) const;
};

}  // namespace tovlin::ui
