#include "ui/font_widths.h"

namespace tovlin::ui {

QFont FontWidths::expanded(const QFont& font) const {
    QFont wide = font;
    wide.setStretch(QFont::Expanded);
    return wide;
}

}  // namespace tovlin::ui
