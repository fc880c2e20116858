/*
 * Loads a picture from a data address, a file, a resource or an image provider and draws it inside
 * a rounded rectangle, optionally cropped, greyed, shaded and faded. Each load() takes a new
 * generation number, and landed() accepts a result only while its number is still the current one.
 * Setters for the look only request a repaint, while a new source loads again. On a repaint
 * updatePaintNode() has paint() draw into an image and hands that to the scene graph as a texture.
 */
#include "ui/rounded_picture.h"

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>

namespace tovlin::ui {

RoundedPicture::RoundedPicture(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
    setAntialiasing(true);
}

// A provider may still hold an answer it was asked for, so an answer is only cancelled here; it
// deletes itself once it has finished.
RoundedPicture::~RoundedPicture() {
    if (m_pending) m_pending->cancel();
}

void RoundedPicture::setSource(const QUrl& source) {
    if (source == m_source) return;
    m_source = source;
    Q_EMIT sourceChanged();
    // Until the component is complete the load waits for componentComplete(), when the initial
    // size and properties are set.
    if (isComponentComplete()) load();
}

void RoundedPicture::setRadius(qreal radius) {
    if (qFuzzyCompare(radius, m_radius)) return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void RoundedPicture::setCrop(bool crop) {
    if (crop == m_crop) return;
    m_crop = crop;
    Q_EMIT cropChanged();
    update();
}

void RoundedPicture::setKeepTop(bool keepTop) {
    if (keepTop == m_keepTop) return;
    m_keepTop = keepTop;
    Q_EMIT keepTopChanged();
    update();
}

void RoundedPicture::setVerticalGuide(qreal guide) {
    // Clamped before the comparison, so 1.5 and 1.0 count as the same guide; NaN or infinity falls
    // back to the centre.
    guide = std::isfinite(guide) ? std::clamp(guide, 0.0, 1.0) : 0.5;
    // qFuzzyCompare is relative and hardly ever matches near 0, so both sides are moved up by 1.
    if (qFuzzyCompare(guide + 1, m_verticalGuide + 1)) return;
    m_verticalGuide = guide;
    Q_EMIT verticalGuideChanged();
    update();
}

void RoundedPicture::setFadeIn(qreal fadeIn) {
    fadeIn = std::isfinite(fadeIn) ? std::clamp(fadeIn, 0.0, 1.0) : 0.0;
    if (qFuzzyCompare(fadeIn + 1, m_fadeIn + 1)) return;
    m_fadeIn = fadeIn;
    Q_EMIT fadeInChanged();
    update();
}

void RoundedPicture::setFadeOut(qreal fadeOut) {
    fadeOut = std::isfinite(fadeOut) ? std::clamp(fadeOut, 0.0, 1.0) : 0.0;
    if (qFuzzyCompare(fadeOut + 1, m_fadeOut + 1)) return;
    m_fadeOut = fadeOut;
    Q_EMIT fadeOutChanged();
    update();
}

void RoundedPicture::setGrey(bool grey) {
    if (grey == m_grey) return;
    m_grey = grey;
    Q_EMIT greyChanged();
    update();
}

void RoundedPicture::setBottomShade(const QColor& shade) {
    if (shade == m_bottomShade) return;
    m_bottomShade = shade;
    Q_EMIT bottomShadeChanged();
    update();
}

QImage RoundedPicture::greyOf(const QImage& image) {
    // Unpremultiplied 32-bit pixels let each line be read as QRgb with the colour independent of
    // alpha. The caller's image stays as it was, since scanLine() detaches shared data. Opaque red
    // (255, 0, 0) becomes (87, 87, 87), still opaque.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int g = qGray(line[x]);
            line[x] = qRgba(g, g, g, qAlpha(line[x]));
        }
    }
    return grey;
}

void RoundedPicture::componentComplete() {
    QQuickItem::componentComplete();
    load();
}

void RoundedPicture::setStatus(Status status) {
    if (status == m_status) return;
    m_status = status;
    Q_EMIT statusChanged();
}

