// Match reset, the coach's stop, LP records, the lane meta refresh and the ready-check accept.
#include "model/tovlin_model.h"

namespace tovlin::model {

void TovlinModel::resetMatch() {}
void TovlinModel::stopCoachWork() {}
void TovlinModel::keepLP(const GameEnd&, const std::optional<client::Profile::Rank>&) {}
QCoro::Task<> TovlinModel::refreshLanes() { co_return; }
std::optional<ReadyCheckState> TovlinModel::readyCheckState(const client::ReadyCheck&, bool) { return std::nullopt; }
QCoro::Task<> TovlinModel::acceptMatch() { co_return; }

}  // namespace tovlin::model
