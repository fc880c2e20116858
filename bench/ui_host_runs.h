// The two runs of the interface's host benchmarks: one host update per round, and the same
// with the main window over the host, rendered offscreen after each update.
#pragma once

#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "model/model_rig.h"
#include "view/view_state.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

namespace tovlin::ui::host_runs {

inline QApplication& application() {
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

using Change = std::function<void(view::ViewState&, int round)>;

inline void runHostUpdate(benchmark::State& bench, view::ViewState state, const Change& change) {
    application();
    SnapshotHost host;
    host.apply(state);
    int round = 0;
    for (auto _ : bench) {
        change(state, ++round);
        host.apply(state);
    }
}

// `size` none: the window's own size.
inline void runHostUpdateWithWindow(benchmark::State& bench, view::ViewState state, const Change& change,
                                    std::optional<QSize> size = std::nullopt) {
    application();
    SnapshotHost host;
    host.apply(state);
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    // The art's peer answers nothing: the pictures stay empty, as before they come.
    gamedata::Fetch fetch = [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
    NativePieces pieces(rig.model(),
                        std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))),
                        nullptr);
    LoadedWindow loaded = loadMainWindow(host, pieces);
    if (!loaded.window) {
        bench.SkipWithError("the main window did not load");
        return;
    }
    if (size) loaded.window->resize(*size);
    loaded.window->show();
    (void)loaded.window->grabWindow();
    int round = 0;
    for (auto _ : bench) {
        change(state, ++round);
        host.apply(state);
        benchmark::DoNotOptimize(loaded.window->grabWindow());
    }
}

}  // namespace tovlin::ui::host_runs
