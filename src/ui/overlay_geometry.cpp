/*
 * Holds the stateless arithmetic that puts cards inside the bounds, apart from each other, and
 * fits the window around them. Saved places are fractions of the free space, which `frameAt` turns
 * into a frame and `placeOf` turns back. `arrange`, `rearrange` and `snap` each choose a wished
 * position and leave it to `freeFrame` to find the nearest clear one. `windowFrames` then maps the
 * union of the cards onto the screen picked by `overlayScreen`. A null rectangle means no frame,
 * and the functions pass it on instead of treating it as a point at the origin.
 */
#include "ui/overlay_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace tovlin::ui::overlay {

namespace {

// Distances closer than this count as equal.
constexpr double tieSlack = 1e-6;

}  // namespace

// A negative `d` shrinks, and shrinking past nothing gives null: width 10 with `d` -6 would be -2.
Rect Rect::grown(double d) const {
    if (null) return none();
    const double w = width + 2 * d;
    const double h = height + 2 * d;
    if (w < 0 || h < 0) return none();
    return Rect{x - d, y - d, w, h};
}

// Rectangles that only touch give one of zero width or height, not null.
Rect Rect::intersected(const Rect& other) const {
    if (null || other.null) return none();
    const double left = std::max(minX(), other.minX());
    const double top = std::max(minY(), other.minY());
    const double right = std::min(maxX(), other.maxX());
    const double bottom = std::min(maxY(), other.maxY());
    if (right < left || bottom < top) return none();
    return Rect{left, top, right - left, bottom - top};
}

// Null is the neutral value here, which lets `unionOf` start from none and pass over cards without
// a frame.
Rect Rect::united(const Rect& other) const {
    if (null) return other;
    if (other.null) return *this;
    const double left = std::min(minX(), other.minX());
    const double top = std::min(minY(), other.minY());
    return Rect{left, top, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - top};
}

bool Rect::contains(const Rect& other) const {
    if (null || other.null) return false;
    return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() && other.maxY() <= maxY();
}

// These names are also the keys of the saved places, so changing one would cut a card off from its
// stored place.
std::string_view rawText(Card card) {
    switch (card) {
    case Card::build: return "build";
    case Card::enemies: return "enemies";
    case Card::augments: return "augments";
    case Card::timers: return "timers";
    }
    return "build";
}

std::optional<Card> cardNamed(std::string_view text) {
    for (const Card card : allCards)
        if (rawText(card) == text) return card;
    return std::nullopt;
}

// An area that is not finite or has no room for both margins gives null, and every card placed in
// it then gets a null frame.
Rect boundsOf(Size area) {
    if (!std::isfinite(area.width) || !std::isfinite(area.height) || area.width < 2 * areaMargin ||
        area.height < 2 * areaMargin)
        return Rect::none();
    return Rect{areaMargin, areaMargin, area.width - 2 * areaMargin, area.height - 2 * areaMargin};
}

// Each entry falls back by itself: a place holding only 0.2 reads as 0.2 and 0.5. No place at all
// means the right edge at half height.
std::array<double, 2> readPlace(const Place* place) {
    std::array<double, 2> read{1.0, 0.5};
    if (!place) return read;
    if (place->size() >= 1 && std::isfinite((*place)[0])) read[0] = (*place)[0];
    if (place->size() >= 2 && std::isfinite((*place)[1])) read[1] = (*place)[1];
    return read;
}

// The fractions apply to the space left over, not to the full width: a card 200 wide in bounds
// 1000 wide has 800 free, so 0.5 puts it 400 in and 1.0 flush right. A card larger than the bounds
// has no free space and starts at their top left corner.
Rect frameAt(const Place* place, Size size, const Rect& bounds) {
    if (bounds.null) return Rect::none();
    const auto [fx, fy] = readPlace(place);
    const double freeWidth = std::max(0.0, bounds.width - size.width);
    const double freeHeight = std::max(0.0, bounds.height - size.height);
    return Rect{bounds.minX() + fx * freeWidth, bounds.minY() + fy * freeHeight, size.width, size.height};
}

Place placeOf(const Rect& frame, const Rect& bounds) {
    const auto fraction = [](double offset, double free) {
        // Written as a negation so that NaN also ends here; with no free space, every offset means
        // the same place.
        if (!(free > 0)) return 0.0;
        const double f = offset / free;
        return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
    };
    if (frame.null || bounds.null) return {1.0, 0.5};
    return {fraction(frame.minX() - bounds.minX(), bounds.width - frame.width),
            fraction(frame.minY() - bounds.minY(), bounds.height - frame.height)};
}

