// The glow behind a pulsing turn card. Its two ends, at rest and at the peak of a swell, are
// painted once each into a small stretched picture; each frame only blends them by the phase.
// The pictures are drawn as pieces of four bands around the card, so that a frame redraws only
// the glow's own strip and not the card's inside.
#pragma once

#include "ui/shadow_patch.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tovlin::ui {

class PulseGlow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(qreal phase READ phase WRITE setPhase NOTIFY phaseChanged)
public:
    explicit PulseGlow(QQuickItem* parent = nullptr);

    // The glow's strength and reach at rest (phase 0) and at the peak (phase 1).
    static constexpr qreal restAlpha = 0.16;
    static constexpr qreal restBlur = 12;
    static constexpr qreal peakAlpha = 0.40;
    static constexpr qreal peakBlur = 20;

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    [[nodiscard]] qreal phase() const { return m_phase; }
    void setPhase(qreal phase);

    // How far the picture reaches past the card.
    [[nodiscard]] static int reach();
    // One end's picture (`peak` or rest) for a card of `width` × `height`, with its axes.
    [[nodiscard]] QImage picture(bool peak, qreal width, qreal height, ShadowPatch::Axis* across = nullptr,
                                 ShadowPatch::Axis* down = nullptr) const;
    // A part of the stretched picture: where it is drawn (item coordinates) and from where in
    // the picture (pixels).
    struct Piece {
        QRectF target;
        QRectF source;
    };
    // The pieces of the four bands around a card of `width` × `height`: above and below across
    // the whole width, and the sides between them; together they hold all of the glow outside
    // the rounded card.
    [[nodiscard]] static std::vector<Piece> pieces(qreal width, qreal height, qreal radius,
                                                   const ShadowPatch::Axis& across,
                                                   const ShadowPatch::Axis& down);

Q_SIGNALS:
    void colorChanged();
    void cornerRadiusChanged();
    void phaseChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Picture;
    [[nodiscard]] qreal shapeRadius() const;
    void changed();
    void fade();

    // Each end's picture is a child item of its own, faded by its opacity.
    Picture* m_rest = nullptr;
    Picture* m_peak = nullptr;

    QColor m_color = Qt::black;
    qreal m_cornerRadius = 0;
    qreal m_phase = 0;
    bool m_picturesStale = true;
};

}  // namespace tovlin::ui
