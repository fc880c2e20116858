// The navigation's reads of the model, answered by the model itself.
#pragma once

#include "model/navigation_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<NavigationReads> navigationReads(TovlinModel& model);

}  // namespace tovlin::model
