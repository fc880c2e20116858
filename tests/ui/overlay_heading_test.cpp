// The overlay cards' headings: one face (11 bold, expanded, 0.8 tracking) on every card, and at a
// card scale other than 1 drawn in the font at that scale rather than as a stretched bitmap.
#include <QImage>

#include "qml_scene.h"

namespace tovlin::ui {
namespace {

class OverlayHeading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import Tovlin
            Rectangle {
                width: 600
                height: 400
                color: "black"
                // A stretched native text at scale 1, the face every heading has.
                PlainText {
                    objectName: "wide"; y: 10; text: "MATCHUP VS ZED"; color: "white"
                    renderType: Text.NativeRendering
                    font: FontWidths.expanded(Qt.font({ family: Theme.labelFont.family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.8 }))
                }
                PlainText {
                    objectName: "normal"; y: 50; text: "MATCHUP VS ZED"; color: "white"
                    renderType: Text.NativeRendering
                    font.family: Theme.labelFont.family; font.pixelSize: 11; font.weight: Font.Bold; font.letterSpacing: 0.8
                }
                CardHeading { objectName: "atOne"; y: 90; text: "MATCHUP VS ZED"; color: "white" }
                Item {
                    y: 130
                    scale: 1.3
                    transformOrigin: Item.TopLeft
                    width: 300; height: 40
                    Column { CardHeading { objectName: "atScale"; text: "MATCHUP VS ZED" } }
                }
            }
        )",
                               QStringLiteral("qrc:/tests/test.qml"), 600, 400));
    }
    // The columns with ink in the band [top, top + height) of the window's picture.
    static int inkWidth(const QImage& picture, int top, int height) {
        int first = -1, last = -1;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = top; y < top + height && y < picture.height(); ++y)
                if (qGray(picture.pixel(x, y)) > 40) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return first < 0 ? 0 : last - first + 1;
    }
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
};

// At scale 1 a heading is the stretched native text itself, wider than the normal width; at 1.3 it
// is drawn once, by a text in the 14-pixel font whose own transform cancels the card's, at 1.3
// times the width to a pixel or two (the tracking takes up the hinted advances' rounding).
TEST_F(OverlayHeading, ExpandedAndTrackedAtEveryScale) {
    const QImage picture = scene.window.grabWindow();
    const int wide = inkWidth(picture, 10, 30);
    const int normal = inkWidth(picture, 50, 30);
    const int atOne = inkWidth(picture, 90, 30);
    const int atScale = inkWidth(picture, 130, 40);
    ASSERT_GT(wide, 0);
    EXPECT_GT(wide, normal * 11 / 10);
    EXPECT_NEAR(atOne, wide, 1);
    EXPECT_NEAR(atScale, wide * 1.3, 2.0);

    QQuickItem* one = scene.item(QStringLiteral("atOne"));
    QQuickItem* scaled = scene.item(QStringLiteral("atScale"));
    ASSERT_TRUE(one && scaled);
    EXPECT_FALSE(findItem(one, QStringLiteral("cardHeadingDrawn"))->isVisible());
    QQuickItem* drawn = findItem(scaled, QStringLiteral("cardHeadingDrawn"));
    ASSERT_TRUE(drawn && drawn->isVisible());
    EXPECT_EQ(drawn->property("font").value<QFont>().pixelSize(), 14);
    EXPECT_EQ(drawn->property("font").value<QFont>().stretch(), int(QFont::Expanded));
    EXPECT_NEAR(drawn->scale() * 1.3, 1.0, 1e-6);
    // The laid-out heading takes the room of the scale-1 text, not of the drawn one.
    EXPECT_NEAR(scaled->width(), one->width(), 1.0);
}

// Every heading, in both languages, drawn at 1.3 is as wide as its scale-1 form times 1.3.
TEST(OverlayHeadingWidths, EachHeadingScalesInBothLanguages) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
    const QStringList headings{QStringLiteral("ENEMY TEAM"), QStringLiteral("MATCHUP VS ZED"), QStringLiteral("OBJECTIVES"),
                               QStringLiteral("AUGMENTS"), QStringLiteral("GOLD"), QString::fromUtf8("ERŐSÍTÉSEK"),
                               QStringLiteral("OBJEKTUMOK"), QString::fromUtf8("ELLENFÉL CSAPATA")};
    for (const QString& heading : headings) {
        SCOPED_TRACE(heading.toStdString());
        const QByteArray qml = QStringLiteral(R"(
            import QtQuick
            import Tovlin
            Rectangle {
                width: 600; height: 200; color: "black"
                CardHeading { y: 10; text: "%1"; color: "white" }
                Item {
                    y: 60; scale: 1.3; transformOrigin: Item.TopLeft; width: 300; height: 40
                    CardHeading { text: "%1" }
                }
            }
        )").arg(heading).toUtf8();
        ASSERT_TRUE(scene.load(qml.constData(), QStringLiteral("qrc:/tests/test.qml"), 600, 200));
        const QImage picture = scene.window.grabWindow();
        int spans[2] = {0, 0};
        const int tops[2] = {10, 60};
        for (int i = 0; i < 2; ++i) {
            int first = -1, last = -1;
            for (int x = 0; x < picture.width(); ++x)
                for (int y = tops[i]; y < tops[i] + 40; ++y)
                    if (qGray(picture.pixel(x, y)) > 40) {
                        if (first < 0) first = x;
                        last = x;
                        break;
                    }
            spans[i] = first < 0 ? 0 : last - first + 1;
        }
        ASSERT_GT(spans[0], 0);
        EXPECT_NEAR(spans[1], spans[0] * 1.3, 2.0) << spans[0] << " " << spans[1];
    }
}

}  // namespace
}  // namespace tovlin::ui
