// The Champions screen in the main window: the browser in its views at the widths where it
// changes its arrangement, and a champion's page with its tabs.
#include "scene_shots.h"

#include "../../ui/champion_fixture.h"

#include "model/champion_page.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::app {
namespace {

using preview::Scene;

bool atHome(const model::TovlinModel& m) {
    return m.connection().running() && m.gameflow().phase() == QStringLiteral("None");
}

// Opens the Champions screen on `champion` (none: no page) with the browser edited by `edit`.
// The stand-in's own static data is left to arrive first and its server stopped, so that
// nothing replaces the real champions afterwards.
std::function<void(model::TovlinModel&)> champions(test::FakeStaticData& server, std::int64_t champion,
                                                   std::function<void(model::ChampionPage&)> edit = {}) {
    return [&server, champion, edit](model::TovlinModel& m) {
        for (int i = 0; i < 20; ++i) QTest::qWait(10);
        server.stop();
        ASSERT_TRUE(test::giveRealChampions(m));
        if (champion <= 0) model::test::ChampionPageSeam::chosen(m.championPage()).set(std::nullopt);
        if (edit) edit(m.championPage());
    };
}

TEST_F(Scenes, ChampionsListAtItsWidths) {
    for (const int width : {699, 700, 1855, 1856, 2400}) {
        SCOPED_TRACE(width);
        const QSize size(width, 900);
        check(QStringLiteral("champions-list-%1").arg(width), shoot(Scene::home, atHome, size, champions(staticData, 103)), size);
        TearDown();
    }
}

}  // namespace
}  // namespace tovlin::app
