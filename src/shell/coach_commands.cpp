// The coach page's commands that the model's present state carries.
#include "model/phase_groups.h"
#include "model/coach.h"
#include "model/tovlin_model.h"
#include "shell/page_commands.h"

namespace tovlin::shell::dispatch {

namespace {

// The coach page is shown for a supported match, and no game is being played.
template <class C>
Refusal coachGate(const C& c, const model::TovlinModel& m) {
    if (m.page.get() != view::Page::coach || m.current().unsupported.get() == true ||
        model::phases::isGamePhase(m.phase.get())) {
        return notOffered(c);
    }
    return std::nullopt;
}

}  // namespace

Refusal handle(const commands::CoachPosition& c, model::TovlinModel& m) {
    if (auto refusal = coachGate(c, m)) return refusal;
    m.coach().choosePosition(c.lane);
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
