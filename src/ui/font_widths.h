// Font widths the QML font type cannot ask for: the "FontWidths" singleton gives a font at the
// expanded or the condensed width. Where the family has no such face the font engine widens or
// narrows the glyphs. Texts in such a font set `renderType: Text.NativeRendering`: the distance-field
// glyph cache tells fonts apart by face, weight and style only, so a stretched and a normal text of
// the same face would share glyph images.
#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class FontWidths : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // `font` at the expanded width (125 % of the normal one).
    Q_INVOKABLE QFont expanded(const QFont& font) const;
    // `font` at the condensed width (75 % of the normal one).
    Q_INVOKABLE QFont condensed(const QFont& font) const;
    // `font` at `factor` of its pixel size (whole pixels, rounded down, at least 1), its face,
    // weight and width kept.
    Q_INVOKABLE QFont scaled(const QFont& font, double factor) const;
};

}  // namespace tovlin::ui
