// The recordings' reads of the model, answered by the model itself.
#pragma once

#include "model/recordings_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<RecordingsReads> recordingsReads(TovlinModel& model);

}  // namespace tovlin::model
