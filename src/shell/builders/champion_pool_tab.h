// The champion pool tab of the profile page: per main lane, the player's pool with each
// champion's meta tier, own record or mastery, verdict and move, and the lane's meta to learn.
#pragma once

#include "model/champion_pool.h"
#include "view/view_state_progress.h"

#include <QString>

#include <cstdint>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "▲ n" for a climb, "▼ n" for a fall.
[[nodiscard]] std::string rankMoveText(std::int64_t move);
[[nodiscard]] view::Pool::Row poolRow(const model::TovlinModel& model, const model::PoolEntry& entry, const QString& lane);
[[nodiscard]] view::Pool championPoolTab(const model::TovlinModel& model);

}  // namespace tovlin::shell
