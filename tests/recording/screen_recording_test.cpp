/*
 * Records real windows on a virtual display and checks the resulting files by probing them for
 * size, length, sound and playability. Each test opens a display, and those that record keep the
 * window's picture changing while the recorder runs. In two tests the recorder runs in the test
 * process and is ended by finish(), after which the file is read; in another it runs in a child
 * process that is killed. The tests depend on a virtual display, and one also on a sound server.
 */
#include "recording/file_error.h"
#include "recording/media_probe.h"
#include "recording/screen_recording.h"
#include "recording/ffmpeg/av_handles.h"
#include "support/log_capture.h"
#include "support/sound_server.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"
#include "test_window.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tovlin::recording {
namespace {

// Keeps the window's picture moving for about `seconds`.
void animate(test::TestWindow& window, double seconds) {
    // Blocks the calling thread. With a pause of 40 ms a second holds at most 25 paints, so 3
    // seconds give up to about 75. The time is checked before each paint, so the call can overrun
    // by one round.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000) {
        window.paint();
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
}

// The video size starts out equal to the grabbed size, so nothing is scaled unless the caller
// changes width and height afterwards.
CaptureConfig windowConfig(const test::TestWindow& window, int width, int height, const QString& output) {
    CaptureConfig config;
    config.window = window.id();
    config.source = {0, 0, width, height};
    config.width = width;
    config.height = height;
    config.fps = 30;
    config.output = output;
    return config;
}

TEST(ScreenRecording, RecordsTheWindowIntoAPlayableFileOfItsLengthAndSize) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    test::TestWindow window(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 40, 30, 641, 361);
    ASSERT_TRUE(window.shown());
    test::TempDir dir;
    test::LogCapture logs;
    // Atomic counters keep the counts valid whichever thread runs the callbacks. The callbacks
    // hold references to them, so they must outlive the recording; being declared before it, they
    // are destroyed after it.
    std::atomic<int> finished = 0;
    std::atomic<int> failed = 0;
    SessionEvents events;
    events.finished = [&] { ++finished; };
    events.failed = [&](const QString&) { ++failed; };
    // A stream that stops early counts as a failure too, so the check for 0 below covers both
    // events.
    events.streamStopped = [&](const QString&) { ++failed; };
    // The grabbed part is the odd window size; the video is scaled to an even one.
    CaptureConfig config = windowConfig(window, 641, 361, dir.file(QStringLiteral("game.mp4")));
    config.width = 320;
    config.height = 180;
    auto recording = ScreenRecording::open(config, events, display.name());
    animate(window, 3);
    // The finished count and the file are checked right after this call, so finish() must not
    // return before the event has fired and the file is complete.
    recording->finish();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(failed, 0);
    // The tolerance allows 2.5 to 3.5 seconds, as start-up and the last frame do not line up
    // exactly with the painting.
    EXPECT_NEAR(recording->recordedDuration(), 3.0, 0.5);

    const auto info = probeMedia(config.output);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 320);
    EXPECT_EQ(info->height, 180);
    EXPECT_NEAR(info->duration, 3.0, 0.5);
    EXPECT_TRUE(isPlayable(config.output));
    // Sound comes from a sound server's monitor when there is one; without, one line says so.
    EXPECT_EQ(info->hasAudio, recording->hasSound());
    EXPECT_EQ(logs.count("recording: no sound source, video only"), recording->hasSound() ? 0 : 1);
}

// How far the file's sound reaches, in seconds; nothing without sound.
std::optional<double> soundLength(const QString& path) {
    // Walks through the whole file and keeps the latest end of a sound packet, its pts plus its
    // duration. The sum is in ticks of the stream's time base: with a base of 1/48000, an end of
    // 144000 gives 3.0 seconds. A sound stream without packets gives 0, not nothing.
    av::Input input = av::openInput(path);
    const int sound = av_find_best_stream(input.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (sound < 0) return std::nullopt;
    std::int64_t end = 0;
    av::Packet packet(av_packet_alloc());
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == sound) end = std::max(end, packet->pts + packet->duration);
        // av_read_frame hands over a reference to the packet's data, which has to be released in
        // each round, also for packets of other streams.
        av_packet_unref(packet.get());
    }
    return double(end) * av_q2d(input->streams[sound]->time_base);
}

TEST(ScreenRecording, RecordsTheDesktopSoundAlongTheVideo) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    test::SoundServer sound;
    TOVLIN_NEED_SOUND_SERVER(sound);
    test::TestWindow window(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 0, 0, 320, 240);
    test::TempDir dir;
    test::LogCapture logs;
    const CaptureConfig config = windowConfig(window, 320, 240, dir.file(QStringLiteral("sound.mp4")));
    // The events are left empty here, so a recording must also run without callbacks.
    auto recording = ScreenRecording::open(config, {}, display.name());
    EXPECT_TRUE(recording->hasSound());
    animate(window, 3);
    recording->finish();
    EXPECT_FALSE(logs.contains("recording: no sound source, video only"));
    const auto info = probeMedia(config.output);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->hasAudio);
    const auto heard = soundLength(config.output);
    ASSERT_TRUE(heard);
    EXPECT_NEAR(*heard, info->duration, 0.3);  // the sound keeps pace with the picture to its end
    EXPECT_TRUE(isPlayable(config.output));
}

TEST(ScreenRecording, AWindowThatCannotBeGrabbedFailsTheStart) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    test::TempDir dir;
    CaptureConfig config;
    config.window = 0x7ffffff;  // no such window
    config.source = {0, 0, 320, 240};
    config.width = 320;
    config.height = 240;
    config.output = dir.file(QStringLiteral("none.mp4"));
    // The failure has to come out of open itself as an exception, not later through the events,
    // which are empty here.
    EXPECT_THROW((void)ScreenRecording::open(config, {}, display.name()), FileError);
}

// The recorder runs in a child process because SIGKILL ends a whole process. An MP4 that gets its
// index only on closing would be unreadable afterwards, so this checks that the file is usable
// while it is still being written.
TEST(ScreenRecording, AKilledRecorderStillLeavesAPlayableFile) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    test::TestWindow window(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 0, 0, 320, 240);
    ASSERT_TRUE(window.shown());
    test::TempDir dir;
    const QString output = dir.file(QStringLiteral("killed.mp4"));
    QProcess child;
    child.start(QStringLiteral(TOVLIN_RECORDING_CHILD),
                {display.name(), QString::number(window.id()), QStringLiteral("320"), QStringLiteral("240"), output});
    ASSERT_TRUE(child.waitForStarted(5000));
    // The child says "recording" once it has written 3 s.
    QByteArray said;
    QElapsedTimer timer;
    timer.start();
    // Ends on the word, after 15 seconds or when the child exits. Output can arrive in pieces, so
    // it is collected before the search. Waiting up to 40 ms for output also paces the painting.
    while (!said.contains("recording") && timer.elapsed() < 15000 && child.state() == QProcess::Running) {
        window.paint();
        child.waitForReadyRead(40);
        said += child.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("recording")) << child.readAllStandardError().toStdString();
    child.kill();  // SIGKILL: no trailer, no flush
    child.waitForFinished(5000);

    EXPECT_TRUE(isPlayable(output));
    const auto info = probeMedia(output);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 320);
    EXPECT_EQ(info->height, 240);
    // The child had written 3 seconds; up to one of them may be lost with the kill.
    EXPECT_GE(info->duration, 2.0);
}

}  // namespace
}  // namespace tovlin::recording
