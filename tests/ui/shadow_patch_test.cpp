// The stretched shadow picture: hollow, it leaves the shape clear and draws the same outside it.
#include "ui/shadow_patch.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

struct Shape {
    const char* name;
    qreal width;
    qreal height;
    qreal radius;
};

TEST(ShadowPatch, AHollowPictureLeavesTheShapeClearAndKeepsWhatLiesOutside) {
    for (const Shape& shape : {Shape{"long card", 400, 300, 16}, Shape{"short pill", 24, 12, 6}}) {
        SCOPED_TRACE(shape.name);
        ShadowPatch glow;
        glow.setColor(QColor(255, 140, 90, 41));
        glow.setBlur(12);
        glow.setCornerRadius(shape.radius);
        ShadowPatch::Axis x;
        ShadowPatch::Axis y;
        const QImage full = glow.picture(shape.width, shape.height, 1, &x, &y);
        glow.setHollow(true);
        const QImage hollow = glow.picture(shape.width, shape.height, 1);
        ASSERT_FALSE(full.isNull());
        ASSERT_EQ(hollow.size(), full.size());
        const int margin = 12;
        // Inside the shape: drawn in full, clear when hollow (its middle and near its corner).
        for (const QPoint inside : {QPoint(x.pixels / 2, y.pixels / 2),
                                    QPoint(margin + static_cast<int>(shape.radius), margin + 1)}) {
            EXPECT_GT(qAlpha(full.pixel(inside)), 0);
            EXPECT_EQ(qAlpha(hollow.pixel(inside)), 0) << inside.x() << "," << inside.y();
        }
        // Outside it the glow is the same picture.
        for (int px = 0; px < margin - 1; ++px) {
            const QPoint outside(px, y.pixels / 2);
            EXPECT_EQ(hollow.pixel(outside), full.pixel(outside)) << px;
        }
    }
}

}  // namespace
}  // namespace tovlin::ui
