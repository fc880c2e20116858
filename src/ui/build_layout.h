// The build step's layout rules as plain functions of the panel's measured size and the build's
// counts (when the step is wide, its room level and column widths, which item and matchup
// blocks still fit, the build title's room, cell size and bands, the rune path's points, the
// measured-geometry damper), and the "BuildLayout" singleton through which the views apply them.
#pragma once

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <vector>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// The wide build step's arrangement for a panel of its width and height with notices of their
// height: its width class, room level, the four columns' widths with the skill rows, and which
// room-bound blocks show.
struct BuildArrangement {
    Q_GADGET
    QML_VALUE_TYPE(buildArrangement)
    Q_PROPERTY(int widthClass MEMBER widthClass)
    Q_PROPERTY(int roomLevel MEMBER roomLevel)
    Q_PROPERTY(double matchups MEMBER matchups)
    Q_PROPERTY(double runes MEMBER runes)
    Q_PROPERTY(double skills MEMBER skills)
    Q_PROPERTY(double items MEMBER items)
    Q_PROPERTY(int rows MEMBER rows)
    Q_PROPERTY(int cells MEMBER cells)
    Q_PROPERTY(bool combosShown MEMBER combosShown)
    Q_PROPERTY(bool tipsCompact MEMBER tipsCompact)
public:
    int widthClass = 0;
    int roomLevel = 0;
    double matchups = 0;
    double runes = 0;
    double skills = 0;
    double items = 0;
    int rows = 0;   // may be negative below 762 (see `ColumnWidths`)
    int cells = 0;  // never negative
    bool combosShown = false;
    bool tipsCompact = false;
    bool operator==(const BuildArrangement&) const = default;
};

namespace build_layout {

inline constexpr double noticeContentCap = 2456;

// Whether the build step shows in its wide form: the client runs, the shown step is "build",
// the mode is known to be supported and the panel is not narrow (has its rail, 1036 or wider).
[[nodiscard]] bool wideBuildStep(bool clientRunning, const QString& step, bool supportKnown, bool supported,
                                 double width, bool railless);

// The room level (0 the most room, 2 the least) of the height left under the notices: in width
// class 2 level 0 from 760 and level 1 from 680, in the other classes from 720 and 640.
[[nodiscard]] int roomLevel(int widthClass, double height, double noticesHeight);

// Whether the build step is in champion select for its columns: false only for an ARAM build
// outside the "ChampSelect" phase.
[[nodiscard]] bool champSelectColumns(bool aram, const QString& phase);

// The panel's columns by its width. From 1856, with w = min(width, 2496) − 119: the matchups,
// runes, skill order and items widths are 15, 25, 32 and 28 % of w, rounded down, and `rows` is
// 32 when ⌊(skills − 80) ÷ 18⌋ reaches 32, else 24. Below: 272, 0, 0, 320 and
// rows = min(⌊(width − 762) ÷ 18⌋, 24), which is negative under 762; `cells()` is never.
struct ColumnWidths {
    double matchups = 0;
    double runes = 0;
    double skills = 0;
    double items = 0;
    int rows = 0;
    [[nodiscard]] int cells() const { return rows < 0 ? 0 : rows; }
    bool operator==(const ColumnWidths&) const = default;
};
[[nodiscard]] ColumnWidths columnWidths(double width);

// The whole arrangement.
[[nodiscard]] BuildArrangement arrange(double width, double height, bool railless, double noticesHeight);

// Whether a block of height `block` fits under a top block of height `top` in a build column:
// top + 14 + block ≤ height − 105 − notices − 64.
[[nodiscard]] bool columnFits(double top, double block, double height, double noticesHeight);
// The height the easy matchups card needs for `count` matchups: at most three 32-high rows 6
// apart under a 44-high head; 44 without any.
[[nodiscard]] double easyMatchupsNeed(int count);
// Whether the easy matchups show: some to show, width class 2 or room level 1 at most, and
// their card fits under the matchup stack of height `top`.
[[nodiscard]] bool easyMatchupsShown(int count, int widthClass, int roomLevel, double top, double height,
                                     double noticesHeight);

// The room the 4th and 5th item choices take in their list form (per non-empty list of n
// choices 44 + 20m + 4(m − 1), m = min(n, 3), plus 14 between two lists) and in their tile
// form (104 when either list has choices).
struct ChoiceRoom {
    double list = 0;
    double tiles = 0;
    bool operator==(const ChoiceRoom&) const = default;
};
[[nodiscard]] ChoiceRoom choiceRoom(int fourth, int fifth);
// The 4th and 5th items' form under a build group of height `top`: "list", "tiles" or "none".
[[nodiscard]] QString choiceForm(const ChoiceRoom& room, double top, double height, double noticesHeight);
// Whether the most-built items show: allowed, some to show, and their 100 points fit together
// with the 4th and 5th items' form (the list's height when it fits, else the tiles').
[[nodiscard]] bool mostBuiltShown(bool allowed, int count, const ChoiceRoom& room, double top, double height,
                                  double noticesHeight);

// The combos show below room level 2 in width class 2, below level 1 otherwise; the tips are
// compact (a popover) from level 1.
[[nodiscard]] bool combosShown(int roomLevel, int widthClass);
[[nodiscard]] bool tipsCompact(int roomLevel);

// The tier badge's colour entry (the tier clamped to 0…5) and its glow (tier 0 only).
[[nodiscard]] int tierIndex(int tier);
[[nodiscard]] bool tierGlows(int tier);

// The build title block: its room (height − columnsBottom − 28; absent under 64), its width
// (columnsWidth − 28 in width class 2, else width − 60), the skill cell size of its full band
// and the bands it tries, richest first.
[[nodiscard]] double titleRoom(double height, double columnsBottom);
[[nodiscard]] bool titleShown(double room);
[[nodiscard]] double titleWidth(int widthClass, double columnsWidth, double width);
[[nodiscard]] int titleCell(double titleWidth, bool withApply, int widthClass);
[[nodiscard]] QStringList titleBands(int cell, bool withApply, bool statusShown);
// The least height of the title's card in `band`, from the parts that always stand in it at
// their fixed sizes: the padding, the header's icon, and in the full and compact bands the item
// rows (the starter icons, 26 or 22, when there are starters; the core icons, 40, when there
// is a core). A band whose least height passes the room cannot fit.
[[nodiscard]] double titleCardFloor(const QString& band, int starters, int cores);
// Whether the apply state has something to show: in "ChampSelect", "applied", "pagesFull" or
// "failed".
[[nodiscard]] bool applyStatusShown(const QString& phase, const QString& state);

// Whether the narrow build step sets its rune card beside the build column: narrow (railless
// or under 1036), the shown step is "build", and 900 or wider.
[[nodiscard]] bool buildSideBySide(double width, bool railless, const QString& step);

// The rune path of a tree column: the centres of the chosen cells' bounds in row order (a
// later cell of the same row wins).
struct PathCell {
    int row = 0;
    QRectF bounds;
};
[[nodiscard]] std::vector<QPointF> runePath(const std::vector<PathCell>& cells);

// A measured geometry value as the layout takes it: whole points, and only a change of at
// least half a point moves it, so a measurement that feeds back into the layout settles.
[[nodiscard]] double damped(double current, double measured);

}  // namespace build_layout

class BuildLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE tovlin::ui::BuildArrangement arrange(double width, double height, bool railless,
                                                     double noticesHeight) const;
    Q_INVOKABLE int roomLevel(int widthClass, double height, double noticesHeight) const;
    Q_INVOKABLE bool champSelectColumns(bool aram, const QString& phase) const;
    // {matchups, runes, skills, items, rows, cells}
    Q_INVOKABLE QVariantMap columnWidths(double width) const;
    Q_INVOKABLE bool columnFits(double top, double block, double height, double noticesHeight) const;
    Q_INVOKABLE bool easyMatchupsShown(int count, int widthClass, int roomLevel, double top, double height,
                                       double noticesHeight) const;
    Q_INVOKABLE QString choiceForm(int fourth, int fifth, double top, double height, double noticesHeight) const;
    Q_INVOKABLE bool mostBuiltShown(bool allowed, int count, int fourth, int fifth, double top, double height,
                                    double noticesHeight) const;
    Q_INVOKABLE bool combosShown(int roomLevel, int widthClass) const;
    Q_INVOKABLE bool tipsCompact(int roomLevel) const;
    Q_INVOKABLE int tierIndex(int tier) const;
    Q_INVOKABLE bool tierGlows(int tier) const;
    Q_INVOKABLE double titleRoom(double height, double columnsBottom) const;
    Q_INVOKABLE double titleWidth(int widthClass, double columnsWidth, double width) const;
    Q_INVOKABLE int titleCell(double titleWidth, bool withApply, int widthClass) const;
    Q_INVOKABLE QStringList titleBands(int cell, bool withApply, bool statusShown) const;
    Q_INVOKABLE double titleCardFloor(const QString& band, int starters, int cores) const;
    Q_INVOKABLE bool applyStatusShown(const QString& phase, const QString& state) const;
    Q_INVOKABLE bool buildSideBySide(double width, bool railless, const QString& step) const;
    // `cells`: [{row, x, y, width, height}] → [{x, y}]
    Q_INVOKABLE QVariantList runePath(const QVariantList& cells) const;
    Q_INVOKABLE double damped(double current, double measured) const;
};

}  // namespace tovlin::ui
