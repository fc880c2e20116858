// Decoding one pushed champion-select event (a real 9 KB frame) from its text to the typed
// session record.
#include "client/lcu_events.h"

#include <QFile>

#include <benchmark/benchmark.h>

using namespace tovlin;

namespace {

QString frame() {
    QFile f(QStringLiteral(TOVLIN_BENCH_FIXTURES_DIR "/client/champ-select/event-ban-pick.json"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

void BM_ChampSelectEvent(benchmark::State& state) {
    const QString text = frame();
    const auto probe = LCUEvents::parse(text);
    if (!probe || !probe->as<ChampSelectSnapshot>()) {
        state.SkipWithError("the champion-select event fixture is missing or does not decode");
        return;
    }
    for (auto _ : state) {
        auto event = LCUEvents::parse(text);
        benchmark::DoNotOptimize(event);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_ChampSelectEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
