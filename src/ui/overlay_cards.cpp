/*
 * Works out a frame for each shown card from the measured sizes, the view's area, the saved places
 * and a running drag. The setters store a changed value and call `relayout`, which asks `frames`
 * for the new layout, stores it and then signals what moved. In layout mode every pass arranges
 * the cards from their saved places; otherwise the frames of the last pass are kept as far as they
 * still fit. A drag is a run of `dragMoved` calls closed by `dragEnded`, which saves the place and
 * lays out once more.
 */
#include "ui/overlay_cards.h"

#include <algorithm>

namespace tovlin::ui {

using overlay::Card;
using overlay::Rect;

namespace {

QString nameOf(Card card) {
    const std::string_view raw = overlay::rawText(card);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

std::optional<Card> cardOf(const QString& name) { return overlay::cardNamed(name.toStdString()); }

QRectF qtRect(const Rect& r) { return r.null ? QRectF() : QRectF(r.x, r.y, r.width, r.height); }

}  // namespace

OverlayCards::OverlayCards(Store store, QObject* parent) : QObject(parent), m_store(std::move(store)) {}

void OverlayCards::setLayout(bool on) {
    if (m_layout == on) return;
    m_layout = on;
    Q_EMIT layoutChanged();
    relayout();
}

QStringList OverlayCards::shownNames() const {
    QStringList names;
    for (const Card card : m_shown) names.append(nameOf(card));
    return names;
}

// Walking `allCards` instead of `names` gives one fixed order and drops duplicates, so the same
// cards named in another order compare equal and cause no relayout.
void OverlayCards::setShownNames(const QStringList& names) {
    std::vector<Card> shown;
    for (const Card card : overlay::allCards)
        if (names.contains(nameOf(card))) shown.push_back(card);
    if (shown == m_shown) return;
    m_shown = std::move(shown);
    relayout();
}

// A missing reader counts as 1.0, and a stored value out of range is limited on every read.
double OverlayCards::scale() const { return overlay::cardScale(m_store.scale ? m_store.scale() : 1.0); }

double OverlayCards::opacity() const { return overlay::cardOpacity(m_store.opacity ? m_store.opacity() : 0.94); }

void OverlayCards::setArea(double width, double height) {
    // With 0.0 as the first argument, `std::max` turns NaN into 0 as well as negatives. A NaN let
    // through would never equal itself, and the check below would relayout on every call.
    const overlay::Size area{std::max(0.0, width), std::max(0.0, height)};
    if (area == m_area) return;
    m_area = area;
    relayout();
}

void OverlayCards::setSize(const QString& name, double width, double height) {
    const std::optional<Card> card = cardOf(name);
    if (!card) return;
    const overlay::Size size{std::max(0.0, width), std::max(0.0, height)};
    const auto found = m_sizes.find(*card);
    if (found != m_sizes.end() && found->second == size) return;
    // Sizes are not dropped when a card is hidden, so one shown again starts with its last
    // measured size.
    m_sizes[*card] = size;
    relayout();
}

bool OverlayCards::measured(const QString& name) const {
    const std::optional<Card> card = cardOf(name);
    return card && m_sizes.contains(*card);
}

QRectF OverlayCards::frame(const QString& name) const {
    const std::optional<Card> card = cardOf(name);
    if (!card) return {};
    const auto found = m_frames.find(*card);
    return found == m_frames.end() || found->second.null ? QRectF(0, 0, 0, 0) : qtRect(found->second);
}

// Sizes are stored unscaled and multiplied here: 200 by 100 at scale 1.2 is laid out as 240 by
// 120. A card not yet measured takes part with zero size.
std::vector<overlay::SizedCard> OverlayCards::sized(std::optional<Card> skip) const {
    std::vector<overlay::SizedCard> cards;
    const double s = scale();
    for (const Card card : m_shown) {
        if (skip && card == *skip) continue;
        const auto found = m_sizes.find(card);
        const overlay::Size size = found == m_sizes.end() ? overlay::Size{} : overlay::Size{found->second.width * s, found->second.height * s};
        cards.push_back({card, size});
    }
    return cards;
}

// The dragged card is left out of the arrangement and added at the end with its own snapped frame.
// With `skip` given it is not added, which gives `dragMoved` the other cards alone to snap
// against.
overlay::Frames OverlayCards::frames(std::optional<Card> skip) const {
    const std::optional<Card> left = skip ? skip : m_drag ? std::optional<Card>(m_drag->card) : std::nullopt;
    const Rect bounds = overlay::boundsOf(m_area);
    const overlay::Places places = m_store.places ? m_store.places() : overlay::Places{};
    overlay::Frames frames;
    if (m_layout) {
        frames = overlay::arrange(sized(left), places, bounds);
    } else {
        // Frames kept for another area are useless here; an empty set makes `rearrange` start from
        // the saved places.
        const overlay::Frames kept = m_keptArea == m_area ? m_kept : overlay::Frames{};
        // The card left out of `sized` must also leave the kept frames, or the two sets of cards
        // would differ and `rearrange` would place everything anew.
        overlay::Frames keptHere;
        for (const auto& [card, frame] : kept)
            if (!left || card != *left) keptHere[card] = frame;
        frames = overlay::rearrange(sized(left), keptHere, places, bounds);
    }
    if (!skip && m_drag) frames[m_drag->card] = m_drag->frame;
    return frames;
}

void OverlayCards::relayout() {
    overlay::Frames next = frames();
    const bool moved = next != m_frames;
    m_frames = std::move(next);
    // The frames of the last layout, a dropped card's included.
    if (!m_drag) {
        // Frames and area are stored together, as `frames` uses the one only while the other still
        // matches.
        m_kept = m_frames;
        m_keptArea = m_area;
    }
    const Rect all = overlay::unionOf(m_frames);
    const bool unionMoved = !(all == m_union);
    m_union = all;
    if (moved || unionMoved) Q_EMIT framesChanged();
    if (unionMoved) Q_EMIT cardsFrameChanged(all.null ? std::nullopt : std::optional<Rect>(all));
}

// `dx` and `dy` count from the start of the drag, not from the last call: from x 100, calls with 5
// and then 12 ask for 105 and then 112. That is why the start frame is held in `m_drag`.
void OverlayCards::dragMoved(const QString& name, double dx, double dy) {
    const std::optional<Card> card = cardOf(name);
    if (!card || !m_layout) return;
    Rect start;
    if (m_drag && m_drag->card == *card) {
        start = m_drag->start;
    } else {
        const auto found = m_frames.find(*card);
        if (found == m_frames.end() || found->second.null) return;
        start = found->second;
    }
    const Rect moved{start.x + dx, start.y + dy, start.width, start.height};
    m_drag = Drag{*card, start, Rect::none()};
    const overlay::Frames others = frames(*card);
    m_drag->frame = overlay::snap(overlay::placedFrames(others), moved, overlay::boundsOf(m_area));
    relayout();
}

void OverlayCards::dragEnded(const QString& name) {
    const std::optional<Card> card = cardOf(name);
    if (m_drag && card && m_drag->card == *card && m_store.places && m_store.setPlaces) {
        overlay::Places places = m_store.places();
        places[name] = overlay::placeOf(m_drag->frame, overlay::boundsOf(m_area));
        m_store.setPlaces(places);
    }
    // Cleared after the place is stored and before the relayout, so that the card is laid out from
    // its new place and the result becomes the kept frames.
    m_drag.reset();
    relayout();
}

void OverlayCards::changeScale(double value) {
    if (m_store.setScale) m_store.setScale(overlay::cardScale(value));
    Q_EMIT settingsChanged();
    relayout();
}

// Opacity has no part in the frames, so unlike `changeScale` this needs no relayout.
void OverlayCards::changeOpacity(double value) {
    if (m_store.setOpacity) m_store.setOpacity(overlay::cardOpacity(value));
    Q_EMIT settingsChanged();
}

void OverlayCards::finish() {
    if (m_store.finishLayout) m_store.finishLayout();
}

Rect OverlayCards::unionRect() const { return m_union; }

QRectF OverlayCards::cardsFrame() const { return qtRect(m_union); }

}  // namespace tovlin::ui
