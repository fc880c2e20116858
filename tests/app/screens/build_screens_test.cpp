// The build step of the preview scenes: the full build at two heights and three panel widths
// (the window adds the rail, 64 wide), then its states at one size.
#include "build_scenes.h"
#include "scene_shots.h"

#include "app/preview_staging.h"
#include "client/recent_games.h"
#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "opgg/meta_parsers.h"
#include "support/coro_test.h"
#include "support/fixtures.h"

#include <QColor>
#include <QFile>
#include <QFont>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::app {
namespace {

using preview::Scene;

bool inChampSelect(const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("ChampSelect"); }

TEST_F(BuildScenes, BuildStepAtTwoHeightsAndThreeWidths) {
    for (const int width : {1200, 1856, 2300}) {
        for (const int height : {700, 900}) {
            SCOPED_TRACE(std::to_string(width) + "×" + std::to_string(height));
            const QSize size(width + 64, height);
            check(QStringLiteral("build-%1-%2").arg(width).arg(height), shoot(Scene::build, inChampSelect, size, loaded()), size);
            TearDown();
        }
    }
}

// The window widened across the build step's widest arrangement draws it again.
TEST_F(BuildScenes, BuildStepWidened) {
    (void)shoot(Scene::build, inChampSelect, QSize(1400, 900), loaded());
    ASSERT_TRUE(Scenes::loaded.window);
    for (const int width : {1920, 2400, 1400}) {
        SCOPED_TRACE(width);
        Scenes::loaded.window->resize(width, 900);
        ASSERT_TRUE(QTest::qWaitFor([this, width] { return Scenes::loaded.window->contentItem()->width() == width; }, 2000));
        EXPECT_EQ(still().width(), width);
    }
}

// On the narrowest wide panel the matchups card keeps its 272 and the rune page's three trees
// fit into the rest; the cards keep the columns' margin (16 from the panel's edge: the wide build
// step fills the panel) on both sides, as on a roomier panel, and share one height.
TEST_F(BuildScenes, BuildColumnsKeepTheirMarginsOnTheNarrowestWidePanel) {
    for (const int panel : {1036, 1100}) {
        SCOPED_TRACE(panel);
        (void)shoot(Scene::build, inChampSelect, QSize(panel + 64, 900), loaded());
        ASSERT_TRUE(Scenes::loaded.window);
        QQuickItem* root = Scenes::loaded.window->contentItem();
        const QQuickItem* matchups = findNamed(root, QStringLiteral("matchupsCard"));
        QQuickItem* runes = findNamed(root, QStringLiteral("runesSkillsCard"));
        const QQuickItem* items = findNamed(root, QStringLiteral("itemsCard"));
        ASSERT_TRUE(matchups && runes && items);
        const auto box = [](const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        EXPECT_NEAR(box(matchups).left(), 64 + 16, 0.5);
        // The row ends at the margin: no spacer stands after the items card to take a spacing.
        EXPECT_NEAR(box(items).right(), panel + 64 - 16, 0.5);
        EXPECT_NEAR(box(runes).left(), box(matchups).right() + 14, 0.5);
        EXPECT_NEAR(box(items).left(), box(runes).right() + 14, 0.5);
        EXPECT_NEAR(box(items).width(), 320, 0.5);
        EXPECT_NEAR(box(matchups).width(), 272, 0.5);
        EXPECT_NEAR(box(runes).height(), box(matchups).height(), 0.5);
        EXPECT_NEAR(box(items).height(), box(matchups).height(), 0.5);
        QQuickItem* page = findNamed(runes, QStringLiteral("runePageEditor"));
        ASSERT_TRUE(page);
        EXPECT_LE(box(page).right(), box(runes).right() - 16 + 0.5);
        // The trees themselves, side by side, as wide as their cells make them.
        const QQuickItem* trees = findNamed(page, QStringLiteral("runePageTrees"));
        ASSERT_TRUE(trees);
        EXPECT_LE(box(trees).right(), box(runes).right() - 16 + 0.5);
        TearDown();
    }
}

// The room level by the panel's height less the notices (720 and 640 in width class 1): the
// panel is the window less the top bar and its line (49), so 1366×768 gives 719, level 1.
TEST_F(BuildScenes, TheRoomLevelFollowsThePanelsHeight) {
    for (const auto& [height, level] : std::vector<std::pair<int, int>>{{769, 0}, {768, 1}, {689, 1}, {688, 2}}) {
        SCOPED_TRACE(height);
        (void)shoot(Scene::build, inChampSelect, QSize(1366, height), loaded());
        ASSERT_TRUE(Scenes::loaded.window);
        QQuickItem* step = findNamed(Scenes::loaded.window->contentItem(), QStringLiteral("buildStep"));
        ASSERT_TRUE(step);
        EXPECT_EQ(step->property("panelHeight").toDouble(), height - 49);
        EXPECT_EQ(step->property("noticesHeight").toDouble(), 0);
        EXPECT_EQ(step->property("roomLevel").toInt(), level);
        TearDown();
    }
}

// The "Your builds" row opened: the player's own games on the champion under it, each with its
// date and result, keystone and final items, the first of them chosen.
TEST_F(BuildScenes, TheOwnGamesOpenUnderTheYourBuildsRow) {
    const QSize size(1856 + 64, 900);
    // The first game chosen, as its click makes it (the preview refuses the click itself), once
    // the player's games have come from the client stand-in too.
    const auto stage = loaded([](model::Match& match, model::TovlinModel&) {
        const auto few = [](std::optional<league::Build>& build) {
            if (build) build->games = 57;
        };
        match.meta.mutate(few);
        match.build.mutate(few);
    });
    (void)shoot(Scene::build, inChampSelect, size, [this, stage](model::TovlinModel& m) {
        stage(m);
        ASSERT_TRUE(waitFor([&m] { return !m.pickBuild().pickGames().empty(); })) << "no own games";
        const std::vector<client::RecentGame> games = m.pickBuild().pickGames();
        ASSERT_TRUE(games.front().gameId);
        m.champSelect().stagePreview([&](model::Match& match) { match.choice.set(model::Match::Choice::own(*games.front().gameId)); });
    });
    ASSERT_TRUE(Scenes::loaded.window);
    QQuickItem* sources = findNamed(Scenes::loaded.window->contentItem(), QStringLiteral("buildSources"));
    ASSERT_TRUE(sources);
    sources->setProperty("ownOpen", true);
    const QImage picture = still();
    int games = 0;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (child->objectName().startsWith(QLatin1String("ownGame.")) && child->isVisible()) ++games;
            visit(child);
        }
    };
    visit(sources);
    EXPECT_GE(games, 1);
    check(QStringLiteral("build-own-games"), picture, size);

