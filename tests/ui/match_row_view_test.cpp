// A match row in an offscreen window: the kill participation's help is its hover text, never a
// text of the row, and the date stands at the row's end in both layouts.
#include "qml_scene.h"

#include "shell/shell_test_model.h"

#include <QVariantMap>

namespace tovlin::ui {
namespace {

using test::QmlScene;

const QString kpHelp = QStringLiteral("Kill participation: the share of your team's kills you took part in.");

QVariantMap row() {
    return {{QStringLiteral("game"), 7},
            {QStringLiteral("result"), QStringLiteral("Win")},
            {QStringLiteral("win"), true},
            {QStringLiteral("queue"), QStringLiteral("Ranked Solo/Duo")},
            {QStringLiteral("queueNamed"), true},
            {QStringLiteral("kda"), QVariantList{6, 2, 9}},
            {QStringLiteral("ratio"), QStringLiteral("KDA 7.5")},
            {QStringLiteral("cs"), QStringLiteral("196 CS")},
            {QStringLiteral("csRate"), QStringLiteral("6.5/min")},
            {QStringLiteral("duration"), QStringLiteral("32:30")},
            {QStringLiteral("when"), QStringLiteral("yesterday 11:48 PM")},
            {QStringLiteral("kp"), QStringLiteral("KP 62%")},
            {QStringLiteral("kpHelp"), kpHelp},
            {QStringLiteral("lp"), QStringLiteral("+18 LP")},
            {QStringLiteral("lpUp"), true}};
}

void visibleTexts(QQuickItem* item, QStringList& out) {
    if (!item->isVisible()) return;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    for (QQuickItem* child : item->childItems()) visibleTexts(child, out);
}

// A 900-wide match row alone in `scene`: the row, or none where it did not load.
QQuickItem* loadRow(QmlScene& scene) {
    if (!scene.load(R"(
        import QtQuick
        import Tovlin
        Item { width: 900; height: 200; MatchRow { objectName: "row"; width: parent.width } }
    )",
                    QStringLiteral("qrc:/tests/test.qml"), 900, 200))
        return nullptr;
    return scene.item(QStringLiteral("row"));
}

TEST(MatchRowView, TheHelpIsHoverTextAndTheDateEndsTheRow) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    QQuickItem* shownRow = loadRow(scene);
    ASSERT_TRUE(shownRow);
    shownRow->setProperty("row", row());
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "full");
        shownRow->setProperty("compact", compact);
        scene.render();
        QStringList texts;
        visibleTexts(shownRow, texts);
        EXPECT_FALSE(texts.contains(kpHelp)) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(texts.filter(QStringLiteral("KP 62%")).size(), 1)
            << texts.join(QStringLiteral(" | ")).toStdString();
        QQuickItem* kp = findShownItem(shownRow, QStringLiteral("rowKp"));
        ASSERT_TRUE(kp);
        EXPECT_EQ(kp->property("help").toString(), kpHelp);
        // The date whole, after every other part of the row but the full row's chevron.
        QQuickItem* when = findShownItem(shownRow, QStringLiteral("rowWhen"));
        ASSERT_TRUE(when);
        EXPECT_FALSE(when->property("truncated").toBool());
        const double end = when->mapToItem(shownRow, QPointF(when->width(), 0)).x();
        EXPECT_GT(end, shownRow->width() - (compact ? 40 : 50));
        if (!compact) {
            QQuickItem* chevron = findShownItem(shownRow, QStringLiteral("rowChevron"));
            ASSERT_TRUE(chevron);
            EXPECT_GT(chevron->mapToItem(shownRow, QPointF(0, 0)).x(), end);
        }
    }
}

