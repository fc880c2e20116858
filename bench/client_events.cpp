// Decoding one pushed champion-select event (a real 9 KB frame) from its text to the typed
// session record.
#include "client/lcu_events.h"

#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include <simdjson.h>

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

// The baseline of the whole decode: simdjson's parse of the same frame's bytes, nothing read
// out of it, on a parser kept from one frame to the next.
void BM_ChampSelectEventSimdjsonParse(benchmark::State& state) {
    const QByteArray utf8 = frame().toUtf8();
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto parsed = parser.parse(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        if (parsed.error()) {
            state.SkipWithError("simdjson refused the frame");
            return;
        }
        benchmark::DoNotOptimize(parsed.value_unsafe());
    }
    state.SetBytesProcessed(state.iterations() * utf8.size());
}
BENCHMARK(BM_ChampSelectEventSimdjsonParse)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tovlin::client
