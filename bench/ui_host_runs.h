// The two runs of the interface's host benchmarks: one host update per round, and the same
// with the main window over the host, rendered offscreen after each update.
#pragma once

#include "ui/champion_art.h"
#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "model/model_rig.h"
#include "view/view_state.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tovlin::ui::host_runs {

inline QGuiApplication& application() {
    static int argc = 1;
    static char name[] = "tovlin_ui_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    return *app;
}

using Change = std::function<void(view::ViewState&, int round)>;

// The shell part of the Live page at `step` in `phase`, in English, on the first skin.
inline view::Shell liveShell(const std::string& phase, const std::string& step) {
    view::Shell shell;
    shell.client = true;
    shell.phase = phase;
    shell.page = "live";
    shell.step = step;
    shell.lang = "en";
    shell.skin = "a";
    return shell;
}

// The native pieces over the rig's model with an art peer that answers nothing: the pictures
// stay empty, as before they come.
inline std::unique_ptr<NativePieces> silentPieces(model::test::ModelRig& rig) {
    gamedata::Fetch fetch = [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
    return std::make_unique<NativePieces>(
        rig.model(), std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))),
        nullptr);
}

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
    const std::unique_ptr<NativePieces> pieces = silentPieces(rig);
    LoadedWindow loaded = loadMainWindow(host, *pieces);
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
