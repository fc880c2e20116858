// What several command handlers share: the champion-select test, the page gates, and starting a
// model operation as a task nobody keeps.
#pragma once

#include "foundation/task.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

#include <QString>

#include <optional>
#include <utility>

namespace tovlin::shell::dispatch {

[[nodiscard]] inline bool inChampSelect(const model::TovlinModel& m) {
    return m.gameflow().phase() == model::phases::champSelect;
}

// The profile page's commands: the page is profile, the match is not unsupported and the
// profile is loaded.
[[nodiscard]] inline bool profileCommandsOffered(const model::TovlinModel& m) {
    return pageOffered(m, view::Page::profile) && m.gameflow().profile().has_value();
}

// The check every champions-page command passes first.
template <class C>
[[nodiscard]] Refusal championsGate(const C& c, const model::TovlinModel& m) {
    if (!pageOffered(m, view::Page::champions)) return notOffered(c);
    return std::nullopt;
}

// The check every coach-page command passes first.
template <class C>
[[nodiscard]] Refusal coachGate(const C& c, const model::TovlinModel& m) {
    if (!coachPageOffered(m)) return notOffered(c);
    return std::nullopt;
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
