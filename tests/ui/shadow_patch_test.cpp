// The soft shadow drawn as one stretched picture against the stacked rounded rectangles it
// replaces, drawn side by side in one window: the same pixels for long and short sides, round
// shapes, fractional blurs, offsets and a size changed after the first frame.
#include "ui/qml_setup.h"
#include "ui/shadow_patch.h"

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tovlin::ui {
namespace {

// The stepped shadow as separate rectangles: what the picture must look like.
constexpr const char* kStacked = R"(
    component Stacked: Item {
        id: stacked
        property color color
        property real blur
        property real cornerRadius
        property real offsetX
        property real offsetY
        property int layers: 6
        readonly property real layerAlpha: 1 - Math.pow(1 - color.a, 1 / layers)
        Repeater {
            model: stacked.layers
            Rectangle {
                required property int index
                readonly property real grow: stacked.blur * (index + 1) / stacked.layers
                x: stacked.offsetX - grow
                y: stacked.offsetY - grow
                width: stacked.width + 2 * grow
                height: stacked.height + 2 * grow
                radius: stacked.cornerRadius + grow
                color: Qt.rgba(stacked.color.r, stacked.color.g, stacked.color.b, stacked.layerAlpha)
            }
        }
    }
)";

struct Case {
    const char* name;
    int width;
    int height;
    double radius;
    double blur;
    int offsetY;
    int layers;
    const char* color;
};

class ShadowLook : public ::testing::Test {
protected:
    void SetUp() override { registerQmlTypes(); }

    // The case's shadow at (60, 60) and the stacked one at (360, 60) in a 600 × 300 white window.
    void load(const Case& c) {
        const QString props = QStringLiteral("width: %1; height: %2; cornerRadius: %3; blur: %4; offsetY: %5; layers: %6; color: %7")
                                  .arg(c.width)
                                  .arg(c.height)
                                  .arg(c.radius)
                                  .arg(c.blur)
                                  .arg(c.offsetY)
                                  .arg(c.layers)
                                  .arg(QLatin1String(c.color));
        const QString qml = QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport Tovlin\n"
                                           "Window {\n width: 600; height: 300; color: \"white\"; visible: true\n%1\n"
                                           " Shadow { objectName: \"shadow\"; x: 60; y: 60; %2 }\n"
                                           " Stacked { objectName: \"stacked\"; x: 360; y: 60; %2 }\n}\n")
                                .arg(QLatin1String(kStacked), props);
        QQmlComponent component(&engine);
        component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/tests/shadow_patch_test.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Each pixel of the picture against the stacked rectangles' pixels at most one pixel away (the
    // rectangles' renderer places fractional edges on its own pixel grid): the closest one's largest
    // channel difference, well within what the eye tells apart; and something is drawn.
    void compare(const char* name) {
        const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        const auto apart = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        };
        int worst = 0;
        int drawn = 0;
        for (int y = 1; y < 299; ++y) {
            for (int x = 1; x < 299; ++x) {
                const QRgb mine = image.pixel(x, y);
                int closest = 255;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) closest = std::min(closest, apart(mine, image.pixel(x + 300 + dx, y + dy)));
                worst = std::max(worst, closest);
                if (image.pixel(x + 300, y) != qRgb(255, 255, 255)) ++drawn;
            }
        }
        EXPECT_GT(drawn, 0) << name;
        EXPECT_LE(worst, 20) << name;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(ShadowLook, DrawsAsTheStackedRectanglesDo) {
    const Case cases[] = {
        {"card", 200, 100, 16, 18, 12, 6, "Qt.rgba(0, 0, 0, 0.35)"},
        {"square corners", 150, 80, 0, 8, 0, 6, "\"#80404080\""},
        {"round", 40, 40, 20, 14, 0, 6, "Qt.rgba(0.6, 0.4, 1, 0.5)"},
        {"thin and tall", 6, 150, 8, 6.5, 3, 6, "Qt.rgba(0, 0, 0, 0.6)"},
        {"one step", 120, 30, 4, 9, -4, 1, "Qt.rgba(0.2, 0.1, 0, 0.8)"},
        {"many steps", 180, 120, 10, 30, 0, 12, "Qt.rgba(0, 0, 0, 0.4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c);
        compare(c.name);
    }
}

// A shape that grows after its first frame, and a colour made clear, are drawn anew.
TEST_F(ShadowLook, FollowsItsShapeAndColour) {
    load({"resized", 40, 30, 8, 10, 6, 6, "Qt.rgba(0, 0, 0, 0.5)"});
    (void)window->grabWindow();
    for (const char* name : {"shadow", "stacked"}) {
        auto* item = window->findChild<QQuickItem*>(QLatin1String(name));
        ASSERT_TRUE(item);
        item->setSize(QSizeF(190, 140));
    }
    compare("resized");
    window->findChild<QQuickItem*>(QStringLiteral("shadow"))->setProperty("color", QColor(0, 0, 0, 0));
    const QImage image = window->grabWindow();
    for (int y = 0; y < 300; y += 5)
        for (int x = 0; x < 300; x += 5) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

}  // namespace
}  // namespace tovlin::ui
