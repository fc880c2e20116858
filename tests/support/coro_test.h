// Running coroutines in tests: drive a task on the event loop with a watchdog, and
// assertions that work inside a coroutine (GoogleTest's ASSERT_* expand to `return`).
#pragma once

#include <QCoroTask>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tovlin::test {

// Processes posted events until none are left (bounded).
void drainEvents();

// The watchdog of a wait for work another thread or process does: a guard against a hang, not a
// measure, far beyond what the slowest wait takes on a loaded machine (and below CTest's
// time-outs, so a hang fails where it waits).
inline constexpr std::chrono::seconds hangGuard{60};

// Spins the event loop until `done` is true or the watchdog fires; false on time-out.
bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds watchdog = hangGuard);

// Processes events until the loop is quiet: a pass over it dispatches nothing and no pool job
// runs, so what is already on its way has arrived. False when it never went quiet within the
// watchdog (work that keeps the loop busy on its own).
bool settle(std::chrono::milliseconds watchdog = std::chrono::seconds(10));

// Runs the loop until `done`, moving fake time with `step` only while the loop is quiet, so the
// fake clock never runs ahead of an answer still on its way; at most `steps` steps.
bool stepUntil(const std::function<bool()>& done, const std::function<void()>& step, int steps);

// Runs the task to its end on the event loop and returns its value; fails the test on a
// time-out (and then gives an empty value). The value and the end mark live in shared state,
// so a task still running after a time-out writes into nothing of this call's.
template <class T>
std::optional<T> runTask(QCoro::Task<T> task, std::chrono::milliseconds watchdog = hangGuard) {
    struct Outcome {
        std::optional<T> value;
        bool finished = false;
    };
    auto outcome = std::make_shared<Outcome>();
    auto wrapper = [](QCoro::Task<T> t, std::shared_ptr<Outcome> out) -> QCoro::Task<> {
        try {
            out->value = co_await std::move(t);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "task threw: " << e.what();
        }
        out->finished = true;
    }(std::move(task), outcome);
    if (!spinUntil([&] { return outcome->finished; }, watchdog)) {
        ADD_FAILURE() << "task did not finish in time";
        return std::nullopt;
    }
    return std::move(outcome->value);
}

bool runTask(QCoro::Task<> task, std::chrono::milliseconds watchdog = hangGuard);

}  // namespace tovlin::test

// Assertions for coroutine bodies: report and co_return.
#define CO_ASSERT_TRUE(cond)                                   \
    do {                                                       \
        if (!(cond)) {                                         \
            ADD_FAILURE() << "expected true: " #cond;          \
            co_return;                                         \
        }                                                      \
    } while (0)
#define CO_ASSERT_EQ(a, b)                                     \
    do {                                                       \
        if (!((a) == (b))) {                                   \
            ADD_FAILURE() << "expected " #a " == " #b;         \
            co_return;                                         \
        }                                                      \
    } while (0)