namespace {

// The picture of a base64 "data:" address (a still frame the view made), or none.
QImage dataImage(const QUrl& address) {
    // Percent-decoding comes first, because base64 characters such as "+" may arrive escaped as
    // "%2B".
    const QByteArray text = QByteArray::fromPercentEncoding(address.toString(QUrl::FullyEncoded).toLatin1());
    const qsizetype comma = text.indexOf(',');
    // A header that does not end in ";base64" gives a null image, which landed() reports as Error.
    if (comma < 0 || !text.left(comma).endsWith(";base64")) return {};
    return QImage::fromData(QByteArray::fromBase64(text.mid(comma + 1)));
}

}  // namespace

QSize RoundedPicture::drawnPixels() const {
    // Device pixels, not item units: an item of 100 x 50 at ratio 1.5 gives 150 x 75. Without a
    // window the ratio is taken as 1.
    return (QSizeF(width(), height()) * (window() ? window()->effectiveDevicePixelRatio() : 1.0)).toSize();
}

void RoundedPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A provider's picture decoded for a smaller size is asked again at the new one.
    if (!m_asked.isValid() || !isComponentComplete()) return;
    const QSize pixels = drawnPixels();
    // Growth on either side is enough: after asking for 150 x 75, a size of 150 x 90 asks again,
    // while 120 x 60 keeps the larger picture and scales it down.
    if (pixels.width() > m_asked.width() || pixels.height() > m_asked.height()) load(true);
}

