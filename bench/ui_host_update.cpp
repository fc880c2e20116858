// One host update of a whole champion-select tree (the builders' own output for the full
// draft preview scene): convert the changed parts and apply them to the keyed lists; and the
// same with the main window over the host, rendered offscreen after each update.
#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "foundation/json_record.h"
#include "model/model_rig.h"
#include "support/fixtures.h"
#include "view/view_state.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace tovlin::ui {
namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "tovlin_ui_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

view::ViewState championSelect() {
    QFile file(test::fixturePath(QStringLiteral("ui/champ_select_state.json")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return json::decodeBytes<view::ViewState>(file.readAll());
}

// Two or three leaves change each round, and every tenth round one team seat moves.
void change(view::ViewState& state, int round) {
    if (state.shell.deadline) *state.shell.deadline += 1;
    if (state.draft) state.draft->title = round % 2 ? "Your pick" : "Pick";
    if (round % 10 == 0 && state.shell.strip && !state.shell.strip->ours.empty())
        std::rotate(state.shell.strip->ours.begin(), state.shell.strip->ours.begin() + 1, state.shell.strip->ours.end());
}

void BM_HostUpdate(benchmark::State& bench) {
    application();
    view::ViewState state = championSelect();
    SnapshotHost host;
    host.apply(state);
    int round = 0;
    for (auto _ : bench) {
        change(state, ++round);
        host.apply(state);
    }
}
BENCHMARK(BM_HostUpdate)->Unit(benchmark::kMillisecond);

void BM_HostUpdateWithWindow(benchmark::State& bench) {
    application();
    view::ViewState state = championSelect();
    SnapshotHost host;
    host.apply(state);
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    // The art's peer answers nothing: the portraits stay empty, as before their pictures come.
    gamedata::Fetch fetch = [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
    NativePieces pieces(rig.model(),
                        std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))),
                        nullptr);
    LoadedWindow loaded = loadMainWindow(host, pieces);
    if (!loaded.window) {
        bench.SkipWithError("the main window did not load");
        return;
    }
    loaded.window->show();
    (void)loaded.window->grabWindow();
    int round = 0;
    for (auto _ : bench) {
        change(state, ++round);
        host.apply(state);
        benchmark::DoNotOptimize(loaded.window->grabWindow());
    }
}
BENCHMARK(BM_HostUpdateWithWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovlin::ui
