// Small rules over rows of the running game's player list.
#pragma once

#include "gamedata/game_data.h"
#include "records/live_client.h"

#include <cstdint>

namespace tovlin::model {

// The same player: equal Riot ID, summoner name, team, champion key and position (absent
// equals only absent).
[[nodiscard]] bool isSamePlayer(const records::LiveClient::Player& a, const records::LiveClient::Player& b);
// The price of the row's items times their counts; unknown items count 0.
[[nodiscard]] std::int64_t playerItemGold(const records::LiveClient::Player& player, const gamedata::GameData& data);

}  // namespace tovlin::model
