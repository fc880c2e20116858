// Decoding one pushed champion-select event (a real 9 KB frame) from its text to the typed
// session record.
#include "client/lcu_events.h"

#include "support/fixtures.h"

#include <benchmark/benchmark.h>

namespace tovlin::client {

namespace {

QString frame() {
    return QString::fromUtf8(test::fixture(QStringLiteral("client/champ-select/event-ban-pick.json"))).trimmed();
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

namespace {

// The two halves of the above: the frame's JSON parse, and the session record from it.
void BM_ChampSelectEventParseOnly(benchmark::State& state) {
    const QByteArray utf8 = frame().toUtf8();
    for (auto _ : state) {
        auto parsed = json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ChampSelectEventParseOnly)->Unit(benchmark::kMicrosecond);

void BM_ChampSelectEventDecodeOnly(benchmark::State& state) {
    const QByteArray utf8 = frame().toUtf8();
    const auto parsed = json::parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!parsed) {
        state.SkipWithError("the champion-select event fixture is missing");
        return;
    }
    for (auto _ : state) {
        auto event = LCUEvents::fromFrame(*parsed);
        benchmark::DoNotOptimize(event);
    }
}
BENCHMARK(BM_ChampSelectEventDecodeOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tovlin::client
