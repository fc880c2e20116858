// The skill-order grid as drawn: per level, the cell of its skill's row filled in the plan's
// colours with its letter, the other rows' cells in the empty tints (the first three levels
// raised), a key heading no row leaving its level empty; one text for the reader.
#include "qml_scene.h"

#include "model/model_rig.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QTest>

namespace tovlin::ui {
namespace {

TEST(SkillOrderGrid, FillsEachLevelsCellInItsSkillsRow) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
    const char* qml = R"(
        import QtQuick
        import Tovlin
        Rectangle {
            width: 300; height: 120; color: "white"
            readonly property color lavender: Theme.lavender
            readonly property color deep: Theme.lavenderDeep
            readonly property color raised: Theme.wellRaised
            readonly property color empty: Theme.well
            SkillOrderGrid {
                objectName: "grid"
                levels: ["Q", "W", "E", "Q", "R", "?", "E"]
                cell: 22
                title: "Skill order"
            }
        }
    )";
    ASSERT_TRUE(scene.load(qml, QStringLiteral("qrc:/test/SkillOrderGrid.qml"), 300, 120));
    const QImage image = scene.window.grabWindow();
    const auto colour = [&](const char* name) { return scene.root()->property(name).value<QColor>().rgb(); };
    const char* keys = "QWEQR?E";
    const char* rows = "QWER";
    for (int level = 0; level < 7; ++level) {
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", row " << rows[row]);
            // The key column is 16 wide; cells of 22 with gaps of 2.
            const int left = 18 + level * 24;
            const int top = row * 24;
            const bool filled = keys[level] == rows[row];
            const QRgb fill = filled ? colour(rows[row] == 'R' ? "lavender" : "deep") : colour(level <= 2 ? "raised" : "empty");
            EXPECT_EQ(image.pixel(left + 3, top + 3), fill);
            // The letter: pixels other than the fill in the cell's middle.
            int letter = 0;
            for (int y = top + 5; y < top + 17; ++y)
                for (int x = left + 5; x < left + 17; ++x) letter += image.pixel(x, y) != fill;
            EXPECT_EQ(letter > 0, filled);
        }
    }
    EXPECT_EQ(scene.item(QStringLiteral("grid"))->property("implicitWidth").toInt(), 16 + 7 * 24);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(scene.item(QStringLiteral("grid")));
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8("Skill order: Q \u203a W \u203a E \u203a Q \u203a R \u203a ? \u203a E"));
}

// The empty cells past level 3 stand out from the ground under either skin: on the solid card
// and on the glass tint, as dark as the well itself.
TEST(SkillOrderGrid, EmptyCellsShowOnEitherSkinsGround) {
    for (const char* skin : {"a", "b"}) {
        SCOPED_TRACE(skin);
        model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
        test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
        const QString qml = QStringLiteral(R"(
            import QtQuick
            import Tovlin
            Rectangle {
                width: 300; height: 120
                color: Theme.background
                Binding { target: Theme; property: "skin"; value: "%1" }
                // The card's ground: the solid card, or the card's glass on the panel's.
                Rectangle { anchors.fill: parent; color: Theme.skin === "b" ? Theme.glassTint : Theme.card }
                Glass { anchors.fill: parent; visible: Theme.skin === "b" }
                SkillOrderGrid { levels: ["Q", "W", "E", "Q", "W", "E"]; cell: 22; title: "Skill order" }
            }
        )").arg(QLatin1String(skin));
        const QByteArray text = qml.toUtf8();
        ASSERT_TRUE(scene.load(text.constData(), QStringLiteral("qrc:/test/SkillOrderGrid.qml"), 300, 120));
        const QImage image = scene.window.grabWindow();
        const QColor ground = image.pixelColor(290, 110);
        // Level 5's cell in the R row: empty, past the raised first three.
        const QColor cell = image.pixelColor(18 + 4 * 24 + 11, 3 * 24 + 11);
        EXPECT_GE(ground.red() - cell.red(), 4) << "ground " << ground.name().toStdString() << ", cell " << cell.name().toStdString();
        EXPECT_GE(ground.blue() - cell.blue(), 6);
    }
}

}  // namespace
}  // namespace tovlin::ui
