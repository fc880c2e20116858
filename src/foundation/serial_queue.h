// A private serial queue: jobs run one at a time, in order, on one worker thread, and the
// awaiting coroutine resumes on the main thread (for blocking socket or file work).
#pragma once

#include "foundation/off_main.h"

#include <chrono>
#include <future>
#include <memory>

namespace tovlin {

class SerialQueue {
public:
    SerialQueue() {
        m_pool.setMaxThreadCount(1);
        m_pool.setExpiryTimeout(-1);
    }
    ~SerialQueue() { m_pool.waitForDone(); }
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    template <class F, class R = std::invoke_result_t<F&>>
    QCoro::Task<R> run(F fn) {
        return runOnPool(&m_pool, std::move(fn));
    }

    // Runs the job after every queued one and waits for it (at termination). The wait never
    // runs the job on the calling thread, so it cannot overtake a job still in flight.
    template <class F>
    auto runAndWait(F fn) {
        std::packaged_task<std::invoke_result_t<F&>()> task(std::move(fn));
        auto result = task.get_future();
        (void)QtConcurrent::run(&m_pool, [&task] { task(); });
        return result.get();
    }

    // As runAndWait, but waits at most `bound`: false when the job had not finished by then
    // (it still runs later, in its turn).
    template <class F>
    bool runAndWaitFor(F fn, std::chrono::milliseconds bound) {
        auto task = std::make_shared<std::packaged_task<void()>>(std::move(fn));
        auto done = task->get_future();
        (void)QtConcurrent::run(&m_pool, [task] { (*task)(); });
        return done.wait_for(bound) == std::future_status::ready;
    }

private:
    QThreadPool m_pool;
};

}  // namespace tovlin
