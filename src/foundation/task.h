// Coroutine tasks on the Qt main event loop, with what QCoro 0.8 lacks: cancellable sleeps on an
// injectable clock, task handles that can be cancelled and awaited, owner guards, and a hop to
// the main thread.
#pragma once

#include "foundation/cancel.h"
#include "foundation/clock.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace tovlin {

// Runs `fn` on the main thread at the next event-loop turn.
void postToMain(std::function<void()> fn);

// Resumes a suspended coroutine at the next event-loop turn (never inside the caller's stack).
void resumeLater(std::coroutine_handle<> handle);

// Waits `delay` on `clock`; ends at once when the token is cancelled. True when the whole
// time passed, false when cancelled.
QCoro::Task<bool> sleepFor(Clock::Duration delay, CancelToken token, Clock& clock = Clock::system());

// What a running task checks after every wait: still wanted, and its owner still exists.
class TaskContext {
public:
    TaskContext() = default;
    TaskContext(CancelToken token, QObject* owner) : m_token(std::move(token)), m_owner(owner), m_hasOwner(owner) {}

    [[nodiscard]] bool alive() const { return !m_token.isCancelled() && (!m_hasOwner || m_owner); }
    [[nodiscard]] const CancelToken& token() const { return m_token; }
    [[nodiscard]] QObject* owner() const { return m_owner; }

private:
    CancelToken m_token;
    QPointer<QObject> m_owner;
    bool m_hasOwner = false;
};

// A one-shot event many coroutines can wait for.
class Completion {
public:
    [[nodiscard]] bool isSet() const { return m_set; }
    void set();  // resumes every waiter at the next event-loop turn

    struct Awaiter {
        Completion& c;
        bool await_ready() const noexcept { return c.m_set; }
        void await_suspend(std::coroutine_handle<> h) { c.m_waiters.push_back(h); }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() { return Awaiter{*this}; }

private:
    bool m_set = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};

// A started, named coroutine that can be cancelled and awaited. Copies share the task.
// Cancelling ends its sleeps at once; the body checks its context after each wait. When the
// owner is destroyed the task is cancelled, so it never resumes into a dead object.
class TaskHandle {
public:
    TaskHandle() = default;

    template <class Body>  // Body: (TaskContext) -> QCoro::Task<>
    static TaskHandle start(QString name, QObject* owner, Body body) {
        auto state = std::make_shared<State>();
        state->name = std::move(name);
        state->context = TaskContext(state->token, owner);
        if (owner) {
            state->ownerWatch = QObject::connect(owner, &QObject::destroyed, [token = state->token]() mutable {
                token.cancel();
            });
        }
        TaskHandle handle;
        handle.m_state = state;
        run(state, std::move(body));
        return handle;
    }

    template <class Body>
    static TaskHandle start(QString name, Body body) {
        return start(std::move(name), nullptr, std::move(body));
    }

    void cancel() {
        if (m_state) m_state->token.cancel();
    }
    [[nodiscard]] bool isEmpty() const { return !m_state; }
    // The token the task's waits end on; a fresh one for an empty handle.
    [[nodiscard]] CancelToken token() const { return m_state ? m_state->token : CancelToken(); }
    [[nodiscard]] bool isCancelled() const { return m_state && m_state->token.isCancelled(); }
    [[nodiscard]] bool isRunning() const { return m_state && !m_state->done.isSet(); }
    [[nodiscard]] bool isFinished() const { return m_state && m_state->done.isSet(); }
    [[nodiscard]] QString name() const { return m_state ? m_state->name : QString(); }

    // co_await handle.finished(): resumes once the body has returned (at once when empty).
    QCoro::Task<> finished() const;

    // Started tasks whose body has not returned yet (main thread).
    [[nodiscard]] static int runningCount() { return s_running; }

    friend bool operator==(const TaskHandle& a, const TaskHandle& b) { return a.m_state == b.m_state; }

private:
    struct State {
        QString name;
        CancelToken token;
        TaskContext context;
        Completion done;
        QMetaObject::Connection ownerWatch;
        ~State() { QObject::disconnect(ownerWatch); }
    };

    template <class Body>
    static QCoro::Task<> run(std::shared_ptr<State> state, Body body) {
        ++s_running;
        try {
            co_await body(state->context);
        } catch (const std::exception& e) {
            reportFailure(state->name, e.what());
        } catch (...) {
            reportFailure(state->name, "unknown error");
        }
        QObject::disconnect(state->ownerWatch);
        --s_running;
        state->done.set();
    }

    static void reportFailure(const QString& name, const char* what);

    inline static int s_running = 0;

    std::shared_ptr<State> m_state;
};

// Cancels the held task when a new one replaces it or when the holder goes away.
class TaskSlot {
public:
    TaskSlot() = default;
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;
    ~TaskSlot() { m_task.cancel(); }

    void replace(TaskHandle task) {
        m_task.cancel();
        m_task = std::move(task);
    }
    void cancel() {
        m_task.cancel();
        m_task = {};
    }
    [[nodiscard]] const TaskHandle& task() const { return m_task; }
    [[nodiscard]] bool isRunning() const { return m_task.isRunning() && !m_task.isCancelled(); }

private:
    TaskHandle m_task;
};

}  // namespace tovlin
