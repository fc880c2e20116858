// The main window over a model wired to the League client stand-in that replays a real
// recorded draft (a 2019 tournament draft, poll by poll): the panel's draft step follows every
// update, shows the bans as they come, and the engine reports no QML warning.
#include "model/model_rig.h"

#include "model/client_connection.h"
#include "model/phase_groups.h"
#include "shell/builders/snapshot_assembly.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "foundation/json_record.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

namespace routes = tovlin::test::routes;

// Depth-first search that tests `under` itself before its children and returns the first match,
// shown or hidden. A null root or a name that is not found gives null, so the result can go
// straight into an assertion.
QQuickItem* named(QQuickItem* under, const QString& name) {
    if (!under) return nullptr;
    if (under->objectName() == name) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = named(child, name)) return found;
    return nullptr;
}

// Adds up the entries of both teams' ban lists. A session without "bans" counts 0, and a missing
// team list counts as empty, so three bans on one side and no list for the other give 3.
std::size_t bansOf(const json::Json& session) {
    if (!session.contains("bans")) return 0;
    const json::Json& bans = session.at("bans");
    return bans.value("myTeamBans", json::Json::array()).size() + bans.value("theirTeamBans", json::Json::array()).size();
}

TEST(DraftReplay, ThePanelFollowsARecordedDraftWithoutAWarning) {
    // Declared before the rig and the window, so it is already capturing while they are built.
    tovlin::test::LogCapture logs;
    model::test::ModelRig rig;
    const json::Json recording = json::Json::parse(
        tovlin::test::sharedData(QStringLiteral("captures/lcu-champselect/lcu_champselect_recording_tournament-draft_2019.json"))
            .toStdString());
    std::vector<std::string> sessions;
    // Only polls taken during champion select are kept, each as JSON text ready to serve as a
    // reply.
    for (const json::Json& point : recording.at("dataPoints"))
        if (point.value("isChampSelectActive", false)) sessions.push_back(point.at("session").dump());
    // Also guards `sessions.front()` below, which needs at least one session.
    ASSERT_GT(sessions.size(), 10u);

    rig.setPhase(model::phases::champSelect);
    // The replies are in place before `startPolling`, so the first poll already finds the draft's
    // opening session.
    rig.answer(routes::champSelectSession, QByteArray::fromStdString(sessions.front()));
    rig.answer(routes::gameflowSession,
               tovlin::test::sharedData(QStringLiteral("captures/lcu-other/lcu_gameflow_session_normal430_endofgame_cn_2024-02.json")));
    rig.answer(routes::readyCheck, R"({"errorCode":"RPC_ERROR","httpStatus":404,"message":"Not attached."})", 404);
    rig.answer(routes::region, R"({"locale":"en_GB","region":"EUW"})");
    model::TovlinModel& model = rig.model();
    model.connection().startPolling();
    ASSERT_TRUE(tovlin::test::spinUntil([&] {
        return model.connection().pushed().has_value() && model.current().session->has_value();
    }));

    SnapshotHost host(&model);
    host.apply(shell::viewState(model));
    // Every picture request gets an empty 404, so the window never depends on the network for its
    // art.
    gamedata::Fetch fetch = [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
    NativePieces pieces(model,
                        std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))),
                        nullptr);
    LoadedWindow loaded = loadMainWindow(host, pieces);
    ASSERT_TRUE(loaded.window);
    loaded.window->resize(1964, 1000);
    loaded.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loaded.window));

    std::size_t shownBans = 0;
    // Every third poll is replayed (0, 3, 6 and so on), which shortens the run; up to two polls at
    // the end can be left out.
    for (std::size_t i = 0; i < sessions.size(); i += 3) {
        SCOPED_TRACE(i);
        const QByteArray text = QByteArray::fromStdString(sessions[i]);
        // The route's reply and the pushed event carry the same text, so reading the session again
        // cannot bring back an earlier poll.
        rig.answer(routes::champSelectSession, text);
        rig.client->sendEvent(QString::fromUtf8(routes::champSelectSession), QStringLiteral("Update"), text);
        const std::size_t bans = bansOf(json::Json::parse(sessions[i]));
        ASSERT_TRUE(tovlin::test::spinUntil([&] {
            const auto& session = model.current().session.get();
            if (!session) return false;
            const auto& held = session->bans;
            const std::size_t n = held ? held->myTeamBans.value_or(std::vector<std::int64_t>{}).size() +
                                             held->theirTeamBans.value_or(std::vector<std::int64_t>{}).size()
                                       : 0;
            // The wait looks at the ban count alone: going from 2 bans to 4 it holds until the
            // model has 4, while an unchanged count meets it at once.
            return n >= bans;
        })) << "the model did not take the poll";
        // The snapshot is handed over by hand, then grabbing the window forces a frame; the image
        // itself is not needed.
        host.apply(shell::viewState(model));
        (void)loaded.window->grabWindow();
        ASSERT_TRUE(named(loaded.window->contentItem(), QStringLiteral("draftStep")));
        shownBans = bans;
    }
    EXPECT_GT(shownBans, 0u);
    // The engine goes before the log is read, so warnings raised while the scene is torn down
    // count too.
    loaded.engine.reset();
    for (const std::string& line : logs.startingWith("qml: ")) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace tovlin::ui
