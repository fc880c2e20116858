// The live game's reads of the model, answered by the model itself.
#pragma once

#include "model/live_game_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<LiveGameReads> liveGameReads(TovlinModel& model);

}  // namespace tovlin::model