namespace {

// Near means less than `gap` apart on both axes. The comparisons are strict, so cards exactly
// `gap` apart are allowed, which is where `freeFrame` puts its candidates.
bool near(const Rect& a, const Rect& o) {
    return a.minX() < o.maxX() + gap && o.minX() < a.maxX() + gap && a.minY() < o.maxY() + gap &&
           o.minY() < a.maxY() + gap;
}

bool inside(const Rect& a, const Rect& bounds) {
    return a.minX() >= bounds.minX() && a.maxX() <= bounds.maxX() && a.minY() >= bounds.minY() &&
           a.maxY() <= bounds.maxY();
}

// The pointer leads into `places` and is valid only as long as that map is unchanged; null makes
// `readPlace` use its defaults.
const Place* placeFor(const Places& places, Card card) {
    const auto found = places.find(QString::fromLatin1(rawText(card).data(), static_cast<qsizetype>(rawText(card).size())));
    return found == places.end() ? nullptr : &found->second;
}

}  // namespace

// The nearest clear spot has each coordinate either at the wish or right beside another card, so
// only those are tried in all pairs. With another card spanning x 100 to 300, a card 50 wide
// wished at 250 has 300 + `gap` and 50 - `gap` to try, and the first is nearer.
Rect freeFrame(const std::vector<Rect>& others, const Rect& frame, const Rect& bounds) {
    if (bounds.null || frame.null) return Rect::none();
    const double w = frame.width;
    const double h = frame.height;
    // The outer `max` wins when the card is wider than the bounds, which pins its left edge:
    // bounds from 10 to 110 and width 150 give 10.
    const double cx = std::max(bounds.minX(), std::min(bounds.maxX() - w, frame.minX()));
    const double cy = std::max(bounds.minY(), std::min(bounds.maxY() - h, frame.minY()));
    std::vector<double> xs{cx};
    std::vector<double> ys{cy};
    for (const Rect& o : others) {
        if (o.null) continue;
        xs.push_back(o.minX() - gap - w);
        xs.push_back(o.maxX() + gap);
        ys.push_back(o.minY() - gap - h);
        ys.push_back(o.maxY() + gap);
    }
    std::optional<Rect> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const double x : xs)
        for (const double y : ys) {
            const Rect candidate{x, y, w, h};
            if (!inside(candidate, bounds)) continue;
            if (std::any_of(others.begin(), others.end(), [&](const Rect& o) { return !o.null && near(candidate, o); }))
                continue;
            // Equal distances go to the earlier candidate, also where rounding parts them.
            const double distance = std::abs(x - cx) + std::abs(y - cy);
            if (distance < bestDistance - tieSlack) {
                bestDistance = distance;
                best = candidate;
            }
        }
    // With no clear spot the card stays at its wish, moved toward the bounds, and may overlap
    // others.
    return best ? *best : Rect{cx, cy, w, h};
}

// Each card avoids only those placed before it, so the order of `cards` decides who gets the saved
// place when two collide.
Frames arrange(const std::vector<SizedCard>& cards, const Places& places, const Rect& bounds) {
    Frames frames;
    for (const SizedCard& sized : cards) {
        const Rect target = frameAt(placeFor(places, sized.card), sized.size, bounds);
        frames[sized.card] = freeFrame(placedFrames(frames), target, bounds);
    }
    return frames;
}

// Cards of unchanged size are all put back first, and only then do resized ones look for room
// around them. A growing card therefore moves itself and not its neighbours. Kept frames are not
// checked against `bounds`, so the caller must pass only frames made for the same ones.
Frames rearrange(const std::vector<SizedCard>& cards, const Frames& kept, const Places& places, const Rect& bounds) {
    std::set<Card> keptCards;
    for (const auto& [card, frame] : kept) keptCards.insert(card);
    std::set<Card> wanted;
    for (const SizedCard& sized : cards) wanted.insert(sized.card);
    // Past this point both sets are equal, so `kept.at` cannot throw.
    if (keptCards != wanted) return arrange(cards, places, bounds);
    Frames result;
    for (const SizedCard& sized : cards) {
        const Rect& frame = kept.at(sized.card);
        if (!frame.null && frame.width == sized.size.width && frame.height == sized.size.height)
            result[sized.card] = frame;
    }
    for (const SizedCard& sized : cards) {
        if (result.contains(sized.card)) continue;
        const Rect& before = kept.at(sized.card);
        // A frame without area comes from a card not yet measured; its corner may lie right on the
        // far edge, so the first real size starts from the saved place.
        Rect origin = before.null || !(before.width > 0 && before.height > 0)
                          ? frameAt(placeFor(places, sized.card), sized.size, bounds)
                          : Rect{before.x, before.y, sized.size.width, sized.size.height};
        origin.width = sized.size.width;
        origin.height = sized.size.height;
        result[sized.card] = freeFrame(placedFrames(result), origin, bounds);
    }
    return result;
}

