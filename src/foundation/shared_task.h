// A task run once whose result any number of callers await ("join the running load").
#pragma once

#include "foundation/task.h"

#include <optional>
#include <type_traits>
#include <variant>

namespace tovlin {

template <class T>
class SharedTask {
    static_assert(!std::is_void_v<T>, "use SharedTask<std::monostate> for a task without a result");

public:
    SharedTask() = default;

    template <class Body>  // Body: () -> QCoro::Task<T>
    static SharedTask start(Body body) {
        SharedTask task;
        task.m_state = std::make_shared<State>();
        run(task.m_state, std::move(body));
        return task;
    }

    [[nodiscard]] bool isEmpty() const { return !m_state; }
    // The same run (copies share it).
    friend bool operator==(const SharedTask& a, const SharedTask& b) { return a.m_state == b.m_state; }
    [[nodiscard]] bool isDone() const { return m_state && m_state->done.isSet(); }

    // The result (a copy) or the body's exception, for every awaiter.
    QCoro::Task<T> result() const {
        auto state = m_state;
        if (!state) throw std::logic_error("awaiting an empty shared task");
        co_await state->done;
        if (state->error) std::rethrow_exception(state->error);
        co_return T(*state->value);  // pitfall: co_return moves
    }

private:
    struct State {
        Completion done;
        std::optional<T> value;
        std::exception_ptr error;
    };

    template <class Body>
    static QCoro::Task<> run(std::shared_ptr<State> state, Body body) {
        try {
            state->value = co_await body();
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done.set();
    }

    std::shared_ptr<State> m_state;
};

}  // namespace tovlin
