/*
 * Implements the clock with one single-shot QTimer per scheduled callback, held in a map by id.
 * Firing and cancelling both extract the entry, so whichever comes first wins and the other finds
 * nothing.
 */
#include "foundation/clock.h"

#include <QTimer>

#include <map>
#include <memory>

namespace tovlin {
namespace {

class SystemClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }

    TimerId schedule(Duration delay, std::function<void()> callback) override {
        const TimerId id = m_nextId++;
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [this, id, cb = std::move(callback)] {
            auto node = m_timers.extract(id);
            if (node.empty()) return;  // cancelled
            node.mapped().release()->deleteLater();  // not inside its own signal
            // The entry is already gone here, so the callback may cancel its own id or schedule
            // again. The deferred deletion keeps the timer, and with it this lambda, alive while
            // it runs.
            cb();
        });
        // A negative delay counts as 0. The timeout arrives through the event loop, after the
        // entry has been stored.
        timer->start(static_cast<int>(std::max<Duration::rep>(0, delay.count())));
        m_timers.emplace(id, std::move(timer));
        return id;
    }

    void cancel(TimerId id) override {
        auto node = m_timers.extract(id);
        if (node.empty()) return;
        // Stopped now: a timer only deleted later may still fire before it goes.
        QTimer* timer = node.mapped().release();
        timer->stop();
        timer->deleteLater();
    }

private:
    TimerId m_nextId = 1;
    std::map<TimerId, std::unique_ptr<QTimer>> m_timers;
};

}  // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

}  // namespace tovlin
