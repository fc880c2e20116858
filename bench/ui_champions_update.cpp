// One host update of the champions part over the real champion list (Data Dragon 16.16.1 and
// OP.GG's lane meta of every lane) with Ahri's page open, the chosen champion moving each
// round: convert and apply it, and the same with the main window on the Champions screen,
// rendered offscreen each time.
#include "ui_host_runs.h"

#include "../tests/ui/champion_fixture.h"

#include "shell/builders/snapshot_assembly.h"
#include "view/view_state.h"

#include <benchmark/benchmark.h>

namespace tovlin::ui {
namespace {

view::ViewState champions() {
    host_runs::application();
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    if (!test::giveRealChampions(rig.model())) return {};
    return shell::viewState(rig.model());
}

// The chosen row moves to the next champion of the A–Z section each round.
void change(view::ViewState& state, int round) {
    if (!state.champions || state.champions->list.sections.empty()) return;
    auto& rows = state.champions->list.sections.back().rows;
    if (rows.empty()) return;
    for (auto& row : rows) row.chosen = false;
    rows[static_cast<std::size_t>(round) % rows.size()].chosen = true;
}

void BM_ChampionsHostUpdate(benchmark::State& bench) {
    const view::ViewState state = champions();
    if (!state.champions) return bench.SkipWithError("the shared captures are missing");
    host_runs::runHostUpdate(bench, state, change);
}
BENCHMARK(BM_ChampionsHostUpdate)->Unit(benchmark::kMillisecond);

void BM_ChampionsHostUpdateWithWindow(benchmark::State& bench) {
    const view::ViewState state = champions();
    if (!state.champions) return bench.SkipWithError("the shared captures are missing");
    host_runs::runHostUpdateWithWindow(bench, state, change, QSize(1856, 1000));
}
BENCHMARK(BM_ChampionsHostUpdateWithWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovlin::ui
