// What several command handlers share: the step the live page shows, the champion-select
// test, and starting a model operation as a task nobody keeps.
#pragma once

#include "foundation/task.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "shell/page_commands.h"
#include "shell/snapshot_assembly.h"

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

// The after-game summary on the live page: the client runs, the match is supported, the
// shown step is the summary and the game end is recorded.
[[nodiscard]] inline bool summaryShown(const model::TovlinModel& m) {
    return m.page.get() == view::Page::live && m.clientRunning.get() && supported(m) &&
           currentStep(m) == view::Step::summary && m.gameEnd->has_value();
}

// The profile page's commands: the page is profile, the match is not unsupported and the
// profile is loaded.
[[nodiscard]] inline bool profileCommandsOffered(const model::TovlinModel& m) {
    return m.page.get() == view::Page::profile && notUnsupported(m) && m.profile->has_value();
}

// The check every profile-page command passes first.
template <class C>
[[nodiscard]] Refusal profileGate(const C& c, const model::TovlinModel& m) {
    if (!profileCommandsOffered(m)) return notOffered(c);
    return std::nullopt;
}

// Starts one model operation as a task nobody keeps; the operation reports its own outcome.
// `operation(model)` gives a QCoro::Task of any result; it runs at once up to its first wait.
template <class Operation>
void startTask(model::TovlinModel& m, const QString& name, Operation operation) {
    TaskHandle::start(name, &m, [&m, operation = std::move(operation)](TaskContext) -> QCoro::Task<> {
        const model::ModelGuard alive(&m);
        if (!alive) co_return;
        auto task = operation(m);  // pitfall: co_await temporary
        co_await std::move(task);
    });
}

}  // namespace tovlin::shell::dispatch
