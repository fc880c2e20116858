/*
 * Checks the search for a running game process and the access to the X display, both against the
 * real system. A fake clock controls only how long the watch keeps its answer.
 */
#include "recording/game_process.h"
#include "recording/screen_capture.h"
#include "support/fake_clock.h"
#include "support/virtual_display.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::recording {
namespace {

using namespace std::chrono_literals;

TEST(GameProcess, FindsAProgramByNameLetterCaseAside) {
    // The test's own program is sure to be running, so its name must be found.
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    EXPECT_TRUE(processRuns(own));
    EXPECT_TRUE(processRuns(own.toUpper()));
    EXPECT_FALSE(processRuns(QStringLiteral("no-such-game.exe")));
}

TEST(GameProcess, TheAnswerIsKeptForASecond) {
    test::FakeClock clock;
    QProcess game;
    game.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(game.waitForStarted(5000));
    GameProcessWatch watch(QStringLiteral("sleep"), clock);
    EXPECT_TRUE(watch.running());
    game.kill();
    // Waits until the killed process has really ended; otherwise a new lookup could still find it.
    game.waitForFinished(5000);
    clock.advance(999ms);
    EXPECT_TRUE(watch.running());  // not looked up again yet
    // At exactly 1000 ms the kept answer expires and the processes are looked up again.
    clock.advance(1ms);
    EXPECT_EQ(watch.running(), processRuns(QStringLiteral("sleep")));  // another test may run one too
}

TEST(ScreenCaptureAccess, ThePermissionAndTheDisplayFollowTheXServer) {
    // The environment belongs to the whole process, so the old value is put back at the end for
    // later tests.
    const QByteArray before = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    // Made while no display is set, the same object must later see the new one, so DISPLAY has to
    // be read at each question and not once.
    const ScreenCapture live = ScreenCapture::live();
    EXPECT_FALSE(live.permitted());
    EXPECT_FALSE(live.display());
    live.request();  // nothing to ask on X11

    test::VirtualDisplay display(QStringLiteral("1024x768x24"));
    TOVLIN_NEED_VIRTUAL_DISPLAY(display);
    qputenv("DISPLAY", display.name().toLocal8Bit());
    EXPECT_TRUE(live.permitted());
    EXPECT_EQ(live.display(), (PixelSize{1024, 768}));
    if (before.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", before);
}

}  // namespace
}  // namespace tovlin::recording
