/*
 * Checks the coroutine building blocks: cancellable sleeps, timers, owned tasks, results shared by
 * several awaiters, mapping with a limit on concurrency, and work moved to a thread pool. Sleeps
 * run on a FakeClock driven by advance(), so long waits take no real time; only the SystemClock
 * test waits for real. drainEvents() turns the event loop so that queued resumptions run before a
 * check. Cancelling is cooperative: a token ends the wait, and the coroutine's own code decides
 * what happens next.
 */
#include "foundation/concurrent_map.h"
#include "foundation/off_main.h"
#include "foundation/shared_task.h"
#include "foundation/task.h"

#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/log_capture.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace tovlin {
namespace {

TEST(Sleep, RunsOnTheInjectedClockAndEndsAtOnceWhenCancelled) {
    test::FakeClock clock;
    CancelToken token;
    std::optional<bool> full;
    // The lambda is a temporary that is gone after this statement, so the coroutine takes what it
    // needs as parameters, which live in its frame, and not as captures. The references point at
    // locals of the test.
    auto sleeper = [](CancelToken t, test::FakeClock& c, std::optional<bool>& out) -> QCoro::Task<> {
        out = co_await sleepFor(30s, t, c);
    }(token, clock, full);
    clock.advance(29s);
    EXPECT_FALSE(full);
    clock.advance(1s);
    // True stands for a sleep that ran its full time, here 29 + 1 seconds; a cancelled one gives
    // false.
    EXPECT_EQ(full, true);

    std::optional<bool> cut;
    auto second = [](CancelToken t, test::FakeClock& c, std::optional<bool>& out) -> QCoro::Task<> {
        out = co_await sleepFor(30s, t, c);
    }(token, clock, cut);
    token.cancel();
    test::drainEvents();
    EXPECT_EQ(cut, false);
    // The cancelled wait must also take its timer off the clock, or that timer would later fire
    // for a sleeper that has moved on.
    EXPECT_EQ(clock.pendingTimers(), 0u);

    // Already cancelled: no wait at all.
    std::optional<bool> none;
    auto third = [](CancelToken t, test::FakeClock& c, std::optional<bool>& out) -> QCoro::Task<> {
        out = co_await sleepFor(1h, t, c);
    }(token, clock, none);
    // Checked without advancing or draining, so the sleep has to return before it ever suspends.
    EXPECT_EQ(none, false);
}

// A wait whose clock went first (a test's clock before the tasks waiting on it): cancelling it
// ends it without reaching into the gone clock.
TEST(Sleep, ACancelAfterTheClockIsGoneTouchesNothingOfIt) {
    CancelToken token;
    std::optional<bool> full;
    // Kept outside the block so that the waiting coroutine outlives the clock declared inside it.
    std::optional<QCoro::Task<>> sleeper;
    {
        test::FakeClock clock;
        sleeper.emplace([](CancelToken t, test::FakeClock& c, std::optional<bool>& out) -> QCoro::Task<> {
            out = co_await sleepFor(30s, t, c);
        }(token, clock, full));
        // Makes sure the wait is really registered with the clock before the clock goes away.
        EXPECT_EQ(clock.pendingTimers(), 1u);
    }
    token.cancel();
    test::drainEvents();
    EXPECT_EQ(full, false);
}

// A retry loop of the kind the model runs: 30 s pauses, owner-guarded.
class Retrier : public QObject {
public:
    explicit Retrier(Clock& clock) : m_clock(clock) {}
    int attempts = 0;
    TaskSlot slot;

