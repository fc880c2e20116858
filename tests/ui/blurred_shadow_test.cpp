// The champion views' blurred shadow drawn by the software renderer: a real Gaussian fall-off
// from its shape's edge (about half its strength there, smooth, gone past its reach), at the
// offset asked for, for a narrow blur painted whole and a wide one painted small and scaled; a
// long shape's shadow, painted in pieces, the same pixels as one canvas paints; a shadow whose
// shape changes size, the same pixels as one made at the new size.
#include "qml_scene.h"

#include "model/model_rig.h"
#include "support/opengl_rerun.h"

#include <QImage>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTest>

#include <algorithm>

#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

TEST(BlurredShadow, FallsOffLikeABlurFromItsShapesEdge) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    struct Case {
        int blur;
        int offsetY;
    };
    for (const Case c : {Case{14, 0}, Case{60, 0}, Case{25, 18}}) {
        SCOPED_TRACE(c.blur);
        test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
        const std::string qml = "import QtQuick\nimport Tovlin\n"
                                "Rectangle {\n"
                                "    width: 600; height: 400; color: \"black\"\n"
                                "    BlurredShadow {\n"
                                "        objectName: \"shadow\"\n"
                                "        x: 200; y: 150; width: 200; height: 100\n"
                                "        color: \"white\"\n"
                                "        cornerRadius: 16\n"
                                "        blur: " + std::to_string(c.blur) + "\n"
                                "        offsetY: " + std::to_string(c.offsetY) + "\n"
                                "    }\n"
                                "}\n";
        ASSERT_TRUE(scene.load(qml.c_str(), QStringLiteral("qrc:/test/Shadow.qml"), 600, 400));
        const int middle = 200 + c.offsetY;
        // The canvas paints on a frame after the one that lays it out.
        QImage picture;
        const bool painted = QTest::qWaitFor([&] {
            picture = scene.window.grabWindow();
            return picture.size() == QSize(600, 400) && qGray(picture.pixel(300, middle)) > 0;
        });
        ASSERT_TRUE(painted);
        const auto at = [&](int x, int y) { return qGray(picture.pixel(x, y)); };

        EXPECT_GE(at(300, middle), 200) << "about full strength under the shape";
        // Rightwards from the shape's trailing edge (x 400).
        std::vector<int> line;
        for (int x = 400; x < 400 + 2 * c.blur && x < 600; ++x) line.push_back(at(x, middle));
        EXPECT_NEAR(line.front(), 128, 40) << "about half at the edge";
        for (std::size_t i = 1; i < line.size(); ++i) EXPECT_LE(line[i], line[i - 1] + 2) << "falls off at " << i;
        // One spread (half the radius) out: the Gaussian tail's sixth, not a ramp's half.
        EXPECT_NEAR(at(400 + c.blur / 2, middle), 40, 25);
        EXPECT_LE(at(400 + 3 * c.blur / 2 + 4, middle), 6) << "nothing past its reach";
        // Smooth: many distinct levels, no step held for long while it falls.
        std::vector<int> levels(line.begin(), line.end());
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        EXPECT_GE(levels.size(), static_cast<std::size_t>(c.blur / 2));
        // The offset moves the shadow down: above the shape it is weaker than below.
        if (c.offsetY > 0) {
            EXPECT_LT(at(300, 150 - c.blur / 2), at(300, 250 + c.blur / 2));
        }
    }
}

// A shadow whose shape changes size is painted again for its new size, even by less than a pixel
// of its canvas (which stays the same size): the picture of a shadow made at the new size.
TEST(BlurredShadow, ResizedShapePaintsAsOneMadeAtItsSize) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    struct Case {
        const char* what;
        int blur;
        int offsetY;
        QSizeF from;
        QSizeF to;
    };
    // The video card a window pixel narrower (its height follows at 9:16); the shadows are
    // painted at a quarter size, so their canvases keep their size.
    const QSizeF card{604, 339.75};
    const QSizeF narrower{603, 339.1875};
    for (const Case c : {Case{"glow, narrower", 60, 0, card, narrower}, Case{"drop, narrower", 25, 18, card, narrower},
                         Case{"glow, lower", 60, 0, card, QSizeF(604, 338)},
                         Case{"pieces, lower", 14, 0, QSizeF(700, 44), QSizeF(700, 43.5)},
                         Case{"pieces, narrower", 14, 0, QSizeF(700, 44), QSizeF(699, 44)},
                         Case{"one canvas, lower", 14, 0, QSizeF(90, 44), QSizeF(90, 43.5)}}) {
        SCOPED_TRACE(c.what);
        test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
        // The shadow resized in the top half, the one made at the new size in the bottom half.
        const auto shadow = [&](const char* name, int y, QSizeF size) {
            return std::string("    BlurredShadow {\n        objectName: \"") + name + "\"\n        x: 100; y: " + std::to_string(y)
                   + "; width: " + std::to_string(size.width()) + "; height: " + std::to_string(size.height())
                   + "\n        color: Qt.rgba(1, 1, 1, 0.8)\n        cornerRadius: 16\n        blur: " + std::to_string(c.blur)
                   + "\n        offsetY: " + std::to_string(c.offsetY) + "\n    }\n";
        };
        const std::string qml = "import QtQuick\nimport Tovlin\nRectangle {\n    width: 900; height: 1120; color: \"black\"\n"
                                + shadow("resized", 100, c.from) + shadow("made", 660, c.to) + "}\n";
        ASSERT_TRUE(scene.load(qml.c_str(), QStringLiteral("qrc:/test/ResizedShadow.qml"), 900, 1120));
        // The canvases paint on a frame after the one that lays them out.
        const int under = 100 + 20 + c.offsetY;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QImage picture = scene.window.grabWindow();
            return picture.size() == QSize(900, 1120) && qGray(picture.pixel(130, under)) > 0
                   && qGray(picture.pixel(130, under + 560)) > 0;
        }));
        QQuickItem* const resized = scene.item(QStringLiteral("resized"));
        ASSERT_NE(resized, nullptr);
        resized->setSize(c.to);
        const auto differing = [&] {
            const QImage picture = scene.window.grabWindow();
            int count = 0;
            for (int y = 0; y < 560; ++y) {
                for (int x = 0; x < 900; ++x) count += picture.pixel(x, y) != picture.pixel(x, y + 560) ? 1 : 0;
            }
            return count;
        };
        int left = -1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (left = differing()) == 0; }, 3000)) << left << " pixels differ";
    }
}

