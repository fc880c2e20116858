// One host update of the profile's matches part with 1,000 stored games and an open game (its
// full overview): with the first page of 20 rows and with all 1,000 rows listed; and the same
// with the matches page drawn over the host, rendered offscreen after each update. Each round
// the download progress of the open game's replay moves, as the client's polling does.
#include "ui_host_runs.h"

#include "model/gameflow_seam.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "model/stored_games_seam.h"
#include "shell/open_game_fixture.h"
#include "shell/builders/snapshot_assembly.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace tovlin::ui {
namespace {

// The profile's matches tab over 1,000 stored games with game 1000 open; `rows` listed.
view::ViewState matchesState(int rows) {
    static model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    model::TovlinModel& m = rig.model();
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    model::test::profileOf(m).set(profile);
    std::vector<client::RecentGame> games;
    for (int i = 0; i < 1000; ++i) {
        client::RecentGame g = shell::test::openGameRow(1000 - i, QStringLiteral("%1/%2/%3").arg(i % 9).arg(i % 5).arg(i % 11));
        g.win = i % 3 != 0;
        g.items = {1055, 3006};
        games.push_back(g);
    }
    model::test::StoredGamesSeam::games(m.storedGames()).set(games);
    m.navigation().showPage(view::Page::profile);
    m.navigation().showProfileTab(model::ProfileTab::matches);
    model::test::MatchesPageSeam::view(m.matchesPage()).mutate([&](model::MatchesView& v) {
        v.limit = rows;
        v.open = 1000;
        v.detail = shell::test::riftDetail();
        v.replay = client::ReplayState{QStringLiteral("downloading"), 10.0};
    });
    return shell::viewState(m);
}

void change(view::ViewState& state, int round) {
    view::Replay& replay = *state.profile->matches->open->replay;
    replay.progress = round % 100;
    replay.text = "Downloading… " + std::to_string(round % 100) + "%";
}

void BM_MatchesHostUpdate(benchmark::State& bench) {
    host_runs::runHostUpdate(bench, matchesState(static_cast<int>(bench.range(0))), change);
}
BENCHMARK(BM_MatchesHostUpdate)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

constexpr const char* pageWindow = R"(
import QtQuick
import QtQuick.Window
import Tovlin
Window {
    id: w
    property var host: null
    width: 1400
    height: 1000
    MatchesPage {
        anchors.fill: parent
        matches: w.host && w.host.profile && w.host.profile.matches ? w.host.profile.matches : ({})
        host: w.host
    }
}
)";

void BM_MatchesHostUpdateWithPage(benchmark::State& bench) {
    host_runs::application();
    view::ViewState state = matchesState(static_cast<int>(bench.range(0)));
    SnapshotHost host;
    host.apply(state);
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    const std::unique_ptr<NativePieces> pieces = host_runs::silentPieces(rig);
    registerQmlTypes();
    QQmlEngine engine;
    pieces->install(engine);
    QQmlComponent component(&engine);
    component.setData(pageWindow, QUrl(QStringLiteral("qrc:/tests/BenchWindow.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
        bench.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    window->setProperty("host", QVariant::fromValue(static_cast<QObject*>(&host)));
    window->show();
    (void)window->grabWindow();
    int round = 0;
    for (auto _ : bench) {
        change(state, ++round);
        host.apply(state);
        benchmark::DoNotOptimize(window->grabWindow());
    }
}
BENCHMARK(BM_MatchesHostUpdateWithPage)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovlin::ui
