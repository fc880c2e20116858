// What several command handlers share: the step the live page shows, the champion-select
// test, and starting a model operation as a task nobody keeps.
#pragma once

#include "foundation/task.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"

#include <QString>

#include <optional>
#include <utility>

namespace tovlin::shell::dispatch {

// The manual step when one is set, else the phase's.
[[nodiscard]] inline std::optional<view::Step> shownStep(const model::TovlinModel& m) {
    if (m.manualStep.get()) return m.manualStep.get();
    return m.phaseStep();
}

[[nodiscard]] inline bool inChampSelect(const model::TovlinModel& m) {
    return m.phase.get() == model::phases::champSelect;
}

// Starts one model operation as a task nobody keeps; the operation reports its own outcome.
template <class Operation>
void startTask(model::TovlinModel& m, const QString& name, Operation operation) {
    TaskHandle::start(name, &m, [&m, operation = std::move(operation)](TaskContext) -> QCoro::Task<> {
        const model::ModelGuard alive(&m);
        if (!alive) co_return;
        QCoro::Task<> task = operation(m);  // pitfall: co_await temporary
        co_await std::move(task);
    });
}

}  // namespace tovlin::shell::dispatch