// The compact row's parts stand 10 apart at every width, the text block exactly 140 wide: in a
// row too narrow for the rest beside the text (the stacked arrangement) the spare width goes
// after the parts, not between them.
TEST(MatchRowView, TheCompactPartsStayTenApartWhateverTheWidth) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    QQuickItem* shownRow = loadRow(scene);
    ASSERT_TRUE(shownRow);
    shownRow->setProperty("row", row());
    shownRow->setProperty("compact", true);
    for (const double width : {300.0, 380.0, 520.0, 900.0}) {
        SCOPED_TRACE(width);
        shownRow->setWidth(width);
        scene.render();
        QQuickItem* icon = findShownItem(shownRow, QStringLiteral("compactIcon"));
        QQuickItem* text = findShownItem(shownRow, QStringLiteral("compactText"));
        ASSERT_TRUE(icon && text);
        const auto left = [&](QQuickItem* i) { return i->mapToItem(shownRow, QPointF(0, 0)).x(); };
        EXPECT_NEAR(left(text), left(icon) + icon->width() + 10, 0.5);
        EXPECT_DOUBLE_EQ(text->width(), 140.0);
        if (QQuickItem* stack = findShownItem(shownRow, QStringLiteral("compactStack"))) {
            EXPECT_NEAR(left(stack), left(text) + 140 + 10, 0.5) << "the stacked rest right after the text";
        }
    }
}

// A game without a named queue: the compact line 1 is the result alone, the full row names
// the queue "Other mode" under the champion.
TEST(MatchRowView, WithoutANamedQueueTheCompactLineIsTheResultAlone) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    QQuickItem* shownRow = loadRow(scene);
    ASSERT_TRUE(shownRow);
    const struct {
        bool named;
        bool compact;
        const char* queueText;  // the text that shows the queue, or null for none
    } cases[] = {{true, true, " · Other mode"}, {false, true, nullptr}, {false, false, "Other mode"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.compact ? "compact" : "full") + (c.named ? ", named" : ", unnamed"));
        QVariantMap r = row();
        r[QStringLiteral("queue")] = QStringLiteral("Other mode");
        r[QStringLiteral("queueNamed")] = c.named;
        shownRow->setProperty("row", r);
        shownRow->setProperty("compact", c.compact);
        scene.render();
        QStringList texts;
        visibleTexts(shownRow, texts);
        EXPECT_EQ(texts.filter(QStringLiteral("Other mode")).size(), c.queueText ? 1 : 0)
            << texts.join(QStringLiteral(" | ")).toStdString();
        if (c.queueText) {
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.queueText))) << texts.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_TRUE(texts.contains(QStringLiteral("Win")));
    }
}

// At every width, to the pixel, the compact text block keeps its 140 and the date stands whole
// inside the row: the arrangement chosen is one that fits, so the block never gives way.
TEST(MatchRowView, TheCompactTextBlockNeverGivesWayAtAnyWidth) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    QQuickItem* shownRow = loadRow(scene);
    ASSERT_TRUE(shownRow);
    for (const char* when : {"yesterday 11:48 PM", "2026. jún. 17."}) {
        QVariantMap r = row();
        r[QStringLiteral("when")] = QString::fromUtf8(when);
        shownRow->setProperty("row", r);
        shownRow->setProperty("compact", true);
        for (int width = 350; width <= 450; ++width) {
            SCOPED_TRACE(std::string(when) + " at " + std::to_string(width));
            shownRow->setWidth(width);
            scene.render();
            QQuickItem* text = findShownItem(shownRow, QStringLiteral("compactText"));
            QQuickItem* date = findShownItem(shownRow, QStringLiteral("rowWhen"));
            ASSERT_TRUE(text && date);
            EXPECT_DOUBLE_EQ(text->width(), 140.0);
            EXPECT_GE(date->width(), date->property("implicitWidth").toDouble() - 0.01);
            EXPECT_LE(date->mapToItem(shownRow, QPointF(date->width(), 0)).x(), shownRow->width() - 10 + 0.01);
            if (HasFailure()) return;
        }
    }
}

