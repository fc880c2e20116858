// The coach panel in an offscreen window: the review button in the review tint with the
// sparkles and its status line; the review's verdict symbol by the result, what was missed
// beside the next game's three numbered points (kept when nothing was missed, their texts in
// one column), and the tokens as the source line's hover help, never a text of the panel.
#include "qml_scene.h"

#include "shell/shell_test_model.h"
#include "ui/icon_table.h"

#include <QColor>
#include <QFont>
#include <QVariantMap>

namespace tovlin::ui {
namespace {

using test::QmlScene;

// Five next points go in although the panel is expected to show three, so "Rest", the fifth,
// serves as the text that must not appear. The word "tokens" stands only in the usage entry, which
// lets a search for it tell whether the usage leaked into the panel's texts.
QVariantMap review(bool win, QVariantList missed) {
    return {{QStringLiteral("verdict"), QStringLiteral("You lost the lane early.")},
            {QStringLiteral("win"), win},
            {QStringLiteral("momentsTitle"), QStringLiteral("The moments that mattered")},
            {QStringLiteral("missedTitle"), QStringLiteral("What you missed")},
            {QStringLiteral("missed"), missed},
            {QStringLiteral("nextTitle"), QStringLiteral("Next game")},
            {QStringLiteral("next"), QVariantList{QStringLiteral("Ward"), QStringLiteral("Back"), QStringLiteral("Farm"),
                                                  QStringLiteral("Roam"), QStringLiteral("Rest")}},
            {QStringLiteral("footer"), QStringLiteral("Written by Claude Opus · from your Claude plan")},
            {QStringLiteral("usage"), QStringLiteral("1,200 + 80 tokens")}};
}

// Walks the visual tree depth first and appends to out without clearing it, so a caller that
// reuses its vector empties it first. A hidden item ends its branch. Matches come in childItems
// order, parents before children, and the checks by index rely on that order.
void shownItems(QQuickItem* item, const QString& name, std::vector<QQuickItem*>& out) {
    if (!item->isVisible()) return;
    if (item->objectName() == name) out.push_back(item);
    for (QQuickItem* child : item->childItems()) shownItems(child, name, out);
}

// Reads the text property of whatever item has one, not just of Text items; an item without it
// gives an invalid QVariant and is passed over. Its children are still visited, so a labelled
// control and the label inside it can both add the same string.
void visibleTexts(QQuickItem* item, QStringList& out) {
    if (!item->isVisible()) return;
    const QVariant text = item->property("text");
    if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    for (QQuickItem* child : item->childItems()) visibleTexts(child, out);
}

// Both cases run on one panel, the win with a missed item first. The second case therefore also
// proves that the missed column goes away again once its list is empty, and that the verdict
// symbol changes with the result.
TEST(CoachPanelView, TheReviewsColumnsAndItsHelp) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    ASSERT_TRUE(scene.load(R"(
        import QtQuick
        import Tovlin
        Item { width: 900; height: 700; CoachPanel { objectName: "panel"; width: parent.width } }
    )",
                           QStringLiteral("qrc:/tests/test.qml"), 900, 700));
    QQuickItem* panel = scene.item(QStringLiteral("panel"));
    ASSERT_TRUE(panel);
    struct Case {
        bool win;
        QVariantList missed;
        QString symbol;
    };
    for (const Case& c : {Case{true, {QStringLiteral("The dragon timer")}, QStringLiteral("flag.checkered")},
                          Case{false, {}, QStringLiteral("exclamationmark.triangle.fill")}}) {
        SCOPED_TRACE(c.win ? "win" : "loss");
        // The whole coach map is replaced, so no key of the previous case survives in it. The
        // render comes before the lookups because the checks below read visibility and positions,
        // which have to reflect the new map.
        panel->setProperty("coach", QVariantMap{{QStringLiteral("review"), review(c.win, c.missed)}});
        scene.render();
        std::vector<QQuickItem*> found;
        shownItems(panel, QStringLiteral("verdictIcon"), found);
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0]->property("text").toString(), IconTable::glyph(c.symbol));

        found.clear();
        shownItems(panel, QStringLiteral("coachMissed"), found);
        // A column that was never created and one that is merely hidden both count as 0 here,
        // since the walk skips invisible items.
        EXPECT_EQ(found.size(), c.missed.isEmpty() ? 0U : 1U) << "the missed column only with items";
        found.clear();
        shownItems(panel, QStringLiteral("coachNext"), found);
        ASSERT_EQ(found.size(), 1U) << "the next game's column always";
        std::vector<QQuickItem*> places;
        shownItems(found[0], QStringLiteral("nextPlace"), places);
        // Has to be an ASSERT: the loops below index places up to 2, and a shorter vector would be
        // read past its end.
        ASSERT_EQ(places.size(), 3U) << "three points at most";
        EXPECT_EQ(places[2]->property("text").toString(), QStringLiteral("3"));
        // Each number stands on its text's first baseline.
        std::vector<QQuickItem*> lines;
        shownItems(found[0], QStringLiteral("nextText"), lines);
        ASSERT_EQ(lines.size(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            // baselineOffset is measured from an item's own top, so it is mapped into the panel
            // before two items are compared. An item whose top is at 100 in the panel with an
            // offset of 12 has its baseline at 112, whatever its parent or font size.
            const auto baseline = [panel](QQuickItem* text) {
                return text->mapToItem(panel, QPointF(0, text->baselineOffset())).y();
            };
            EXPECT_NEAR(baseline(places[i]), baseline(lines[i]), 0.5) << i;
        }
        // The digits differ in width, their boxes do not: the three texts start on one line.
        for (std::size_t i = 1; i < 3; ++i)
            EXPECT_EQ(lines[i]->mapToItem(panel, QPointF(0, 0)).x(), lines[0]->mapToItem(panel, QPointF(0, 0)).x()) << i;

        QStringList texts;
        visibleTexts(panel, texts);
        // Joining the texts lets one substring search cover them all, and a failure prints the
        // whole list. The check for "Rest" below is different: contains on a QStringList matches
        // entire entries only.
        EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QStringLiteral("tokens"))) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("Rest")));
    }
}

