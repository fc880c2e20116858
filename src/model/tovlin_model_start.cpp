// Start-up, the settings reaction, the warm-up and the static-data load.
#include "model/tovlin_model.h"

namespace tovlin::model {

void TovlinModel::start() {}
void TovlinModel::settingsChanged() {}
QCoro::Task<> TovlinModel::warmUp() { co_return; }
QCoro::Task<> TovlinModel::loadGameData() { co_return; }
void TovlinModel::loadBuildExtras() {}

}  // namespace tovlin::model
