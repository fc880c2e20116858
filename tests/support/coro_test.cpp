#include "support/coro_test.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>

namespace tovlin::test {

void drainEvents() {
    // Posted continuations can post more; a few rounds settle every chain a test makes.
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds watchdog) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > watchdog.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

bool settle(std::chrono::milliseconds watchdog) {
    QElapsedTimer timer;
    timer.start();
    QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
    int quietPasses = 0;
    while (timer.elapsed() <= watchdog.count()) {
        QCoreApplication::sendPostedEvents();
        const bool dispatched = loop->processEvents(QEventLoop::AllEvents);
        if (QThreadPool::globalInstance()->activeThreadCount() > 0) {
            // A job's result comes back as an event once it ends: wait for the job, not spin.
            quietPasses = 0;
            (void)QThreadPool::globalInstance()->waitForDone(5);
            continue;
        }
        // Two quiet passes in a row: an event the first pass caused has had its turn.
        quietPasses = dispatched ? 0 : quietPasses + 1;
        if (quietPasses >= 2) return true;
    }
    return false;
}

bool stepUntil(const std::function<bool()>& done, const std::function<void()>& step, int steps) {
    for (int i = 0; i < steps; ++i) {
        if (done()) return true;
        settle();
        if (done()) return true;
        // Replies of the network's own thread come in real time: give them a few
        // milliseconds to arrive before fake time moves on, or on a loaded machine fake time
        // runs out (time-outs, retries, the steps themselves) before a reply lands.
        QElapsedTimer real;
        real.start();
        while (!done() && real.elapsed() < 3)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 1);
        if (done()) return true;
        step();
    }
    settle();
    return done();
}

bool runTask(QCoro::Task<> task, std::chrono::milliseconds watchdog) {
    auto finished = std::make_shared<bool>(false);
    auto wrapper = [](QCoro::Task<> t, std::shared_ptr<bool> flag) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "task threw: " << e.what();
        }
        *flag = true;
    }(std::move(task), finished);
    if (!spinUntil([&] { return *finished; }, watchdog)) {
        ADD_FAILURE() << "task did not finish in time";
        return false;
    }
    return true;
}

}  // namespace tovlin::test
