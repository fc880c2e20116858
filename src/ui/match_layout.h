// The match screens' layout rules by their width (the stat tiles, the gold column beside the map,
// the rating and damage tabs of an opened game, the season card and the progress page's lower
// row, the parts of a match row and where its recording's controls stand), and the "MatchLayout"
// singleton through which the views apply them.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tovlin::ui {

namespace match_layout {

// The rating card beside the focus and notes column where both get their widths.
[[nodiscard]] bool ratingSideBySide(double width);
// The damage card beside the rune card where both get their minimum widths; never without
// runes to show.
[[nodiscard]] bool damageSideBySide(double width, bool hasRunes);
// The one scale of a row of tile values (`widths` at their full size) where each tile has `room`
// for its value: the largest at which the widest fits, at most 1 and never below `least`.
[[nodiscard]] double tileValueScale(const std::vector<double>& widths, double room, double least);
// The columns of a block of `count` tiles `spacing` apart in `width`: the most that divide the
// tiles into full rows and give each tile at least `need`; 1 when none does.
[[nodiscard]] int tileColumns(int count, double width, double spacing, double need);
// The gold column beside the map where it keeps its least width, else the map under it.
[[nodiscard]] bool goldBesideMap(double width);
// The season card's cards: 3 side by side from 1100, else 1.
[[nodiscard]] int cardColumns(double width);
// The progress page's lower row (the column of its cards, then the LP curve) side by side from
// 1100, else one above the other.
[[nodiscard]] bool progressSideBySide(double width);

// A match row's full layout where its natural width (`natural`, without the line-up) fits its
// `width`, else the compact one; in the full row the line-up (`lineup` wide, with its gap) shows
// only where it fits as well.
struct RowParts {
    bool full = false;
    bool lineup = false;
    bool operator==(const RowParts&) const = default;
};
[[nodiscard]] RowParts rowParts(double width, double natural, double lineup);

// The compact row's rest, `rest` wide, as the first arrangement that fits (the last when none
// does): 1 the line-up, the items in one line, a space of 8 and the LP and date column; 2 the
// same with the items in two lines; 3 the items in two lines and that column; 4 the items in
// two lines above the column. Parts 10 apart; a zero width is a part the row does not have (no
// line-up: arrangements 1 and 2 hold only the items and the column).
[[nodiscard]] int compactArrangement(double rest, double lineup, double itemsOneLine, double itemsTwoLines,
                                     double trailing);

}  // namespace match_layout

class MatchLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE bool ratingSideBySide(double width) const { return match_layout::ratingSideBySide(width); }
    Q_INVOKABLE double tileValueScale(const QVariantList& widths, double room, double least) const;
    Q_INVOKABLE int tileColumns(int count, double width, double spacing, double need) const {
        return match_layout::tileColumns(count, width, spacing, need);
    }
    Q_INVOKABLE bool goldBesideMap(double width) const { return match_layout::goldBesideMap(width); }
    Q_INVOKABLE bool damageSideBySide(double width, bool hasRunes) const {
        return match_layout::damageSideBySide(width, hasRunes);
    }
    Q_INVOKABLE int cardColumns(double width) const { return match_layout::cardColumns(width); }
    Q_INVOKABLE bool progressSideBySide(double width) const { return match_layout::progressSideBySide(width); }
    // {full, lineup}
    Q_INVOKABLE QVariantMap rowParts(double width, double natural, double lineup) const;
    Q_INVOKABLE int compactArrangement(double rest, double lineup, double itemsOneLine, double itemsTwoLines,
                                       double trailing) const {
        return match_layout::compactArrangement(rest, lineup, itemsOneLine, itemsTwoLines, trailing);
    }
};

}  // namespace tovlin::ui