    // A chosen game takes the selected look of the rows above it: its ground and lavender bar
    // start 6 before the row's leading edge, which is the own row's, and its label 12 in.
    // The first shown game row, chosen or any.
    const auto firstGame = [&](bool chosen) {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> first = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (!found && child->objectName().startsWith(QLatin1String("ownGame.")) && child->isVisible() &&
                    (!chosen || child->property("on").toBool()))
                    found = child;
                first(child);
            }
        };
        first(sources);
        return found;
    };
    QQuickItem* game = nullptr;
    const auto left = [](const QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).x(); };
    game = firstGame(true);
    ASSERT_TRUE(game) << "no chosen game";
    QQuickItem* ownRow = findNamed(sources, QStringLiteral("choice.own"));
    QQuickItem* bar = findNamed(game, QStringLiteral("leadingBar"));
    QQuickItem* date = nullptr;
    for (QQuickItem* child : game->childItems())
        if (child->inherits("QQuickRowLayout")) date = child;
    ASSERT_TRUE(ownRow && bar && date);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_NEAR(left(game), left(ownRow), 0.5);
    EXPECT_NEAR(left(bar), left(ownRow) - 6, 0.5);
    EXPECT_NEAR(left(date), left(ownRow) + 12, 0.5);
}

// The item pieces' hover cards open wherever the pointer rests on the piece (a choice row's
// games count, a part chip's price), with no name bubble beside them.
TEST_F(BuildScenes, AnItemPiecesCardOpensOverTheWholePieceWithoutANameBubble) {
    const QSize size(1856 + 64, 900);
    (void)shoot(Scene::build, inChampSelect, size, loaded());
    QQuickWindow* window = Scenes::loaded.window;
    ASSERT_TRUE(window);
    window->requestActivate();
    (void)QTest::qWaitForWindowActive(window, 1000);
    const auto tipsShown = [&] {
        int n = 0;
        for (QObject* o : window->findChildren<QObject*>())
            if (o->inherits("QQuickToolTip") && o->property("visible").toBool()) ++n;
        return n;
    };
    const QRectF view(0, 0, window->width(), window->height());
    const auto inSight = [&](const QString& name) {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (found || !child->isVisible() || child->opacity() == 0) continue;
                if (child->objectName() == name && child->width() > 0 &&
                    view.contains(child->mapToScene(QPointF(child->width() / 2, child->height() / 2))))
                    found = child;
                else visit(child);
            }
        };
        visit(window->contentItem());
        return found;
    };
    for (const char* name : {"choiceRow", "partChip"}) {
        SCOPED_TRACE(name);
        QQuickItem* piece = inSight(QString::fromLatin1(name));
        ASSERT_TRUE(piece);
        QQuickItem* card = nullptr;
        for (QQuickItem* child : piece->childItems())
            if (child->property("card").isValid()) card = child;
        ASSERT_TRUE(card);
        // The trailing end of the piece: the count or the price, away from the icon.
        const QPoint at = piece->mapToScene(QPointF(piece->width() - 3, piece->height() / 2)).toPoint();
        QTest::mouseMove(window, at - QPoint(60, 60));
        QTest::mouseMove(window, at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return card->property("shown").toBool(); }, 3000));
        QTest::qWait(900);  // longer than a help bubble's delay
        EXPECT_EQ(tipsShown(), 0) << "a name bubble beside the card";
        if (QByteArray(name) == "choiceRow") {
            // The card's icon stands beside the name, at the card's top, and the rate bar closes it.
            QQuickItem* head = card->findChild<QQuickItem*>(QStringLiteral("itemCardHead"));
            QQuickItem* icon = card->findChild<QQuickItem*>(QStringLiteral("itemCardIcon"));
            QQuickItem* bar = card->findChild<QQuickItem*>(QStringLiteral("itemCardBar"));
            ASSERT_TRUE(head && icon && bar);
            const QRectF headBox = head->mapRectToScene(QRectF(0, 0, head->width(), head->height()));
            const QRectF iconBox = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
            EXPECT_TRUE(headBox.contains(iconBox)) << "icon outside the name row";
            EXPECT_GE(head->height(), 36);
            EXPECT_TRUE(bar->isVisible());
            EXPECT_GT(bar->width(), 100);
            EXPECT_EQ(bar->height(), 3);
            // Only the rate takes the tone, and in bold; the rest of the line stays quiet.
            QQuickItem* rate = card->findChild<QQuickItem*>(QStringLiteral("itemCardRate"));
            QQuickItem* lead = card->findChild<QQuickItem*>(QStringLiteral("itemCardSourceLead"));
            ASSERT_TRUE(rate && lead);
            ASSERT_TRUE(rate->isVisible());
            EXPECT_EQ(rate->property("font").value<QFont>().weight(), QFont::Bold);
            EXPECT_EQ(lead->property("font").value<QFont>().weight(), QFont::Normal);
            EXPECT_NE(rate->property("color").value<QColor>(), lead->property("color").value<QColor>());
            // The list's rows stand 4 apart.
            QList<QQuickItem*> rows;
            for (QQuickItem* row : piece->parentItem()->childItems())
                if (row->objectName() == QLatin1String("choiceRow") && row->isVisible()) rows.append(row);
            ASSERT_GE(rows.size(), 2);
            EXPECT_EQ(rows[1]->y() - rows[0]->y(), rows[0]->height() + 4);
        }
        QTest::mouseMove(window, QPoint(size.width() - 4, size.height() - 4));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !card->property("shown").toBool(); }, 2000));
    }
}

