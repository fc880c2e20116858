// The lobby read.
#include "model/tovlin_model.h"

namespace tovlin::model {

QCoro::Task<> TovlinModel::readLobby(client::LCUClient) { co_return; }

}  // namespace tovlin::model
