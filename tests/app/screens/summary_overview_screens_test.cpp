// The summary once the coach has made a new overview from the game just ended: the aftergame
// scene over a store of the player's past games, as many as an overview needs.
#include "scene_shots.h"
#include "shown_items.h"

#include "model/coach.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"

#include "shell/builders/snapshot_assembly.h"
#include "shell/protocol/page_duties.h"

#include "support/coro_test.h"
#include "foundation/l10n.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tovlin::app {
namespace {

using preview::Scene;

class SummaryOverview : public Scenes {
protected:
    // The preview's fixtures with the player's history made of `count` ranked mid games (the
    // newest first, each a day apart).
    void historyOf(int count) {
        const QString folder = copiedFixtures();
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(changeJsonFile(folder, QStringLiteral("lcu-profile.json"), [count](QJsonObject& profile) {
            QJsonObject history = profile.value(QStringLiteral("history")).toObject();
            QJsonObject games = history.value(QStringLiteral("games")).toObject();
            const QJsonObject newest = games.value(QStringLiteral("games")).toArray().first().toObject();
            QJsonArray list;
            for (int i = 0; i < count; ++i) {
                QJsonObject game = newest;
                game[QStringLiteral("gameId")] = 8000 + count - i;
                game[QStringLiteral("gameCreation")] = newest.value(QStringLiteral("gameCreation")).toDouble() - i * 86'400'000.0;
                list.append(game);
            }
            games[QStringLiteral("games")] = list;
            history[QStringLiteral("games")] = games;
            profile[QStringLiteral("history")] = history;
        }));
    }

    QQuickItem* shown(const QString& name) { return shownItem(loaded.window->contentItem(), name); }
    void linked(Lang lang, const QString& text, const QString& pictureName);
};

bool ended(const model::TovlinModel& m) {
    return m.gameflow().phase() == QStringLiteral("EndOfGame") && m.gameflow().gameEnd().has_value();
}

// Ten games with the one just ended: the model keeps it, the coach's window is full, a new
// overview is made and the summary links to it; the link opens the coach page.
void SummaryOverview::linked(Lang lang, const QString& text, const QString& pictureName) {
    historyOf(10);
    const ReducedMotion motionless;
    const QSize size(1366, 768);
    (void)shoot(Scene::aftergame, [](const model::TovlinModel& m) {
        return ended(m) && m.coach().newOverview().has_value();
    }, size, [lang](model::TovlinModel& m) { m.settings().setLang(lang); });
    ASSERT_TRUE(loaded.window);
    // The ended game's detail above the buttons and the link.
    ASSERT_TRUE(fedUntil([&] { return shown(QStringLiteral("summaryGame")) != nullptr; })) << "the ended game's detail";
    ASSERT_TRUE(run.services.model->coach().newOverview().has_value()) << "no overview made of the kept game";
    EXPECT_EQ(run.services.model->coach().newOverview()->games.size(), 10u);
    QQuickItem* link = shown(QStringLiteral("summaryCoachNew"));
    ASSERT_TRUE(link) << "the link to the new overview";
    // The page's scroll view scrolled to its end, where the link stands under the buttons.
    QQuickItem* scroller = link->parentItem();
    while (scroller && !scroller->property("contentHeight").isValid()) scroller = scroller->parentItem();
    ASSERT_TRUE(scroller) << "the link stands in the page's scroll view";
    scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toDouble() - scroller->height()));
    const QImage picture = still();
    const QRectF box = link->mapRectToScene(QRectF(0, 0, link->width(), link->height()));
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(box)) << "the link in view once scrolled";
    EXPECT_EQ(link->property("text").toString(), text);
    check(pictureName, picture, size);
    EXPECT_EQ(host->command(QStringLiteral("openCoachNew"), {}), QString());
    EXPECT_EQ(run.services.model->navigation().page(), view::Page::coach);
}

TEST_F(SummaryOverview, TheKeptGameMakesANewOverviewAndTheSummaryLinksToIt) {
    linked(Lang::en, QStringLiteral("Your new overview is ready (Mid, 10 games) ›"), QStringLiteral("summary-new-overview"));
}

TEST_F(SummaryOverview, TheNewOverviewLinkInHungarian) {
    const Lang hu = Lang::hu;
    linked(hu, L10n::text(L10n::byCount(L10n::Key::coachNewOverview, 10), hu, {L10n::text(L10n::Key::posMid, hu), qint64{10}}) +
                   QStringLiteral(" ›"),
           QStringLiteral("summary-new-overview-hu"));
}

// Nine games: the window is one short of an overview, so no link shows.
TEST_F(SummaryOverview, OneGameShortMakesNoOverviewAndNoLink) {
    historyOf(9);
    const ReducedMotion motionless;
    (void)shoot(Scene::aftergame, [](const model::TovlinModel& m) {
        return ended(m) && m.coach().keptGames() > 0;
    }, {1366, 768}, [](model::TovlinModel& m) { m.settings().setLang(Lang::en); });
    ASSERT_TRUE(loaded.window);
    EXPECT_FALSE(run.services.model->coach().newOverview().has_value());
    EXPECT_FALSE(shown(QStringLiteral("summaryCoachNew")));
}

}  // namespace
}  // namespace tovlin::app
