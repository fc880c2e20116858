// A private serial queue: jobs run one at a time, in order, on one worker thread, and the
// awaiting coroutine resumes on the main thread (for blocking socket or file work).
#pragma once

#include "foundation/off_main.h"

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

    // Runs the job after every queued one and waits for it (at termination).
    template <class F>
    auto runAndWait(F fn) {
        auto future = QtConcurrent::run(&m_pool, std::move(fn));
        future.waitForFinished();
        if constexpr (!std::is_void_v<std::invoke_result_t<F&>>) return future.result();
    }

private:
    QThreadPool m_pool;
};

}  // namespace tovlin
