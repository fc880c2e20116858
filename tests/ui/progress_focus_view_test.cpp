// The progress tab's focus rows alone in an offscreen window, fed as the shell feeds them: the
// rows may come before their texts and before the page has its width.
#include "qml_scene.h"

#include "shell/shell_test_model.h"

#include <QMetaObject>

namespace tovlin::ui {
namespace {

using test::QmlScene;

// However the row got there (its count coming after the row, a shorter count first, the page
// narrow or without a width first), the count that fits stands on one line on the name's baseline.
TEST(ProgressFocusView, TheCountThatFitsIsOneLineWhateverCameFirst) {
    shell::test::ShellModel m;
    const QString count = QStringLiteral("2/2 meccsben fókuszjelölt");
    const struct {
        const char* name;
        QString firstCount;
        double firstWidth;
    } cases[] = {
        {"the count after the row", QString(), 1326},
        {"a shorter count first", QStringLiteral("1/2"), 1326},
        {"no width first", count, 0},
        {"narrow first", count, 200},
        {"no width and no count first", QString(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
        ASSERT_TRUE(scene.load(R"(
            import QtQuick
            import Tovlin
            Item {
                width: 1366; height: 900
                property real pageWidth: 1326
                // The rows as the host gives them: a list model whose entries change in place.
                ListModel { id: rows }
                function show(count) {
                    if (rows.count === 0) rows.append({ title: "Látótér", count: count, options: "Lehetséges fókusz: őrök" })
                    else rows.setProperty(0, "count", count)
                }
                ProgressPage {
                    objectName: "page"
                    x: 20
                    width: parent.pageWidth
                    screenWidth: parent.pageWidth
                    progress: ({ focusTitle: "Lehetséges fókusz", focus: rows })
                }
            }
        )",
                               QStringLiteral("qrc:/tests/test.qml"), 1366, 900));
        QQuickItem* root = scene.root();
        root->setProperty("pageWidth", c.firstWidth);
        QMetaObject::invokeMethod(root, "show", Q_ARG(QVariant, c.firstCount));
        scene.render();
        QMetaObject::invokeMethod(root, "show", Q_ARG(QVariant, count));
        scene.render();
        root->setProperty("pageWidth", 1326.0);
        scene.render();
        QQuickItem* shownCount = findShownItem(root, QStringLiteral("focusCount"));
        QQuickItem* name = findShownItem(root, QStringLiteral("focusName"));
        ASSERT_TRUE(shownCount && name);
        EXPECT_EQ(shownCount->property("text").toString(), count);
        EXPECT_EQ(shownCount->property("lineCount").toInt(), 1);
        const auto baseline = [](QQuickItem* text) {
            return text->mapToScene(QPointF(0, text->property("baselineOffset").toDouble())).y();
        };
        EXPECT_NEAR(baseline(shownCount), baseline(name), 1.0);
        EXPECT_GT(shownCount->mapToScene(QPointF(0, 0)).x(), name->mapToScene(QPointF(name->width(), 0)).x());
    }
}

}  // namespace
}  // namespace tovlin::ui
