// The shell loop end to end on a model without a client: one command line through decoding and
// dispatch up to the snapshot line that shows its effect, written to a pipe; and one round of
// the sender (duties, build from the model, encoding, comparison, write) in a champion select
// of ten players from a captured session.
#include "model/gameflow_seam.h"
#include "shell/commands/command_dispatch.h"
#include "shell/protocol/line_writer.h"
#include "shell/protocol/serve_loop.h"
#include "shell/builders/snapshot_assembly.h"
#include "view/snapshot_encoding.h"

#include "model/client_connection_seam.h"
#include "model/phase_groups.h"
#include "model/champ_select_seam.h"
#include "support/fake_clock.h"
#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include "offline_model.h"

#include <QCoreApplication>
#include <QFile>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace tovlin::shell {
namespace {

// A model in the serve loop, its output read on a thread that counts the lines.
struct Serve : bench::OfflineModel {
    // Without `startModel` only the sender runs: no poll finds the missing client and resets
    // the state the bench set up.
    explicit Serve(bool startModel = true) {
        model->clock = &clock;
        model->functions.now = [] { return Date::fromUnix(1'766'000'000); };
        giveData(950, false);

        if (::pipe2(fds, O_CLOEXEC) != 0) fds[0] = fds[1] = -1;
        reader = std::thread([this] {
            char buffer[65536];
            ssize_t n;
            while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
                for (ssize_t i = 0; i < n; ++i) lines += buffer[i] == '\n' ? 1 : 0;
        });
        writer = std::make_unique<LineWriter>(fds[1]);
        ServeLoop::Parts parts;
        parts.build = [](model::TovlinModel& m) { return viewState(m); };
        parts.dispatch = [](const Command& c, model::TovlinModel& m) { return Dispatch::execute(c, m); };
        parts.roundDuties.page = true;
        loop = std::make_unique<ServeLoop>(*model, std::make_shared<LineQueue>(), *writer, parts);
        if (startModel) {
            loop->start();
        } else {
            loop->sender().start();
        }
        clock.advance(std::chrono::milliseconds(250));
        writer->drain();
    }
    ~Serve() {
        loop.reset();
        writer.reset();
        ::close(fds[1]);
        reader.join();
        ::close(fds[0]);
        model.reset();  // it runs on the clock, which goes first
    }
    // One sender round after a change, and its line out of the writer.
    void round() {
        clock.advance(std::chrono::milliseconds(250));
        writer->drain();
    }

    tovlin::test::FakeClock clock;
    int fds[2] = {-1, -1};
    std::atomic<long> lines{0};
    std::thread reader;
    std::unique_ptr<LineWriter> writer;
    std::unique_ptr<ServeLoop> loop;
};

void commandToNextSnapshotLine(benchmark::State& state) {
    Serve serve;
    // The language changes every text of the frame: each command gives a new snapshot line.
    const std::array<std::string, 2> commands{R"({"t":"command","do":"lang","lang":"hu"})",
                                              R"({"t":"command","do":"lang","lang":"en"})"};
    std::size_t i = 0;
    const long before = serve.lines;
    for (auto _ : state) {
        serve.loop->handle(commands[i++ % 2]);
        serve.round();
    }
    state.counters["rounds per command"] = static_cast<double>(serve.loop->sender().rounds()) /
                                           static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["lines per command"] =
        static_cast<double>(serve.lines - before) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(commandToNextSnapshotLine)->Unit(benchmark::kMicrosecond);

client::ChampSelectSnapshot capturedSession() {
    QFile file(tovlin::test::sharedDataPath(
        QStringLiteral("captures/lcu-champselect/lcu_wamp_event_champselect_session_draft_banpick_2026.json")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto parsed = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed) return {};
    return json::decode<client::ChampSelectSnapshot>((*parsed)["data"]);
}

void championSelectRound(benchmark::State& state) {
    Serve serve(false);
    model::TovlinModel& m = *serve.model;
    model::test::runningOf(m).set(true);
    model::test::phaseOf(m).set(model::phases::champSelect);
    model::test::editMatch(m).unsupported.set(false);
    model::test::editMatch(m).session.set(capturedSession());
    model::test::queueNameOf(m).set(QStringLiteral("Ranked Solo/Duo"));
    serve.round();
    double deadline = 1'766'000'030;
    const long before = serve.lines;
    for (auto _ : state) {
        deadline += 1;  // the turn's timer moves: a changed tree every round
        model::test::editMatch(m).deadline.set(Date::fromUnix(deadline));
        serve.round();
    }
    state.counters["line bytes"] = static_cast<double>(view::encodeViewState(viewState(m)).size());
    state.counters["lines per round"] =
        static_cast<double>(serve.lines - before) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(championSelectRound)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovlin::shell