    void start() {
        // Passing `this` as the owner ties the task to this object, which is what ctx.alive()
        // reports on later. If a loop is already running, replace() cancels it.
        slot.replace(TaskHandle::start(QStringLiteral("retry"), this, [this](TaskContext ctx) -> QCoro::Task<> {
            return loop(ctx);
        }));
    }

private:
    QCoro::Task<> loop(TaskContext ctx) {
        Clock& clock = m_clock;
        for (;;) {
            // Members are touched only at this point of the loop, where the owner has just called
            // start() or has just been found alive.
            ++attempts;
            co_await sleepFor(30s, ctx.token(), clock);
            if (!ctx.alive()) co_return;  // never touches `this` after the owner is gone
        }
    }
    Clock& m_clock;
};

// A timer cancelled after it fell due, before the loop turned, never runs: what it would
// touch may be gone by then.
TEST(SystemClock, ATimerCancelledWhenDueNeverRuns) {
    Clock& clock = Clock::system();
    int ran = 0;
    const Clock::TimerId cancelled = clock.schedule(0ms, [&] { ++ran; });
    // Adds 10 where the other timer adds 1, so the sum tells which ran: 10 for this one alone, 11
    // for both.
    const Clock::TimerId kept = clock.schedule(0ms, [&] { ran += 10; });
    QThread::msleep(5);  // both due, neither run yet
    clock.cancel(cancelled);
    ASSERT_TRUE(test::spinUntil([&] { return ran != 0; }));
    // Another turn of the loop gives the cancelled timer its chance to run before the sum is
    // checked.
    test::drainEvents();
    EXPECT_EQ(ran, 10);
    clock.cancel(kept);  // already run: nothing
}

TEST(TaskHandle, CancelledTaskEndsAndNeverResumesIntoADestroyedOwner) {
    test::FakeClock clock;
    auto retrier = std::make_unique<Retrier>(clock);
    retrier->start();
    clock.advance(95s);
    // Attempts fall at 0, 30, 60 and 90 seconds; at 95 the loop sleeps towards 120.
    EXPECT_EQ(retrier->attempts, 4);
    // Copied out because the slot is a member and is destroyed together with the retrier.
    const TaskHandle handle = retrier->slot.task();
    EXPECT_TRUE(handle.isRunning());
    retrier.reset();  // the owner goes away while the task sleeps
    test::drainEvents();
    EXPECT_TRUE(handle.isCancelled());
    EXPECT_TRUE(handle.isFinished());
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST(TaskHandle, FinishedCanBeAwaitedAndReplacingCancels) {
    test::FakeClock clock;
    TaskSlot slot;
    int ended = 0;
    auto body = [&clock, &ended](TaskContext ctx) -> QCoro::Task<> {
        // The result is ignored, so a cancelled body still runs on to the count below.
        co_await sleepFor(10s, ctx.token(), clock);
        ++ended;
    };
    slot.replace(TaskHandle::start(QStringLiteral("first"), body));
    const TaskHandle first = slot.task();
    slot.replace(TaskHandle::start(QStringLiteral("second"), body));
    test::drainEvents();
    EXPECT_TRUE(first.isFinished());
    // This one comes from the cancelled first task, whose sleep was cut short; the second is still
    // waiting on the clock.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(slot.isRunning());

    bool awaited = false;
    auto waiter = [](TaskHandle h, bool& flag) -> QCoro::Task<> {
        co_await h.finished();
        flag = true;
    }(slot.task(), awaited);
    clock.advance(10s);
    EXPECT_TRUE(awaited);
    // The second body finishes at ten seconds, which also releases the coroutine waiting on
    // finished().
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(slot.task().name(), QStringLiteral("second"));
}

TEST(TaskHandle, AFailingBodyIsLoggedAndStillFinishes) {
    test::LogCapture capture;
    const auto handle = TaskHandle::start(QStringLiteral("boom"), [](TaskContext) -> QCoro::Task<> {
        // The co_return after the throw is never reached, but it makes the lambda a coroutine.
        // Without it the exception would leave the call directly instead of being held by the
        // task.
        throw std::runtime_error("bad reply");
        co_return;
    });
    test::drainEvents();
    EXPECT_TRUE(handle.isFinished());
    EXPECT_TRUE(capture.contains("task boom failed: bad reply"));
}

TEST(SharedTask, TwoAwaitersGetOneResultFromOneRun) {
    test::FakeClock clock;
    int runs = 0;
    auto load = SharedTask<int>::start([&]() -> QCoro::Task<int> {
        ++runs;
        // A new token that nobody cancels, so the load always takes its two seconds.
        co_await sleepFor(2s, CancelToken{}, clock);
        co_return 42;
    });
    std::vector<int> seen;
    auto awaiter = [](SharedTask<int> t, std::vector<int>& out) -> QCoro::Task<> { out.push_back(co_await t.result()); };
    auto a = awaiter(load, seen);
    auto b = awaiter(load, seen);
    EXPECT_TRUE(seen.empty());
    clock.advance(2s);
    EXPECT_EQ(seen, (std::vector<int>{42, 42}));
    // Both awaiters joined while the load was asleep, and neither started another run.
    EXPECT_EQ(runs, 1);
    // A late awaiter gets the kept result without a new run.
    auto c = awaiter(load, seen);
    test::drainEvents();
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(runs, 1);
}

TEST(SharedTask, EveryAwaiterGetsTheWholeValue) {
    auto load = SharedTask<QString>::start([]() -> QCoro::Task<QString> { co_return QStringLiteral("kept"); });
    // A text shows what a number would not: if the result were moved out for the first awaiter,
    // the second could find it empty.
    std::vector<QString> seen;
    auto awaiter = [](SharedTask<QString> t, std::vector<QString>& out) -> QCoro::Task<> { out.push_back(co_await t.result()); };
    auto a = awaiter(load, seen);
    auto b = awaiter(load, seen);
    test::drainEvents();
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("kept"), QStringLiteral("kept")}));
}

