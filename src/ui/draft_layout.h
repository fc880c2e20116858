// The champion-select step's layout rules as plain functions of the panel's size and the
// draft's state (the room level, the column widths, the middle column's arrangement, the meta
// rows), the rule for a click on a suggestion, the scaling chart's points, and the
// "DraftLayout" singleton through which the views apply them.
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

namespace draft_layout {

inline constexpr double buildColumnFrom = 1856;
inline constexpr double thirdBlockFrom = 2236;
inline constexpr double widePickRowsFrom = 1280;
inline constexpr double wideSwapRowsFrom = 600;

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
public:
    using QObject::QObject;

    Q_INVOKABLE int roomLevel(double width, double height) const;
    // "wide", "narrow" or "column"
    Q_INVOKABLE QString arrangement(bool narrow, bool hasPick, bool pickTurn) const;
    Q_INVOKABLE int buildRoomLevel(double height) const;
    // {ours, theirs, build}
    Q_INVOKABLE QVariantMap columns(double width) const;
    // "banWide", "ban", "pickWide", "pickLocked", "pickNarrow" or "pickClassTwo"
    Q_INVOKABLE QString middle(bool banPhase, bool locked, double width, int widthClass) const;
    Q_INVOKABLE int metaBlockRows(int level) const;
    Q_INVOKABLE int metaBesideRows(int level) const;
    Q_INVOKABLE bool widePickRows(double width) const;
    Q_INVOKABLE bool wideSwapRows(double width) const;
    // {send, armInactive, clearArmed}
    Q_INVOKABLE QVariantMap suggestionClick(bool selected, bool activeAtPress, bool armedInactive) const;
    // A list of {x, y}
    Q_INVOKABLE QVariantList scalingPoints(const QVariantList& steps, double width, double height) const;
    Q_INVOKABLE double scalingFill(int step) const;
    Q_INVOKABLE QString damagePill(int index, int magic, int mixed) const;
    // {icon, minHeight, compact}
    Q_INVOKABLE QVariantMap slotSize(bool ours, bool hasIcon, bool wide, bool picking) const;
    // {filled, form, fill, letter, outline}
    Q_INVOKABLE QVariantMap skillCell(int level, const QString& keyAtLevel, const QString& row, int taken, bool plan,
                                      bool next) const;
};

}  // namespace tovlin::ui
