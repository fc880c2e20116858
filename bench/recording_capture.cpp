// Recording 1280x720 at 30 frames a second for 30 s from a virtual display with a busy
// picture, without and with the desktop sound (a private sound server playing a tone): the
// recorder's CPU share of one core, the X server's, and the memory it takes.
#include "proc_figures.h"

#include "recording/media_probe.h"
#include "recording/screen_recording.h"
#include "support/sound_server.h"
#include "support/virtual_display.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <cstdlib>
#include <thread>

namespace tovlin::recording {
namespace {

// Records a virtual display for 30 seconds while a window on it repaints from a thread of this
// same process. The benchmark starts the display, then the sound server if asked for, then the
// window, and only then opens the recorder on that window's id. CPU time, wall time and memory are
// sampled around the recording, and the finished file is probed once the loop is over. The X
// server is a process of its own, so its CPU time comes from /proc.
constexpr int width = 1280;
constexpr int height = 720;
constexpr int fps = 30;
constexpr auto length = std::chrono::seconds(30);

// Adds user and system time; `who` chooses the whole process or the calling thread. With 1 s
// 500000 us of user and 250000 us of system time the result is 1.75.
double cpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// kB of a line of /proc/self/status ("VmRSS", "VmHWM").
double statusMegabytes(const char* field) { return double(std::max<qint64>(0, bench::procStatus(::getpid(), field))) / 1024; }

// A full-screen window whose tiles change colour every frame, painted on its own thread.
class BusyWindow {
public:
    explicit BusyWindow(const QString& display) {
        m_connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, width, height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        m_gc = xcb_generate_id(m_connection);
        xcb_create_gc(m_connection, m_gc, m_window, 0, nullptr);
        xcb_map_window(m_connection, m_window);
        // The server answers requests in order, so waiting for this reply makes sure the window is
        // created and mapped before the constructor returns. The reply belongs to the caller and
        // is freed at once.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        // Started last, because paint() uses the connection, the window and the graphics context.
        m_painter = std::thread([this] { paint(); });
    }
    // The order matters: the flag ends the loop, the join waits for the frame in progress and its
    // pause, and only then may the connection go, as the painter uses it until it returns.
    ~BusyWindow() {
        m_stop = true;
        m_painter.join();
        xcb_disconnect(m_connection);
    }
    [[nodiscard]] std::uint32_t id() const { return m_window; }
    [[nodiscard]] double cpu() const { return m_cpu; }

private:
    void paint() {
        for (std::uint32_t frame = 0; !m_stop; ++frame) {
            // Tiles of 40 pixels cover the window exactly: 720 / 40 = 18 rows of 1280 / 40 = 32,
            // so 576 fills a frame.
            for (int ty = 0; ty < height / 40; ++ty)
                for (int tx = 0; tx < width / 40; ++tx) {
                    // Unsigned arithmetic wraps, and the mask keeps 24 bits of colour. The frame's
                    // factor moves those bits on every frame, so no tile keeps its colour from one
                    // frame to the next.
                    const std::uint32_t colour[] = {(frame * 2654435761u + std::uint32_t(tx * 97 + ty * 13) * 40503u) & 0xffffff};
                    xcb_change_gc(m_connection, m_gc, XCB_GC_FOREGROUND, colour);
                    const xcb_rectangle_t tile{std::int16_t(tx * 40), std::int16_t(ty * 40), 40, 40};
                    xcb_poly_fill_rectangle(m_connection, m_window, m_gc, 1, &tile);
                }
            // Another round trip: it holds the painter to the server's pace, so that requests
            // don't pile up unpainted.
            std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
            // 1000 / 30 is 33 ms in whole numbers, and the painting time comes on top.
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / fps));
        }
        m_cpu = cpuSeconds(RUSAGE_THREAD);
    }

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_window = 0;
    std::uint32_t m_gc = 0;
    // Written by the destructor's thread while the painter reads it, hence atomic.
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_cpu{0};
    std::thread m_painter;
};

void RecordVirtualScreen(benchmark::State& state) {
    // Gives "1280x720x24", the size of the window and the 24-bit depth that the tile colours are
    // masked to.
    test::VirtualDisplay display(QStringLiteral("%1x%2x24").arg(width).arg(height));
    if (!display.running()) {
        state.SkipWithError(display.problem().toStdString().c_str());
        return;
    }
    const bool withSound = state.range(0) != 0;
    std::optional<test::SoundServer> sound;
    if (withSound) {
        sound.emplace();
        if (!sound->running()) {
            state.SkipWithError(sound->problem().toStdString().c_str());
            return;
        }
    }
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("bench.mp4"));
    double cpu = 0;
    double serverCpu = 0;
    double wall = 0;
    const double rssBefore = statusMegabytes("VmRSS");
    double rssDuring = 0;
    double painterCpu = 0;
    for (auto _ : state) {
        BusyWindow window(display.name());
        CaptureConfig config;
        config.window = window.id();
        config.source = {0, 0, width, height};
        config.width = width;
        config.height = height;
        config.fps = fps;
        config.audio = withSound;
        config.output = output;
        // Creates the output file empty, or empties it; the temporary QFile closes it at the end
        // of the statement.
        QFile(output).open(QIODevice::WriteOnly);
        const double serverBefore = bench::processCpuSeconds(display.processId()).value_or(0);
        const double before = cpuSeconds(RUSAGE_SELF);
        const auto start = std::chrono::steady_clock::now();
        auto recording = ScreenRecording::open(config, {}, display.name());
        // The wait is split into two halves of 15 s so that memory is sampled in the middle of the
        // recording.
        std::this_thread::sleep_for(length / 2);
        rssDuring = statusMegabytes("VmRSS");
        std::this_thread::sleep_for(length / 2);
        // Finishing comes before the clocks are read, so its time counts in both the wall time and
        // the CPU time.
        recording->finish();
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu = cpuSeconds(RUSAGE_SELF) - before;
        serverCpu = bench::processCpuSeconds(display.processId()).value_or(0) - serverBefore;
        recording.reset();
        painterCpu = window.cpu();
    }
    const auto info = probeMedia(output);
    state.counters["recorder_cpu_share_of_one_core"] = (cpu - painterCpu) / wall;
    state.counters["xvfb_cpu_share_of_one_core"] = serverCpu / wall;
    state.counters["rss_before_MB"] = rssBefore;
    state.counters["rss_while_recording_MB"] = rssDuring;
    state.counters["rss_peak_MB"] = statusMegabytes("VmHWM");
    state.counters["video_s"] = info ? info->duration : 0;
    state.counters["file_MB"] = double(QFile(output).size()) / 1e6;
    state.counters["sound"] = info && info->hasAudio ? 1 : 0;
}

// Argument 0 records without sound and 1 with it. One iteration already takes 30 s, nearly all of
// it asleep, so real time is reported.
BENCHMARK(RecordVirtualScreen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace tovlin::recording
