#include "support/coro_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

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

bool runTask(QCoro::Task<> task, std::chrono::milliseconds watchdog) {
    bool finished = false;
    auto wrapper = [](QCoro::Task<> t, bool& flag) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "task threw: " << e.what();
        }
        flag = true;
    }(std::move(task), finished);
    if (!spinUntil([&] { return finished; }, watchdog)) {
        ADD_FAILURE() << "task did not finish in time";
        return false;
    }
    return true;
}

}  // namespace tovlin::test
