/*
 * Draws a pulsing glow around a card from two small pictures, a resting one and a swell laid over
 * it. A change of colour, radius or size marks the pictures stale and asks for a polish;
 * updatePolish then paints both, cuts them into pieces and hands them to the two Picture children,
 * which turn them into scene graph nodes. The phase takes a shorter path: it only sets the swell's
 * opacity, so an animation repaints no picture. Both pictures must have the same size and cut,
 * because the swell is computed pixel by pixel from the resting one.
 */
#include "ui/pulse_glow.h"

#include <QPainter>
#include <QPen>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tovlin::ui {
namespace {

constexpr int layers = 6;

// A stretch of one axis of the picture: the target run (from the picture's outer edge) and the
// source pixels it shows.
struct Run {
    qreal from, to, sourceFrom, sourceTo;
};

// The parts of the target run [from, to] in the head, the stretched middle and the tail.
std::vector<Run> runsOf(const ShadowPatch::Axis& axis, qreal length, qreal from, qreal to) {
    const qreal head = axis.head;
    const qreal tail = axis.tail;
    const qreal pixels = axis.pixels;
    const std::array<Run, 3> parts{Run{0, head, 0, head}, Run{head, length - tail, head, pixels - tail},
                                   Run{length - tail, length, pixels - tail, pixels}};
    std::vector<Run> runs;
    for (const Run& part : parts) {
        const qreal a = std::max(from, part.from);
        const qreal b = std::min(to, part.to);
        // Skips parts outside the run and parts of no length, which would divide by zero below.
        if (b <= a || part.to <= part.from) continue;
        const qreal scale = (part.sourceTo - part.sourceFrom) / (part.to - part.from);
        runs.push_back({a, b, part.sourceFrom + (a - part.from) * scale, part.sourceFrom + (b - part.from) * scale});
    }
    return runs;
}

}  // namespace

// One of the glow's pictures, drawn as its pieces from one shared texture.
class PulseGlow::Picture : public QQuickItem {
public:
    // Without this flag Qt Quick does not call updatePaintNode.
    explicit Picture(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }
    void show(QImage image, std::vector<Piece> pieces) {
        m_image = std::move(image);
        m_pieces = std::move(pieces);
        m_stale = true;
        update();
    }

protected:
    // Qt calls this while the GUI thread is blocked, so the members can be read without a lock.
    // The image is kept after the upload because the node must be built again when the scene graph
    // has dropped it and old is null.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        if (!m_stale && old) return old;
        m_stale = false;
        // Takes the child nodes with it, and through the first of them the old texture.
        delete old;
        if (m_image.isNull() || m_pieces.empty() || !window()) return nullptr;
        auto* node = new QSGNode;
        QSGTexture* texture = window()->createTextureFromImage(m_image);
        bool owner = true;
        for (const Piece& part : m_pieces) {
            QSGImageNode* piece = window()->createImageNode();
            piece->setTexture(texture);
            // The first piece deletes the shared texture with it.
            piece->setOwnsTexture(owner);
            owner = false;
            piece->setFiltering(QSGTexture::Nearest);
            piece->setRect(part.target);
            piece->setSourceRect(part.source);
            node->appendChildNode(piece);
        }
        return node;
    }

private:
    QImage m_image;
    std::vector<Piece> m_pieces;
    bool m_stale = true;
};

PulseGlow::PulseGlow(QQuickItem* parent)
    : QQuickItem(parent), m_rest(new Picture(this)), m_swell(new Picture(this)) {
    // Opacity starts at 1 in a new item, so without this the swell would show in full until the
    // phase first changes.
    fade();
}

// Several changes before the next frame end in one updatePolish, so setting colour, radius and
// size together paints the pictures once.
void PulseGlow::changed() {
    m_picturesStale = true;
    polish();
}

void PulseGlow::fade() {
    m_swell->setOpacity(m_phase);
}

void PulseGlow::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    Q_EMIT colorChanged();
    changed();
}

void PulseGlow::setCornerRadius(qreal radius) {
    radius = std::isfinite(radius) ? std::max<qreal>(0, radius) : 0;
    // qFuzzyCompare is no use against 0, hence the 1 added on both sides.
    if (qFuzzyCompare(radius + 1, m_cornerRadius + 1)) return;
    m_cornerRadius = radius;
    Q_EMIT cornerRadiusChanged();
    changed();
}

void PulseGlow::setPhase(qreal phase) {
    // NaN and infinity become 0, the resting glow.
    phase = std::isfinite(phase) ? std::clamp<qreal>(phase, 0, 1) : 0;
    if (phase == m_phase) return;
    m_phase = phase;
    Q_EMIT phaseChanged();
    fade();
}

void PulseGlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the pictures as they are, since they hold nothing of the position.
    if (newGeometry.size() != oldGeometry.size()) changed();
}

int PulseGlow::reach() { return static_cast<int>(std::ceil(peakBlur)); }

qreal PulseGlow::shapeRadius() const { return std::min({m_cornerRadius, width() / 2, height() / 2}); }

