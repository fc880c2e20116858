// Awaits a task and keeps its failure, for tests that look at what was thrown.
#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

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
};

template <class T>
QCoro::Task<Caught> caught(QCoro::Task<T> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        co_return Caught{std::current_exception()};
    }
    co_return Caught{};
}

}  // namespace tovlin::test
