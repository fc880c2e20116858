// What a call or a task threw, for tests that look at the failure: `thrownBy<E>(call)` and
// `thrownBy<E>(task)` give the failure as E, nothing when there was none; `caught(task)`
// inside a coroutine and `caughtCall(call)` keep any failure for a later look.
#pragma once

#include "support/coro_test.h"

#include <QCoroTask>

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace tovlin::test {

struct Caught {
    std::exception_ptr error;
    explicit operator bool() const { return static_cast<bool>(error); }

    // The failure as E, or nothing when there was none or it is of another type.
    template <class E>
    [[nodiscard]] std::optional<E> as() const {
        if (!error) return std::nullopt;
        try {
            std::rethrow_exception(error);
        } catch (const E& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }

    // The failure's what() text; empty when there was none or it is no std::exception.
    [[nodiscard]] std::string what() const {
        if (!error) return {};
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
        }
        return {};
    }
};

// Runs the call now and keeps what it threw.
template <std::invocable F>
[[nodiscard]] Caught caughtCall(F&& call) {
    try {
        (void)std::forward<F>(call)();
    } catch (...) {
        return Caught{std::current_exception()};
    }
    return Caught{};
}

// Awaits the task and keeps what it threw.
template <class T>
QCoro::Task<Caught> caught(QCoro::Task<T> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        co_return Caught{std::current_exception()};
    }
    co_return Caught{};
}

// The failure of type E the call throws; nothing when it returns. Another failure passes on.
template <class E, std::invocable F>
[[nodiscard]] std::optional<E> thrownBy(F&& call) {
    try {
        (void)std::forward<F>(call)();
    } catch (const E& e) {
        return e;
    }
    return std::nullopt;
}

// The failure of type E the task throws, run to its end on the event loop; nothing when it
// returns. Another failure fails the test.
template <class E, class T>
[[nodiscard]] std::optional<E> thrownBy(QCoro::Task<T> task) {
    const auto kept = runTask(caught(std::move(task)));
    if (!kept || !*kept) return std::nullopt;
    auto failure = kept->template as<E>();
    if (!failure) ADD_FAILURE() << "the task threw another failure: " << kept->what();
    return failure;
}

}  // namespace tovlin::test
