// A soft shadow of a rounded rectangle drawn as one nine-patch picture: the stacked, growing
// rounded rectangles of a stepped shadow are painted once into a small picture of the corners
// and edges, which the scene graph stretches over the shadow's whole size. Draws the same as the
// stacked rectangles on every scene-graph backend, with one item and one small texture.
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

class ShadowPatch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY blurChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(qreal offsetX READ offsetX WRITE setOffsetX NOTIFY offsetXChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY offsetYChanged)
    Q_PROPERTY(int layers READ layers WRITE setLayers NOTIFY layersChanged)
    Q_PROPERTY(bool hollow READ hollow WRITE setHollow NOTIFY hollowChanged)
public:
    explicit ShadowPatch(QQuickItem* parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    // How far the outermost step reaches past the shape.
    [[nodiscard]] qreal blur() const { return m_blur; }
    void setBlur(qreal blur);
    [[nodiscard]] qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    [[nodiscard]] qreal offsetX() const { return m_offsetX; }
    void setOffsetX(qreal offset);
    [[nodiscard]] qreal offsetY() const { return m_offsetY; }
    void setOffsetY(qreal offset);
    // The steps between the shape's edge and the blur's reach.
    [[nodiscard]] int layers() const { return m_layers; }
    void setLayers(int layers);
    // Whether the shape itself is left out, so that only what lies outside it is drawn (a glow
    // around a see-through card); the shape is taken where the item stands, without the offset.
    [[nodiscard]] bool hollow() const { return m_hollow; }
    void setHollow(bool hollow);

    // What one axis of the picture holds: its length in pixels and the unstretched borders at
    // either end (the middle pixels between them are stretched over the rest).
    struct Axis {
        int pixels = 0;
        int head = 0;
        int tail = 0;
        qreal shape = 0;  // the shape's length within the picture
    };
    // `length`: the shape's length along the axis; `reach`: the picture's margin past it.
    [[nodiscard]] static Axis axisFor(qreal length, qreal radius, int reach);
    // The picture for a shape of `width` × `height` at a pixel `ratio`, with the axes it was
    // painted for; a null picture where nothing is to be drawn.
    [[nodiscard]] QImage picture(qreal width, qreal height, qreal ratio, Axis* across = nullptr,
                                 Axis* down = nullptr) const;

Q_SIGNALS:
    void colorChanged();
    void blurChanged();
    void cornerRadiusChanged();
    void offsetXChanged();
    void offsetYChanged();
    void layersChanged();
    void hollowChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    [[nodiscard]] int reach() const;
    // picture() at the item's size, reused while the look and size stay those last painted.
    [[nodiscard]] QImage sharedPicture(Axis* across, Axis* down) const;
    void changed();

    QColor m_color = Qt::black;
    qreal m_blur = 8;
    qreal m_cornerRadius = 0;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    int m_layers = 6;
    bool m_hollow = false;
    bool m_pictureStale = true;
};

}  // namespace tovlin::ui
