// Match store writes off the main thread: one at a time in the order asked, a failed one tried
// again after a growing wait, the outcome handed back on the main thread.
#include "model/store_writer.h"

#include "foundation/off_main.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {

StoreWriter::StoreWriter(Services services, QObject* parent) : QObject(parent), m_services(services) {}

StoreWriter::~StoreWriter() { finish(); }

QCoro::Task<bool> StoreWriter::tryWrite(Write write, int tries, int generation, TaskContext context) {
    const QPointer<StoreWriter> alive(this);
    if (!m_services.store) co_return false;
    const records::MatchStore store = *m_services.store;
    Clock::Duration wait = m_services.timing.storeRetry;
    for (int attempt = 1;; ++attempt) {
        if (m_generation != generation) co_return false;
        auto run = [store, write, gate = m_gate] {
            const std::lock_guard held(gate->lock);
            return !gate->closed && write(store);
        };
        const bool saved = co_await offMain(std::move(run));
        if (!alive || !context.alive()) co_return false;
        if (saved) co_return true;
        if (attempt >= tries) co_return false;
        const bool waited = co_await sleepFor(wait, context.token(), *m_services.clock);
        if (!alive || !waited) co_return false;
        wait = std::min(wait * 2, m_services.timing.storeRetryMost);
    }
}

void StoreWriter::write(Write write, std::function<void(bool)> done, int tries) {
    if (!m_services.store || !m_services.store->hasDatabase() || m_finished) {
        if (done) done(false);
        return;
    }
    m_queue.push_back(Queued{std::move(write), std::move(done), tries > 0 ? tries : m_services.timing.storeTries,
                             m_generation});
    if (m_writing) return;
    m_writing = true;
    TaskHandle::start(QStringLiteral("store-writes"), this, [this](TaskContext context) -> QCoro::Task<> {
        const QPointer<StoreWriter> alive(this);
        while (!m_queue.empty()) {
            // The running write stays first in the queue, so the owner's end still finds it.
            const Queued& head = m_queue.front();
            const bool saved = co_await tryWrite(head.write, head.tries, head.generation, context);
            if (!alive || !context.alive() || m_finished) co_return;
            const Queued next = std::move(m_queue.front());
            m_queue.pop_front();
            if (next.generation == m_generation && next.done) next.done(saved);
        }
        m_writing = false;
    });
}

void StoreWriter::dropQueued() { ++m_generation; }

void StoreWriter::finish() {
    const std::lock_guard held(m_gate->lock);
    m_gate->closed = true;
    m_finished = true;
    // Each write keeps what it is given, so one that had already landed may run again; the
    // order makes the last one win.
    for (const Queued& queued : m_queue) {
        if (queued.generation == m_generation && m_services.store) (void)queued.write(*m_services.store);
    }
    m_queue.clear();
}

}  // namespace tovlin::model
