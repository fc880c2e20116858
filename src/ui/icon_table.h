// The one table from the interface's symbol names to glyphs of the open Material Icons font,
// exposed to the views as the "Icons" singleton.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <span>

namespace tovlin::ui {

struct SymbolGlyph {
    const char* symbol;  // the symbol's name as the views use it ("pin.fill")
    const char* icon;    // the Material Icons name, for reading the table
    char32_t codepoint;
};

class IconTable : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString family READ family CONSTANT)
public:
    using QObject::QObject;

    // The font family the glyphs are drawn in.
    [[nodiscard]] static QString family() { return QStringLiteral("Material Icons"); }
    // Every row, in table order.
    [[nodiscard]] static std::span<const SymbolGlyph> rows();
    // The glyph of a symbol as a one-character text; empty for a name not in the table.
    Q_INVOKABLE static QString glyph(const QString& symbol);
};

}  // namespace tovlin::ui