// The compact line 1 in the same 140 block is cut alike in every row, whatever a row showed
// before: a row made with the text and rows that held other texts, widths and layouts first.
TEST(MatchRowView, TheSameCompactLineIsCutAlikeWhateverTheRowShowedBefore) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    ASSERT_TRUE(scene.load(R"(
        import QtQuick
        import Tovlin
        Column {
            width: 500
            MatchRow { objectName: "fresh"; width: 500; compact: true }
            MatchRow { objectName: "earlier"; width: 500; compact: true }
            MatchRow { objectName: "wasFull"; width: 900 }
            MatchRow { objectName: "stacked"; width: 320; compact: true }
        }
    )",
                           QStringLiteral("qrc:/tests/test.qml"), 900, 400));
    const auto shaped = [](const QString& result, const QString& queue, bool win) {
        QVariantMap r = row();
        r[QStringLiteral("result")] = result;
        r[QStringLiteral("queue")] = queue;
        r[QStringLiteral("win")] = win;
        return r;
    };
    QVariantMap wanted = shaped(QStringLiteral("Győzelem"), QStringLiteral("Egyéni/páros"), true);
    wanted[QStringLiteral("when")] = QStringLiteral("2026. jún. 19.");
    QQuickItem* fresh = scene.item(QStringLiteral("fresh"));
    QQuickItem* earlier = scene.item(QStringLiteral("earlier"));
    QQuickItem* wasFull = scene.item(QStringLiteral("wasFull"));
    QQuickItem* stacked = scene.item(QStringLiteral("stacked"));
    ASSERT_TRUE(fresh && earlier && wasFull && stacked);
    fresh->setProperty("row", wanted);
    stacked->setProperty("row", wanted);
    // The others go through shorter and longer texts, a narrow width and the full layout.
    earlier->setProperty("row", shaped(QStringLiteral("Vereség"), QStringLiteral("Egyéni/páros és még hosszabb"), false));
    wasFull->setProperty("row", shaped(QStringLiteral("Győzelem"), QStringLiteral("Rugalmas"), true));
    scene.render();
    earlier->setWidth(300);
    earlier->setProperty("row", shaped(QStringLiteral("Győz."), QStringLiteral("Egyéni"), true));
    scene.render();
    earlier->setWidth(500);
    earlier->setProperty("row", wanted);
    wasFull->setProperty("row", wanted);
    wasFull->setProperty("compact", true);
    wasFull->setWidth(500);
    scene.render();

    const auto queueText = [](QQuickItem* row) -> QQuickItem* {
        QQuickItem* block = findShownItem(row, QStringLiteral("compactText"));
        if (!block) return nullptr;
        std::vector<QQuickItem*> todo{block};
        while (!todo.empty()) {
            QQuickItem* item = todo.back();
            todo.pop_back();
            if (item->isVisible() && item->property("text").toString() == QStringLiteral(" · Egyéni/páros")) return item;
            for (QQuickItem* child : item->childItems()) todo.push_back(child);
        }
        return nullptr;
    };
    QQuickItem* model = queueText(fresh);
    ASSERT_TRUE(model);
    ASSERT_EQ(stacked->property("arrangement").toInt(), 4) << "the rest stacked beside the text";
    ASSERT_LT(fresh->property("arrangement").toInt(), 4);
    for (QQuickItem* other : {earlier, wasFull, stacked}) {
        SCOPED_TRACE(other->objectName().toStdString());
        QQuickItem* text = queueText(other);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->property("truncated").toBool(), model->property("truncated").toBool());
        EXPECT_DOUBLE_EQ(text->width(), model->width());
        EXPECT_LE(text->mapToItem(other, QPointF(text->property("contentWidth").toDouble(), 0)).x(),
                  findShownItem(other, QStringLiteral("compactText"))->mapToItem(other, QPointF(140, 0)).x() + 0.5)
            << "drawn inside the block";
        EXPECT_DOUBLE_EQ(text->mapToItem(other, QPointF(0, 0)).x(), model->mapToItem(fresh, QPointF(0, 0)).x());
    }
}

}  // namespace
}  // namespace tovlin::ui
