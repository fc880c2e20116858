/*
 * Checks the choice of capture size, the short texts for failures, and the guard around starting a
 * recording. The size and text tests call plain functions with fixed values. The Starter tests
 * mark an attempt as under way, run an operation that ends after a short wait or throws, and then
 * look at the outcome handed to the callback and at the two flags.
 */
#include "recording/capture_size.h"
#include "recording/file_error.h"
#include "recording/start_failure.h"
#include "recording/start_guard.h"
#include "support/coro_test.h"
#include "support/log_capture.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <system_error>

namespace tovlin::recording {
namespace {

TEST(CaptureScale, SettingOrTheFirstThatFits) {
    // A positive setting is taken as it is, whatever the width.
    EXPECT_EQ(captureScale(5120, 0.6), 0.6);
    EXPECT_EQ(captureScale(1920, 0.6), 0.6);
    EXPECT_EQ(captureScale(2560, 0), 1.0);
    // Without a setting the first of 1, 3/4, 1/2 and 1/3 that brings the width to 2560 or less is
    // used. 5120 gives 3840 at 3/4 and exactly 2560 at 1/2, while 6016 still gives 3008 at 1/2 and
    // so needs 1/3.
    EXPECT_EQ(captureScale(2561, 0), 0.75);
    EXPECT_EQ(captureScale(3024, -1), 0.75);
    EXPECT_EQ(captureScale(5120, 0), 0.5);
    EXPECT_EQ(captureScale(6016, 0), 1.0 / 3.0);
}

TEST(CaptureScale, EvenSizes) {
    // Each side is scaled and then lowered to an even number: 1964 * 0.75 = 1473 becomes 1472.
    EXPECT_EQ(evenSize(3024, 1964, 0.75), (FrameSize{2268, 1472}));
    EXPECT_EQ(evenSize(6016, 3384, 1.0 / 3.0), (FrameSize{2004, 1128}));
    EXPECT_EQ(evenSize(1081, 1081, 1), (FrameSize{1080, 1080}));
    // There is no lower limit: a height of 1 ends as 0.
    EXPECT_EQ(evenSize(1964, 1, 0.75), (FrameSize{1472, 0}));
}

TEST(FailureText, FixedTextsAndDomainWithCode) {
    EXPECT_EQ(failureText(Failure(Failure::Kind::noGame)), QStringLiteral("game not listed after 20 s"));
    EXPECT_EQ(failureText(Failure(Failure::Kind::noDisplay)), QStringLiteral("no display for the game"));
    // Only the domain and the code appear; the path and the message are left out of the text.
    EXPECT_EQ(failureText(FileError::posix(28, QStringLiteral("/r/a.mp4"))), QStringLiteral("posix 28"));
    EXPECT_EQ(failureText(FileError(QStringLiteral("ffmpeg"), -22, QStringLiteral("bad"))), QStringLiteral("ffmpeg -22"));
    EXPECT_EQ(failureText(std::system_error(std::make_error_code(std::errc::no_space_on_device))), QStringLiteral("generic 28"));
}

QCoro::Task<StartOutcome> after(StartOutcome outcome) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1);
    // Suspends until the event loop fires the timer, so the guard is tested across a real wait and
    // not just a direct return.
    co_await timer;
    co_return outcome;
}

TEST(Starter, LatchesFailuresAndAlwaysEndsTheAttempt) {
    const struct {
        StartOutcome outcome;
        bool failed;
    } cases[] = {
        {StartOutcome::started(false), false},
        {StartOutcome::started(true), false},
        {StartOutcome::notStarted(), false},
        {StartOutcome::failed(true), true},
        {StartOutcome::failed(false), true},
        {StartOutcome::lowSpace(), true},
    };
    for (const auto& c : cases) {
        Starter starter;
        // The caller raises this flag before the run, and the run has to lower it again for each
        // outcome.
        starter.starting = true;
        std::optional<StartOutcome> received;
        bool startingSeen = true;
        ASSERT_TRUE(test::runTask(starter.run([&] { return after(c.outcome); },
                                              [&](StartOutcome o) {
                                                  received = o;
                                                  // The flag must already be down when the callback
                                                  // runs, so that code called from there does not find
                                                  // the old attempt still open.
                                                  startingSeen = starter.starting;
                                              })));
        EXPECT_EQ(received, c.outcome);
        EXPECT_FALSE(startingSeen);
        EXPECT_FALSE(starter.starting);
        EXPECT_EQ(starter.failed, c.failed);
    }
}

QCoro::Task<StartOutcome> throwsAfterAWait() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1);
    co_await timer;
    throw std::runtime_error("no capture device");
}

// A start that throws used to leave `starting` set, which refused every later recording.
TEST(Starter, AStartThatThrowsIsAFailedAttempt) {
    // The first throws after a wait, inside the coroutine. The second has no co_await or co_return
    // and so is an ordinary function, which throws during the call itself, before there is a task
    // to await. The guard has to cover both.
    const std::function<QCoro::Task<StartOutcome>()> operations[] = {
        [] { return throwsAfterAWait(); },
        []() -> QCoro::Task<StartOutcome> { throw std::runtime_error("no capture device"); },
    };
    for (const auto& operation : operations) {
        test::LogCapture capture;
        Starter starter;
        starter.starting = true;
        std::optional<StartOutcome> received;
        ASSERT_TRUE(test::runTask(starter.run(operation, [&](StartOutcome o) { received = o; })));
        // An exception is turned into an outcome, so the callback is still called and the error
        // text goes to the log.
        EXPECT_EQ(received, StartOutcome::failed(false));
        EXPECT_FALSE(starter.starting);
        EXPECT_TRUE(starter.failed);
        EXPECT_TRUE(capture.contains("recording: the start failed: no capture device"));
    }
}

}  // namespace
}  // namespace tovlin::recording
