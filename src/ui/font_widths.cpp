/*
 * Each method changes one property on a copy of the given font, so the caller's font stays as it
 * was.
 */
#include "ui/font_widths.h"

#include <algorithm>
#include <cmath>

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

QFont FontWidths::scaled(const QFont& font, double factor) const {
    QFont sized = font;
    // A font sized in points reports a pixelSize() of -1 and stays unscaled; 13 px at 0.9 gives
    // 11.
    if (font.pixelSize() > 0 && factor > 0)
        sized.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor))));
    return sized;
}

}  // namespace tovlin::ui
