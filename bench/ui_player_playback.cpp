// The recording player playing a 1280 × 720 recording with software decoding through Qt
// Multimedia's FFmpeg backend, frames handed to a video sink as the view's output gets them:
// the process's CPU time over the wall time played (the share of one core) and its resident
// memory while playing.
#include "ui/recording_player.h"
#include "ui_host_runs.h"

#include "support/temp_dir.h"

#include "recording/test_video.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <ctime>

namespace tovlin::ui {
namespace {

void application() {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    (void)host_runs::application();
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Resident memory in MB, from /proc.
double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void PlayerPlaying720p(benchmark::State& state) {
    application();
    static test::TempDir dir;
    static const QString video = [] {
        const QString path = dir.file(QStringLiteral("game-720p.mp4"));
        (void)test::writeTestVideo(path, test::TestVideo{.seconds = 30, .width = 1280, .height = 720, .fps = 30});
        return path;
    }();
    RecordingPlayback player;
    QVideoSink sink;
    qint64 frames = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink, [&frames](const QVideoFrame& f) {
        if (f.isValid()) ++frames;
    });
    player.setVideoSink(&sink);
    player.setResolver([](const QString&) { return QUrl::fromLocalFile(video); });
    player.setVideo(QStringLiteral("m1"));
    QElapsedTimer wait;
    wait.start();
    while (player.duration() <= 0 && wait.elapsed() < 10000) QTest::qWait(10);
    double cpu = 0;
    double wall = 0;
    double resident = 0;
    for (auto _ : state) {
        player.seekTo(0);
        player.play();
        QTest::qWait(500);  // past the start-up
        const double cpu0 = cpuSeconds();
        QElapsedTimer played;
        played.start();
        QTest::qWait(5000);
        wall += static_cast<double>(played.nsecsElapsed()) / 1e9;
        cpu += cpuSeconds() - cpu0;
        resident = std::max(resident, residentMegabytes());
        player.pause();
    }
    state.counters["core_share_pct"] = wall > 0 ? 100 * cpu / wall : 0;
    state.counters["rss_mb"] = resident;
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(PlayerPlaying720p)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace tovlin::ui
