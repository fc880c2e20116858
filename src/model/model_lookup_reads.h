// The player lookup's reads of the model, answered by the model itself.
#pragma once

#include "model/player_lookup_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<PlayerLookupReads> playerLookupReads(TovlinModel& model);

}  // namespace tovlin::model