// Gives the value back unchanged when no candidate lies within `snapDistance`; of equally near
// ones the first wins.
double nearest(const std::vector<double>& candidates, double value) {
    double best = value;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const double c : candidates) {
        const double distance = std::abs(c - value);
        if (distance <= snapDistance && distance < bestDistance) {
            bestDistance = distance;
            best = c;
        }
    }
    return best;
}

Rect snap(const std::vector<Rect>& others, const Rect& frame, const Rect& bounds) {
    if (bounds.null || frame.null) return Rect::none();
    const double w = frame.width;
    const double h = frame.height;
    std::vector<double> xs{bounds.minX(), bounds.maxX() - w};
    std::vector<double> ys{bounds.minY(), bounds.maxY() - h};
    for (const Rect& o : others) {
        if (o.null) continue;
        // Lines up left or right edges, or sets the card `gap` to the right or left. For another
        // card from 100 to 300 and width 50 these are 100, 250, 300 + `gap` and 50 - `gap`.
        xs.insert(xs.end(), {o.minX(), o.maxX() - w, o.maxX() + gap, o.minX() - gap - w});
        ys.insert(ys.end(), {o.minY(), o.maxY() - h, o.maxY() + gap, o.minY() - gap - h});
    }
    // The axes snap separately, so the pair may land on another card; `freeFrame` then moves it
    // clear.
    return freeFrame(others, Rect{nearest(xs, frame.minX()), nearest(ys, frame.minY()), w, h}, bounds);
}

// Zero-size frames stay in the list, so other cards keep clear of a card not yet measured.
std::vector<Rect> placedFrames(const Frames& frames) {
    std::vector<Rect> list;
    list.reserve(frames.size());
    for (const auto& [card, frame] : frames)
        if (!frame.null) list.push_back(frame);
    return list;
}

std::vector<Rect> framesIn(const Frames& frames) {
    std::vector<Rect> list;
    list.reserve(frames.size());
    for (const auto& [card, frame] : frames)
        if (!frame.empty()) list.push_back(frame);
    return list;
}

Rect unionOf(const Frames& frames) {
    Rect all = Rect::none();
    for (const auto& [card, frame] : frames) all = all.united(frame);
    return all;
}

WindowFrames windowFrames(const std::optional<Rect>& cards, const Rect& screen) {
    WindowFrames frames{screen, Rect{0, 0, screen.width, screen.height}};
    if (!cards || cards->null) return frames;
    const Rect g = cards->grown(areaMargin).intersected(Rect{0, 0, screen.width, screen.height});
    if (g.empty()) return frames;
    frames.window = Rect{screen.minX() + g.minX(), screen.minY() + g.minY(), g.width, g.height};
    // The host is shifted back by the window's offset so that cards do not move on screen. With
    // the screen at x 1920 and the grown union at 1500, the window starts at 3420 and the host at
    // -1500, and a card at 1510 appears at 3430, which is 1920 + 1510.
    frames.host = Rect{-g.minX(), -g.minY(), screen.width, screen.height};
    return frames;
}

Rect overlayScreen(const std::vector<Screen>& screens, int primary, const std::optional<Rect>& game) {
    if (screens.empty()) return Rect::none();
    const Screen* chosen = nullptr;
    if (game && !game->null)
        for (const Screen& screen : screens)
            if (!screen.frame.intersected(*game).empty()) {
                // The first screen in the list that the game overlaps is taken, not the one it
                // covers most.
                chosen = &screen;
                break;
            }
    if (!chosen) chosen = primary >= 0 && primary < static_cast<int>(screens.size()) ? &screens[primary] : &screens[0];
    // A game covering the whole screen gives the overlay the full frame too; otherwise it stays
    // within `available`.
    if (game && !game->null && game->contains(chosen->frame)) return chosen->frame;
    return chosen->available;
}

double cardScale(double stored) { return std::isfinite(stored) ? std::clamp(stored, 0.8, 1.3) : 1.0; }

double cardOpacity(double stored) { return std::isfinite(stored) ? std::clamp(stored, 0.5, 1.0) : 0.94; }

}  // namespace tovlin::ui::overlay
