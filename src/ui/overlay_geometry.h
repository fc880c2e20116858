// The geometry of the overlay's cards: a rectangle with an explicit null value, where each card
// goes from its saved place and back, the nearest spot clear of the other cards, the layout of
// all cards, the snapping of a dragged card, and the window and host frames that fit the
// overlay window to its cards. All rectangles are in top-left coordinates (y grows downward).
#pragma once

#include "settings/settings_types.h"

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace tovlin::ui::overlay {

// A rectangle, or null: the rectangle that stands for none. An empty rectangle (zero width or
// height) is not null.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool null = false;

    [[nodiscard]] static Rect none() { return Rect{0, 0, 0, 0, true}; }
    [[nodiscard]] double minX() const { return x; }
    [[nodiscard]] double minY() const { return y; }
    [[nodiscard]] double maxX() const { return x + width; }
    [[nodiscard]] double maxY() const { return y + height; }
    // Null, or with no area.
    [[nodiscard]] bool empty() const { return null || width <= 0 || height <= 0; }
    // Grown by `d` on every side (shrunk for d < 0); null when shrunk past nothing.
    [[nodiscard]] Rect grown(double d) const;
    // The overlap of two rectangles; null when they do not overlap.
    [[nodiscard]] Rect intersected(const Rect& other) const;
    // The smallest rectangle holding both; a null side adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] bool contains(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size&) const = default;
};

// The card kinds, in the order in which cards are listed, placed and drawn.
enum class Card { build, enemies, augments, timers };
inline constexpr std::array<Card, 4> allCards{Card::build, Card::enemies, Card::augments, Card::timers};
[[nodiscard]] std::string_view rawText(Card card);
[[nodiscard]] std::optional<Card> cardNamed(std::string_view text);

inline constexpr double gap = 8;
inline constexpr double snapDistance = 16;
inline constexpr double areaMargin = 12;

using Place = std::vector<double>;
using Places = settings::CardPlaces;
using Frames = std::map<Card, Rect>;

struct SizedCard {
    Card card = Card::build;
    Size size;
};

// The usable area of a view of this size: shrunk by 12 on every side; null under 24 wide or high.
[[nodiscard]] Rect boundsOf(Size area);

// The place as read: none or empty → [1, 0.5], one element → [it, 0.5]; a value that is not
// finite counts as missing.
[[nodiscard]] std::array<double, 2> readPlace(const Place* place);

[[nodiscard]] Rect frameAt(const Place* place, Size size, const Rect& bounds);
[[nodiscard]] Place placeOf(const Rect& frame, const Rect& bounds);
[[nodiscard]] Rect freeFrame(const std::vector<Rect>& others, const Rect& frame, const Rect& bounds);
[[nodiscard]] Frames arrange(const std::vector<SizedCard>& cards, const Places& places, const Rect& bounds);
[[nodiscard]] Frames rearrange(const std::vector<SizedCard>& cards, const Frames& kept, const Places& places,
                               const Rect& bounds);
[[nodiscard]] double nearest(const std::vector<double>& candidates, double value);
[[nodiscard]] Rect snap(const std::vector<Rect>& others, const Rect& frame, const Rect& bounds);

// Every placed frame in card order, as a list, a card not measured yet (zero size) too: at its
// place with no size, it still keeps the others a gap away from that point. Null ones left out.
[[nodiscard]] std::vector<Rect> placedFrames(const Frames& frames);
// The frames in card order, as a list, without the empty ones.
[[nodiscard]] std::vector<Rect> framesIn(const Frames& frames);
// The union of the frames: a zero-size frame adds its corner, a null one nothing; null for none.
[[nodiscard]] Rect unionOf(const Frames& frames);

// The overlay window's frame on the screen and its content's frame inside the window. Without
// cards the window covers the screen; with cards only them and a 12 margin, cut at the
// screen's edges, while the content keeps the screen's size, shifted so that every card stays
// where it is on the screen. `screen` is in screen coordinates, `cards` in the content's.
struct WindowFrames {
    Rect window;
    Rect host;
    bool operator==(const WindowFrames&) const = default;
};
[[nodiscard]] WindowFrames windowFrames(const std::optional<Rect>& cards, const Rect& screen);

// The screen for the game window: the first that meets it, else the primary (else the first).
// Its available area, or its whole area when the game covers all of it. Null without screens.
struct Screen {
    Rect frame;
    Rect available;
};
[[nodiscard]] Rect overlayScreen(const std::vector<Screen>& screens, int primary, const std::optional<Rect>& game);

// Stored card scale and opacity as used: not finite → the default, then clamped.
[[nodiscard]] double cardScale(double stored);
[[nodiscard]] double cardOpacity(double stored);

}  // namespace tovlin::ui::overlay
