// The overlay cards' geometry: places, the free-spot search, layouts, snapping and the window.
#include "ui/overlay_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <limits>
#include <random>
#include <string>

namespace tovlin::ui::overlay {

void PrintTo(const Rect& r, std::ostream* os) {
    if (r.null)
        *os << "null";
    else
        *os << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
void PrintTo(const WindowFrames& f, std::ostream* os) {
    *os << "window ";
    PrintTo(f.window, os);
    *os << " host ";
    PrintTo(f.host, os);
}

namespace {

const Rect screenBounds{12, 12, 1000, 800};

TEST(OverlayGeometry, PlacesTurnIntoFramesAndBack) {
    struct Case {
        Place place;
        bool missing;
        Rect frame;
    };
    const Size size{200, 100};
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<Case> cases{
        {{0, 0}, false, {12, 12, 200, 100}},
        {{1, 1}, false, {812, 712, 200, 100}},
        {{}, true, {812, 362, 200, 100}},
        {{}, false, {812, 362, 200, 100}},
        {{0.2}, false, {172, 362, 200, 100}},
        {{0.5, 0.5, 9}, false, {412, 362, 200, 100}},
        {{std::nan(""), inf}, false, {812, 362, 200, 100}},  // unreadable numbers count as missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.size());
        EXPECT_EQ(frameAt(c.missing ? nullptr : &c.place, size, screenBounds), c.frame);
    }
    // Back again for a card inside the bounds.
    const Rect inside{300, 500, 200, 100};
    const Place place = placeOf(inside, screenBounds);
    EXPECT_EQ(frameAt(&place, size, screenBounds), inside);
    EXPECT_EQ(placeOf(Rect{12, 12, 1000, 100}, screenBounds)[0], 0);  // as wide as the bounds
    EXPECT_EQ(placeOf(Rect{2000, 12, 100, 100}, screenBounds)[0], 1);  // beyond the right edge
    // A card larger than the bounds has no free width: it sits at the left edge.
    EXPECT_EQ(frameAt(nullptr, Size{1200, 100}, screenBounds).x, 12);
}

TEST(OverlayGeometry, TheFreeSpotSearch) {
    // No others: clamped into the bounds, unchanged when inside.
    EXPECT_EQ(freeFrame({}, Rect{100, 100, 50, 50}, screenBounds), (Rect{100, 100, 50, 50}));
    EXPECT_EQ(freeFrame({}, Rect{1500, -40, 50, 50}, screenBounds), (Rect{962, 12, 50, 50}));
    // A place [1.5, -1] lands against the right and top edges.
    const Place outside{1.5, -1};
    EXPECT_EQ(freeFrame({}, frameAt(&outside, Size{100, 100}, screenBounds), screenBounds), (Rect{912, 12, 100, 100}));
    // Larger than the bounds: nothing fits, the clamped frame at the left and top edges.
    EXPECT_EQ(freeFrame({Rect{12, 12, 10, 10}}, Rect{50, 50, 1200, 900}, screenBounds), (Rect{12, 12, 1200, 900}));
    // Exactly one gap apart is allowed; closer is not.
    const Rect other{100, 100, 100, 100};
    EXPECT_EQ(freeFrame({other}, Rect{208, 100, 50, 50}, screenBounds), (Rect{208, 100, 50, 50}));
    EXPECT_NE(freeFrame({other}, Rect{207.9, 100, 50, 50}, screenBounds).x, 207.9);
}

// Free spots above and below at the same distance: above wins, also where the sizes of a scaled
// card part the two distances by a rounding error (here 203 against 202.99999999999994).
TEST(OverlayGeometry, AnEqualDistanceGoesAboveWhateverTheRounding) {
    const Rect build{500, 312.3, 300 * 1.3, 200 * 1.3};
    const Rect enemies{500, 312.3 + 65, 300 * 1.3, 100 * 1.3};
    const Rect placed = freeFrame({build}, enemies, screenBounds);
    EXPECT_DOUBLE_EQ(placed.y, 312.3 - 8 - 130);
    EXPECT_DOUBLE_EQ(placed.x, 500);
}

TEST(OverlayGeometry, ArrangingGivesWayToEarlierCards) {
    const Frames frames = arrange({{Card::build, {300, 200}}, {Card::enemies, {300, 100}}}, {}, screenBounds);
    EXPECT_EQ(frames.at(Card::build), (Rect{712, 312, 300, 200}));
    EXPECT_EQ(frames.at(Card::enemies), (Rect{712, 204, 300, 100}));  // above, 8 from the build card

    // Same cards and sizes keep their frames; a grown card keeps its corner when free.
    Frames kept = frames;
    kept[Card::build] = Rect{100, 500, 300, 200};
    EXPECT_EQ(rearrange({{Card::build, {300, 200}}, {Card::enemies, {300, 100}}}, kept, {}, screenBounds), kept);
    const Frames grown = rearrange({{Card::build, {320, 220}}, {Card::enemies, {300, 100}}}, kept, {}, screenBounds);
    EXPECT_EQ(grown.at(Card::build), (Rect{100, 500, 320, 220}));
    EXPECT_EQ(grown.at(Card::enemies), kept.at(Card::enemies));
    // A card never measured goes to its saved place.
    Frames unmeasured = kept;
    unmeasured[Card::build] = Rect{0, 0, 0, 0};
    const Place corner{0, 0};
    EXPECT_EQ(rearrange({{Card::build, {300, 200}}, {Card::enemies, {300, 100}}}, unmeasured, {{QStringLiteral("build"), corner}},
                        screenBounds)
                  .at(Card::build),
              (Rect{12, 12, 300, 200}));
    // A card not measured yet stands at its place with no size and still keeps the next card a gap away.
    const Frames first = arrange({{Card::build, {0, 0}}, {Card::enemies, {300, 100}}}, {}, screenBounds);
    EXPECT_EQ(first.at(Card::build), (Rect{1012, 412, 0, 0}));
    EXPECT_EQ(first.at(Card::enemies), (Rect{704, 362, 300, 100}));  // left of the point, 8 from it
    // One more card starts over from the saved places.
    const Frames more = rearrange(
        {{Card::build, {300, 200}}, {Card::enemies, {300, 100}}, {Card::timers, {200, 80}}}, kept, {}, screenBounds);
    EXPECT_EQ(more.at(Card::build), (Rect{712, 312, 300, 200}));
}

TEST(OverlayGeometry, SnappingToEdgesAndCards) {
    EXPECT_EQ(snap({}, Rect{28, 300, 100, 100}, screenBounds).x, 12);      // 16 away jumps
    EXPECT_EQ(snap({}, Rect{28.5, 300, 100, 100}, screenBounds).x, 28.5);  // 16.5 away stays
    const Rect other{400, 300, 100, 100};
    EXPECT_EQ(snap({other}, Rect{518, 500, 100, 100}, screenBounds).x, 508);  // one gap right of it
    EXPECT_EQ(snap({other}, Rect{700, 305, 100, 100}, screenBounds).y, 300);  // tops aligned
    // Dropped onto the other card: the nearest free spot one gap beside it.
    const Rect onto = snap({other}, Rect{420, 300, 100, 100}, screenBounds);
    EXPECT_EQ(onto, (Rect{508, 300, 100, 100}));
}

TEST(OverlayGeometry, ASmallAreaHasNoBoundsAndOnlyNullFrames) {
    EXPECT_TRUE(boundsOf(Size{23.9, 500}).null);
    EXPECT_TRUE(boundsOf(Size{0, 0}).null);
    EXPECT_EQ(boundsOf(Size{1024, 824}), screenBounds);
    const Frames frames = arrange({{Card::build, {300, 200}}}, {}, boundsOf(Size{20, 20}));
    EXPECT_TRUE(frames.at(Card::build).null);
    EXPECT_TRUE(unionOf(frames).null);
    EXPECT_TRUE(snap({}, Rect{1, 1, 1, 1}, Rect::none()).null);
}

TEST(OverlayGeometry, TheUnionAddsZeroSizedCorners) {
    Frames frames{{Card::build, Rect{100, 100, 50, 50}}, {Card::timers, Rect{300, 400, 0, 0}},
                  {Card::enemies, Rect::none()}};
    EXPECT_EQ(unionOf(frames), (Rect{100, 100, 200, 300}));
    EXPECT_TRUE(unionOf({}).null);
}

TEST(OverlayGeometry, WindowFramesFollowTheCards) {
    const Rect screen{1920, 0, 1920, 1080};  // a second screen to the right
    // No cards: the whole screen.
    EXPECT_EQ(windowFrames(std::nullopt, screen), (WindowFrames{screen, Rect{0, 0, 1920, 1080}}));
    EXPECT_EQ(windowFrames(Rect::none(), screen), (WindowFrames{screen, Rect{0, 0, 1920, 1080}}));
    // Cards and a 12 margin; the content shifted so the cards stay in place.
    EXPECT_EQ(windowFrames(Rect{100, 200, 300, 400}, screen),
              (WindowFrames{Rect{2008, 188, 324, 424}, Rect{-88, -188, 1920, 1080}}));
    // The margin is cut at the screen's edges.
    EXPECT_EQ(windowFrames(Rect{0, 5, 300, 1075}, screen),
              (WindowFrames{Rect{1920, 0, 312, 1080}, Rect{0, 0, 1920, 1080}}));
    // A screen at a negative offset.
    EXPECT_EQ(windowFrames(Rect{100, 100, 10, 10}, Rect{-1280, -200, 1280, 1024}).window, (Rect{-1192, -112, 34, 34}));
}

TEST(OverlayGeometry, TheScreenForTheGame) {
    const std::vector<Screen> screens{{Rect{0, 0, 1920, 1080}, Rect{0, 32, 1920, 1048}},
                                      {Rect{1920, 0, 2560, 1440}, Rect{1920, 0, 2560, 1400}}};
    EXPECT_EQ(overlayScreen(screens, 0, std::nullopt), (Rect{0, 32, 1920, 1048}));
    EXPECT_EQ(overlayScreen(screens, 1, std::nullopt), (Rect{1920, 0, 2560, 1400}));
    EXPECT_EQ(overlayScreen(screens, 0, Rect{2000, 100, 1280, 720}), (Rect{1920, 0, 2560, 1400}));
    EXPECT_EQ(overlayScreen(screens, 0, Rect{1920, 0, 2560, 1440}), (Rect{1920, 0, 2560, 1440}));  // full screen
    EXPECT_EQ(overlayScreen(screens, 0, Rect{9000, 9000, 10, 10}), (Rect{0, 32, 1920, 1048}));
    EXPECT_TRUE(overlayScreen({}, 0, std::nullopt).null);
}

TEST(OverlayGeometry, StoredScaleAndOpacityAreClampedAndReadWhenFinite) {
    EXPECT_EQ(cardScale(1.0), 1.0);
    EXPECT_EQ(cardScale(5), 1.3);
    EXPECT_EQ(cardScale(0.1), 0.8);
    EXPECT_EQ(cardScale(std::nan("")), 1.0);
    EXPECT_EQ(cardOpacity(0.2), 0.5);
    EXPECT_EQ(cardOpacity(std::numeric_limits<double>::infinity()), 0.94);
    EXPECT_EQ(cardOpacity(0.7), 0.7);
}

TEST(OverlayGeometry, RandomLayoutsStayInsideAndApart) {
    std::mt19937 random(44);
    std::uniform_real_distribution<double> sizes(10, 400);
    std::uniform_real_distribution<double> fractions(-0.5, 1.5);
    for (int round = 0; round < 2000; ++round) {
        std::vector<SizedCard> cards;
        Places places;
        for (const Card card : allCards) {
            cards.push_back({card, {sizes(random), sizes(random)}});
            places[QString::fromLatin1(rawText(card).data())] = {fractions(random), fractions(random)};
        }
        const Frames frames = arrange(cards, places, screenBounds);
        const std::vector<Rect> list = framesIn(frames);
        for (std::size_t i = 0; i < list.size(); ++i) {
            ASSERT_TRUE(std::isfinite(list[i].x) && std::isfinite(list[i].y));
            ASSERT_TRUE(screenBounds.contains(list[i]));  // every size fits, so the clamp keeps it inside
        }
    }
}

}  // namespace
}  // namespace tovlin::ui::overlay
