// The stat shards column's title: whole on one line where the page has room for it, wrapping
// within the room where it has not (never wider than the room, never cut), never narrower than
// the shard rows.
#include "qml_scene.h"

#include "model/model_rig.h"

namespace tovlin::ui {
namespace {

TEST(StatShardsColumn, TheTitleWrapsWithinTheRoomRatherThanRunPastIt) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
    const char* qml = R"(
        import QtQuick
        import Tovlin
        Item {
            width: 400; height: 200
            StatShardsColumn { objectName: "shards"; title: "Statisztikai szilánkok"; size: 20 }
        }
    )";
    ASSERT_TRUE(scene.load(qml, QStringLiteral("qrc:/test/StatShardsColumn.qml"), 400, 200));
    QQuickItem* shards = scene.item(QStringLiteral("shards"));
    QQuickItem* title = scene.item(QStringLiteral("statShardsTitle"));
    ASSERT_TRUE(shards && title);
    const double rows = 3 * 20 + 2 * 8;
    struct Case {
        double room;
        int lines;
    };
    // The title at one line is about 120 wide; a room under the rows' width still gives the rows'.
    for (const Case c : {Case{400, 1}, Case{100, 2}, Case{40, 2}, Case{400, 1}}) {
        SCOPED_TRACE(c.room);
        shards->setProperty("room", c.room);
        scene.render();
        if (c.lines == 1)
            EXPECT_EQ(title->property("lineCount").toInt(), 1);
        else
            EXPECT_GE(title->property("lineCount").toInt(), 2);
        EXPECT_FALSE(title->property("truncated").toBool());
        EXPECT_LE(title->width(), std::max(rows, c.room));
        EXPECT_GE(title->width(), c.lines == 1 ? title->implicitWidth() - 1 : rows);
        EXPECT_GE(shards->width(), title->width());
    }
}

}  // namespace
}  // namespace tovlin::ui
