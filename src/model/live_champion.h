// The champion a player of the running game plays, from the game's player list.
#pragma once

#include "gamedata/game_data.h"
#include "records/live_client.h"

#include <optional>

namespace tovlin::model {

// The alias after the display-name prefix of the player's raw name, else its champion name,
// looked up as an alias (any case), an English name or a display name (any case); nothing when
// none matches.
[[nodiscard]] std::optional<int> liveChampionId(const records::LiveClient::Player& player,
                                                const gamedata::GameData& game);

}  // namespace tovlin::model