// A long shape's shadow, painted in pieces, is the picture one canvas paints for the whole
// shape: the same pixels at its ends, in its middle and around it.
const char* const underOpenGl = "TOVLIN_BLURRED_SHADOW_UNDER_OPENGL";

TEST(BlurredShadow, LongShapePaintsAsOneCanvasWould) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    struct Case {
        int width;
        int blur;
        int radius;
        int offsetY;
    };
    for (const Case c : {Case{1230, 14, 8, 0}, Case{600, 11, 14, 0}, Case{700, 14, 8, 6}, Case{90, 14, 8, 0}}) {
        SCOPED_TRACE(c.width);
        test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
        const std::string shape = "width: " + std::to_string(c.width) + "; height: 44\n";
        const std::string blur = std::to_string(c.blur);
        const std::string qml =
            "import QtQuick\nimport Tovlin\n"
            "Rectangle {\n"
            "    width: 1400; height: 260; color: \"black\"\n"
            "    BlurredShadow {\n"
            "        x: 60; y: 40; " + shape +
            "        color: Qt.rgba(0.7, 0.6, 1, 0.22)\n"
            "        cornerRadius: " + std::to_string(c.radius) + "\n"
            "        blur: " + blur + "\n"
            "        offsetY: " + std::to_string(c.offsetY) + "\n"
            "    }\n"
            // The same shadow painted by one canvas over the whole shape.
            "    Item {\n"
            "        x: 60; y: 160; " + shape +
            "        readonly property real reach: Math.ceil(1.5 * " + blur + ")\n"
            "        Canvas {\n"
            "            id: whole\n"
            "            x: -parent.reach\n"
            "            y: " + std::to_string(c.offsetY) + " - parent.reach\n"
            "            width: Math.ceil(parent.width + 2 * parent.reach)\n"
            "            height: Math.ceil(parent.height + 2 * parent.reach)\n"
            "            onPaint: {\n"
            "                const ctx = getContext(\"2d\")\n"
            "                const away = width + 16\n"
            "                ctx.shadowColor = Qt.rgba(0.7, 0.6, 1, 0.22)\n"
            "                ctx.shadowBlur = " + blur + "\n"
            "                ctx.shadowOffsetX = away\n"
            "                ctx.fillStyle = \"black\"\n"
            "                ctx.beginPath()\n"
            "                const r = Math.min(" + std::to_string(c.radius) + ", parent.width / 2, parent.height / 2)\n"
            "                ctx.roundedRect(parent.reach - away, parent.reach, parent.width, parent.height, r, r)\n"
            "                ctx.fill()\n"
            "            }\n"
            "        }\n"
            "    }\n"
            "}\n";
        ASSERT_TRUE(scene.load(qml.c_str(), QStringLiteral("qrc:/test/LongShadow.qml"), 1400, 260));
        if (qEnvironmentVariableIsSet(underOpenGl)) {
            ASSERT_EQ(scene.window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        }
        // Both canvases paint on a frame after the one that lays them out.
        const int under = 40 + 22 + c.offsetY;
        QImage picture;
        const bool painted = QTest::qWaitFor([&] {
            picture = scene.window.grabWindow();
            return picture.size() == QSize(1400, 260) && qGray(picture.pixel(60 + c.width / 2, under)) > 0
                   && qGray(picture.pixel(60 + c.width / 2, under + 120)) > 0;
        });
        ASSERT_TRUE(painted);
        int differing = 0;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 1400; ++x) {
                if (picture.pixel(x, y) != picture.pixel(x, y + 120) && ++differing <= 5) {
                    ADD_FAILURE() << "differs at " << x << "," << y << ": " << std::hex << picture.pixel(x, y) << " beside "
                                  << picture.pixel(x, y + 120);
                }
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

// The same pictures drawn through OpenGL, as the window draws them.
TEST(BlurredShadow, LongShapePaintsAsOneCanvasWouldUnderOpenGl) {
    if (qEnvironmentVariableIsSet(underOpenGl)) GTEST_SKIP() << "already the run under OpenGL";
    const tovlin::test::OpenGlRerun run = tovlin::test::rerunUnderOpenGl(
        underOpenGl, QStringLiteral("BlurredShadow.LongShapePaintsAsOneCanvasWould"), QStringLiteral("1600x400x24"), {},
        120000);
    TOVLIN_EXPECT_RERUN_PASSED(run);
}

}  // namespace
}  // namespace tovlin::ui
