// The gameflow phase handler.
#include "model/tovlin_model.h"

namespace tovlin::model {

void TovlinModel::phaseChanged(const QString&) {}

}  // namespace tovlin::model
