// Holds every thread of the global pool until released, so pool work started meanwhile waits:
// a read the code awaits is then surely not done yet (an awaited read that is already done
// would go on at once, without the loop turning).
#pragma once

#include <QSemaphore>
#include <QThreadPool>

namespace tovlin::test {

class PoolHold {
public:
    PoolHold() : m_threads(QThreadPool::globalInstance()->maxThreadCount()) {
        for (int i = 0; i < m_threads; ++i) QThreadPool::globalInstance()->start([this] { m_gate.acquire(); });
    }
    ~PoolHold() { release(); }
    PoolHold(const PoolHold&) = delete;
    PoolHold& operator=(const PoolHold&) = delete;

    void release() {
        if (m_released) return;
        m_released = true;
        m_gate.release(m_threads);
        QThreadPool::globalInstance()->waitForDone();
    }

private:
    QSemaphore m_gate;
    int m_threads;
    bool m_released = false;
};

}  // namespace tovlin::test
