/*
 * Runs the X11 capture against real windows on a virtual display, first by itself and then as the
 * backend of a Recorder. The recording tests share one path: the recorder gets its settings, match
 * and phase and is started, the windows are changed while the event loop runs, and the end-of-game
 * phase finishes the file. The finished video is then decoded at chosen moments, and the
 * brightness of areas tells whether the game's window was there. Painting and recording both need
 * the event loop, so the waits spin it and do not sleep.
 */
#include "recording/media_probe.h"
#include "recording/recorder.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "recording/start_failure.h"
#include "recording/x11_capture.h"
#include "own_program.h"
#include "recording_test_folders.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/free_space.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"
#include "test_window.h"
#include "video_frames.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace tovlin::recording {
namespace {

using namespace std::chrono_literals;


// The process looked for is the test program itself, so the game counts as running for as long as
// the test does.
X11Capture::Options optionsFor(const test::VirtualDisplay& display) {
    X11Capture::Options options;
    options.display = display.name();
    options.processName = test::ownProgram();
    return options;
}

TEST(X11Capture, ListsTheGameOnceItsProcessRunsWithItsSurestWindows) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    X11Capture capture(optionsFor(display));
    EXPECT_TRUE(capture.gameRunning());
    EXPECT_TRUE(capture.permitted());
    const test::TestWindow editor(display.name(), QStringLiteral("notes"), QStringLiteral("editor"), 0, 0, 300, 200);
    // The game's process runs without a window yet: listed, and its display is the first.
    const auto windowless = test::runTask(capture.gameContent());
    ASSERT_TRUE(windowless && *windowless);
    EXPECT_TRUE((*windowless)->windows.empty());
    ASSERT_EQ((*windowless)->displays.size(), 1u);
    EXPECT_EQ(capture.displayMode((*windowless)->displays[0]), (PixelSize{1280, 720}));
    // A display that is not among the listed ones has no mode, even with a valid rectangle.
    EXPECT_FALSE(capture.displayMode({QStringLiteral("gone"), {0, 0, 10, 10}}));

    // This window has neither the game's class nor its process, so its title is what brings it in,
    // in spite of the different capital in "Of". The editor window stays out.
    const test::TestWindow titled(display.name(), QStringLiteral("League Of Legends"), QStringLiteral("game"), 10, 20, 640, 360);
    const auto content = test::runTask(capture.gameContent());
    ASSERT_TRUE(content && *content);
    ASSERT_EQ((*content)->windows.size(), 1u);
    EXPECT_EQ((*content)->windows[0], (CaptureWindow{titled.id(), {10, 20, 640, 360}}));

    // The League client's look-alike (class "Cef", the game's title) is larger, but the game's
    // process has a window: only that one is the game's.
    const test::TestWindow client(display.name(), QStringLiteral("League of Legends (TM) Client"), QStringLiteral("Cef"), 0, 0,
                                  1280, 720);
    test::TestWindow game(display.name(), QStringLiteral("League of Legends (TM) Client"),
                          QStringLiteral("league of legends.exe"), 100, 100, 800, 450);
    // From here a window belongs to the game's process, which outranks a matching title: the list
    // shrinks to this one and the earlier titled window drops out too.
    game.setProcess(test::ownPid());
    const auto chosen = test::runTask(capture.gameContent());
    ASSERT_TRUE(chosen && *chosen);
    ASSERT_EQ((*chosen)->windows.size(), 1u);
    EXPECT_EQ((*chosen)->windows[0].id, game.id());

