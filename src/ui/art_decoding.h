// Decoding of champion art: thumbnails for rows and slots, and for a page the full picture, a
// blurred backdrop at most 320 px wide and the picture's normalised average colour.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

#include <optional>

namespace tovlin::ui {

// The raw value is the longest side of the thumbnail decoded for it; 0 is the page treatment.
enum class ArtSize { row = 320, slot = 640, page = 0 };

// Exactly 320, 640 and 0 name a size.
[[nodiscard]] std::optional<ArtSize> artSizeFromRaw(int raw);

struct ArtImages {
    QImage header;  // the thumbnail, or the full picture for a page
    QImage top;     // the thumbnail again, or the page's blurred backdrop
    QColor glow;    // fully clear, or the page's average colour at full intensity
};

// The decoded images; nothing when the bytes are not a picture.
[[nodiscard]] std::optional<ArtImages> decodeArt(const QByteArray& bytes, ArtSize size);

// A whole picture, decoded no larger than what covers `drawn` (aspect kept) when `drawn` is
// valid and smaller; null when the bytes are not a picture.
[[nodiscard]] QImage decodeCovering(const QByteArray& bytes, QSize drawn);

// The average colour with its brightest channel raised to full: (40, 20, 10) → (1, 0.5, 0.25);
// black stays black.
[[nodiscard]] QColor normalisedGlow(int r, int g, int b);

// A Gaussian blur whose edges extend the border pixels; the result has the image's size.
[[nodiscard]] QImage gaussianBlur(const QImage& image, double sigma);

}  // namespace tovlin::ui
