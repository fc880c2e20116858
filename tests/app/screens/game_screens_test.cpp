// The panel's game step of the live-game preview at the widths of its layouts.
#include "scene_shots.h"

#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/tovlin_model.h"
#include "support/fixtures.h"
#include "support/http_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tovlin::app {
namespace {

using preview::Scene;

QQuickItem* findItem(QQuickItem* under, const QString& name) {
    if (!under) return nullptr;
    if (under->objectName() == name) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
}

bool gameReady(const model::TovlinModel& m) {
    return m.gameflow().phase() == QStringLiteral("InProgress") && m.liveGame().active().has_value();
}

// The pick's build and the lane pairs come over loopback from the stand-ins after the champion
// is known: real time for their answers.
void awaitBuild(model::TovlinModel& m) {
    QDeadlineTimer deadline(15'000);
    const auto here = [&m] { return m.current().build->has_value() && !m.liveGame().liveLanePairs().empty(); };
    while (!here() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(here());
}

// One column at 700; at 1036 the window has no rail, so two; on a panel 1856 wide the build on
// its card beside the players in lane pairs.
TEST_F(Scenes, GameStepAtThreeWidths) {
    const std::vector<std::pair<int, QString>> cases{{700, QStringLiteral("columns1")},
                                                     {1036, QStringLiteral("columns2")},
                                                     {1920, QStringLiteral("wide")}};
    for (const auto& [width, content] : cases) {
        SCOPED_TRACE(width);
        // The whole champion list of the recorded Data Dragon, so the game's champion is known.
        staticData.setAnswer(QStringLiteral("cdn/15.24.1/data/en_US/champion.json"),
                             test::HttpAnswer::json(test::sharedData(
                                 QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_champion.json"))));
        staticData.setAnswer(QStringLiteral("cdn/15.24.1/data/en_US/champion/Ahri.json"),
                             test::HttpAnswer::json(test::sharedData(
                                 QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_champion_Ahri.json"))));
        const QSize size(width, 900);
        const QImage picture = shoot(Scene::game, gameReady, size, awaitBuild);
        QQuickItem* step = loaded.window ? findItem(loaded.window->contentItem(), QStringLiteral("gameStep")) : nullptr;
        ASSERT_TRUE(step);
        EXPECT_EQ(step->property("content").toString(), content);
        check(QStringLiteral("game-%1").arg(width), picture, size);
        TearDown();
    }
}

}  // namespace
}  // namespace tovlin::app
