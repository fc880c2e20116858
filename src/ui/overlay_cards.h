// The overlay view's card frames: each card's measured size and the view's area, the frames of
// the last layout kept while the same cards show, the card being dragged with its snapped
// frame, the saved places written when a drag ends, and the rectangle around the shown cards
// that the window is fitted to. The views set sizes and drag; the settings come through
// `Store` so that the piece runs without a model.
#pragma once

#include "ui/overlay_geometry.h"

#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace tovlin::ui {

class OverlayCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the overlay host")
    Q_PROPERTY(bool layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(QStringList shown READ shownNames WRITE setShownNames NOTIFY framesChanged)
    Q_PROPERTY(double scale READ scale NOTIFY settingsChanged)
    Q_PROPERTY(double opacity READ opacity NOTIFY settingsChanged)
    Q_PROPERTY(QRectF cardsFrame READ cardsFrame NOTIFY framesChanged)
public:
    struct Store {
        std::function<overlay::Places()> places;
        std::function<void(const overlay::Places&)> setPlaces;
        std::function<double()> scale;
        std::function<void(double)> setScale;
        std::function<double()> opacity;
        std::function<void(double)> setOpacity;
        std::function<void()> finishLayout;
    };

    explicit OverlayCards(Store store, QObject* parent = nullptr);

    [[nodiscard]] bool layout() const { return m_layout; }
    void setLayout(bool on);
    [[nodiscard]] QStringList shownNames() const;
    // The cards to show, by name, in any order; unknown names are left out.
    void setShownNames(const QStringList& names);
    [[nodiscard]] double scale() const;
    [[nodiscard]] double opacity() const;

    Q_INVOKABLE void setArea(double width, double height);
    // The card's natural, unscaled size.
    Q_INVOKABLE void setSize(const QString& card, double width, double height);
    Q_INVOKABLE bool measured(const QString& card) const;
    // The card's frame in the view; a card without one has the zero rectangle.
    Q_INVOKABLE QRectF frame(const QString& card) const;
    Q_INVOKABLE void dragMoved(const QString& card, double dx, double dy);
    Q_INVOKABLE void dragEnded(const QString& card);
    Q_INVOKABLE void changeScale(double value);
    Q_INVOKABLE void changeOpacity(double value);
    Q_INVOKABLE void finish();

    // Null when no card is shown.
    [[nodiscard]] overlay::Rect unionRect() const;
    [[nodiscard]] QRectF cardsFrame() const;
    [[nodiscard]] overlay::Frames frames(std::optional<overlay::Card> skip = std::nullopt) const;

Q_SIGNALS:
    void layoutChanged();
    void framesChanged();
    void settingsChanged();
    // The rectangle around the shown cards changed; none for no cards.
    void cardsFrameChanged(std::optional<overlay::Rect> cards);

private:
    void relayout();
    [[nodiscard]] std::vector<overlay::SizedCard> sized(std::optional<overlay::Card> skip) const;

    Store m_store;
    bool m_layout = false;
    std::vector<overlay::Card> m_shown;
    std::map<overlay::Card, overlay::Size> m_sizes;
    overlay::Size m_area;
    overlay::Size m_keptArea;
    overlay::Frames m_kept;
    struct Drag {
        overlay::Card card;
        overlay::Rect start;
        overlay::Rect frame;
    };
    std::optional<Drag> m_drag;
    overlay::Frames m_frames;
    overlay::Rect m_union = overlay::Rect::none();
};

}  // namespace tovlin::ui
