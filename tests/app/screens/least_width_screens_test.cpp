// At the window's least width, in English and Hungarian, opened there and after resizes: the
// Swiftplay card, the ready-check strip and the ended game's detail keep every control and text
// within the window, whole or cut with a hover help that reads it whole.
#include "layout_check.h"
#include "scene_shots.h"

#include "model/gameflow.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell/protocol/page_duties.h"

#include "support/coro_test.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;

constexpr int least = 416;

QQuickItem* shownUnder(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (!child->isVisible()) continue;
        if (child->objectName() == name) return child;
        if (QQuickItem* found = shownUnder(child, name)) return found;
    }
    return nullptr;
}

std::vector<QQuickItem*> allShownUnder(QQuickItem* under, const QString& name) {
    std::vector<QQuickItem*> found;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems()) {
            if (!child->isVisible()) continue;
            if (child->objectName() == name) found.push_back(child);
            walk(child);
        }
    };
    walk(under);
    return found;
}

QRectF inScene(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Whether `inner` lies within `outer`'s width (half a pixel of rounding).
bool withinWidth(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5;
}

// Whether a help tip of the text reads its whole text.
bool readsWholeInItsHelp(const QQuickItem* text) {
    for (const QQuickItem* child : text->childItems())
        if (QString::fromLatin1(child->metaObject()->className()).startsWith(QStringLiteral("HelpTip")) &&
            child->property("text").toString() == text->property("text").toString())
            return true;
    return false;
}

class LeastWidthScenes : public Scenes {
protected:
    struct Case {
        Lang lang;
        const char* name;
    };
    static std::vector<Case> languages() { return {{Lang::en, "en"}, {Lang::hu, "hu"}}; }

    void speak(Lang lang) {
        settings::makeSettings(settings::SettingsMode::windowed, dir.file(QStringLiteral("settings")))->setLang(lang);
    }
    QQuickItem* root() { return loaded.window->contentItem(); }
    void resize(int width, int height = 800) {
        loaded.window->resize(width, height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return root()->width() == width; }, 2000));
        (void)still();
    }
    // The layout check's faults of the items under `part`.
    void noLayoutFaultsUnder(const char* part) {
        for (const layout::Fault& fault : layout::check(*loaded.window))
            if (fault.path.contains(QString::fromLatin1(part))) ADD_FAILURE() << layout::describe(fault).toStdString();
    }
    // Opened at the least width, then after a laptop's width, and (where given) through the
    // widths between.
    void atTheLeastWidth(const std::vector<int>& between, const std::function<void(const std::string&)>& check) {
        check("opened at " + std::to_string(least));
        resize(1366, 768);
        for (const int width : between) {
            resize(width);
            check("after 1366, at " + std::to_string(width));
        }
        resize(least);
        check("after resizes, at " + std::to_string(least));
    }
};

// The apply button, the hint and both slots' columns stay within the card and the window: the
// button under the tick boxes where they do not fit beside it, the hint wrapping, the columns one
// under the other.
TEST_F(LeastWidthScenes, TheSwiftplayCardKeepsItsButtonAndSlotsInTheWindow) {
    for (const Case& c : languages()) {
        SCOPED_TRACE(c.name);
        speak(c.lang);
        // The real game files, from which the slots' builds are drawn.
        serveCapturedGameFiles();
        (void)shoot(Scene::swiftplay, [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("Lobby"); },
                    QSize(least, 800));
        ASSERT_TRUE(loaded.window);
        ASSERT_TRUE(fedUntil([&] {
            QQuickItem* card = shownUnder(root(), QStringLiteral("swiftplayCard"));
            return card && allShownUnder(card, QStringLiteral("runesRow")).size() == 2;
        }, 10000)) << "both slots' builds";
        atTheLeastWidth({600, 500}, [&](const std::string& when) {
            SCOPED_TRACE(when);
            QQuickItem* card = shownUnder(root(), QStringLiteral("swiftplayCard"));
            ASSERT_TRUE(card);
            const QRectF box = inScene(card);
            EXPECT_TRUE(withinWidth(box, inScene(root()))) << layout::rectText(box).toStdString();
            QQuickItem* button = shownUnder(card, QStringLiteral("applySwiftplay"));
            ASSERT_TRUE(button);
            EXPECT_TRUE(withinWidth(inScene(button), box)) << layout::rectText(inScene(button)).toStdString();
            EXPECT_EQ(button->width(), 220);
            QQuickItem* slots = shownUnder(card, QStringLiteral("swiftplaySlots"));
            ASSERT_TRUE(slots);
            const std::vector<QQuickItem*> titles = allShownUnder(slots, QStringLiteral("slotTitle"));
            ASSERT_EQ(titles.size(), 2u);
            for (QQuickItem* title : titles) {
                EXPECT_TRUE(withinWidth(inScene(title), box)) << title->property("text").toString().toStdString();
                EXPECT_FALSE(title->property("truncated").toBool()) << title->property("text").toString().toStdString();
            }
            for (QQuickItem* row : allShownUnder(slots, QStringLiteral("spellsRow")))
                EXPECT_TRUE(withinWidth(inScene(row), box)) << layout::rectText(inScene(row)).toStdString();
            noLayoutFaultsUnder("swiftplayCard");
        });
        TearDown();
    }
}