void RoundedPicture::load(bool again) {
    // Outdates every earlier request, including a result already queued for landed(), which
    // cancel() can no longer stop.
    const quint64 generation = ++m_generation;
    // Stays invalid unless a provider is asked below, so geometryChange() does not reload data,
    // file or resource pictures.
    m_asked = QSize();
    if (m_pending) {
        m_pending->cancel();
        m_pending = nullptr;
    }
    if (m_source.isEmpty()) {
        landed(generation, {});
        // landed() leaves the status alone for an empty source, so Null is set here, after the
        // picture has been dropped.
        setStatus(Null);
        return;
    }
    // A repeat at a larger size keeps the present status, as the old picture is still shown.
    if (!again) setStatus(Loading);
    const QString scheme = m_source.scheme();
    if (scheme == QLatin1String("data")) {
        landed(generation, dataImage(m_source));
        return;
    }
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc")) {
        // "qrc:/art/a.png" has the path "/art/a.png" and becomes ":/art/a.png", the form QImage
        // opens.
        const QString path = scheme == QLatin1String("qrc") ? QLatin1Char(':') + m_source.path() : m_source.toLocalFile();
        landed(generation, QImage(path));
        return;
    }
    QQmlEngine* engine = qmlEngine(this);
    QQmlImageProviderBase* base =
        scheme == QLatin1String("image") && engine ? engine->imageProvider(m_source.host()) : nullptr;
    // An unknown scheme, an item without an engine and an unregistered provider all end here, as
    // Error.
    if (!base) {
        landed(generation, {});
        return;
    }
    // The id is what follows "image://<provider>/", still percent-encoded as the provider expects.
    const QString id = m_source.toString(QUrl::FullyEncoded).mid(QStringLiteral("image://").size() + m_source.host().size() + 1);
    const QSize wanted = drawnPixels();
    if (!wanted.isEmpty()) m_asked = wanted;
    // The reported type decides which provider class the base is cast to. Only the ImageResponse
    // kind answers later; the other two deliver within this call.
    switch (base->imageType()) {
    case QQmlImageProviderBase::ImageResponse: {
        auto* provider = static_cast<QQuickAsyncImageProvider*>(base);
        QQuickImageResponse* response = provider->requestImageResponse(id, wanted);
        m_pending = response;
        // Read where the answer finishes, while it is alive; the picture then lands here.
        const QPointer<RoundedPicture> self = this;
        // The response is its own receiver, so the handler still runs and frees the response after
        // the item has gone. The direct connection runs it in the thread that emits finished().
        QObject::connect(
            response, &QQuickImageResponse::finished, response,
            [self, generation, response] {
                QImage image;
                if (response->errorString().isEmpty()) {
                    if (QQuickTextureFactory* factory = response->textureFactory()) {
                        image = factory->image();
                        // The factory handed out by textureFactory() belongs to the caller.
                        delete factory;
                    }
                }
                response->deleteLater();
                if (!self) return;
                // Queued to the item's own thread, where landed() may change its state. The
                // generation travels along, so a source changed in the meantime still rejects this
                // image.
                QMetaObject::invokeMethod(
                    self.data(), [self, generation, image] {
                        if (self) self->landed(generation, image);
                    },
                    Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        break;
    }
    case QQmlImageProviderBase::Image: {
        QSize size;
        landed(generation, static_cast<QQuickImageProvider*>(base)->requestImage(id, &size, wanted));
        break;
    }
    case QQmlImageProviderBase::Pixmap: {
        QSize size;
        landed(generation, static_cast<QQuickImageProvider*>(base)->requestPixmap(id, &size, wanted).toImage());
        break;
    }
    // Other provider types yield no QImage here, so they count as a failed load.
    default:
        landed(generation, {});
        break;
    }
}

void RoundedPicture::landed(quint64 generation, QImage image) {
    if (generation != m_generation) return;  // an older address
    m_image = std::move(image);
    // The grey copy belongs to the previous picture; paint() makes a new one when it is needed.
    m_greyImage = QImage();
    if (!m_source.isEmpty()) setStatus(m_image.isNull() ? Error : Ready);
    update();
}

QRectF RoundedPicture::coverSource(const QSizeF& picture, const QSizeF& frame, qreal guide) {
    if (picture.isEmpty() || frame.isEmpty()) return QRectF(QPointF(0, 0), picture);
    // The larger ratio makes the picture fill the frame both ways. A 400 x 600 picture in a 200 x
    // 100 frame has ratios 0.5 and 0.17, so the scale is 0.5 and a part of 400 x 200 is shown.
    const qreal scale = std::max(frame.width() / picture.width(), frame.height() / picture.height());
    const QSizeF shown(frame.width() / scale, frame.height() / scale);
    // In that example guide 0.5 gives 300 - 100 = 200 as the top, 0.1 gives -40, held at 0, and
    // 0.9 gives 440, held at 400. The inner max keeps the upper bound from dropping below 0
    // through rounding, as std::clamp requires.
    const qreal top = std::clamp(guide * picture.height() - shown.height() / 2, 0.0,
                                 std::max(0.0, picture.height() - shown.height()));
    return QRectF(QPointF((picture.width() - shown.width()) / 2, top), shown);
}

void RoundedPicture::itemChange(ItemChange change, const ItemChangeData& value) {
    // A new pixel ratio changes the texture's size but not the item's, so the repaint has to be
    // requested here.
    if (change == ItemDevicePixelRatioHasChanged) update();
    QQuickItem::itemChange(change, value);
}

// Drawn at the whole-pixel size of the item (times the window's pixel ratio) into a clear image
// that becomes the node's texture, shown unscaled over the item; the texture is the one copy
// kept. Without a picture or a size the node goes.
QSGNode* RoundedPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The node returned last time, or null. Returning null does not free it, so every early exit
    // below deletes it.
    auto* node = static_cast<QSGImageNode*>(old);
    QQuickWindow* shownIn = window();
    const QSize size(qRound(width()), qRound(height()));
    const QSize pixels = shownIn ? size * shownIn->effectiveDevicePixelRatio() : QSize();
    if (m_image.isNull() || size.isEmpty() || pixels.isEmpty()) {
        delete node;
        return nullptr;
    }
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    if (drawn.isNull()) {
        delete node;
        return nullptr;
    }
    // A new QImage holds undefined pixels, and the corners outside the rounded shape are never
    // painted over.
    drawn.fill(Qt::transparent);
    {
        // Painted through a second image over the same pixels: the painter's engine (with its
        // buffers) stays with that one and goes with it, and the texture's image holds none.
        QImage canvas(drawn.bits(), drawn.width(), drawn.height(), drawn.bytesPerLine(), drawn.format());
        QPainter painter(&canvas);
        if (antialiasing())
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The factors come from the rounded sizes, so the drawing fills the last pixel: 101 units
        // at ratio 1.5 make 152 pixels, a factor of 152 / 101 rather than 1.5.
        painter.scale(pixels.width() / qreal(size.width()), pixels.height() / qreal(size.height()));
        paint(&painter);
    }
    // Made only after the block above has closed, when the painter has finished writing these
    // pixels.
    QSGTexture* texture = shownIn->createTextureFromImage(drawn);
    drawn = QImage();
    if (!texture) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = shownIn->createImageNode();
        // The node then deletes its old texture when setTexture() replaces it on later repaints,
        // and the last one when it is itself deleted.
        node->setOwnsTexture(true);
    }
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setTexture(texture);
    node->setRect(QRectF(0, 0, size.width(), size.height()));
    // The source rectangle is in texture pixels, whereas the node's rectangle is in item units.
    node->setSourceRect(QRectF(QPointF(0, 0), texture->textureSize()));
    return node;
}

