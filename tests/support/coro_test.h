// Running coroutines in tests: drive a task on the event loop with a watchdog, and
// assertions that work inside a coroutine (GoogleTest's ASSERT_* expand to `return`).
#pragma once

#include <QCoroTask>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tovlin::test {

// Processes posted events until none are left (bounded).
void drainEvents();

// Spins the event loop until `done` is true or the watchdog fires; false on time-out.
bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds watchdog = std::chrono::seconds(10));

// Runs the task to its end on the event loop and returns its value; fails the test on a
// time-out (and then gives an empty value).
template <class T>
std::optional<T> runTask(QCoro::Task<T> task, std::chrono::milliseconds watchdog = std::chrono::seconds(10)) {
    std::optional<T> result;
    bool finished = false;
    auto wrapper = [](QCoro::Task<T> t, std::optional<T>& out, bool& flag) -> QCoro::Task<> {
        try {
            out = co_await std::move(t);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "task threw: " << e.what();
        }
        flag = true;
    }(std::move(task), result, finished);
    if (!spinUntil([&] { return finished; }, watchdog)) ADD_FAILURE() << "task did not finish in time";
    return result;
}

bool runTask(QCoro::Task<> task, std::chrono::milliseconds watchdog = std::chrono::seconds(10));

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
