// The champions of the other team in the running game, from the game's player list.
#pragma once

#include "gamedata/game_data.h"
#include "records/live_client.h"

#include <cstdint>
#include <vector>

namespace tovlin::model {

// The champion ids of the players whose team differs from `me`'s (an absent team differs from a
// present one), in list order, each found by liveChampionId; players matching none are left out.
[[nodiscard]] std::vector<std::int64_t> liveEnemyChampionIds(const std::vector<records::LiveClient::Player>& players,
                                                             const records::LiveClient::Player& me,
                                                             const gamedata::GameData& game);

}  // namespace tovlin::model
