// The champion views' blurred shadow drawn by the software renderer: a real Gaussian fall-off
// from its shape's edge (about half its strength there, smooth, gone past its reach), at the
// offset asked for, for a narrow blur painted whole and a wide one painted small and scaled.
#include "qml_scene.h"

#include "model/model_rig.h"

#include <QImage>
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

}  // namespace
}  // namespace tovlin::ui
