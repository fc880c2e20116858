/*
 * Turns encoded picture bytes into images ready to draw, together with a backdrop and a glow
 * colour for pages. decodeArt is the main path: thumbnails are scaled while being read, while a
 * page is read whole, shrunk, blurred and averaged. decodeCovering stands apart and serves
 * pictures that must fill a given area. Bytes that can't be read end in an empty optional or a
 * null image.
 */
#include "ui/art_decoding.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tovlin::ui {

namespace {

constexpr int backdropWidth = 320;
constexpr double backdropSigma = 8.5;

std::optional<QImage> read(const QByteArray& bytes, std::optional<int> longest) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    // Only larger pictures are scaled: with a limit of 320, 1280 by 720 is read as 320 by 180, and
    // 200 by 100 stays as it is. If the format doesn't tell its size beforehand, the picture is
    // read in full.
    if (longest && full.isValid() && std::max(full.width(), full.height()) > *longest)
        reader.setScaledSize(full.scaled(*longest, *longest, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image;
}

// One pass of the blur along rows (`horizontal`) or columns, border pixels extended.
QImage blurPass(const QImage& source, const std::vector<double>& kernel, bool horizontal) {
    const int radius = static_cast<int>(kernel.size() / 2);
    const int w = source.width();
    const int h = source.height();
    QImage out(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int k = -radius; k <= radius; ++k) {
                // Clamping repeats the edge pixel, so the weights still add up to 1 at the border
                // and the edges don't darken.
                const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                // Reads the row as 32-bit pixels, so the source must already be ARGB32;
                // gaussianBlur converts it before the first pass, and each pass returns that
                // format.
                const QRgb p = reinterpret_cast<const QRgb*>(source.constScanLine(sy))[sx];
                const double weight = kernel[static_cast<std::size_t>(k + radius)];
                r += weight * qRed(p);
                g += weight * qGreen(p);
                b += weight * qBlue(p);
                a += weight * qAlpha(p);
            }
            target[x] = qRgba(static_cast<int>(std::lround(r)), static_cast<int>(std::lround(g)),
                              static_cast<int>(std::lround(b)), static_cast<int>(std::lround(a)));
        }
    }
    return out;
}

QColor averageGlow(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    // The floor of 1 avoids dividing by zero, and the product is taken in double so that it can't
    // overflow an int. Alpha plays no part in the average.
    const double n = std::max<double>(1.0, static_cast<double>(image.width()) * image.height());
    return normalisedGlow(static_cast<int>(std::lround(r / n)), static_cast<int>(std::lround(g / n)),
                          static_cast<int>(std::lround(b / n)));
}

}  // namespace

QImage decodeCovering(const QByteArray& bytes, QSize drawn) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (drawn.isValid() && !drawn.isEmpty() && full.isValid()) {
        // Covering means both sides reach the drawn area: 1000 by 500 drawn at 100 by 100 is read
        // as 200 by 100. It applies only when both sides shrink, so nothing is enlarged.
        const QSize covering = full.scaled(drawn, Qt::KeepAspectRatioByExpanding);
        if (covering.width() < full.width() && covering.height() < full.height()) reader.setScaledSize(covering);
    }
    return reader.read();
}

std::optional<ArtSize> artSizeFromRaw(int raw) {
    switch (raw) {
    case 320: return ArtSize::row;
    case 640: return ArtSize::slot;
    case 0: return ArtSize::page;
    default: return std::nullopt;
    }
}

QColor normalisedGlow(int r, int g, int b) {
    // Including 1 in the maximum lets black divide by 1 instead of 0.
    const double m = std::max({r, g, b, 1});
    return QColor::fromRgbF(static_cast<float>(r / m), static_cast<float>(g / m), static_cast<float>(b / m), 1.0f);
}

QImage gaussianBlur(const QImage& image, double sigma) {
    if (image.isNull()) return image;
    // Three sigmas hold nearly all of the curve's weight; a sigma of 8.5 gives a radius of 26 and
    // 53 weights.
    const int radius = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<double> kernel(static_cast<std::size_t>(2 * radius + 1));
    double sum = 0;
    for (int k = -radius; k <= radius; ++k) {
        const double weight = std::exp(-(k * k) / (2 * sigma * sigma));
        kernel[static_cast<std::size_t>(k + radius)] = weight;
        sum += weight;
    }
    // Dividing by the sum keeps the brightness unchanged and the blurred channels within 0 to 255.
    for (double& weight : kernel) weight /= sum;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    // A Gaussian splits into a row pass and a column pass, so 53 weights cost 106 samples a pixel
    // instead of 2809.
    return blurPass(blurPass(source, kernel, true), kernel, false);
}

std::optional<ArtImages> decodeArt(const QByteArray& bytes, ArtSize size) {
    if (size != ArtSize::page) {
        // The enum's value is itself the pixel limit, so changing a value changes the decoded
        // size.
        const std::optional<QImage> thumbnail = read(bytes, static_cast<int>(size));
        if (!thumbnail) return std::nullopt;
        return ArtImages{*thumbnail, *thumbnail, QColor(Qt::transparent)};
    }
    const std::optional<QImage> picture = read(bytes, std::nullopt);
    if (!picture) return std::nullopt;
    // Never enlarged: a picture narrower than the backdrop keeps its size.
    const double scale = std::min(static_cast<double>(backdropWidth) / picture->width(), 1.0);
    // 1280 by 720 gives a scale of 0.25 and 320 by 180. Very flat pictures would round to a height
    // of 0, hence the floor of 1.
    const QSize scaled(std::max(1, static_cast<int>(std::lround(picture->width() * scale))),
                       std::max(1, static_cast<int>(std::lround(picture->height() * scale))));
    const QImage small = scale < 1.0 ? picture->scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : *picture;
    return ArtImages{*picture, gaussianBlur(small, backdropSigma), averageGlow(*picture)};
}

}  // namespace tovlin::ui
