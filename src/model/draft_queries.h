// Questions the model asks of a champion-select session beyond the session's own.
#pragma once

#include "client/champ_select_snapshot.h"

#include <vector>

namespace tovlin::model {

// Some "ban" action of the session, anyone's, is in progress.
[[nodiscard]] bool banInProgress(const std::vector<std::vector<client::ChampSelectSnapshot::Action>>& actions);
// The session has "ban" actions at all, whatever their progress.
[[nodiscard]] bool hasBanActions(const std::vector<std::vector<client::ChampSelectSnapshot::Action>>& actions);

}  // namespace tovlin::model
