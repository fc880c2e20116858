/*
 * Drains the remaining tasks by alternating between the event loop and the global pool in waits of
 * about 10 ms. The limit is tested after the event work, so even a zero limit gets one pass.
 */
#include "foundation/task_wind_down.h"

#include "foundation/http_transport.h"
#include "foundation/task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThreadPool>

namespace tovlin {

void letTasksEnd(std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    for (;;) {
        http::abortRunning();  // a resumed task may have sent another request
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (TaskHandle::runningCount() == 0 || deadline.hasExpired()) return;
        (void)QThreadPool::globalInstance()->waitForDone(10);
    }
}

}  // namespace tovlin