// The decline hint beside the accept button never breaks inside a word and never runs past its
// room; where it is cut, its hover help reads it whole. On a laptop it stands whole.
TEST_F(LeastWidthScenes, TheReadyStripsHintBreaksOnlyBetweenWordsAndReadsWholeInItsHelp) {
    for (const Case& c : languages()) {
        SCOPED_TRACE(c.name);
        speak(c.lang);
        (void)shoot(Scene::readyCheck, [](const model::TovlinModel& m) {
            return m.gameflow().phase() == QStringLiteral("ReadyCheck") && m.gameflow().readyCheck().has_value();
        }, QSize(least, 800));
        ASSERT_TRUE(loaded.window);
        ASSERT_TRUE(fedUntil([&] { return shownUnder(root(), QStringLiteral("readyLine")) != nullptr; }, 5000));
        const auto check = [&](const std::string& when) {
            SCOPED_TRACE(when);
            QQuickItem* strip = shownUnder(root(), QStringLiteral("readyStrip"));
            QQuickItem* line = strip ? shownUnder(strip, QStringLiteral("readyLine")) : nullptr;
            ASSERT_TRUE(line);
            const QString whole = line->property("text").toString();
            ASSERT_FALSE(whole.isEmpty());
            EXPECT_LE(line->property("contentWidth").toDouble(), line->width() + 0.5) << "no word runs past its room";
            EXPECT_TRUE(withinWidth(inScene(line), inScene(strip)));
            if (line->property("lineCount").toInt() > 1) {
                EXPECT_EQ(line->property("wrapMode").toInt(), 1) << "broken between words only (Text.WordWrap)";
            }
            if (line->property("truncated").toBool()) {
                EXPECT_TRUE(readsWholeInItsHelp(line)) << "the cut hint reads whole in its help";
                const int lines = line->property("lineCount").toInt();
                if (line->property("wrapMode").toInt() == 1 && lines > 0) {
                    const double perLine = line->property("contentHeight").toDouble() / lines;
                    EXPECT_GT((lines + 1) * perLine, strip->height()) << "cut while another line would fit the strip";
                }
            }
            if (root()->width() >= 1366) {
                EXPECT_FALSE(line->property("truncated").toBool());
            }
            noLayoutFaultsUnder("readyStrip");
        };
        check("opened at 416");
        resize(460);
        check("at 460");
        resize(1366, 768);
        check("at 1366");
        resize(least);
        check("after 1366, at 416");
        TearDown();
    }
}

// The ended game's statistics all readable (a cut label reads whole in its help), the gold chart
// at its size under its title with the final difference beside it, the map under the gold column
// where both do not fit side by side, nothing over anything.
TEST_F(LeastWidthScenes, TheEndedGamesDetailKeepsEveryStatisticAndTheChartReadable) {
    // The waiting mark stands still until the game's detail comes.
    const ReducedMotion motionless;
    for (const Case& c : languages()) {
        SCOPED_TRACE(c.name);
        speak(c.lang);
        (void)shoot(Scene::aftergame, [](const model::TovlinModel& m) {
            return m.gameflow().phase() == QStringLiteral("EndOfGame") && m.gameflow().gameEnd().has_value();
        }, QSize(least, 800));
        ASSERT_TRUE(loaded.window);
        ASSERT_TRUE(fedUntil([&] { return shownUnder(root(), QStringLiteral("goldChart")) != nullptr; }, 10000));
        atTheLeastWidth({}, [&](const std::string& when) {
            SCOPED_TRACE(when);
            QQuickItem* detail = shownUnder(root(), QStringLiteral("summaryGame"));
            ASSERT_TRUE(detail);
            const QRectF box = inScene(detail);
            EXPECT_TRUE(withinWidth(box, inScene(root())));
            for (const char* name : {"tileLabel", "tileValue", "tileSub"}) {
                const std::vector<QQuickItem*> texts = allShownUnder(detail, QString::fromLatin1(name));
                EXPECT_EQ(texts.size(), 6u) << name;
                for (QQuickItem* text : texts) {
                    EXPECT_FALSE(text->property("truncated").toBool() && !readsWholeInItsHelp(text))
                        << name << " " << text->property("text").toString().toStdString();
                    EXPECT_TRUE(withinWidth(inScene(text), box));
                }
            }
            QQuickItem* area = shownUnder(detail, QStringLiteral("goldChartArea"));
            QQuickItem* title = shownUnder(detail, QStringLiteral("goldTitle"));
            QQuickItem* last = shownUnder(detail, QStringLiteral("goldLast"));
            QQuickItem* map = shownUnder(detail, QStringLiteral("mapColumn"));
            ASSERT_TRUE(area && title && last && map);
            EXPECT_GE(area->width(), 300);
            EXPECT_EQ(area->height(), 230);
            EXPECT_FALSE(inScene(title).intersects(inScene(last)));
            EXPECT_LE(inScene(title).bottom(), inScene(area).top() + 0.5);
            EXPECT_EQ(title->property("lineCount").toInt(), 1);
            EXPECT_GE(inScene(map).top(), inScene(area).bottom()) << "the map under the gold column";
            EXPECT_TRUE(withinWidth(inScene(map), box));
            for (QQuickItem* card : allShownUnder(detail, QStringLiteral("duelCard")))
                EXPECT_TRUE(withinWidth(inScene(card), box)) << layout::rectText(inScene(card)).toStdString();
            noLayoutFaultsUnder("summaryStep");
        });
        TearDown();
    }
}

}  // namespace
}  // namespace tovlin::app
