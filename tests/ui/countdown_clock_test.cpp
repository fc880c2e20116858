// The running clocks: their arithmetic, and the countdown and queue clocks over a model on a
// clock moved by hand.
#include "model/gameflow_seam.h"
#include "ui/clock_texts.h"
#include "ui/countdown_clock.h"

#include "client/champ_select_snapshot.h"
#include "model/champ_select_seam.h"
#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace tovlin::ui {
namespace {

using std::chrono::milliseconds;

// Minutes are not padded and seconds are: 75 is one minute and 15 seconds, "1:15", and 9 gives
// "0:09". A negative count shows as "0:00" instead of a minus sign.
TEST(ClockTexts, MinutesAndTwoDigitSeconds) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0:00"}, {9, "0:09"}, {75, "1:15"}, {600, "10:00"},
                                                          {3599, "59:59"}, {-4, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(clockText(seconds), QString::fromUtf8(text)) << seconds;
}

// alignedStart rounds the time ahead up to a whole second, so every later tick falls on a whole
// second before the deadline. With 75.4 s ahead the start is 76 s before the deadline, 0.6 s in
// the past, and the count there is 75. A deadline already past is its own start.
TEST(ClockTexts, SecondsLeftAndTheAlignedStart) {
    const Date deadline{1000.0};
    struct Case {
        double ahead;  // seconds from now to the deadline
        double start;  // the aligned start, as seconds before the deadline
        std::int64_t leftAtStart;
    };
    const Case cases[] = {{75.4, 76, 75}, {75.0, 75, 74}, {0.5, 1, 0}, {0, 0, 0}, {-3.2, 0, 0}};
    for (const Case& c : cases) {
        const Date now{deadline.sinceReference - c.ahead};
        const Date start = alignedStart(deadline, now);
        EXPECT_DOUBLE_EQ(deadline.sinceReference - start.sinceReference, c.start) << c.ahead;
        EXPECT_EQ(secondsLeft(deadline, start), c.leftAtStart) << c.ahead;
    }
    // Read at the present instead of the tick, 75.4 s ahead gives one less.
    EXPECT_EQ(secondsLeft(deadline, Date{deadline.sinceReference - 75.4}), 74);
}

// The part of a second is dropped, not rounded: 65.7 s since the start still reads 65, and 66
// comes only at the full second. A start later than now gives 0.
TEST(ClockTexts, QueueSecondsTruncateAndNeverGoBelowZero) {
    const Date since{500.0};
    EXPECT_EQ(secondsSince(since, Date{565.7}), 65);
    EXPECT_EQ(secondsSince(since, Date{566.0}), 66);
    EXPECT_EQ(secondsSince(since, since), 0);
    EXPECT_EQ(secondsSince(since, Date{499.0}), 0);
}

TEST(ClockTexts, RingFillNumberSizeAndPhaseTotal) {
    // The divisor is the total less one, because a count over 30 s opens at 29 and the ring should
    // be full at that number. Anything above is capped at 1, as with 40 of 30. A total of one
    // second would leave a divisor of zero, hence no ring at all.
    EXPECT_DOUBLE_EQ(*ringFill(20, 30.0), 20.0 / 29.0);
    EXPECT_DOUBLE_EQ(*ringFill(40, 30.0), 1.0);
    EXPECT_DOUBLE_EQ(*ringFill(0, 30.0), 0.0);
    EXPECT_FALSE(ringFill(20, 1.0)) << "a total of one second or less shows a clock";
    EXPECT_FALSE(ringFill(20, std::nullopt));
    // The number's size has a single step: 12 for a ring below 44, 15 from 44 on.
    EXPECT_EQ(ringNumberPointSize(28), 12);
    EXPECT_EQ(ringNumberPointSize(43.9), 12);
    EXPECT_EQ(ringNumberPointSize(44), 15);

    client::ChampSelectSnapshot session;
    EXPECT_FALSE(phaseTotal(session));
    session.timer = client::ChampSelectSnapshot::Clock{};
    session.timer->totalTimeInPhase = 93'500;
    EXPECT_DOUBLE_EQ(*phaseTotal(session), 93.5) << "the exact length, not rounded";
    session.timer->totalTimeInPhase = 1;
    EXPECT_DOUBLE_EQ(*phaseTotal(session), 0.001) << "still a total";
    // A total between one and one and a half seconds still draws the ring, against its exact length.
    session.timer->totalTimeInPhase = 1'400;
    ASSERT_TRUE(ringFill(0, phaseTotal(session)));
    EXPECT_DOUBLE_EQ(*ringFill(0, phaseTotal(session)), 0.0);
    session.timer->totalTimeInPhase = 30'500;
    // The length in milliseconds is taken exactly, so 30,500 gives 30.5 s and a divisor of 29.5.
    EXPECT_DOUBLE_EQ(*ringFill(20, phaseTotal(session)), 20.0 / 29.5);
    session.timer->isInfinite = true;
    // The infinite flag wins over a length that is still set. A zero length and a missing timer
    // likewise give no total.
    EXPECT_FALSE(phaseTotal(session));
    session.timer->isInfinite = false;
    session.timer->totalTimeInPhase = 0;
    EXPECT_FALSE(phaseTotal(session));
}

// A clock over the rig's model, on a clock of its own whose time is also the wall clock.
class CountdownClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = &rig.model();
        // The fake clock drives the timers and the lambda gives the wall time, and both come from
        // ticks. One advance thus moves them together; if they drifted apart, a timer would fire
        // at a moment the wall time does not match.
        clock = std::make_unique<CountdownClock>(*m, ticks, [this] { return now(); });
    }
    [[nodiscard]] Date now() const {
        const double passed = std::chrono::duration<double>(ticks.now().time_since_epoch()).count();
        return Date{base.sinceReference + passed};
    }
    void advance(milliseconds by) { ticks.advance(by); }
    // Tests that edit the model directly call follow themselves before they read the clock; this
    // helper does both. A negative ahead sets a deadline in the past.
    void setDeadline(double ahead) {
        model::test::editMatch(*m).deadline.set(Date{now().sinceReference + ahead});
        clock->follow();
    }

    model::test::ModelRig rig;
    model::TovlinModel* m = nullptr;
    tovlin::test::FakeClock ticks;
    // At this size a double still resolves about a tenth of a microsecond, far finer than the
    // millisecond steps of the tests.
    Date base{800'000'000.0};
    // Declared last so that it is destroyed first, while the model and the fake clock it was given
    // still exist.
    std::unique_ptr<CountdownClock> clock;
};

