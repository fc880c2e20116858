// The coach page of the coach preview scene: the overview card's states, the two widths
// about the column switch, the in-game note, open pattern rows, the focus card's challenge,
// the earlier advice's popover and the ask box's exchanges. A state the scene does not reach
// on its own is drawn from the scene's own page with that part changed.
#include "scene_shots.h"

#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "support/coro_test.h"
#include "model/tovlin_model.h"
#include "shell/snapshot_assembly.h"
#include "ui/snapshot_host.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace tovlin::app {
namespace {

using preview::Scene;
using Page = view::CoachPage;

QQuickItem* named(QQuickItem* under, const QString& name) {
    if (!under) return nullptr;
    if (under->objectName() == name) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = named(child, name)) return found;
    return nullptr;
}

class CoachScenes : public Scenes {
protected:
    void SetUp() override {
        Scenes::SetUp();
        // The placeholders and the spinner stand still.
        qputenv("TOVLIN_REDUCED_MOTION", "1");
    }
    void TearDown() override {
        Scenes::TearDown();
        qunsetenv("TOVLIN_REDUCED_MOTION");
    }

    static bool clientIn(const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("None"); }

    // The coach scene at `size` once the page has opened the coach and its question has its
    // answer, then changed by `arrange`.
    QImage scene(QSize size, const std::function<void(model::TovlinModel&)>& arrange = {}) {
        return shoot(Scene::coach, clientIn, size, [this, arrange](model::TovlinModel& m) {
            m.start();
            for (int i = 0; i < 400 && (m.coach().overviews().empty() || asking(m)); ++i) {
                if (i % 10 == 0) (void)test::runTask(m.connection().tick());
                m.coach().follow(true);
                QTest::qWait(10);
                clock.advance(std::chrono::milliseconds(50));
            }
            EXPECT_FALSE(m.coach().overviews().empty());
            if (arrange) arrange(m);
        });
    }
    static bool asking(const model::TovlinModel& m) {
        const std::vector<model::CoachAsk> asks = m.coach().shownCoachAsks();
        return std::any_of(asks.begin(), asks.end(), [](const model::CoachAsk& a) { return !a.answer && !a.failure; });
    }
    // The scene's page changed by `change`, drawn until nothing moves.
    QImage changed(const std::function<void(Page&)>& change, const std::function<void()>& after = {}) {
        view::ViewState state = shell::viewState(*run.services.model);
        EXPECT_TRUE(state.coach.has_value());
        if (!state.coach) return {};
        change(*state.coach);
        host->apply(state);
        if (after) after();
        QImage last;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 8000) {
            QTest::qWait(250);
            host->apply(state);
            QImage now = loaded.window->grabWindow();
            if (!last.isNull() && now == last) return now;
            last = std::move(now);
        }
        ADD_FAILURE() << "the window did not come to rest";
        return last;
    }
    QQuickItem* item(const char* name) {
        return named(loaded.window ? loaded.window->contentItem() : nullptr, QString::fromLatin1(name));
    }

    const QSize size{1280, 900};
};

TEST_F(CoachScenes, TheScenesPage) {
    check(QStringLiteral("coach-scene"), scene(size), size);
}

}  // namespace
}  // namespace tovlin::app
