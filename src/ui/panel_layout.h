// The companion panel's layout rules as plain functions of its measured size (the width
// classes, the page for the step, the lobby's stacking, bands and plan fit, the home cards, the
// header art's top crop), and the "PanelLayout" singleton through which the views apply them.
// Every size that comes from a formula is clamped at 0.
#pragma once

#include "ui/parts_present.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// The panel's arrangement: the page it shows for the step, its width class and whether the
// build step shows in its wide form.
struct PanelArrangement {
    Q_GADGET
    QML_VALUE_TYPE(panelArrangement)
    Q_PROPERTY(QString pageKind MEMBER pageKind)
    Q_PROPERTY(bool narrow MEMBER narrow)
    Q_PROPERTY(bool veryNarrow MEMBER veryNarrow)
    Q_PROPERTY(int widthClass MEMBER widthClass)
    Q_PROPERTY(bool wideBuild MEMBER wideBuild)
public:
    // "hero", "aram", "summary", "clientOff", "unsupported", "draft", "build", "game",
    // "lobby", "home" or "empty"
    QString pageKind;
    bool narrow = false;
    bool veryNarrow = false;
    int widthClass = 0;
    bool wideBuild = false;  // the build page in its wide form (else the pick's build column)
    bool operator==(const PanelArrangement&) const = default;
};

// The ARAM page's columns: the team 320, the sections in what is left, the build 500, 14
// apart; where that would leave the sections narrower than five readable champion cards, the
// build stands under the sections and they take its width too.
struct AramColumns {
    Q_GADGET
    QML_VALUE_TYPE(aramColumns)
    Q_PROPERTY(double teamWidth MEMBER teamWidth)
    Q_PROPERTY(double buildWidth MEMBER buildWidth)
    Q_PROPERTY(double sectionsWidth MEMBER sectionsWidth)
    Q_PROPERTY(double gap MEMBER gap)
    Q_PROPERTY(bool buildUnder MEMBER buildUnder)
public:
    double teamWidth = 320;
    double buildWidth = 500;
    double sectionsWidth = 0;  // what the sections' column is left
    double gap = 14;
    bool buildUnder = false;
    bool operator==(const AramColumns&) const = default;
};

