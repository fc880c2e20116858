// Four League client REST replies at once, each as large as the cap allows (a body that is not
// JSON, so each read fails after the whole body came). Run alone under `/usr/bin/time -v` for
// the peak memory; `peak_MiB` is the process's.
#include "client/lcu_client.h"

#include "support/fake_league_client.h"

#include "bench_application.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace tovlin::client {

namespace {

QCoro::Task<> readInto(LCUClient client, QString path, int& ended) {
    try {
        co_await client.get<json::Json>(std::move(path));
    } catch (...) {
    }
    ++ended;
}

// Argument 0: sent without a length (read to the end of the connection); 1: with one.
void BM_LeagueRepliesAtTheCap(benchmark::State& state) {
    (void)bench::application();
    test::FakeLeagueClient fake;
    if (!fake.start()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    const LCUClient client{fake.port(), fake.password(), LCUClient::leagueTimeout};
    fake.route("GET", "/big", test::HttpAnswer::huge(client.maxBytes, state.range(0) != 0));
    for (auto _ : state) {
        int ended = 0;
        std::vector<QCoro::Task<>> reads;
        for (int i = 0; i < 4; ++i) reads.push_back(readInto(client, QStringLiteral("/big"), ended));
        QElapsedTimer timer;
        timer.start();
        while (ended < 4 && timer.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["cap_MiB"] = static_cast<double>(client.maxBytes) / (1 << 20);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_LeagueRepliesAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

}  // namespace

}  // namespace tovlin::client
