// The lobby plan's reads of the model, answered by the model itself.
#pragma once

#include "model/lobby_plan_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<LobbyPlanReads> lobbyPlanReads(TovlinModel& model);

}  // namespace tovlin::model