    // The two causes are tried apart: first a process that does not exist on a working display,
    // then a display that cannot be opened as well.
    X11Capture::Options absent = optionsFor(display);
    absent.processName = QStringLiteral("no-such-game.exe");
    EXPECT_FALSE(X11Capture(absent).gameRunning());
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
    // The callback fires only while the event loop runs, about 25 times a second, and paints a
    // window that has to outlive the timer.
    QObject::connect(&painter, &QTimer::timeout, [&] { game.paint(); });
    painter.start(40);
    test::DefaultFolderGuard defaultFolder;
    test::TempDir dir;
    test::LogCapture logs;
    X11Capture capture(optionsFor(display));
    Recorder::Parts parts;
    parts.backend = &capture;
    parts.freeSpace = test::ampleFreeSpace;
    Recorder recorder(std::move(parts));
    // A scale of 0 keeps the display's own size, 1280x720 here; the tests that pass 0.5 get half
    // of each side.
    recorder.setSettings({true, dir.path(), 0});
    recorder.setMatch({42, false, 103});
    // The phase is set before start(), so the recorder begins with a game already in progress.
    recorder.setPhase(QStringLiteral("InProgress"));
    recorder.start();
    ASSERT_TRUE(test::spinUntil([&] { return recorder.isRecording(); }));
    const QString video = *recorder.recordingFile();
    // The video is the display's size, with the window at its place and black around it.
    EXPECT_TRUE(logs.contains("recording started: 1280x720, 60 fps"));
    QElapsedTimer recorded;
    recorded.start();
    // The condition is never true, so this is a wait of three seconds that keeps the event loop
    // running. A plain sleep would stop the painter as well.
    test::spinUntil([] { return false; }, 3s);
    recorder.setPhase(QStringLiteral("EndOfGame"));
    // The time is taken before the wait for the file, so that finishing it does not count as
    // recorded time.
    const double seconds = recorded.elapsed() / 1000.0;
    // The file may only be probed once the recorder is no longer busy; before that it can still be
    // incomplete.
    ASSERT_TRUE(test::spinUntil([&] { return !recorder.isBusy(); }));
    EXPECT_TRUE(logs.contains("recording file finished"));

    const auto info = probeMedia(video);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 1280);
    EXPECT_EQ(info->height, 720);
    EXPECT_NEAR(info->duration, seconds, 0.6);
    EXPECT_TRUE(isPlayable(video));
    const auto picture = test::pictureAt(video, 1.5);
    ASSERT_TRUE(picture);
    // The window covers columns 100 to 740 and rows 80 to 439. The dark areas checked next end at
    // row 69 and begin at column 760, which leaves a margin of 10 rows and 19 columns for edges
    // blurred by the encoding.
    EXPECT_GT(picture->brightest(100, 80, 641, 360), 200) << "the window's moving box";
    EXPECT_LT(picture->brightest(0, 0, 1280, 70), 40) << "nothing above the window";
    EXPECT_LT(picture->brightest(760, 0, 520, 720), 40) << "nothing beside it";
    // The sidecar is read only after this task has completed, so its final duration can be
    // expected in it.
    auto drain = recorder.finishBeforeQuit();
    ASSERT_TRUE(test::runTask(std::move(drain)));
    const auto sidecar = readSidecar(sidecarPathOf(video));
    ASSERT_TRUE(sidecar && sidecar->duration);
    EXPECT_EQ(sidecar->gameId, 42);
    EXPECT_NEAR(*sidecar->duration, info->duration, 0.3);
}

