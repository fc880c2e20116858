#include "ui/font_widths.h"

namespace tovlin::ui {

QFont FontWidths::expanded(const QFont& font) const {
    QFont wide = font;
    wide.setStretch(QFont::Expanded);
    return wide;
}

QFont FontWidths::condensed(const QFont& font) const {
    QFont narrow = font;
    narrow.setStretch(QFont::Condensed);
    return narrow;
}

}  // namespace tovlin::ui
