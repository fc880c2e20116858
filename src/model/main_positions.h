// The player's main positions over the recent games.
#pragma once

#include "client/recent_games.h"

#include <QString>

#include <vector>

namespace tovlin::model {

// The positions of the counted games (not "all"), most played first, at most two; on equal
// counts by the position word, ascending.
[[nodiscard]] std::vector<QString> mainPositions(const std::vector<client::RecentGame>& games);

}  // namespace tovlin::model