// The map here carries no review, only the button, its two flags and the status line. The button
// may be pressed only when enabled is set and working is not.
TEST(CoachPanelView, TheReviewButtonInItsTintWithTheStatusLine) {
    shell::test::ShellModel m;
    QmlScene scene(m.model(), m.rig.dir.file(QStringLiteral("Icons")));
    ASSERT_TRUE(scene.load(R"(
        import QtQuick
        import Tovlin
        Item { width: 900; height: 300; CoachPanel { objectName: "panel"; width: parent.width } }
    )",
                           QStringLiteral("qrc:/tests/test.qml"), 900, 300));
    QQuickItem* panel = scene.item(QStringLiteral("panel"));
    ASSERT_TRUE(panel);
    struct Case {
        bool enabled;
        bool working;
        QString line;
    };
    // The last case sets both flags: enabled alone would leave the button active, so it shows that
    // a running analysis blocks a second press.
    for (const Case& c : {Case{true, false, QString()}, Case{false, false, QStringLiteral("The AI analysis is off (Settings).")},
                          Case{true, true, QStringLiteral("Analysing… (may take half a minute)")}}) {
        SCOPED_TRACE(c.line.toStdString());
        panel->setProperty("coach", QVariantMap{{QStringLiteral("button"), QStringLiteral("What went wrong? AI analysis")},
                                                {QStringLiteral("enabled"), c.enabled},
                                                {QStringLiteral("working"), c.working},
                                                {QStringLiteral("line"), c.line}});
        scene.render();
        QQuickItem* button = scene.item(QStringLiteral("coachAnalyse"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isEnabled(), c.enabled && !c.working);
        QQuickItem* ground = scene.item(QStringLiteral("coachAnalyseGround"));
        ASSERT_TRUE(ground);
        // The same colour is expected in all three cases, so the ground's colour property must not
        // change when the button is disabled.
        EXPECT_EQ(ground->property("color").value<QColor>(), QColor(38, 32, 64)) << "the review tint, not the orange call to action";
        QQuickItem* symbol = scene.item(QStringLiteral("coachAnalyseSymbol"));
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->property("text").toString(), IconTable::glyph(QStringLiteral("sparkles")));
        QQuickItem* line = scene.item(QStringLiteral("coachLine"));
        // The first case has an empty line, yet the item must still be found: an empty status
        // hides the item rather than removing it.
        ASSERT_TRUE(line);
        EXPECT_EQ(line->isVisible(), !c.line.isEmpty());
        // QFont reports a pixelSize of -1 when its size was set in points, so this holds only for
        // a font sized in pixels.
        EXPECT_EQ(line->property("font").value<QFont>().pixelSize(), 12);
        EXPECT_EQ(line->property("color").value<QColor>(), QColor(179, 173, 196));
    }
}

}  // namespace
}  // namespace tovlin::ui