namespace panel_layout {

// What the panel's page depends on besides its size: a hero to draw, the parts the state
// holds, and the shell's client, no-advice note and step.
struct PageInputs {
    bool hero = false;
    PartsPresent present;
    bool client = false;
    bool noData = false;
    QString step;
    bool aramBuild = false;  // the build part is an ARAM champion select's
    bool draftPick = false;  // the draft part's player has a pick (a pick action)
};

// The page, first match wins: a hero; on a wide panel the draft with the pick beside it (an
// ARAM champion select's too), then the ARAM page; the summary; the client-off notice; the
// note of a mode without advice; the draft, build and game steps while shown and there (so a
// narrow panel shows an ARAM champion select in the draft's layouts); the lobby; home; else
// nothing.
[[nodiscard]] QString pageKind(const PageInputs& inputs, bool narrow);
[[nodiscard]] PanelArrangement arrange(double width, bool railless, const PageInputs& inputs);

// Narrow: without the rail, or under 1036 wide.
[[nodiscard]] bool narrow(double width, bool railless);
// Narrow and under 900 wide.
[[nodiscard]] bool veryNarrow(double width, bool railless);
// 0 when narrow, 2 from 1856, else 1.
[[nodiscard]] int widthClass(double width, bool railless);

// The lobby's side column stacks its pieces when the panel minus its padding is under 1132
// wide with the lobby plan shown, under 756 without.
[[nodiscard]] bool lobbyStacked(double width, bool planShown);
// The build plan's band by the panel height: "full" from 1000, "compact" from 880, "row" from
// 720, else "note".
[[nodiscard]] QString band(double height);
// Whether the lobby plan and a 600-wide build card fit side by side: the plan is shown, a pick
// is set, the panel is at least 1856 wide and at least the plan's width for its positions
// (696, 1272 or 1688 for none, one, two or more) plus 648.
[[nodiscard]] bool lobbyPlanFits(double width, int positions, bool planShown, bool pickSet);
// Whether the lobby adds the build title block under its columns.
[[nodiscard]] bool showsBuildTitle(double width, bool railless, bool hasBuild, bool pickSet, bool planShown,
                                   bool planFits);
// The room under the lobby's columns for the build title: height − bottom − 12 − 16, at least 0.
[[nodiscard]] double roomBelow(double height, double columnsBottom);
// Whether the lobby shows the leftover build preview beside its lists: the build title is
// shown, the room below the columns is under 64 and the lists outgrow the side column.
[[nodiscard]] bool leftoverShown(bool buildTitle, double height, double columnsBottom, double leftover);
// Whether the build title stands under the lobby's columns: it is shown and the leftover preview
// does not take it, so the build shows in one place or the other.
[[nodiscard]] bool buildTitleUnder(bool buildTitle, double height, double columnsBottom, double leftover);
// The lobby header's widest: 724 very narrow, unlimited in an ARAM lobby, else the measured
// width of the columns once known. Unlimited is infinity.
[[nodiscard]] double lobbyHeaderMaxWidth(bool veryNarrow, bool aram, double columnsWidth);

// The home step's cards sit side by side from 1100 wide.
[[nodiscard]] bool homeSideBySide(double width);

// The narrowest ARAM champion card that still shows its name, tier, win rate and games.
inline constexpr double aramCardLeast = 120;
// The columns of an ARAM champion grid `width` wide: five, fewer where five cards would be
// narrower than `aramCardLeast`, never under one.
[[nodiscard]] int aramGridColumns(double width);
// The width of a card of an ARAM champion grid `width` wide: its columns equal, 12 apart,
// never under 10.
[[nodiscard]] double aramGridCell(double width);
// The ARAM sections' narrowest beside the build: the grid's five cards of `aramCardLeast` 12
// apart in the card's padding of 12 a side. Narrower, the build stands under the sections.
inline constexpr double aramSectionsLeast = 5 * aramCardLeast + 4 * 12 + 2 * 12;
// The ARAM page's columns in `room` (the page less its padding).
[[nodiscard]] AramColumns aramColumns(double room);

// The direction a new step slides in from: −1 when it comes before the shown one in the
// order lobby, draft, build, game, summary (no step comes first), else +1; +1 without a shown
// step.
[[nodiscard]] int stepDirection(const QString& step, const QString& shown, bool hadShown);

// The header art: as wide as the panel up to 2496; the top crop starts at the larger of 36 %
// of that and the header text's end plus 24, and shows when at least 120 are left.
struct TopCrop {
    double x = 0;
    double width = 0;
    bool shown = false;
};
[[nodiscard]] double artWidth(double width);
[[nodiscard]] TopCrop topCrop(double width, double headerTextEnd);

// The hero view's columns for its width: from 1856 (wide), with w = min(width, 2496) − 119,
// the matchups 15 %, runes 25 %, skills 32 % and build 28 % of w, rounded down, and 32 skill
// levels when the skills column holds them (24 otherwise); below, the matchups 272 and the
// build 320 with runes and skills in one card of min(⌊(width − 700) ÷ 18⌋, 24) levels, at
// least 1. Under 900 (narrow) the columns stand one above the other at no fixed width.
struct HeroColumns {
    bool wide = false;
    bool narrow = false;
    double matchups = 0;
    double runes = 0;
    double skills = 0;
    double build = 0;
    int levels = 1;
};
[[nodiscard]] HeroColumns heroColumns(double width);

}  // namespace panel_layout

class PanelLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE tovlin::ui::PanelArrangement arrange(double width, bool railless, bool hero,
                                                     const tovlin::ui::PartsPresent& present, bool client,
                                                     bool noData, const QString& step, bool aramBuild,
                                                     bool draftPick) const;
    Q_INVOKABLE bool veryNarrow(double width, bool railless) const;
    Q_INVOKABLE int widthClass(double width, bool railless) const;
    Q_INVOKABLE bool lobbyStacked(double width, bool planShown) const;
    Q_INVOKABLE QString band(double height) const;
    Q_INVOKABLE bool lobbyPlanFits(double width, int positions, bool planShown, bool pickSet) const;
    Q_INVOKABLE bool showsBuildTitle(double width, bool railless, bool hasBuild, bool pickSet, bool planShown,
                                     bool planFits) const;
    Q_INVOKABLE double roomBelow(double height, double columnsBottom) const;
    Q_INVOKABLE bool leftoverShown(bool buildTitle, double height, double columnsBottom, double leftover) const;
    Q_INVOKABLE bool buildTitleUnder(bool buildTitle, double height, double columnsBottom, double leftover) const;
    Q_INVOKABLE double lobbyHeaderMaxWidth(bool veryNarrow, bool aram, double columnsWidth) const;
    Q_INVOKABLE bool homeSideBySide(double width) const;
    Q_INVOKABLE int aramGridColumns(double width) const;
    Q_INVOKABLE double aramGridCell(double width) const;
    Q_INVOKABLE tovlin::ui::AramColumns aramColumns(double room) const;
    Q_INVOKABLE int stepDirection(const QString& step, const QString& shown, bool hadShown) const;
    Q_INVOKABLE double artWidth(double width) const;
    // {x, width, shown}
    Q_INVOKABLE QVariantMap topCrop(double width, double headerTextEnd) const;
    // {wide, narrow, matchups, runes, skills, build, levels}
    Q_INVOKABLE QVariantMap heroColumns(double width) const;
};

}  // namespace tovlin::ui
