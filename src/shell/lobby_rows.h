// The usual champions the lobby offers for a pick list: the player's pool of the lane that
// could still join the list.
#pragma once

#include "model/champion_row.h"

#include <QString>

#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// At most 4 pool champions that could still join the lane's pick list.
[[nodiscard]] std::vector<model::ChampionRow> pickListRows(const model::TovlinModel& model, const QString& lane);

}  // namespace tovlin::shell
