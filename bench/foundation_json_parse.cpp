// Parsing the largest real Data Dragon file (item.json, 1.3 MB): the kit's parse, which counts
// the nesting depth, against nlohmann's parse alone.
#include "foundation/json_record.h"

#include "support/fixtures.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace tovlin {

namespace {

// Reads the file once, on the first call, and keeps it for the whole process, so disk time stays
// out of the timed loops. A file that cannot be opened leaves an empty array, which both
// benchmarks check for before they measure.
const QByteArray& itemFile() {
    static const QByteArray bytes = [] {
        QFile f(test::sharedDataPath(QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_item.json")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return bytes;
}

// A view into the static array, without a copy; it stays valid because those bytes are never
// changed or freed during the run.
std::string_view text() { return {itemFile().constData(), static_cast<std::size_t>(itemFile().size())}; }

void kitParse(benchmark::State& state) {
    if (itemFile().isEmpty()) return state.SkipWithError("shared Data Dragon file missing");
    for (auto _ : state) benchmark::DoNotOptimize(json::parse(text()));
    state.SetBytesProcessed(state.iterations() * itemFile().size());
}

void nlohmannParse(benchmark::State& state) {
    if (itemFile().isEmpty()) return state.SkipWithError("shared Data Dragon file missing");
    // No callback and no exceptions: malformed text would give a discarded value instead of a
    // throw.
    for (auto _ : state) benchmark::DoNotOptimize(json::Json::parse(text().begin(), text().end(), nullptr, false));
    state.SetBytesProcessed(state.iterations() * itemFile().size());
}

}  // namespace

BENCHMARK(kitParse)->Unit(benchmark::kMillisecond);
BENCHMARK(nlohmannParse)->Unit(benchmark::kMillisecond);

}  // namespace tovlin
