// The overlay view's card frames: the layout from saved places, frames kept outside layout
// mode, a drag that snaps and saves its place, and the rectangle reported to the window.
#include "ui/overlay_cards.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

using overlay::Rect;

struct Settings {
    overlay::Places places;
    double scale = 1.0;
    double opacity = 0.94;
    int finished = 0;

    OverlayCards::Store store() {
        return {[this] { return places; }, [this](const overlay::Places& p) { places = p; },
                [this] { return scale; },  [this](double s) { scale = s; },
                [this] { return opacity; }, [this](double o) { opacity = o; },
                [this] { ++finished; }};
    }
};

TEST(OverlayCards, CardsStackFromTheirPlacesAndReportTheirUnion) {
    Settings settings;
    OverlayCards cards(settings.store());
    QSignalSpy reported(&cards, &OverlayCards::cardsFrameChanged);
    cards.setShownNames({QStringLiteral("enemies"), QStringLiteral("build"), QStringLiteral("nonsense")});
    EXPECT_EQ(cards.shownNames(), (QStringList{QStringLiteral("build"), QStringLiteral("enemies")}));
    EXPECT_TRUE(cards.unionRect().null);  // no area yet
    cards.setArea(1024, 824);
    // Measured first, the build card keeps a gap from the unmeasured enemies card's point at the
    // right edge; the enemies card then goes above it.
    cards.setSize(QStringLiteral("build"), 300, 200);
    EXPECT_EQ(cards.frame(QStringLiteral("build")), QRectF(704, 312, 300, 200));
    cards.setSize(QStringLiteral("enemies"), 300, 100);
    EXPECT_EQ(cards.frame(QStringLiteral("build")), QRectF(704, 312, 300, 200));
    EXPECT_EQ(cards.frame(QStringLiteral("enemies")), QRectF(712, 204, 300, 100));
    EXPECT_EQ(cards.cardsFrame(), QRectF(704, 204, 308, 308));
    ASSERT_FALSE(reported.isEmpty());

    // Outside layout mode a grown card keeps its corner and the others stay.
    cards.setSize(QStringLiteral("build"), 300, 220);
    EXPECT_EQ(cards.frame(QStringLiteral("build")), QRectF(704, 312, 300, 220));
    EXPECT_EQ(cards.frame(QStringLiteral("enemies")), QRectF(712, 204, 300, 100));
    // No card: the null rectangle.
    cards.setShownNames({});
    EXPECT_TRUE(cards.unionRect().null);
    EXPECT_FALSE(reported.last().at(0).value<std::optional<Rect>>().has_value());
}

TEST(OverlayCards, ADragSnapsAndStoresThePlaceWhereItEnds) {
    Settings settings;
    OverlayCards cards(settings.store());
    cards.setLayout(true);
    cards.setShownNames({QStringLiteral("build"), QStringLiteral("timers")});
    cards.setArea(1024, 824);
    cards.setSize(QStringLiteral("build"), 300, 200);
    cards.setSize(QStringLiteral("timers"), 200, 100);
    // Dragged to 10 from the left edge of the usable area: it snaps to it.
    cards.dragMoved(QStringLiteral("build"), -690, 0);
    EXPECT_EQ(cards.frame(QStringLiteral("build")).x(), 12);
    cards.dragMoved(QStringLiteral("build"), -700, -300);  // the same drag, further
    EXPECT_EQ(cards.frame(QStringLiteral("build")), QRectF(12, 12, 300, 200));
    cards.dragEnded(QStringLiteral("build"));
    ASSERT_TRUE(settings.places.contains(QStringLiteral("build")));
    EXPECT_EQ(settings.places[QStringLiteral("build")], (std::vector<double>{0, 0}));
    EXPECT_EQ(cards.frame(QStringLiteral("build")), QRectF(12, 12, 300, 200));  // stays where dropped
    // Outside layout mode nothing drags.
    cards.setLayout(false);
    cards.dragMoved(QStringLiteral("build"), 300, 300);
    EXPECT_EQ(cards.frame(QStringLiteral("build")), QRectF(12, 12, 300, 200));
}

// A card not measured yet stands at its place with no size; a drag still lands a gap away
// from it, as the layout does.
TEST(OverlayCards, ADragKeepsAGapFromACardNotMeasuredYet) {
    Settings settings;
    settings.places[QStringLiteral("timers")] = {0.5, 0.5};
    OverlayCards cards(settings.store());
    cards.setLayout(true);
    cards.setShownNames({QStringLiteral("build"), QStringLiteral("timers")});
    cards.setArea(1024, 824);
    cards.setSize(QStringLiteral("build"), 300, 200);
    ASSERT_FALSE(cards.measured(QStringLiteral("timers")));
    const QRectF point = cards.frame(QStringLiteral("timers"));
    ASSERT_EQ(point.size(), QSizeF(0, 0));
    const QRectF start = cards.frame(QStringLiteral("build"));
    // Dragged so that the unmeasured card's point lies in its middle.
    const QPointF middle = point.topLeft() - QPointF(150, 100);
    cards.dragMoved(QStringLiteral("build"), middle.x() - start.x(), middle.y() - start.y());
    const QRectF landed = cards.frame(QStringLiteral("build"));
    EXPECT_EQ(landed.size(), QSizeF(300, 200));
    const QPointF p = point.topLeft();
    const bool near = landed.left() < p.x() + overlay::gap && p.x() < landed.right() + overlay::gap &&
                      landed.top() < p.y() + overlay::gap && p.y() < landed.bottom() + overlay::gap;
    EXPECT_FALSE(near)
        << "landed at " << landed.x() << "," << landed.y() << " over the point " << point.x() << "," << point.y();
    // Measured later, the two never overlap.
    cards.dragEnded(QStringLiteral("build"));
    cards.setSize(QStringLiteral("timers"), 200, 100);
    EXPECT_FALSE(cards.frame(QStringLiteral("build")).intersects(cards.frame(QStringLiteral("timers"))));
}

TEST(OverlayCards, ScaleAndOpacityAreClampedAndScaleTheFrames) {
    Settings settings;
    settings.scale = std::numeric_limits<double>::quiet_NaN();
    OverlayCards cards(settings.store());
    EXPECT_EQ(cards.scale(), 1.0);
    cards.setShownNames({QStringLiteral("augments")});
    cards.setArea(1024, 824);
    cards.setSize(QStringLiteral("augments"), 100, 100);
    cards.changeScale(2.0);
    EXPECT_EQ(settings.scale, 1.3);
    EXPECT_EQ(cards.frame(QStringLiteral("augments")).size(), QSizeF(130, 130));
    cards.changeOpacity(0.1);
    EXPECT_EQ(cards.opacity(), 0.5);
    cards.finish();
    EXPECT_EQ(settings.finished, 1);
}

}  // namespace
}  // namespace tovlin::ui
