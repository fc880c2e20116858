/*
 * Drives the preview's sample coach with a fake clock, so its 1500 ms wait passes without real
 * time. Tests hand the runner's task to keep(), which writes the ending into an Outcome; they then
 * advance the clock and spin the event loop until done is set. The answer depends on the language
 * alone, and a stop during the wait ends in cancellation with no result.
 */
#include "app/preview_coach.h"

#include "coach/claude_runner.h"
#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using Result = std::pair<coach::Answer, coach::Usage>;

// Starts the runner and keeps its outcome for a look after the clock moved.
struct Outcome {
    std::optional<Result> result;
    bool cancelled = false;
    bool done = false;
};

// Holds the Outcome by reference, so it must outlive the coroutine. Only OperationCancelled is
// turned into a flag; another exception skips done, and the waiting test then fails in spinUntil.
QCoro::Task<> keep(QCoro::Task<Result> task, Outcome& run) {
    try {
        run.result = co_await std::move(task);
    } catch (const coach::OperationCancelled&) {
        run.cancelled = true;
    }
    // Set last, so whoever sees done can read result and cancelled as final.
    run.done = true;
}

TEST(PreviewCoach, AnswersAfterTheWaitInTheAskedLanguage) {
    for (const Lang lang : {Lang::en, Lang::hu}) {
        test::FakeClock clock;
        Outcome run;
        const preview::AskRunner runner = preview::askRunner(clock);
        auto task = keep(runner(QStringLiteral("system"), QStringLiteral("Why do I lose against Caitlyn?"), lang), run);
        test::drainEvents();
        clock.advance(1499ms);
        // An answer that came too early needs the event loop to show itself, so it gets a turn
        // before the check. 1499 + 1 reaches exactly 1500 ms.
        test::drainEvents();
        EXPECT_FALSE(run.done);
        clock.advance(1ms);
        ASSERT_TRUE(test::spinUntil([&] { return run.done; }));
        ASSERT_TRUE(run.result);
        EXPECT_EQ(run.result->first.paragraphs, preview::sampleParagraphs(lang));
        EXPECT_EQ(run.result->second, (coach::Usage{5840, 290}));
    }
    // The wording is spelled out here because the comparison above takes both sides from the same
    // sample text.
    EXPECT_EQ(preview::sampleParagraphs(Lang::en).front(),
              QStringLiteral("Against Caitlyn you won 1 of 5 games. At 10:00 you were 14 CS behind on average, and in 4 of "
                             "5 games she took your lane's first tower."));
    EXPECT_EQ(preview::sampleParagraphs(Lang::hu).back(),
              QStringLiteral("Próbáld ki: a 10. percig tartsd a CS-t a torony közelében, akkor is, ha lassabban jön."));
    EXPECT_EQ(preview::sampleParagraphs(Lang::hu).size(), 3u);
}

TEST(PreviewCoach, TheQuestionDoesNotChangeTheAnswer) {
    test::FakeClock clock;
    Outcome a, b;
    auto first = keep(preview::sampleAnswer({}, QStringLiteral("one"), Lang::en, {}, clock), a);
    auto second = keep(preview::sampleAnswer(QStringLiteral("x"), QStringLiteral("something else"), Lang::en, {}, clock), b);
    clock.advance(1500ms);
    ASSERT_TRUE(test::spinUntil([&] { return a.done && b.done; }));
    EXPECT_EQ(a.result, b.result);
}

TEST(PreviewCoach, AStopDuringTheWaitEndsItWithoutAnswer) {
    test::FakeClock clock;
    CancelToken stop;
    Outcome run;
    // The lambda holds a copy of the token, so cancel() on the local one must reach that copy.
    const preview::AskRunner runner = preview::askRunner(clock, [stop] { return stop; });
    auto task = keep(runner(QString(), QString(), Lang::en), run);
    clock.advance(700ms);
    stop.cancel();
    ASSERT_TRUE(test::spinUntil([&] { return run.done; }));
    EXPECT_TRUE(run.cancelled);
    EXPECT_FALSE(run.result);
    // The wait had 800 ms left; its timer must be gone from the clock, not merely ignored.
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

}  // namespace
}  // namespace tovlin::app
