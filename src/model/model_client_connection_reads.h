// The client connection's reads of the model, answered by the model itself.
#pragma once

#include "model/client_connection_reads.h"

#include <memory>

namespace tovlin::model {

class TovlinModel;

[[nodiscard]] std::unique_ptr<ClientConnectionReads> clientConnectionReads(TovlinModel& model);

}  // namespace tovlin::model
