// The match screens' layout rules by their width (the rating and damage tabs of an opened game,
// the season card and the progress page), and the "MatchLayout" singleton through which the
// views apply them.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

namespace match_layout {

// The rating card beside the focus and notes column where both get their widths.
[[nodiscard]] bool ratingSideBySide(double width);
// The damage card beside the rune card where both get their minimum widths; never without
// runes to show.
[[nodiscard]] bool damageSideBySide(double width, bool hasRunes);
// The season card's and the progress page's cards: 3 side by side from 1100, else 1.
[[nodiscard]] int cardColumns(double width);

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
};

}  // namespace tovlin::ui
