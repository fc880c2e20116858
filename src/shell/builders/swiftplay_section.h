// The quick-play block of the lobby: one card per slot and one Apply for both, and the check
// that tells whether Apply may be pressed now.
#pragma once

#include "client/lobby.h"
#include "shell/builders/build_card.h"
#include "view/view_state_lobby.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] bool swiftplayApplyOffered(const model::TovlinModel& model);
[[nodiscard]] view::Swiftplay::Slot swiftplaySlot(const model::TovlinModel& model, int index,
                                                  const client::Lobby::Slot& slot);
[[nodiscard]] view::Swiftplay swiftplaySection(const model::TovlinModel& model);

}  // namespace tovlin::shell
