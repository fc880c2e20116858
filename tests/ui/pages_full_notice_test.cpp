// The rune-page limit's buttons: Overwrite at its own size in the row and in the stack, cut only
// where the room ends, and Cancel always whole.
#include "qml_scene.h"

#include "model/model_rig.h"

namespace tovlin::ui {
namespace {

// The item named `name` under `under` that shows (every item between them visible).
QQuickItem* shownNamed(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (QQuickItem* found = shownNamed(child, name)) return found;
    }
    return nullptr;
}

TEST(PagesFullNotice, OverwriteKeepsItsSizeUntilTheRoomEnds) {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    test::QmlScene scene{rig.model(), rig.dir.file(QStringLiteral("Icons"))};
    const char* qml = R"(
        import QtQuick
        import Tovlin
        Item {
            width: 1400; height: 400
            property string page: "A rune page with a name much longer than any button would be"
            readonly property var apply: ({ state: "pagesFull", pagesFull: {
                text: "You already have the maximum number of rune pages.",
                overwrite: "Overwrite \u201c" + page + "\u201d", cancel: "Cancel" } })
            PagesFullNotice { objectName: "row"; width: 1300; apply: parent.apply; inRow: true }
            PagesFullNotice { objectName: "stack"; y: 100; width: 1000; apply: parent.apply }
        }
    )";
    ASSERT_TRUE(scene.load(qml, QStringLiteral("qrc:/test/PagesFullNotice.qml"), 1400, 400));
    struct Case {
        const char* notice;
        double width;
        bool cut;
    };
    // The name alone is over 320 wide: neither form caps it where it has room.
    for (const Case c : {Case{"row", 1300, false}, Case{"stack", 1000, false}, Case{"row", 420, true}, Case{"stack", 200, true}}) {
        SCOPED_TRACE(std::string(c.notice) + " " + std::to_string(c.width));
        QQuickItem* notice = scene.item(QString::fromLatin1(c.notice));
        ASSERT_TRUE(notice);
        notice->setWidth(c.width);
        scene.render();
        QQuickItem* overwrite = shownNamed(notice, QStringLiteral("overwriteButton"));
        QQuickItem* cancel = shownNamed(notice, QStringLiteral("cancelButton"));
        ASSERT_TRUE(overwrite && cancel);
        EXPECT_GT(overwrite->implicitWidth(), 320.0);
        // Its label whole exactly where the button is.
        QQuickItem* label = overwrite->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(label);
        EXPECT_EQ(label->property("truncated").toBool(), c.cut);
        if (c.cut)
            EXPECT_LT(overwrite->width(), overwrite->implicitWidth());
        else
            EXPECT_GE(overwrite->width(), overwrite->implicitWidth()) << "a width short of its label cuts it";
        EXPECT_NEAR(cancel->width(), cancel->implicitWidth(), 1);
        EXPECT_LE(overwrite->mapToItem(notice, QPointF(overwrite->width(), 0)).x(), c.width + 0.5);
        EXPECT_LE(cancel->mapToItem(notice, QPointF(cancel->width(), 0)).x(), c.width + 0.5);
    }
}

}  // namespace
}  // namespace tovlin::ui
