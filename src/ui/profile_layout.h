// The profile screen's layout rules as plain functions of its measured width (the tab strip's
// size, the cards side by side, the wide match list), the band's arrangement by the widths its
// pieces need, and the "ProfileLayout" singleton through which the views apply them.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

// The profile screen's arrangement by its width: the tab strip's size, the cards side by side,
// the wide form (the wide match list, the recent games always on the overview).
struct ProfileArrangement {
    Q_GADGET
    QML_VALUE_TYPE(profileArrangement)
    Q_PROPERTY(bool smallTabs MEMBER smallTabs)
    Q_PROPERTY(bool sideBySide MEMBER sideBySide)
    Q_PROPERTY(bool wide MEMBER wide)
public:
    bool smallTabs = false;
    bool sideBySide = false;
    bool wide = false;
    bool operator==(const ProfileArrangement&) const = default;
};

namespace profile_layout {

// The tab strip takes the small size under 700 wide.
[[nodiscard]] bool smallTabs(double width);
// The overview's cards, the pool's lane cards and a found player's band and champions card
// sit side by side from 1100 wide.
[[nodiscard]] bool sideBySide(double width);
// From 1856 wide the match list is wide and the overview always shows the recent games.
[[nodiscard]] bool wide(double width);
// The overview shows the recent games card: wide, or no played champions and no LP points
// while there are recent games.
[[nodiscard]] bool recentShown(double width, bool playedEmpty, bool lpEmpty, bool hasRecent);

[[nodiscard]] ProfileArrangement arrange(double width);

// The band's arrangement: "wide" (one row) when the width inside its 20 padding fits the name
// block, the ranks in a row and the mastery box 28 apart; else "stacked" (a column, the ranks
// in a row) when it fits the wider of the name block and the ranks in a row; else "narrow"
// (the rank cells stacked too).
[[nodiscard]] QString bandArrangement(double width, double nameWidth, double ranksRowWidth, double masteryWidth);

}  // namespace profile_layout

class ProfileLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE tovlin::ui::ProfileArrangement arrange(double width) const { return profile_layout::arrange(width); }
    Q_INVOKABLE bool smallTabs(double width) const { return profile_layout::smallTabs(width); }
    Q_INVOKABLE bool sideBySide(double width) const { return profile_layout::sideBySide(width); }
    Q_INVOKABLE bool wide(double width) const { return profile_layout::wide(width); }
    Q_INVOKABLE bool recentShown(double width, bool playedEmpty, bool lpEmpty, bool hasRecent) const {
        return profile_layout::recentShown(width, playedEmpty, lpEmpty, hasRecent);
    }
    Q_INVOKABLE QString bandArrangement(double width, double nameWidth, double ranksRowWidth,
                                        double masteryWidth) const {
        return profile_layout::bandArrangement(width, nameWidth, ranksRowWidth, masteryWidth);
    }
};

}  // namespace tovlin::ui
