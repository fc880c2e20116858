// The match store's writes off the main thread: queued, run one at a time on the pool in the
// order given, a failed one tried again after a growing wait on the model's clock, the outcome
// handed back on the main thread. An erase-all starts a new generation, which drops the writes
// queued before it; what is still queued when the writer goes is written then.
#pragma once

#include "foundation/task.h"
#include "model/model_services.h"
#include "records/match_store.h"

#include <QObject>

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace tovlin::model {

namespace test {
struct StoredGamesSeam;
}

class StoreWriter final : public QObject {
    Q_OBJECT

public:
    // A write of the match store; false when it failed (the database layer logs why).
    using Write = std::function<bool(const records::MatchStore&)>;

    explicit StoreWriter(Services services, QObject* parent = nullptr);
    // Writes what is still queued (`finish`).
    ~StoreWriter() override;

    // Queues `write`: the queued writes run one at a time on the pool, in the order given, so a
    // locked file never stalls the event loop. A failed one is tried again after
    // `timing.storeRetry`, each wait twice the last up to `timing.storeRetryMost`, `tries` times
    // in all (0: `timing.storeTries`); `done` gets the outcome on the main thread. A write queued
    // before `dropQueued` is dropped without `done`. Without a database `done(false)` runs at once.
    void write(Write write, std::function<void(bool)> done = {}, int tries = 0);
    // One write with those tries, outside the queue (for writes whose order does not matter);
    // false when every try failed, the writer went or `generation` is no longer the current one.
    QCoro::Task<bool> tryWrite(Write write, int tries, int generation, TaskContext context);
    // A new generation (an erase-all): the queued writes are dropped without their `done`, and a
    // write of an older generation stops before its next try.
    void dropQueued();
    // As the owner goes: the queued writes of the current generation, in order, each tried once on
    // this thread; after it the writer writes nothing more (a later `write` fails at once).
    void finish();

    // Erase-alls so far.
    [[nodiscard]] int generation() const { return m_generation; }
    // The queue's task runs.
    [[nodiscard]] bool writing() const { return m_writing; }
    // Writes queued, the running one included.
    [[nodiscard]] std::size_t queued() const { return m_queue.size(); }

private:
    friend struct test::StoredGamesSeam;

    struct Queued {
        Write write;
        std::function<void(bool)> done;
        int tries = 0;
        int generation = 0;
    };
    // Held by each write on the pool; closed by `finish`, after which the pool runs none that
    // had not started.
    struct Gate {
        std::mutex lock;
        bool closed = false;
    };

    Services m_services;
    std::deque<Queued> m_queue;  // the first one is the one running
    bool m_writing = false;
    bool m_finished = false;
    int m_generation = 0;
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};

}  // namespace tovlin::model
