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

QQuickItem* shownNamed(QQuickItem* item, const QString& name) {
    if (!item->isVisible()) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownNamed(child, name)) return found;
    return nullptr;
}

void visibleTexts(QQuickItem* item, QStringList& out) {
    if (!item->isVisible()) return;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    for (QQuickItem* child : item->childItems()) visibleTexts(child, out);
}

// A 900-wide match row alone in `scene`, named "row".
bool loadRow(QmlScene& scene) {
    return scene.load(R"(
        import QtQuick
        import Tovlin
        Item { width: 900; height: 200; MatchRow { objectName: "row"; width: parent.width } }
    )",
                      QStringLiteral("qrc:/tests/test.qml"), 900, 200);
}

TEST(MatchRowView, TheHelpIsHoverTextAndTheDateEndsTheRow) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    ASSERT_TRUE(loadRow(scene));
    QQuickItem* shownRow = scene.item(QStringLiteral("row"));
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
        QQuickItem* kp = shownNamed(shownRow, QStringLiteral("rowKp"));
        ASSERT_TRUE(kp);
        EXPECT_EQ(kp->property("help").toString(), kpHelp);
        // The date whole, after every other part of the row but the full row's chevron.
        QQuickItem* when = shownNamed(shownRow, QStringLiteral("rowWhen"));
        ASSERT_TRUE(when);
        EXPECT_FALSE(when->property("truncated").toBool());
        const double end = when->mapToItem(shownRow, QPointF(when->width(), 0)).x();
        EXPECT_GT(end, shownRow->width() - (compact ? 40 : 50));
        if (!compact) {
            QQuickItem* chevron = shownNamed(shownRow, QStringLiteral("rowChevron"));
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
    ASSERT_TRUE(loadRow(scene));
    QQuickItem* shownRow = scene.item(QStringLiteral("row"));
    ASSERT_TRUE(shownRow);
    shownRow->setProperty("row", row());
    shownRow->setProperty("compact", true);
    for (const double width : {300.0, 380.0, 520.0, 900.0}) {
        SCOPED_TRACE(width);
        shownRow->setWidth(width);
        scene.render();
        QQuickItem* icon = shownNamed(shownRow, QStringLiteral("compactIcon"));
        QQuickItem* text = shownNamed(shownRow, QStringLiteral("compactText"));
        ASSERT_TRUE(icon && text);
        const auto left = [&](QQuickItem* i) { return i->mapToItem(shownRow, QPointF(0, 0)).x(); };
        EXPECT_NEAR(left(text), left(icon) + icon->width() + 10, 0.5);
        EXPECT_DOUBLE_EQ(text->width(), 140.0);
        if (QQuickItem* stack = shownNamed(shownRow, QStringLiteral("compactStack"))) {
            EXPECT_NEAR(left(stack), left(text) + 140 + 10, 0.5) << "the stacked rest right after the text";
        }
    }
}

// A game without a named queue: the compact line 1 is the result alone, the full row names
// the queue "Other mode" under the champion.
TEST(MatchRowView, WithoutANamedQueueTheCompactLineIsTheResultAlone) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    ASSERT_TRUE(loadRow(scene));
    QQuickItem* shownRow = scene.item(QStringLiteral("row"));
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

}  // namespace
}  // namespace tovlin::ui