// At 75.4 s the count opens at 75, and the first tick comes 400 ms later, when exactly 75 s remain
// and 74 is shown. The shown number stays one below the whole seconds remaining, so zero is
// reached a full second before the deadline and the timer ends there.
TEST_F(CountdownClockTest, ACountdownTicksOnWholeSecondsBeforeTheDeadlineAndStopsAtZero) {
    EXPECT_FALSE(clock->hasDeadline());
    setDeadline(75.4);
    EXPECT_TRUE(clock->hasDeadline());
    EXPECT_EQ(clock->deadlineText(), QStringLiteral("1:15"));
    advance(milliseconds(399));
    EXPECT_EQ(clock->deadlineText(), QStringLiteral("1:15"));
    advance(milliseconds(1));  // 75 s left
    EXPECT_EQ(clock->deadlineText(), QStringLiteral("1:14"));
    advance(milliseconds(73'000));  // 2 s left
    EXPECT_EQ(clock->secondsLeft(), 1);
    advance(milliseconds(1'000));  // the last second
    EXPECT_EQ(clock->deadlineText(), QStringLiteral("0:00"));
    EXPECT_EQ(ticks.pendingTimers(), 0u) << "nothing more to redraw";
    advance(milliseconds(5'000));
    EXPECT_EQ(clock->deadlineText(), QStringLiteral("0:00"));

    setDeadline(-3);  // a deadline in the past
    EXPECT_EQ(clock->deadlineText(), QStringLiteral("0:00"));
    EXPECT_EQ(ticks.pendingTimers(), 0u);
}

TEST_F(CountdownClockTest, ANewDeadlineStartsANewAlignedCount) {
    setDeadline(10.25);
    EXPECT_EQ(clock->secondsLeft(), 10);
    advance(milliseconds(500));
    // The new deadline arrives between two ticks of the old count. From 30.6 s the next tick is
    // due after 600 ms, which the steps of 599 and 1 ms below pin down.
    setDeadline(30.6);
    EXPECT_EQ(clock->secondsLeft(), 30);
    advance(milliseconds(599));
    EXPECT_EQ(clock->secondsLeft(), 30);
    advance(milliseconds(1));
    EXPECT_EQ(clock->secondsLeft(), 29);
    EXPECT_EQ(ticks.pendingTimers(), 1u) << "the old count's timer is gone";
}

// The clock is sized by its deadline's starting value: it stays while the count falls and is
// taken anew for every new deadline, a lower one too.
TEST_F(CountdownClockTest, TheStartingValueFollowsEachNewDeadline) {
    EXPECT_EQ(clock->startSeconds(), 0);
    setDeadline(125.3);
    EXPECT_EQ(clock->startSeconds(), 125);
    advance(milliseconds(30'000));
    // 95.3 s remain, which rounds up to 96 and shows 95.
    EXPECT_EQ(clock->secondsLeft(), 95);
    EXPECT_EQ(clock->startSeconds(), 125) << "the count falling keeps its starting value";
    setDeadline(8.5);
    EXPECT_EQ(clock->startSeconds(), 8) << "a new lower deadline does not keep the wider copy";
    setDeadline(30.2);
    EXPECT_EQ(clock->startSeconds(), 30);
    // Without a deadline the starting value goes back to 0, the same as before the first one.
    model::test::editMatch(*m).deadline.set(std::nullopt);
    clock->follow();
    EXPECT_EQ(clock->startSeconds(), 0);
}

// The spoken label is the seconds strictly left when the deadline came, one under the first
// shown value unless the deadline fell on a whole second; it does not tick.
TEST_F(CountdownClockTest, TheSpokenLabelIsTakenOncePerDeadline) {
    struct Case {
        double ahead;
        int start;
        const char* spoken;
    };
    // At 75.4 the count opens at 75 from the aligned start, while the label is read at the present
    // and says 74. At 75.0 the aligned start is the present, so the two agree.
    const std::vector<Case> cases{{75.4, 75, "1:14"}, {75.0, 74, "1:14"}, {0.5, 0, "0:00"}, {-3.0, 0, "0:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        setDeadline(c.ahead);
        EXPECT_EQ(clock->startSeconds(), c.start);
        EXPECT_EQ(clock->spokenText(), QString::fromLatin1(c.spoken));
    }
    setDeadline(75.4);
    advance(milliseconds(10'000));
    EXPECT_EQ(clock->deadlineText(), QStringLiteral("1:05"));
    EXPECT_EQ(clock->spokenText(), QStringLiteral("1:14")) << "the label does not tick";
}

TEST_F(CountdownClockTest, TheRingFillsFromTheSessionsPhaseLength) {
    client::ChampSelectSnapshot session;
    session.timer = client::ChampSelectSnapshot::Clock{};
    session.timer->totalTimeInPhase = 30'000;
    // The session is set before the deadline because setDeadline ends in follow, which then picks
    // up both. 20.5 s ahead opens at 20, and a phase of 30 s gives 20/29.
    model::test::editMatch(*m).session.set(session);
    setDeadline(20.5);
    ASSERT_TRUE(clock->hasRing());
    EXPECT_EQ(clock->secondsLeft(), 20);
    EXPECT_DOUBLE_EQ(clock->ringFill(), 20.0 / 29.0);

    // A phase of one second takes the ring away but leaves the count: only the ring depends on the
    // phase length.
    session.timer->totalTimeInPhase = 1'000;
    model::test::editMatch(*m).session.set(session);
    clock->follow();
    EXPECT_FALSE(clock->hasRing());
    EXPECT_EQ(clock->secondsLeft(), 20);
}

TEST_F(CountdownClockTest, TheQueueClockCountsFromThePhaseStart) {
    model::test::phaseOf(*m).set(model::phases::matchmaking);
    // The phase began 65.7 s ago, so 65 is shown and the next whole second is 300 ms away.
    model::test::phaseSinceOf(*m).set(Date{now().sinceReference - 65.7});
    clock->follow();
    EXPECT_TRUE(clock->queueing());
    EXPECT_EQ(clock->queueText(), QStringLiteral("In queue · 1:05"));
    advance(milliseconds(299));
    EXPECT_EQ(clock->queueSeconds(), 65);
    advance(milliseconds(1));
    EXPECT_EQ(clock->queueText(), QStringLiteral("In queue · 1:06"));

    // A language change reaches the text at the next follow, with the seconds unchanged.
    rig.settings->setLang(Lang::hu);
    clock->follow();
    EXPECT_EQ(clock->queueText(), QStringLiteral("Várólistán · 1:06"));

    model::test::phaseOf(*m).set(model::phases::readyCheck);
    clock->follow();
    EXPECT_FALSE(clock->queueing());
    EXPECT_EQ(ticks.pendingTimers(), 0u);
}

// The countdown and the queue clock each keep a timer of their own, hence two pending. Hiding
// cancels both and freezes the last values; showing computes them afresh, so after 10 s hidden the
// count goes from 60 straight to 50 and the queue from 0 to 10.
TEST_F(CountdownClockTest, AHiddenWindowStopsTheClocksAndShowingItJumpsToThePresent) {
    model::test::phaseOf(*m).set(model::phases::matchmaking);
    model::test::phaseSinceOf(*m).set(now());
    setDeadline(60.5);
    EXPECT_EQ(ticks.pendingTimers(), 2u);
    clock->setShown(false);
    EXPECT_EQ(ticks.pendingTimers(), 0u);
    int redraws = 0;
    // Connected only after the window is hidden, so signals sent by the hiding itself are not
    // counted.
    QObject::connect(clock.get(), &CountdownClock::deadlineChanged, [&] { ++redraws; });
    QObject::connect(clock.get(), &CountdownClock::queueChanged, [&] { ++redraws; });
    advance(milliseconds(10'000));
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(clock->secondsLeft(), 60);

    clock->setShown(true);
    EXPECT_EQ(clock->secondsLeft(), 50);
    EXPECT_EQ(clock->queueSeconds(), 10);
    EXPECT_EQ(ticks.pendingTimers(), 2u);
}

}  // namespace
}  // namespace tovlin::ui
