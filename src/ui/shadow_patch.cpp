#include "ui/shadow_patch.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGNinePatchNode>
#include <QSGTexture>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tovlin::ui {
namespace {

bool finite(qreal value) { return std::isfinite(value); }

// Everything a picture is painted from.
struct PictureKey {
    QRgba64 color;
    qreal blur, cornerRadius, offsetX, offsetY, width, height, ratio;
    int layers;
    bool hollow;
    bool operator==(const PictureKey& other) const {
        const auto tie = [](const PictureKey& k) {
            return std::tie(k.color, k.blur, k.cornerRadius, k.offsetX, k.offsetY, k.width, k.height, k.ratio,
                            k.layers, k.hollow);
        };
        return tie(*this) == tie(other);
    }
};

// The last picture painted on this thread: shadows of one look that change together (a glow
// drawn through several clipped bands) paint it once.
struct LastPicture {
    PictureKey key{};
    QImage image;
    ShadowPatch::Axis across;
    ShadowPatch::Axis down;
    bool set = false;
};
thread_local LastPicture last;

// Qt's raster engine cuts a fill of many spans into jobs of the global thread pool and waits for
// them, except on that pool's own threads. The picture's fills are small, so the hand-overs cost
// more than the painting: painted in one job of the pool each fill runs in one piece, with the
// same pixels. Where no thread of the pool is free it is painted here.
template <class Paint>
QImage paintedInOneJob(Paint paint) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) return paint();
    QImage image;
    QSemaphore done;
    if (!pool->tryStart([&] {
            image = paint();
            done.release();
        }))
        return paint();
    done.acquire();
    return image;
}

}  // namespace

ShadowPatch::ShadowPatch(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void ShadowPatch::changed() {
    m_pictureStale = true;
    update();
}

void ShadowPatch::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    Q_EMIT colorChanged();
    changed();
}

void ShadowPatch::setBlur(qreal blur) {
    blur = finite(blur) ? std::max<qreal>(0, blur) : 0;
    if (qFuzzyCompare(blur + 1, m_blur + 1)) return;
    m_blur = blur;
    Q_EMIT blurChanged();
    changed();
}

void ShadowPatch::setCornerRadius(qreal radius) {
    radius = finite(radius) ? std::max<qreal>(0, radius) : 0;
    if (qFuzzyCompare(radius + 1, m_cornerRadius + 1)) return;
    m_cornerRadius = radius;
    Q_EMIT cornerRadiusChanged();
    changed();
}

void ShadowPatch::setOffsetX(qreal offset) {
    offset = finite(offset) ? offset : 0;
    if (qFuzzyCompare(offset + 1, m_offsetX + 1)) return;
    m_offsetX = offset;
    Q_EMIT offsetXChanged();
    if (m_hollow) changed();
    else update();
}

void ShadowPatch::setOffsetY(qreal offset) {
    offset = finite(offset) ? offset : 0;
    if (qFuzzyCompare(offset + 1, m_offsetY + 1)) return;
    m_offsetY = offset;
    Q_EMIT offsetYChanged();
    if (m_hollow) changed();
    else update();
}

void ShadowPatch::setLayers(int layers) {
    layers = std::max(0, layers);
    if (layers == m_layers) return;
    m_layers = layers;
    Q_EMIT layersChanged();
    changed();
}

void ShadowPatch::setHollow(bool hollow) {
    if (hollow == m_hollow) return;
    m_hollow = hollow;
    Q_EMIT hollowChanged();
    changed();
}

int ShadowPatch::reach() const { return static_cast<int>(std::ceil(m_blur)); }

void ShadowPatch::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) changed();
}

// A long side keeps only its corners and a short straight run (where the shadow no longer changes
// along the side) in the picture; a short side is painted whole.
ShadowPatch::Axis ShadowPatch::axisFor(qreal length, qreal radius, int reach) {
    const int corner = static_cast<int>(std::ceil(radius));
    const int core = 2 * corner + 4;
    Axis axis;
    if (length <= core) {
        axis.shape = length;
        axis.pixels = std::max(1, static_cast<int>(std::ceil(length + 2 * reach)));
        axis.head = axis.pixels / 2;
        axis.tail = axis.pixels - axis.head - 1;
    } else {
        axis.shape = core;
        axis.pixels = core + 2 * reach;
        axis.head = axis.tail = reach + corner + 1;
    }
    return axis;
}

QImage ShadowPatch::picture(qreal width, qreal height, qreal ratio, Axis* across, Axis* down) const {
    const qreal alpha = std::clamp<qreal>(m_color.alphaF(), 0, 1);
    if (alpha <= 0 || m_layers <= 0 || !(width > 0) || !(height > 0)) return {};
    const qreal radius = std::min({m_cornerRadius, width / 2, height / 2});
    const int margin = reach();
    const Axis x = axisFor(width, radius, margin);
    const Axis y = axisFor(height, radius, margin);
    if (across) *across = x;
    if (down) *down = y;
    QImage image(QSize(x.pixels, y.pixels) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Each step's alpha, so that all steps over one point add up to the colour's alpha.
    QColor step = m_color;
    step.setAlphaF(static_cast<float>(1 - std::pow(1 - alpha, 1.0 / m_layers)));
    painter.setBrush(step);
    for (int i = 0; i < m_layers; ++i) {
        const qreal grow = m_blur * (i + 1) / m_layers;
        const QRectF rect(margin - grow, margin - grow, x.shape + 2 * grow, y.shape + 2 * grow);
        const qreal r = std::min(radius + grow, std::min(rect.width(), rect.height()) / 2);
        painter.drawRoundedRect(rect, r, r);
    }
    if (m_hollow) {
        // The shape where the item stands: the picture is drawn moved by the offset.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(margin - m_offsetX, margin - m_offsetY, x.shape, y.shape), radius, radius);
    }
    return image;
}

QImage ShadowPatch::sharedPicture(Axis* across, Axis* down) const {
    const PictureKey key{m_color.rgba64(), m_blur, m_cornerRadius, m_hollow ? m_offsetX : 0, m_hollow ? m_offsetY : 0,
                         width(), height(), 1, m_layers, m_hollow};
    LastPicture& entry = last;
    if (!entry.set || !(entry.key == key)) {
        Axis x;
        Axis y;
        entry.image = paintedInOneJob([&] { return picture(key.width, key.height, key.ratio, &x, &y); });
        entry.across = x;
        entry.down = y;
        entry.key = key;
        entry.set = true;
    }
    *across = entry.across;
    *down = entry.down;
    return entry.image;
}

QSGNode* ShadowPatch::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGNinePatchNode*>(old);
    Axis x;
    Axis y;
    const QImage image = m_pictureStale || !node ? sharedPicture(&x, &y) : QImage();
    if (m_pictureStale || !node) {
        m_pictureStale = false;
        if (image.isNull() || !window()) {
            delete node;
            return nullptr;
        }
        if (!node) node = window()->createNinePatchNode();
        // The node owns its texture (every backend's node deletes the one it is given).
        node->setTexture(window()->createTextureFromImage(image));
        node->setPadding(x.head, y.head, x.tail, y.tail);
        node->setDevicePixelRatio(1);
    }
    const qreal margin = reach();
    node->setBounds(QRectF(m_offsetX - margin, m_offsetY - margin, width() + 2 * margin, height() + 2 * margin));
    node->update();
    return node;
}

}  // namespace tovlin::ui
