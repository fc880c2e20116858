// One shell line through the reader and the decoder, and one snapshot round of a large
// champion-select state (every champion on the pick card and in its search) through the
// encoder and the sender.
#include "shell/protocol/inbound_message.h"
#include "shell/protocol/line_reader.h"
#include "shell/protocol/snapshot_sender.h"

#include "support/fake_clock.h"

#include <benchmark/benchmark.h>

#include "bench_application.h"

#include <QCoreApplication>

#include <string>
#include <thread>
#include <unistd.h>

namespace tovlin::shell {
namespace {

// Times the inbound and the outbound side of the shell protocol in separate benchmarks. The
// inbound ones hand this line to acceptLine, once directly and once after it has passed through a
// pipe, readLines on its own thread and a LineQueue. The outbound one builds a large draft once;
// each iteration then sets an observed value and steps a fake clock, which makes SnapshotSender
// run a round. No benchmark leaves state behind for the next.
const std::string commandLine =
    R"({"t":"command","do":"list","key":"move","champion":103,"value":"up","lane":"mid"})";

void decodeOneCommandLine(benchmark::State& state) {
    for (auto _ : state) {
        auto inbound = acceptLine(commandLine);
        benchmark::DoNotOptimize(inbound);
    }
}
BENCHMARK(decodeOneCommandLine);

// Lines through a real pipe into the queue, then each decoded: the whole inbound path.
void readAndDecodeLines(benchmark::State& state) {
    const int lines = 1000;
    std::string input;
    for (int i = 0; i < lines; ++i) input += commandLine + "\r\n";
    for (auto _ : state) {
        int fds[2];
        if (::pipe(fds) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        // The writer needs its own thread. The input is about 83 bytes times 1000 lines, more than
        // a Linux pipe holds by default (65,536 bytes), so write would block until the reader
        // drains it. A short write goes on from `done`, and closing the write end is what gives
        // the reader its end of file.
        std::thread writer([&] {
            std::size_t done = 0;
            while (done < input.size()) {
                const ssize_t n = ::write(fds[1], input.data() + done, input.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            ::close(fds[1]);
        });
        LineQueue queue;
        std::thread reader([&] { readLines(fds[0], queue); });
        int decoded = 0;
        while (auto line = queue.pop()) decoded += acceptLine(*line) ? 1 : 0;
        // Both threads use this iteration's descriptors and locals by reference, so they are
        // joined before the read end closes and the queue goes out of scope.
        reader.join();
        writer.join();
        ::close(fds[0]);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(readAndDecodeLines)->Unit(benchmark::kMicrosecond);

view::ViewState largeDraft() {
    view::ViewState s;
    s.shell.phase = "ChampSelect";
    s.shell.page = "live";
    view::Draft d;
    d.pick.title = "Pick";
    view::Editor search;
    for (int i = 1; i <= 170; ++i) {
        view::Row r;
        r.id = i;
        r.name = "Champion " + std::to_string(i);
        r.icon = "https://ddragon.leagueoflegends.com/cdn/15.12.1/img/champion/C" + std::to_string(i) + ".png";
        r.detail = "51.3%";
        r.tier = i % 5;
        r.place = i;
        r.rate = "51.3%";
        r.tone = "neutral";
        r.pick = "4.2% pick rate";
        r.toneHelp = "12,345 games";
        d.pick.rows.push_back(r);
        search.found.push_back(r);
    }
    d.pick.search = search;
    s.draft = d;
    return s;
}

void snapshotRoundOfALargeState(benchmark::State& state) {
    (void)bench::application();
    test::FakeClock clock;
    ChangeHub hub;
    Observed<int> timer{&hub, 0};
    const view::ViewState base = largeDraft();
    std::size_t bytes = 0;
    SnapshotSender sender(
        clock, hub,
        [&] {
            // The number in the phase makes each built state differ from the last one sent, so the
            // comparison can't drop the line.
            view::ViewState s = base;
            s.shell.phase = "ChampSelect " + std::to_string(*timer);
            return s;
        },
        [&](std::string line) { bytes = line.size(); });
    sender.start();
    for (auto _ : state) {
        timer.set(*timer + 1);  // one change: one round that builds, encodes, compares and sends
        clock.advance(std::chrono::milliseconds(250));
    }
    state.counters["line bytes"] = static_cast<double>(bytes);
    state.counters["rounds"] = sender.rounds();
}
BENCHMARK(snapshotRoundOfALargeState)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovlin::shell