// A recorder on the virtual display with the game's window as Wine shows it, painted while
// the test runs; the game in progress with id 42.
struct GameOnDisplay {
    // Recording is requested but need not be running when the constructor returns; a test waits
    // for isRecording() before it starts its clock.
    GameOnDisplay(const test::VirtualDisplay& display, int width, int height, double scale)
        : window(display.name(), QStringLiteral("League of Legends (TM) Client"), QStringLiteral("league of legends.exe"),
                 0, 0, width, height),
          capture(optionsFor(display)) {
        window.setProcess(test::ownPid());
        QObject::connect(&painter, &QTimer::timeout, [this] { window.paint(); });
        painter.start(40);
        Recorder::Parts parts;
        parts.backend = &capture;
        parts.freeSpace = test::ampleFreeSpace;
        recorder = std::make_unique<Recorder>(std::move(parts));
        recorder->setSettings({true, dir.path(), scale});
        recorder->setMatch({42, false, 103});
        recorder->setPhase(QStringLiteral("InProgress"));
        recorder->start();
    }
    // Lets the event loop run until `seconds` have passed since `since`.
    static void until(const QElapsedTimer& since, double seconds) {
        // The wait is counted from the shared clock, not from the last step, so delays do not add
        // up: at 8.2 s, until(clock, 11) waits 2.8 s. A moment already past gives 0, never a
        // negative wait.
        const auto left = std::chrono::milliseconds(std::max<qint64>(0, qint64(seconds * 1000) - since.elapsed()));
        test::spinUntil([] { return false; }, left);
    }
    // Ends the game and waits for every file to be finished.
    bool end() {
        recorder->setPhase(QStringLiteral("EndOfGame"));
        // If the recorder stays busy past the time limit, the result is false and the drain is not
        // begun.
        if (!test::spinUntil([&] { return !recorder->isBusy(); })) return false;
        auto drain = recorder->finishBeforeQuit();
        return test::runTask(std::move(drain));
    }
    // The recordings of the game: each video with its sidecar's duration.
    std::vector<std::pair<QString, double>> files() const {
        std::vector<std::pair<QString, double>> found;
        // The pattern also matches longer numbers such as _421, so the game id inside the sidecar
        // decides. Sorting by name gives a fixed order.
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("*_42*.json")}, QDir::Files, QDir::Name)) {
            const auto sidecar = readSidecar(dir.file(name));
            // Cutting five characters removes ".json", which leaves the name the video shares with
            // its sidecar. A missing duration counts as 0, so it adds nothing to a total.
            if (sidecar && sidecar->gameId == 42)
                found.emplace_back(dir.file(name.chopped(5) + QStringLiteral(".mp4")), sidecar->duration.value_or(0));
        }
        return found;
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // recorder goes before the capture it points to, and the timer before the window its callback
    // paints.
    test::DefaultFolderGuard defaultFolder;
    test::TempDir dir;
    test::TestWindow window;
    QTimer painter;
    X11Capture capture;
    std::unique_ptr<Recorder> recorder;
};

// The game's process runs, its window not yet there: the display is recorded at once (nothing
// of it shown), and the window joins the picture when it comes.
TEST(X11Capture, WithoutAGameWindowYetTheDisplayIsRecordedAndTheWindowJoinsIt) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    test::LogCapture logs;
    // This window covers the whole display, so a plain copy of the screen would have it everywhere
    // in the picture.
    const test::TestWindow other(display.name(), QStringLiteral("notes"), QStringLiteral("editor"), 0, 0, 1280, 720);
    test::DefaultFolderGuard defaultFolder;
    test::TempDir dir;
    X11Capture capture(optionsFor(display));
    Recorder::Parts parts;
    parts.backend = &capture;
    parts.freeSpace = test::ampleFreeSpace;
    Recorder recorder(std::move(parts));
    recorder.setSettings({true, dir.path(), 0.5});
    recorder.setMatch({42, false, 103});
    recorder.setPhase(QStringLiteral("InProgress"));
    recorder.start();
    // The limit of 15 s lies below 20 s, so a recorder that first waited that long for a window
    // would fail here.
    ASSERT_TRUE(test::spinUntil([&] { return recorder.isRecording(); }, 15s)) << "no 20 s wait for a window";
    const QString video = *recorder.recordingFile();
    EXPECT_TRUE(logs.contains("recording started: 640x360, 60 fps"));
    QElapsedTimer clock;
    clock.start();
    test::spinUntil([] { return false; }, 1500ms);
    // The window comes about 1.5 s into the video. The pictures at 0.5 s and 3.5 s therefore lie a
    // second before it and two seconds after, which leaves room for it to be noticed.
    test::TestWindow game(display.name(), QStringLiteral("League of Legends (TM) Client"),
                          QStringLiteral("league of legends.exe"), 0, 0, 1280, 720);
    game.setProcess(test::ownPid());
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] { game.paint(); });
    painter.start(40);
    GameOnDisplay::until(clock, 4);
    recorder.setPhase(QStringLiteral("EndOfGame"));
    ASSERT_TRUE(test::spinUntil([&] { return !recorder.isBusy(); }));
    const auto early = test::pictureAt(video, 0.5);
    const auto late = test::pictureAt(video, 3.5);
    ASSERT_TRUE(early && late);
    EXPECT_LT(early->brightest(), 40) << "the other program's window is not recorded";
    EXPECT_GT(late->brightest(), 200);
}

