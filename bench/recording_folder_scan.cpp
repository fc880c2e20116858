// Reading the recordings folder: a scan of 1,000 and 10,000 files (half of them recordings
// with their sidecars, half videos without one, each with a clip), and the memory a sidecar
// of 200 MB takes to read (it is refused unread).
#include "proc_figures.h"

#include "recording/saved_recordings.h"
#include "recording/sidecar.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdlib>

namespace tovlin::recording {
namespace {

// A private home, so the default folder the scan also reads is an empty one of its own.
const QTemporaryDir& privateHome() {
    static const QTemporaryDir home = [] {
        QTemporaryDir dir;
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toLocal8Bit());
        return dir;
    }();
    return home;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
}

// `files` files in a folder of their own: a quarter each of sidecars, their videos, videos
// without a sidecar and the clips of those.
QString folderOf(int files) {
    const QString folder = privateHome().path() + QStringLiteral("/scan-%1").arg(files);
    if (QDir(folder).exists()) return folder;
    QDir().mkpath(folder);
    Sidecar sidecar;
    sidecar.duration = 1800;
    sidecar.markers = {{Marker::Kind::kill, 75, 60, std::nullopt}, {Marker::Kind::dragon, 600, 585, true}};
    for (int i = 0; i < files / 4; ++i) {
        const QString base = folder + QStringLiteral("/2025-05-01_10-00-00_%1").arg(i);
        sidecar.start = Date{double(1000 + i)};
        writeFile(base + QStringLiteral(".json"), encodeSidecar(sidecar));
        writeFile(base + QStringLiteral(".mp4"), "video");
        const QString stray = folder + QStringLiteral("/2025-05-02_10-00-00_%1").arg(i);
        writeFile(stray + QStringLiteral(".mp4"), "video");
        writeFile(stray + QStringLiteral("-0100.mp4"), "clip");
    }
    return folder;
}

void ScanRecordingsFolder(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    const QString folder = folderOf(files);
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<Saved> saved = savedRecordings(folder);
        listed = saved.size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = double(listed);
}
BENCHMARK(ScanRecordingsFolder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// kB of a line of /proc/self/status.
double megabytes(const char* field) { return double(std::max<qint64>(0, bench::procStatus(::getpid(), field))) / 1024; }

void ReadHugeSidecar(benchmark::State& state) {
    const QString path = privateHome().path() + QStringLiteral("/huge.json");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(R"({"start":1,"markers":[],"pad":")");
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 200; ++i) file.write(block);
        file.write(R"("})");
    }
    double before = 0;
    double peak = 0;
    for (auto _ : state) {
        // The peak is counted from here (writing 5 to clear_refs resets it).
        writeFile(QStringLiteral("/proc/self/clear_refs"), "5");
        before = megabytes("VmHWM");
        benchmark::DoNotOptimize(readSidecar(path));
        peak = megabytes("VmHWM");
    }
    QFile::remove(path);
    state.counters["peak_MB"] = peak;
    state.counters["added_MB"] = peak - before;
}
BENCHMARK(ReadHugeSidecar)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tovlin::recording
