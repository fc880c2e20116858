// Parsing a full-size champion-analysis reply into a build.
#include "opgg/champion_analysis.h"

#include "support/fixtures.h"

#include <benchmark/benchmark.h>

namespace tovlin::opgg {
namespace {

// Times parseAnalysis on one stored reply. The reply is read and decoded once before the loop, so
// neither step is counted.
void parseFullAnalysis(benchmark::State& state) {
    const QString text = QString::fromUtf8(test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")));
    for (auto _ : state) {
        auto b = parseAnalysis(text, QStringLiteral("AHRI"), QStringLiteral("mid"));
        benchmark::DoNotOptimize(b);
    }
    // A QString holds two bytes per UTF-16 unit, so the rate counts the text in memory;
    // reply_bytes is its UTF-8 size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.size() * 2);
    state.counters["reply_bytes"] = static_cast<double>(text.toUtf8().size());
}
BENCHMARK(parseFullAnalysis)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovlin::opgg
