// One inbound command line decoded and run through the dispatch on a model: a command the
// page offers (the meta lane, changing each time) and one it refuses (answered by an error line).
#include "shell/commands/command_dispatch.h"
#include "shell/protocol/inbound_message.h"

#include "model/tovlin_model.h"
#include "opgg/opgg_client.h"
#include "records/live_client.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/fake_clock.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include "bench_application.h"

#include <QCoreApplication>

#include <array>
#include <memory>
#include <string>

namespace tovlin::shell {
namespace {

// A model without a client, store or started tasks.
struct Bench {
    // Members are built in this order and destroyed in reverse. The cache needs the directory, and
    // the model is built from the settings, the OP.GG client and the static data, so the model has
    // to stay last.
    test::TempDir dir;
    test::FakeClock clock;
    test::StaticDataEnv staticData;
    std::unique_ptr<settings::AppSettings> settings = settings::makeSettings(settings::SettingsMode::memoryOnly);
    // The address is the local machine on port 1, so a request made by a command doesn't leave
    // this computer.
    opgg::OPGGClient opgg{QUrl(QStringLiteral("https://127.0.0.1:1/mcp")), DiskCache(dir.file(QStringLiteral("opgg")))};
    model::TovlinModel model{*settings,
                             opgg,
                             staticData.dragon,
                             [] { return std::optional<client::LCUClient>(); },
                             records::LiveClient::atPort(1),
                             std::nullopt};
    Bench() {
        model.clock = &clock;
        // A fixed time keeps time-dependent work the same from run to run.
        model.functions.now = [] { return Date::fromUnix(1'766'000'000); };
    }
};

// The line must decode to a Command: the optional is dereferenced without a test, and std::get
// throws for another kind of message. The returned number of answer lines gives the caller a
// result to keep alive.
std::size_t runLine(const std::string& line, model::TovlinModel& model) {
    const std::optional<Inbound> inbound = acceptLine(line);
    const Command& command = std::get<Command>(*inbound);
    const DispatchOutcome outcome = Dispatch::run(command, model);
    return outcome.lines.size();
}

void offeredCommandThroughDispatch(benchmark::State& state) {
    (void)bench::application();
    Bench bench;
    // Two lanes take turns, so each command asks for a lane other than the one before and the
    // dispatch has a real change to make.
    const std::array<std::string, 2> lines{
        R"({"t":"command","do":"metaLane","lane":"top"})",
        R"({"t":"command","do":"metaLane","lane":"jungle"})",
    };
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runLine(lines[i++ % 2], bench.model));
        // Handles the events a change may have queued inside the timed loop, so they count towards
        // the command and don't pile up over the iterations.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(offeredCommandThroughDispatch);

void refusedCommandThroughDispatch(benchmark::State& state) {
    (void)bench::application();
    Bench bench;
    const std::string line = R"({"t":"command","do":"step","step":"summary"})";
    // One fixed line is enough here, and no events are processed, so the time covers decoding and
    // refusal only.
    for (auto _ : state) benchmark::DoNotOptimize(runLine(line, bench.model));
}
BENCHMARK(refusedCommandThroughDispatch);

}  // namespace
}  // namespace tovlin::shell
