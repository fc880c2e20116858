// The snapshot root: which parts of the tree exist for the current step and page, and the
// small predicates the shell bridge and the pages ask before they offer a command or a block.
#pragma once

#include "view/view_state.h"
#include "view/view_state_presence.h"

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// What the presence tests read of the model.
[[nodiscard]] view::PresenceInput presenceInput(const model::TovlinModel& model);
// The step the phase gives, else none; the step chosen by hand wins.
[[nodiscard]] std::optional<view::Step> currentStep(const model::TovlinModel& model);
// `Match.unsupported` is exactly false.
[[nodiscard]] bool supported(const model::TovlinModel& model);
// `Match.unsupported` is not true (unknown counts).
[[nodiscard]] bool notUnsupported(const model::TovlinModel& model);
[[nodiscard]] bool isAram(const model::TovlinModel& model);

[[nodiscard]] bool lobbyOffered(const model::TovlinModel& model);
[[nodiscard]] bool breakHintOffered(const model::TovlinModel& model);
[[nodiscard]] bool buildOffered(const model::TovlinModel& model);
[[nodiscard]] bool stayHereOffered(const model::TovlinModel& model);
[[nodiscard]] bool buildPageShown(const model::TovlinModel& model);

// The whole tree; builders of absent parts are not called.
[[nodiscard]] view::ViewState viewState(const model::TovlinModel& model);

}  // namespace tovlin::shell