// Paints the patch at the size the two axes give, which pieces later stretches to the card. The
// steps must keep their order: the glow, then the card's shape cleared out of it, then the ring,
// which the clearing must not touch.
QImage PulseGlow::picture(bool peak, qreal width, qreal height, ShadowPatch::Axis* across,
                          ShadowPatch::Axis* down) const {
    // Written as a negation so that NaN is turned away too.
    if (!(width > 0) || !(height > 0)) return {};
    const qreal radius = std::min({m_cornerRadius, width / 2, height / 2});
    const int margin = reach();
    const ShadowPatch::Axis x = ShadowPatch::axisFor(width, radius, margin);
    const ShadowPatch::Axis y = ShadowPatch::axisFor(height, radius, margin);
    if (across) *across = x;
    if (down) *down = y;
    QImage image(QSize(x.pixels, y.pixels), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color = m_color;
    // Replaces the colour's own alpha, which therefore counts only in updatePolish, where 0 means
    // no glow.
    color.setAlphaF(static_cast<float>(peak ? peakAlpha : restAlpha));
    const QRectF shape(margin, margin, x.shape, y.shape);
    ShadowPatch::paintSteps(painter, shape, radius, color, peak ? peakBlur : restBlur, layers);
    // Around the card only: a see-through card shows no glow through its ground.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(shape, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The ring: a 4 wide stroke whose middle lies 2.75 outside the card's edge.
    color.setAlphaF(static_cast<float>(peak ? peakRing : restRing));
    painter.setPen(QPen(color, 4));
    painter.setBrush(Qt::NoBrush);
    // The stroke covers 0.75 to 4.75 outside the edge; the radius grows by the same 2.75 so that
    // the ring runs parallel to the corners.
    painter.drawRoundedRect(shape.adjusted(-2.75, -2.75, 2.75, 2.75), radius + 2.75, radius + 2.75);
    painter.setPen(Qt::NoPen);
    return image;
}

// Finds the layer that, laid over the resting picture, gives the peak one. Only alpha is compared,
// as both pictures have one colour.
QImage PulseGlow::swell(const QImage& rest, const QImage& peak, const QColor& color) {
    if (rest.size() != peak.size()) return {};
    QImage image(rest.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* under = reinterpret_cast<const QRgb*>(rest.constScanLine(y));
        const auto* over = reinterpret_cast<const QRgb*>(peak.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const qreal a = qAlpha(under[x]) / 255.0;
            const qreal b = qAlpha(over[x]) / 255.0;
            // Laying s over a gives a + s − a × s, solved here for s. With a = 0.2 and b = 0.6, s
            // is 1 − 0.4 ÷ 0.8 = 0.5; at half opacity the sum is 0.4, midway between the two. An
            // opaque a would divide by zero and needs nothing on top.
            const qreal alpha = a >= 1 ? 0 : std::clamp<qreal>(1 - (1 - b) / (1 - a), 0, 1);
            out[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), qRound(alpha * 255)));
        }
    }
    return image;
}

std::vector<PulseGlow::Piece> PulseGlow::pieces(qreal width, qreal height, qreal radius,
                                                const ShadowPatch::Axis& across, const ShadowPatch::Axis& down) {
    const qreal margin = reach();
    // How far into the card the glow's corners reach: past this inset from both edges a point
    // of a corner square lies inside the rounded card.
    const qreal inset = std::min({std::ceil(radius * (1 - std::sqrt(0.5))) + 1, width / 2, height / 2});
    const qreal w = width + 2 * margin;
    const qreal h = height + 2 * margin;
    const qreal in = margin + inset;
    // The top and bottom bands take the full width and the side bands only the height between
    // them. An overlap would draw the translucent glow twice, and the card's middle is left out.
    const std::array<QRectF, 4> bands{QRectF(QPointF(0, 0), QPointF(w, in)),
                                      QRectF(QPointF(0, h - in), QPointF(w, h)),
                                      QRectF(QPointF(0, in), QPointF(in, h - in)),
                                      QRectF(QPointF(w - in, in), QPointF(w, h - in))};
    std::vector<Piece> pieces;
    for (const QRectF& band : bands) {
        // On a low card the inset is half the height, and the side bands vanish.
        if (band.isEmpty()) continue;
        for (const Run& rx : runsOf(across, w, band.left(), band.right()))
            for (const Run& ry : runsOf(down, h, band.top(), band.bottom()))
                pieces.push_back({QRectF(QPointF(rx.from - margin, ry.from - margin), QPointF(rx.to - margin, ry.to - margin)),
                                  QRectF(QPointF(rx.sourceFrom, ry.sourceFrom), QPointF(rx.sourceTo, ry.sourceTo))});
    }
    return pieces;
}

void PulseGlow::updatePolish() {
    if (!m_picturesStale) return;
    m_picturesStale = false;
    ShadowPatch::Axis x;
    ShadowPatch::Axis y;
    QImage rest = m_color.alpha() == 0 ? QImage() : picture(false, width(), height(), &x, &y);
    // Empty pictures are handed on so that an earlier glow disappears. This return also keeps x
    // and y from being used unfilled.
    if (rest.isNull()) {
        m_rest->show({}, {});
        m_swell->show({}, {});
        return;
    }
    const std::vector<Piece> parts = pieces(width(), height(), shapeRadius(), x, y);
    // Has to come before the next line, which moves rest away.
    m_swell->show(swell(rest, picture(true, width(), height()), m_color), parts);
    m_rest->show(std::move(rest), parts);
}

}  // namespace tovlin::ui
