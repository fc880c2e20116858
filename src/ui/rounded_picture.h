// A picture painted through a rounded rectangle, for round portraits and art in rounded cards:
// the scene graph's `clip` cuts only to an item's bounds, and the software renderer draws no
// masks. Drawn once per change into an image the scene graph shows as it is, and without a
// picture nothing is drawn or kept for the scene graph. Loads from an image provider
// ("image://…"), a file or a resource; the old picture stays until a new address has loaded,
// and a failed load clears it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQuickImageResponse;

namespace tovlin::ui {

class RoundedPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool crop READ crop WRITE setCrop NOTIFY cropChanged)
    Q_PROPERTY(bool keepTop READ keepTop WRITE setKeepTop NOTIFY keepTopChanged)
    Q_PROPERTY(qreal verticalGuide READ verticalGuide WRITE setVerticalGuide NOTIFY verticalGuideChanged)
    Q_PROPERTY(qreal fadeIn READ fadeIn WRITE setFadeIn NOTIFY fadeInChanged)
    Q_PROPERTY(qreal fadeOut READ fadeOut WRITE setFadeOut NOTIFY fadeOutChanged)
    Q_PROPERTY(bool grey READ grey WRITE setGrey NOTIFY greyChanged)
    Q_PROPERTY(QColor bottomShade READ bottomShade WRITE setBottomShade NOTIFY bottomShadeChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
public:
    // As the values of Qt Quick's Image.
    enum Status { Null, Ready, Loading, Error };
    Q_ENUM(Status)

    explicit RoundedPicture(QQuickItem* parent = nullptr);
    ~RoundedPicture() override;

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    // True: the picture covers the frame with its aspect kept and is cut to it; false: stretched.
    [[nodiscard]] bool crop() const { return m_crop; }
    void setCrop(bool crop);
    // True: a cropped picture taller than its frame keeps its top (else it is centred).
    [[nodiscard]] bool keepTop() const { return m_keepTop; }
    void setKeepTop(bool keepTop);
    // Where a cropped picture taller than its frame is cut: the point this share of its height
    // down sits at the frame's vertical centre, as far as the picture reaches (0.5: centred).
    [[nodiscard]] qreal verticalGuide() const { return m_verticalGuide; }
    void setVerticalGuide(qreal guide);
    // The share of the width over which the picture fades in from clear at its left edge; 0: none.
    [[nodiscard]] qreal fadeIn() const { return m_fadeIn; }
    void setFadeIn(qreal fadeIn);
    // The share of the height over which the picture fades out to clear at its bottom edge; 0: none.
    [[nodiscard]] qreal fadeOut() const { return m_fadeOut; }
    void setFadeOut(qreal fadeOut);
    // True: the picture is drawn fully grey (its lightness kept, its alpha too).
    [[nodiscard]] bool grey() const { return m_grey; }
    void setGrey(bool grey);
    // Laid over the picture's lower third, from clear at 65 % of its height to this colour at
    // the bottom, before the fade; a clear colour: none.
    [[nodiscard]] QColor bottomShade() const { return m_bottomShade; }
    void setBottomShade(const QColor& shade);
    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] const QImage& image() const { return m_image; }

    // Draws the picture into the item's frame, (0, 0) to its size.
    void paint(QPainter* painter);

    [[nodiscard]] static QImage greyOf(const QImage& image);
    // The part of a `picture`-sized image that covers `frame` with its aspect kept, centred
    // across, and placed down by `guide` as `verticalGuide` says (0 keeps the top).
    [[nodiscard]] static QRectF coverSource(const QSizeF& picture, const QSizeF& frame, qreal guide = 0.5);

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void cropChanged();
    void keepTopChanged();
    void verticalGuideChanged();
    void fadeInChanged();
    void fadeOutChanged();
    void greyChanged();
    void bottomShadeChanged();
    void statusChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // `again`: the same address asked at a larger size; the shown picture stays until it lands.
    void load(bool again = false);
    [[nodiscard]] QSize drawnPixels() const;
    void landed(quint64 generation, QImage image);
    void setStatus(Status status);

    QUrl m_source;
    qreal m_radius = 0;
    bool m_crop = false;
    bool m_keepTop = false;
    qreal m_verticalGuide = 0.5;
    qreal m_fadeIn = 0;
    qreal m_fadeOut = 0;
    bool m_grey = false;
    QColor m_bottomShade = Qt::transparent;
    QImage m_greyImage;  // made when first drawn grey
    Status m_status = Null;
    QImage m_image;
    quint64 m_generation = 0;
    QSize m_asked;  // the pixel size a provider was asked for; none when it was asked for none
    QPointer<QQuickImageResponse> m_pending;
};

}  // namespace tovlin::ui