void RoundedPicture::paint(QPainter* painter) {
    if (m_image.isNull()) return;
    const QRectF frame(0, 0, width(), height());
    if (frame.isEmpty()) return;
    // Converted once per picture and kept, so later repaints reuse it.
    if (m_grey && m_greyImage.isNull()) m_greyImage = greyOf(m_image);
    const QImage& shown = m_grey ? m_greyImage : m_image;
    // keepTop overrides the vertical guide, and neither matters when the picture is stretched.
    const QRectF source = m_crop ? coverSource(m_image.size(), frame.size(), m_keepTop ? 0.0 : m_verticalGuide) : QRectF(m_image.rect());
    if (source.isEmpty()) return;
    // The picture as the brush of the rounded shape, so the edge is antialiased (a clip path is not).
    QTransform place;
    // The translation applies to a point before the scale does. With a source top of 200 and a
    // scale of 0.5, picture row 300 lands at (300 - 200) * 0.5 = 50.
    place.scale(frame.width() / source.width(), frame.height() / source.height());
    place.translate(-source.x(), -source.y());
    QBrush brush(shown);
    brush.setTransform(place);
    // Half the shorter side is the limit: a 100 x 40 frame allows at most 20, which gives fully
    // round ends.
    const qreal radius = std::clamp(m_radius, 0.0, std::min(frame.width(), frame.height()) / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(frame, radius, radius);
    if (m_bottomShade.alpha() > 0) {
        QLinearGradient shade(0, frame.top() + frame.height() * 0.65, 0, frame.bottom());
        shade.setColorAt(0, Qt::transparent);
        shade.setColorAt(1, m_bottomShade);
        // SourceAtop keeps the alpha already painted, so the shade does not fill the clear
        // corners. Above the gradient's start its first, clear colour continues, so filling the
        // whole frame changes nothing there.
        painter->setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter->fillRect(frame, shade);
    }
    if (m_fadeIn > 0) {
        // The item paints into its own buffer, so this cuts only the picture.
        QLinearGradient fade(frame.left(), 0, frame.left() + frame.width() * m_fadeIn, 0);
        fade.setColorAt(0, Qt::transparent);
        fade.setColorAt(1, Qt::black);
        // DestinationIn multiplies what is painted by the gradient's alpha; black serves only as
        // full alpha. With a width of 200 and fadeIn 0.25 the picture is clear at 0, half there at
        // 25 and whole from 50 on.
        painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter->fillRect(frame, fade);
    }
    if (m_fadeOut > 0) {
        // With a height of 200 and fadeOut 0.25 the fade runs from 150 to 200. It comes after the
        // shade, so the shade fades too, and where both fades overlap their alphas multiply.
        QLinearGradient fade(0, frame.bottom() - frame.height() * m_fadeOut, 0, frame.bottom());
        fade.setColorAt(0, Qt::black);
        fade.setColorAt(1, Qt::transparent);
        painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter->fillRect(frame, fade);
    }
}

}  // namespace tovlin::ui
