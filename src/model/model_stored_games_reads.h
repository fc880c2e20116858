// The stored games' reads of the model, answered by the model itself.
#pragma once

#include "model/stored_games_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<StoredGamesReads> storedGamesReads(TovlinModel& model);

}  // namespace tovlin::model