// A panel too narrow for the columns: the header, the runes card beside the build column, the
// compact apply bar at its end.
TEST_F(BuildScenes, BuildStepOnANarrowPanel) {
    const QSize size(950 + 64, 900);
    check(QStringLiteral("build-narrow"), shoot(Scene::build, inChampSelect, size, loaded()), size);
}

// The build step's states: loading, a failed load, the last saved build while OP.GG does not
// answer, the rune-page limit, the build applied, a build from very few games, and an ARAM
// build with its augments.
TEST_F(BuildScenes, BuildStepStates) {
    qputenv("TOVLIN_REDUCED_MOTION", "1");  // the skeletons stand still
    const QSize size(1856 + 64, 900);
    struct Case {
        const char* name;
        Scene scene;
        std::function<void(model::TovlinModel&)> arrange;
    };
    const std::vector<Case> cases{
        {"build-loading", Scene::build, loaded([](model::Match& match, model::TovlinModel&) {
             match.build.set(std::nullopt);
             match.loading.set(true);
         })},
        {"build-failed", Scene::build, loaded([](model::Match& match, model::TovlinModel&) {
             match.build.set(std::nullopt);
             match.loading.set(false);
             match.message.set(QStringLiteral("Couldn't load the build. Trying again in a few seconds."));
         })},
        {"build-stale", Scene::build, loaded([](model::Match& match, model::TovlinModel& m) {
             match.meta.mutate([&m](std::optional<league::Build>& meta) {
                 if (meta) meta->savedAt = Date{m.functions.now().sinceReference - 10800};
             });
         })},
        {"build-pages-full", Scene::build, loaded([](model::Match& match, model::TovlinModel&) {
             match.applyState.set(model::ApplyState::of(model::ApplyState::Kind::pagesFull));
             match.pagesFullName.set(QStringLiteral("Ahri Mid"));
         })},
        // Written into the client: the applied line under the tick boxes; the top tier's glow.
        {"build-applied", Scene::build, loaded([](model::Match& match, model::TovlinModel&) {
             const auto topTier = [](std::optional<league::Build>& build) {
                 if (build && build->positionStats) build->positionStats->tier = 0;
             };
             match.meta.mutate(topTier);
             match.build.mutate(topTier);
             match.applyState.set(model::ApplyState::of(model::ApplyState::Kind::applied));
         })},
        // A build from very few games: the warning over the rune page.
        {"build-little-data", Scene::build, loaded([](model::Match& match, model::TovlinModel&) {
             const auto few = [](std::optional<league::Build>& build) {
                 if (build) build->games = 57;
             };
             match.meta.mutate(few);
             match.build.mutate(few);
         })},
        // The ARAM build of champion select: the popular augments in place of the matchups.
        {"build-aram", Scene::build, loaded([](model::Match& match, model::TovlinModel&) {
             match.mode.set(QStringLiteral("aram"));
             match.augments.set({{1, QStringLiteral("Quantum Computing"), QStringLiteral("Every few seconds your next attack deals bonus damage."), 1},
                                 {2, QStringLiteral("Infernal Conduit"), QStringLiteral("Burning enemies cuts your cooldowns."), 1},
                                 {3, QStringLiteral("Mystic Punch"), QStringLiteral("Attacks cut your ability cooldowns."), 2}});
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check(QString::fromLatin1(c.name), shoot(c.scene, inChampSelect, size, c.arrange), size);
        TearDown();
    }
    qunsetenv("TOVLIN_REDUCED_MOTION");
}

// While the build is being written into the client the header's Apply reads "Applying…" in its
// primary look and takes no click.
TEST_F(BuildScenes, TheApplyButtonWhileTheBuildIsWritten) {
    const QSize size(1366, 768);
    const QImage picture = shoot(Scene::build, inChampSelect, size, loaded([](model::Match& match, model::TovlinModel&) {
        match.applyState.set(model::ApplyState::of(model::ApplyState::Kind::applying));
    }));
    ASSERT_TRUE(Scenes::loaded.window);
    QQuickItem* button = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
        for (QQuickItem* child : under->childItems()) {
            if (button || !child->isVisible()) continue;
            if (child->objectName() == QStringLiteral("applyPrimary")) button = child;
            else visit(child);
        }
    };
    visit(Scenes::loaded.window->contentItem());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Applying…"));
    EXPECT_FALSE(button->isEnabled());
    check(QStringLiteral("build-applying"), picture, size);
}

// The build step's pop-ups on screen, driven by the pointer: the primary tree's menu (with no
// help bubble over it while the pointer rests on its title), a rune's hover card, and the
// compact tips' popover of a low panel.
TEST_F(BuildScenes, TheTreeMenuTheRuneCardAndTheTipsPopoverOpenOnScreen) {
    const QSize size(1366, 768);
    (void)shoot(Scene::build, inChampSelect, size, loaded());
    QQuickWindow* window = Scenes::loaded.window;
    ASSERT_TRUE(window);
    // Active, as a window the player works in.
    window->requestActivate();
    (void)QTest::qWaitForWindowActive(window, 1000);
    const auto centre = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    const auto tipsShown = [&] {
        int n = 0;
        for (QObject* o : window->findChildren<QObject*>())
            if (o->inherits("QQuickToolTip") && o->property("visible").toBool()) ++n;
        return n;
    };
    // A pointer that rests on the point, then presses and lets go as a hand does.
    const auto press = [&](QPoint at) {
        QTest::mouseMove(window, at);
        QTest::qWait(100);
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    };
    // Whether any pop-up named `name` shows (a measuring copy of a piece holds one too).
    const auto anyOpen = [&](const char* name) {
        for (QObject* popup : window->findChildren<QObject*>(QString::fromLatin1(name)))
            if (popup->property("visible").toBool()) return true;
        return false;
    };
    // The first item in sight whose name starts with `name`.
    const auto inSight = [&](const QString& name) {
        QQuickItem* found = nullptr;
        const QRectF view(0, 0, window->width(), window->height());
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (found || !child->isVisible() || child->opacity() == 0) continue;
                if (child->objectName().startsWith(name) && child->width() > 0 &&
                    view.contains(child->mapToScene(QPointF(child->width() / 2, child->height() / 2))))
                    found = child;
                else visit(child);
            }
        };
        visit(window->contentItem());
        return found;
    };

    QQuickItem* rune = inSight(QStringLiteral("rune."));
    ASSERT_TRUE(rune);
    // The pointer comes to rest on the keystone from outside it.
    QTest::mouseMove(window, centre(rune) - QPoint(40, 40));
    QTest::mouseMove(window, centre(rune));
    QQuickItem* card = nullptr;
    for (QQuickItem* child : rune->childItems())
        if (child->property("card").isValid()) card = child;
    ASSERT_TRUE(card);
    ASSERT_TRUE(QTest::qWaitFor([&] { return card->property("shown").toBool(); }, 3000));
    QObject* runePopup = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        runePopup = rune->findChild<QObject*>(QStringLiteral("hoverCardPopup"));
        return runePopup && runePopup->property("visible").toBool();
    }, 2000));
    QTest::qWait(900);  // longer than a help bubble's delay
    EXPECT_EQ(tipsShown(), 0) << "the page's help beside the rune's hover card";
    // The rune page's line takes the page's tone as a whole; the rate is not set apart in bold.
    {
        QQuickItem* rate = card->findChild<QQuickItem*>(QStringLiteral("itemCardRate"));
        QQuickItem* lead = card->findChild<QQuickItem*>(QStringLiteral("itemCardSourceLead"));
        QQuickItem* tail = card->findChild<QQuickItem*>(QStringLiteral("itemCardSourceTail"));
        ASSERT_TRUE(rate && lead && tail);
        ASSERT_TRUE(rate->isVisible());
        const QColor tone = rate->property("color").value<QColor>();
        EXPECT_EQ(lead->property("color").value<QColor>(), tone);
        EXPECT_EQ(tail->property("color").value<QColor>(), tone);
        EXPECT_EQ(rate->property("font").value<QFont>().weight(), QFont::Normal);
    }
    check(QStringLiteral("build-rune-hover"), still(), size);
    QTest::mouseMove(window, QPoint(size.width() - 4, size.height() - 4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runePopup->property("visible").toBool(); }, 2000));

    // The menu of the tree title in sight (a measuring copy of the editor holds one too).
    QObject* menu = nullptr;
    QQuickItem* title = nullptr;
    for (QObject* candidate : window->findChildren<QObject*>(QStringLiteral("primaryTreeMenu"))) {
        auto* opener = candidate->property("parent").value<QQuickItem*>();
        if (opener && opener->isVisible() && opener->width() > 0 && opener->opacity() > 0) {
            menu = candidate;
            title = opener;
            break;
        }
    }
    ASSERT_TRUE(menu && title);
    // A click on the title opens its menu; the pointer rests on the title while it is open.
    press(centre(title));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("visible").toBool(); }, 2000));
    QTest::qWait(900);  // longer than a help bubble's delay
    EXPECT_EQ(tipsShown(), 0) << "a help bubble over the open menu";
    check(QStringLiteral("build-tree-menu"), still(), size);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 2000));

    QQuickItem* tips = inSight(QStringLiteral("tipsLabel"));
    ASSERT_TRUE(tips) << "no compact tips on the low panel";
    press(centre(tips));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anyOpen("tipsPopover"); }, 2000));
    // The popover's arrow stands between the label and the popover, level with the label.
    const QRectF label = tips->mapRectToScene(QRectF(0, 0, tips->width(), tips->height()));
    bool pointed = false;
    for (QQuickItem* arrow : window->findChildren<QQuickItem*>(QStringLiteral("tipsPopoverArrow"))) {
        if (!arrow->isVisible()) continue;
        const QPointF at = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2));
        pointed = pointed || (at.x() > label.right() && at.x() < label.right() + 14 && at.y() > label.top() && at.y() < label.bottom());
    }
    EXPECT_TRUE(pointed) << "no arrow pointing at the tips label";
    check(QStringLiteral("build-tips-popover"), still(), size);
}

}  // namespace
}  // namespace tovlin::app
