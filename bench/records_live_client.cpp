// Reading the game's Live Client Data interface when it misbehaves: how soon reads get through
// again after the stand-in stalled and recovered, and what four replies at the size cap cost.
// Run each alone under `/usr/bin/time -v` for the peak memory; `peak_MiB` is the process's.
#include "records/live_client.h"

#include "support/fake_live_client.h"

#include "bench_application.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>

namespace tovlin::records {

namespace {

using namespace std::chrono_literals;

const std::array<QByteArray, 4> endpoints = {"activeplayer", "playerlist", "eventdata", "gamestats"};

bool spin(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QCoro::Task<> fetchInto(LiveClient live, std::optional<LiveClient::Reading>& out) { out = co_await live.fetch(); }

std::optional<LiveClient::Reading> fetchNow(const LiveClient& live, int limitMs) {
    std::optional<LiveClient::Reading> reading;
    auto task = fetchInto(live, reading);
    spin([&] { return reading.has_value(); }, limitMs);
    return reading;
}

bool whole(const LiveClient::Reading& r) { return r.active && r.players && r.events && r.stats; }

double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Two rounds of reads meet a game that holds each answer for 6 s; the game is well again as
// soon as they have timed out. The time is from then to the first whole reading, polling as the
// live loop does (once a second).
void BM_LiveReadsAfterAStall(benchmark::State& state) {
    (void)bench::application();
    for (auto _ : state) {
        test::FakeLiveClient game;
        if (!game.start()) {
            state.SkipWithError("the stand-in did not start");
            return;
        }
        test::HttpAnswer held = test::HttpAnswer::json("{}");
        held.delayMs = 6000;
        for (const QByteArray& e : endpoints) game.override(e, held);
        const LiveClient live = LiveClient::atPort(game.port());
        std::optional<LiveClient::Reading> first, second;
        auto a = fetchInto(live, first);
        auto b = fetchInto(live, second);
        spin([&] { return first && second; }, 30'000);

        for (const QByteArray& e : endpoints) game.override(e, std::nullopt);
        QElapsedTimer recovered;
        recovered.start();
        int polls = 0;
        for (;;) {
            ++polls;
            QElapsedTimer poll;
            poll.start();
            const auto reading = fetchNow(live, 30'000);
            if ((reading && whole(*reading)) || recovered.elapsed() > 60'000) break;
            spin([] { return false; }, static_cast<int>(std::max<qint64>(0, 1000 - poll.elapsed())));
        }
        state.SetIterationTime(static_cast<double>(recovered.nsecsElapsed()) / 1e9);
        state.counters["polls"] = polls;
    }
}
BENCHMARK(BM_LiveReadsAfterAStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One reading whose four answers are each as large as the cap allows, sent without a length
// (read to the end of the connection; argument 0) or with one (1). None is Live Client Data, so
// every part is absent.
void BM_LiveRepliesAtTheCap(benchmark::State& state) {
    (void)bench::application();
    test::FakeLiveClient game;
    if (!game.start()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const LiveClient live = LiveClient::atPort(game.port());
    for (const QByteArray& e : endpoints) game.override(e, test::HttpAnswer::huge(live.client.maxBytes, state.range(0) != 0));
    for (auto _ : state) {
        const auto reading = fetchNow(live, 60'000);
        if (!reading || reading->active || reading->players || reading->events || reading->stats)
            state.SkipWithError("a reply at the cap did not end as an absent part");
    }
    state.counters["cap_MiB"] = static_cast<double>(live.client.maxBytes) / (1 << 20);
    state.counters["peak_MiB"] = peakMiB();
}
BENCHMARK(BM_LiveRepliesAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

}  // namespace

}  // namespace tovlin::records
