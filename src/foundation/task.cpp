/*
 * Implements the waits that tasks suspend on: a sleep that either its timer or its token can end,
 * and the one-shot event behind finished(). Wake-ups caused by another caller's action, a cancel
 * or a set, go through the event loop, so the woken coroutine never runs inside that caller. An
 * expired timer resumes its sleeper directly.
 */
#include "foundation/task.h"

#include "foundation/log.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tovlin {

void postToMain(std::function<void()> fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

void resumeLater(std::coroutine_handle<> handle) {
    postToMain([handle] { handle.resume(); });
}

namespace {

struct SleepAwaiter {
    // Shared with both callbacks, which may outlive the awaiter in the coroutine frame. Whichever
    // callback runs first sets done, and the other then returns early, so the handle is resumed
    // once.
    struct State {
        std::coroutine_handle<> handle;
        bool done = false;
        bool full = false;
        Clock::TimerId timer = 0;
        std::uint64_t callback = 0;
    };

    Clock::Duration delay;
    CancelToken token;
    Clock& clock;
    std::shared_ptr<State> state = std::make_shared<State>();

    bool await_ready() const noexcept { return token.isCancelled(); }

    void await_suspend(std::coroutine_handle<> h) {
        state->handle = h;
        auto st = state;
        Clock* c = &clock;
        std::weak_ptr<const void> clockAlive = clock.lifetime();
        state->timer = clock.schedule(delay, [st, token = token]() mutable {
            if (st->done) return;
            st->done = true;
            st->full = true;
            token.removeCallback(st->callback);
            st->handle.resume();
        });
        state->callback = token.onCancel([st, c, clockAlive] {
            if (st->done) return;
            st->done = true;
            // The raw clock pointer is used only while its lifetime token still exists.
            if (!clockAlive.expired()) c->cancel(st->timer);
            resumeLater(st->handle);
        });
    }

    bool await_resume() const noexcept { return state->full; }
};

}  // namespace

QCoro::Task<bool> sleepFor(Clock::Duration delay, CancelToken token, Clock& clock) {
    // pitfall: co_await temporary
    SleepAwaiter awaiter{delay, token, clock};
    co_return co_await awaiter;
}

void Completion::set() {
    if (m_set) return;
    m_set = true;
    auto waiters = std::move(m_waiters);
    m_waiters.clear();
    for (auto h : waiters) resumeLater(h);
}

QCoro::Task<> TaskHandle::finished() const {
    // This copy keeps the event alive if the handle goes away during the wait.
    auto state = m_state;
    if (!state) co_return;
    co_await state->done;
}

void TaskHandle::reportFailure(const QString& name, const char* what) {
    log(QStringLiteral("task %1 failed: %2").arg(name, QString::fromUtf8(what)));
}

}  // namespace tovlin
