// The coach page's commands that the model's present state carries.
#include "model/phase_groups.h"
#include "model/coach.h"
#include "model/tovlin_model.h"
#include "shell/commands/page_commands.h"
#include "shell/commands/dispatch_support.h"
#include "shell/builders/snapshot_assembly.h"

namespace tovlin::shell::dispatch {

Refusal handle(const commands::CoachPosition& c, model::TovlinModel& m) {
    if (auto refusal = coachGate(c, m)) return refusal;
    m.coach().choosePosition(c.lane);
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
