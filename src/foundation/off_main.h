// Blocking work (disk, decoding, sockets) on a thread pool; the awaiting coroutine resumes on
// the main thread with the result or the work's exception.
//
// Name a capturing lambda before awaiting it: `auto work = [x] {...}; co_await offMain(std::move(work));`
// (pitfall: co_await temporary).
#pragma once

#include <QCoroFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <type_traits>
#include <variant>

namespace tovlin {

template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> runOnPool(QThreadPool* pool, F fn) {
    using Outcome = std::conditional_t<std::is_void_v<R>, std::monostate, R>;
    auto future = QtConcurrent::run(pool, [fn = std::move(fn)]() mutable -> std::variant<Outcome, std::exception_ptr> {
        try {
            if constexpr (std::is_void_v<R>) {
                fn();
                return std::monostate{};
            } else {
                return fn();
            }
        } catch (...) {
            return std::current_exception();
        }
    });
    // Awaited as a plain future and then taken: the result is moved out, never copied.
    QFuture<void> finished(future);
    co_await finished;
    auto outcome = future.takeResult();
    if (auto* error = std::get_if<std::exception_ptr>(&outcome)) std::rethrow_exception(*error);
    if constexpr (!std::is_void_v<R>) co_return std::move(std::get<Outcome>(outcome));
}

template <class F, class R = std::invoke_result_t<F&>>
QCoro::Task<R> offMain(F fn) {
    return runOnPool(QThreadPool::globalInstance(), std::move(fn));
}

}  // namespace tovlin
