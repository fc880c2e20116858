#include "recording/media_probe.h"
#include "recording/recorder.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "recording/start_failure.h"
#include "recording/x11_capture.h"
#include "recording_test_folders.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"
#include "test_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::recording {
namespace {

using namespace std::chrono_literals;

// This test program stands in for the game's process.
QString ownProgram() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

X11Capture::Options optionsFor(const test::VirtualDisplay& display) {
    X11Capture::Options options;
    options.display = display.name();
    options.processName = ownProgram();
    return options;
}

TEST(X11Capture, ListsTheGameOnceItsWindowIsShown) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    X11Capture capture(optionsFor(display));
    EXPECT_TRUE(capture.gameRunning());
    EXPECT_TRUE(capture.permitted());
    const test::TestWindow editor(display.name(), QStringLiteral("notes"), QStringLiteral("editor"), 0, 0, 300, 200);
    const auto unlisted = test::runTask(capture.gameContent());
    ASSERT_TRUE(unlisted);
    EXPECT_FALSE(*unlisted);

    const test::TestWindow game(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 10, 20, 640, 360);
    const auto content = test::runTask(capture.gameContent());
    ASSERT_TRUE(content && *content);
    ASSERT_EQ((*content)->windows.size(), 1u);
    EXPECT_EQ((*content)->windows[0], (CaptureWindow{game.id(), {10, 20, 640, 360}}));
    ASSERT_EQ((*content)->displays.size(), 1u);
    EXPECT_EQ(capture.displayMode((*content)->displays[0]), (PixelSize{1280, 720}));
    EXPECT_FALSE(capture.displayMode({QStringLiteral("gone"), {0, 0, 10, 10}}));

    X11Capture::Options absent = optionsFor(display);
    absent.processName = QStringLiteral("no-such-game.exe");
    absent.display = QStringLiteral(":65000");
    X11Capture nothing(absent);
    EXPECT_FALSE(nothing.gameRunning());
    EXPECT_FALSE(nothing.permitted());
    // Without an X server (a Wayland-only session) the failure says what recording needs.
    const auto failure = test::thrownBy<Failure>(nothing.gameContent());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failureText(*failure), QStringLiteral("recording needs an X11 or XWayland display"));
}

TEST(X11Capture, TheRecorderRecordsTheGameWindowUntilTheGameEnds) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    test::TestWindow game(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 100, 80, 641, 360);
    ASSERT_TRUE(game.shown());
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] { game.paint(); });
    painter.start(40);
    test::DefaultFolderGuard defaultFolder;
    test::TempDir dir;
    test::LogCapture logs;
    X11Capture capture(optionsFor(display));
    Recorder::Parts parts;
    parts.backend = &capture;
    Recorder recorder(std::move(parts));
    recorder.setSettings({true, dir.path(), 0});
    recorder.setMatch({42, false, 103});
    recorder.setPhase(QStringLiteral("InProgress"));
    recorder.start();
    ASSERT_TRUE(test::spinUntil([&] { return recorder.isRecording(); }, 10s));
    const QString video = *recorder.recordingFile();
    EXPECT_TRUE(logs.contains("recording started: 640x360, 60 fps"));
    QElapsedTimer recorded;
    recorded.start();
    test::spinUntil([] { return false; }, 3s);
    recorder.setPhase(QStringLiteral("EndOfGame"));
    const double seconds = recorded.elapsed() / 1000.0;
    ASSERT_TRUE(test::spinUntil([&] { return !recorder.isBusy(); }, 10s));
    EXPECT_TRUE(logs.contains("recording file finished"));

    const auto info = probeMedia(video);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 640);
    EXPECT_EQ(info->height, 360);
    EXPECT_NEAR(info->duration, seconds, 0.6);
    EXPECT_TRUE(isPlayable(video));
    auto drain = recorder.finishBeforeQuit();
    ASSERT_TRUE(test::runTask(std::move(drain)));
    const auto sidecar = readSidecar(sidecarPathOf(video));
    ASSERT_TRUE(sidecar && sidecar->duration);
    EXPECT_EQ(sidecar->gameId, 42);
    EXPECT_NEAR(*sidecar->duration, info->duration, 0.3);
}

}  // namespace
}  // namespace tovlin::recording