TEST(SharedTask, EveryAwaiterSeesTheFailure) {
    auto load = SharedTask<int>::start([]() -> QCoro::Task<int> {
        throw std::runtime_error("offline");
        co_return 0;
    });
    int failures = 0;
    auto awaiter = [](SharedTask<int> t, int& count) -> QCoro::Task<> {
        try {
            (void)co_await t.result();
        } catch (const std::runtime_error&) {
            ++count;
        }
    };
    auto a = awaiter(load, failures);
    auto b = awaiter(load, failures);
    test::drainEvents();
    // The stored exception is thrown again for each awaiter, not just for the first one to ask.
    EXPECT_EQ(failures, 2);
}

// Counts how many operations run at once, the peak reached and how many were ever started. The
// coroutines from op() point back to the probe, so it has to outlive them.
struct MapProbe {
    test::FakeClock clock;
    int inFlight = 0;
    int maxInFlight = 0;
    int started = 0;

    // Item i takes (i % 5 + 1) seconds.
    auto op() {
        return [this](int i) -> QCoro::Task<int> {
            ++started;
            // Raises the running count first and then compares, so the peak includes the operation
            // just starting.
            maxInFlight = std::max(maxInFlight, ++inFlight);
            co_await sleepFor(std::chrono::seconds(i % 5 + 1), CancelToken{}, clock);
            --inFlight;
            co_return i;
        };
    }
};

TEST(ConcurrentMap, NeverMoreThanTheLimitInFlightAndResultsInCompletionOrder) {
    MapProbe probe;
    std::vector<int> items(20);
    for (int i = 0; i < 20; ++i) items[static_cast<std::size_t>(i)] = i;
    std::optional<std::vector<int>> results;
    auto run = [](std::vector<int> in, MapProbe& p, std::optional<std::vector<int>>& out) -> QCoro::Task<> {
        out = co_await concurrentMap(std::move(in), 8, p.op());
    }(items, probe, results);
    test::drainEvents();
    EXPECT_EQ(probe.inFlight, 8);
    // The items add up to 4 × (1+2+3+4+5) = 60 seconds, which eight at a time fits well within 30
    // steps. The bound makes a map that is stuck fail the assert below rather than loop forever.
    for (int s = 0; s < 30 && !results; ++s) probe.clock.advance(1s);
    ASSERT_TRUE(results);
    EXPECT_EQ(probe.maxInFlight, 8);
    EXPECT_EQ(results->size(), 20u);
    // The first to finish are the one-second items of the first batch.
    EXPECT_EQ((*results)[0], 0);
    EXPECT_EQ((*results)[1], 5);
    std::vector<int> sorted = *results;
    std::sort(sorted.begin(), sorted.end());
    // Sorting takes away the completion order and leaves the check that every item came back
    // exactly once.
    EXPECT_EQ(sorted, items);
}

