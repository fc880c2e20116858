// The one task a carried-out command may start: it awaits a single model operation, nobody
// keeps it, and its result is not used (the operation reports its own outcome).
#pragma once

#include "foundation/task.h"
#include "model/tovlin_model.h"

#include <QString>

#include <type_traits>
#include <utility>

namespace tovlin::shell::dispatch {

// `operation(model)` gives a QCoro::Task of any result; it runs at once up to its first wait.
template <class Operation>
void startModelTask(model::TovlinModel& m, const QString& name, Operation operation) {
    TaskHandle::start(name, &m, [&m, operation = std::move(operation)](TaskContext) -> QCoro::Task<> {
        const model::ModelGuard alive(&m);
        if (!alive) co_return;
        auto task = operation(m);  // pitfall: co_await temporary
        co_await std::move(task);
    });
}

}  // namespace tovlin::shell::dispatch
