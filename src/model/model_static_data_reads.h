// The static data's reads of the model, answered by the model itself.
#pragma once

#include "model/static_data_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<StaticDataReads> staticDataReads(TovlinModel& model);

}  // namespace tovlin::model
