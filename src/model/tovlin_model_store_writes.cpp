// Match store writes off the main thread: one at a time in the order asked, a failed one tried
// again after a growing wait, the outcome handed back on the main thread.
#include "model/tovlin_model.h"

#include "foundation/off_main.h"

#include <algorithm>

namespace tovlin::model {

QCoro::Task<bool> TovlinModel::tryStoreWrite(StoreWrite write, int tries, int generation, TaskContext context) {
    const ModelGuard alive(this);
    if (!m_matchStore) co_return false;
    const records::MatchStore store = *m_matchStore;
    Clock::Duration wait = timing.storeRetry;
    for (int attempt = 1;; ++attempt) {
        if (erasures != generation) co_return false;
        auto run = [store, write, gate = storeWriteGate] {
            const std::lock_guard held(gate->lock);
            return !gate->closed && write(store);
        };
        const bool saved = co_await offMain(std::move(run));
        if (!alive || !context.alive()) co_return false;
        if (saved) co_return true;
        if (attempt >= tries) co_return false;
        const bool waited = co_await sleepFor(wait, context.token(), *clock);
        if (!alive || !waited) co_return false;
        wait = std::min(wait * 2, timing.storeRetryMost);
    }
}

void TovlinModel::writeToStore(StoreWrite write, std::function<void(bool)> done, int tries) {
    if (!m_matchStore || !m_matchStore->hasDatabase()) {
        if (done) done(false);
        return;
    }
    storeWrites.push_back(QueuedStoreWrite{std::move(write), std::move(done), tries > 0 ? tries : timing.storeTries, erasures});
    if (storeWriting) return;
    storeWriting = true;
    TaskHandle::start(QStringLiteral("store-writes"), this, [this](TaskContext context) -> QCoro::Task<> {
        const ModelGuard alive(this);
        while (!storeWrites.empty()) {
            // The running write stays first in the queue, so the model's end still finds it.
            const QueuedStoreWrite& head = storeWrites.front();
            const bool saved = co_await tryStoreWrite(head.write, head.tries, head.generation, context);
            if (!alive || !context.alive()) co_return;
            const QueuedStoreWrite next = std::move(storeWrites.front());
            storeWrites.pop_front();
            if (next.generation == erasures && next.done) next.done(saved);
        }
        storeWriting = false;
    });
}

void TovlinModel::finishStoreWrites() {
    const std::lock_guard held(storeWriteGate->lock);
    storeWriteGate->closed = true;
    // Each write keeps what it is given, so one that had already landed may run again; the
    // order makes the last one win.
    for (const QueuedStoreWrite& queued : storeWrites) {
        if (queued.generation == erasures && m_matchStore) (void)queued.write(*m_matchStore);
    }
    storeWrites.clear();
}

}  // namespace tovlin::model
