// The match screens' layout rules by their width (the rating and damage tabs of an opened game,
// the season card and the progress page's lower row, the parts of a match row and where its recording's
// controls stand), and the "MatchLayout" singleton through which the views apply them.
#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

namespace match_layout {

// The rating card beside the focus and notes column where both get their widths.
[[nodiscard]] bool ratingSideBySide(double width);
// The damage card beside the rune card where both get their minimum widths; never without
// runes to show.
[[nodiscard]] bool damageSideBySide(double width, bool hasRunes);
// The season card's cards: 3 side by side from 1100, else 1.
[[nodiscard]] int cardColumns(double width);
// The progress page's lower row (the column of its cards, then the LP curve) side by side from
// 1100, else one above the other.
[[nodiscard]] bool progressSideBySide(double width);

// The parts of a match row whose fixed columns take `base` of its `width`: its items (`items`
// wide with their gap) where they fit beside them, then its line-up (`lineup`) where it fits too.
struct RowParts {
    bool items = false;
    bool lineup = false;
    bool operator==(const RowParts&) const = default;
};
[[nodiscard]] RowParts rowParts(double width, double base, double items, double lineup);
// A listed game's recording controls (`controls` wide with their gaps) beside its row while the
// row's fixed columns (`rowBase`) still fit there, else under it.
[[nodiscard]] bool controlsBeside(double width, double rowBase, double controls);

}  // namespace match_layout

class MatchLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE bool ratingSideBySide(double width) const { return match_layout::ratingSideBySide(width); }
    Q_INVOKABLE bool damageSideBySide(double width, bool hasRunes) const {
        return match_layout::damageSideBySide(width, hasRunes);
    }
    Q_INVOKABLE int cardColumns(double width) const { return match_layout::cardColumns(width); }
    Q_INVOKABLE bool progressSideBySide(double width) const { return match_layout::progressSideBySide(width); }
    // {items, lineup}
    Q_INVOKABLE QVariantMap rowParts(double width, double base, double items, double lineup) const;
    Q_INVOKABLE bool controlsBeside(double width, double rowBase, double controls) const {
        return match_layout::controlsBeside(width, rowBase, controls);
    }
};

}  // namespace tovlin::ui
