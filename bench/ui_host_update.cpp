// One host update of a whole champion-select tree (the builders' own output for the full
// draft preview scene): convert the changed parts and apply them to the keyed lists; and the
// same with the main window over the host, rendered offscreen after each update.
#include "ui_host_runs.h"

#include "foundation/json_record.h"
#include "support/fixtures.h"
#include "view/view_state.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace tovlin::ui {
namespace {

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

void BM_HostUpdate(benchmark::State& bench) { host_runs::runHostUpdate(bench, championSelect(), change); }
BENCHMARK(BM_HostUpdate)->Unit(benchmark::kMillisecond);

void BM_HostUpdateWithWindow(benchmark::State& bench) {
    host_runs::runHostUpdateWithWindow(bench, championSelect(), change);
}
BENCHMARK(BM_HostUpdateWithWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovlin::ui
