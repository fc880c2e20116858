// The champion-select session sync and the own picks kept for a restart during the game.
#include "model/tovlin_model.h"

namespace tovlin::model {

QCoro::Task<> TovlinModel::syncChampSelect(std::shared_ptr<Match>, client::LCUClient) { co_return; }
Match::SelectState TovlinModel::selectStateAfter(const Match::SelectState& state, std::optional<std::int64_t>) const {
    return state;
}
void TovlinModel::refreshPickable() {}
void TovlinModel::keepOngoing(const std::shared_ptr<Match>&, std::int64_t) {}

}  // namespace tovlin::model