TEST(X11Capture, AGameWindowHiddenForAWhileIsRecordedBeforeAndAfter) {
    test::VirtualDisplay display;
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    test::LogCapture logs;
    GameOnDisplay game(display, 1280, 720, 0.5);
    ASSERT_TRUE(test::spinUntil([&] { return game.recorder->isRecording(); }));
    QElapsedTimer clock;
    // The clock starts once recording is on, so its seconds are close to those of the video, and
    // the moments looked up later can be taken from the steps below.
    clock.start();
    // A 30 s game: after 8 s an alt-tab out of the full-screen game iconifies its window for 3 s.
    GameOnDisplay::until(clock, 8);
    game.window.setMapped(false);
    GameOnDisplay::until(clock, 11);
    game.window.setMapped(true);
    GameOnDisplay::until(clock, 30);
    ASSERT_TRUE(game.end());
    EXPECT_FALSE(logs.contains("recording stopped (error")) << "the capture goes on through the change";

    const auto files = game.files();
    ASSERT_FALSE(files.empty());
    double kept = 0;
    for (const auto& [video, duration] : files) {
        kept += duration;
        EXPECT_TRUE(isPlayable(video));
    }
    // Losing just the three hidden seconds would still leave 27, so this bound alone does not show
    // that they were recorded. The dark picture at 9.5 s does, as it lies in the middle of the gap
    // from 8 to 11.
    EXPECT_GE(kept, 25.0);
    ASSERT_EQ(files.size(), 1u) << "one file for the whole game";
    const QString video = files.front().first;
    const auto before = test::pictureAt(video, 5);
    const auto hidden = test::pictureAt(video, 9.5);
    const auto after = test::pictureAt(video, 20);
    ASSERT_TRUE(before && hidden && after);
    EXPECT_GT(before->brightest(), 200);
    EXPECT_LT(hidden->brightest(), 40) << "nothing else is shown while the game's window is away";
    EXPECT_GT(after->brightest(), 200) << "the game is recorded again once its window is back";
    EXPECT_TRUE(logs.contains("recording: the game's window is back in the picture"));
}

TEST(X11Capture, AWindowThatGrowsOrMovesIsRecordedWhereItIs) {
    test::VirtualDisplay display(QStringLiteral("1600x900x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    test::LogCapture logs;
    GameOnDisplay game(display, 1280, 720, 0.5);
    ASSERT_TRUE(test::spinUntil([&] { return game.recorder->isRecording(); }));
    // The size comes from the display and not from the window: half of 1600x900 is 800x450, while
    // half of the window would be 640x360.
    EXPECT_TRUE(logs.contains("recording started: 800x450, 60 fps"));
    QElapsedTimer clock;
    clock.start();
    GameOnDisplay::until(clock, 1.5);
    // The window grows to the whole display; its new corner carries a white mark.
    game.window.resize(1600, 900);
    // The mark lies wholly outside the first 1280x720. At half scale it covers columns 750 to 794
    // and rows 400 to 444, and the box checked later stays 5 pixels inside it on each side.
    game.window.mark(1500, 800, 90, 90);
    GameOnDisplay::until(clock, 4);
    // Then it moves half off the display, its top left corner marked.
    game.window.mark(0, 0, 90, 90);
    // The marked corner moves to (800, 100) on the display, which is (400, 50) in the video. The
    // bright box therefore starts at (405, 55), and the area that must be dark ends at column 394,
    // short of the window's new left edge.
    game.window.moveTo(800, 100);
    GameOnDisplay::until(clock, 6);
    ASSERT_TRUE(game.end());
    EXPECT_FALSE(logs.contains("recording stopped (error"));
    const auto files = game.files();
    ASSERT_EQ(files.size(), 1u);
    const QString video = files.front().first;
    const auto info = probeMedia(video);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 800);
    EXPECT_EQ(info->height, 450);
    const auto grown = test::pictureAt(video, 3.5);
    ASSERT_TRUE(grown);
    EXPECT_GT(grown->brightest(755, 405, 35, 35), 200) << "the corner beyond the first size is in the picture";
    const auto moved = test::pictureAt(video, 5.5);
    ASSERT_TRUE(moved);
    EXPECT_GT(moved->brightest(405, 55, 35, 35), 200) << "the window's corner where it now is";
    EXPECT_LT(moved->brightest(0, 0, 395, 450), 40) << "nothing where it no longer is";
}

}  // namespace
}  // namespace tovlin::recording