TEST(ConcurrentMap, LimitBelowOneIsSerialAndEmptyStartsNothing) {
    for (int limit : {0, -3}) {
        MapProbe probe;
        std::optional<std::vector<int>> results;
        auto run = [](MapProbe& p, int l, std::optional<std::vector<int>>& out) -> QCoro::Task<> {
            std::vector<int> items = {1, 2, 3};
            out = co_await concurrentMap(std::move(items), l, p.op());
        }(probe, limit, results);
        // One after another, items 1, 2 and 3 take 2 + 3 + 4 = 9 seconds, inside the 20 steps
        // allowed.
        for (int s = 0; s < 20 && !results; ++s) probe.clock.advance(1s);
        ASSERT_TRUE(results);
        EXPECT_EQ(probe.maxInFlight, 1);
        // With one operation at a time, completion order is the input order.
        EXPECT_EQ(*results, (std::vector<int>{1, 2, 3}));
    }
    MapProbe probe;
    const auto empty = test::runTask(concurrentMap(std::vector<int>{}, 8, probe.op()));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(probe.started, 0);
}

TEST(ConcurrentMap, CancelledWhileRunningReturnsTheRunningOnesOnly) {
    MapProbe probe;
    CancelToken token;
    std::optional<std::vector<int>> results;
    std::vector<int> items(20, 0);  // every item takes one second
    auto run = [](std::vector<int> in, MapProbe& p, CancelToken t, std::optional<std::vector<int>>& out) -> QCoro::Task<> {
        out = co_await concurrentMap(std::move(in), 8, p.op(), t);
    }(items, probe, token, results);
    test::drainEvents();
    EXPECT_EQ(probe.started, 8);
    token.cancel();
    // The operations sleep on a token of their own, so cancelling the map does not shorten them.
    // The eight already running finish and are kept; the other twelve are never started.
    probe.clock.advance(1s);
    ASSERT_TRUE(results);
    EXPECT_EQ(results->size(), 8u);
    EXPECT_EQ(probe.started, 8);

    MapProbe before;
    // The token is still cancelled from above, so the map returns an empty list without calling
    // the operation.
    const auto none = test::runTask(concurrentMap(std::vector<int>{1, 2}, 8, before.op(), token));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(before.started, 0);
}

TEST(OffMain, RunsOnThePoolAndResumesOnTheMainThread) {
    QThread* const mainThread = QThread::currentThread();
    auto check = [](QThread* main) -> QCoro::Task<bool> {
        QThread* worker = co_await offMain([] { return QThread::currentThread(); });
        // Both halves matter: the work ran on another thread, and the code after the co_await is
        // back on the one it started from.
        co_return worker != main && QThread::currentThread() == main;
    };
    EXPECT_EQ(test::runTask(check(mainThread)), true);

    auto failing = []() -> QCoro::Task<std::string> {
        try {
            // An exception thrown on the pool thread must arrive at the co_await, where the
            // surrounding catch can take it as if the call were local.
            co_await offMain([]() -> int { throw std::runtime_error("disk full"); });
        } catch (const std::runtime_error& e) {
            co_return e.what();
        }
        co_return "no error";
    };
    EXPECT_EQ(test::runTask(failing()), std::string("disk full"));
}

}  // namespace
}  // namespace tovlin
