// The glow and the faint ring around a pulsing turn card. The resting look is painted once into
// a small stretched picture that stays; what the peak adds over it is painted once into a second
// one, drawn over the first at the phase's opacity, so that a frame changes only that opacity.
// Both are drawn as pieces of four bands around the card, so that a frame redraws only the
// glow's own strip and not the card's inside.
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

    // The glow's strength and reach, and the ring's strength, at rest (phase 0) and at the
    // peak (phase 1). The ring lies 2.75 outside the card's edge and is 4 wide.
    static constexpr qreal restAlpha = 0.16;
    static constexpr qreal restBlur = 12;
    static constexpr qreal restRing = 0.10;
    static constexpr qreal peakAlpha = 0.40;
    static constexpr qreal peakBlur = 20;
    static constexpr qreal peakRing = 0.25;

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    [[nodiscard]] qreal phase() const { return m_phase; }
    void setPhase(qreal phase);

    // How far the picture reaches past the card.
    [[nodiscard]] static int reach();
    // One end's look (`peak` or rest) for a card of `width` × `height`, with its axes.
    [[nodiscard]] QImage picture(bool peak, qreal width, qreal height, ShadowPatch::Axis* across = nullptr,
                                 ShadowPatch::Axis* down = nullptr) const;
    // What drawn over the resting look gives the peak's. Both are of the one colour, so each
    // point takes the alpha a with (1 - rest)(1 - a) = 1 - peak; drawn at opacity p over the
    // rest it gives an alpha that runs straight from the rest's to the peak's.
    [[nodiscard]] static QImage swell(const QImage& rest, const QImage& peak, const QColor& color);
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

    // Each picture is a child item of its own; the swell's opacity is the phase.
    Picture* m_rest = nullptr;
    Picture* m_swell = nullptr;

    QColor m_color = Qt::black;
    qreal m_cornerRadius = 0;
    qreal m_phase = 0;
    bool m_picturesStale = true;
};

}  // namespace tovlin::ui
