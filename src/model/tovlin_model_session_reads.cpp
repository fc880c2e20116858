// The reads of each phase: the gameflow session and its game id, the ready check.
#include "model/tovlin_model.h"

namespace tovlin::model {

QCoro::Task<> TovlinModel::readForPhase(QString, client::LCUClient) { co_return; }
QCoro::Task<> TovlinModel::readReadyCheck(client::LCUClient) { co_return; }

}  // namespace tovlin::model
