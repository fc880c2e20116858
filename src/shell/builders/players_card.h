// The players of a running game as lane pairs: champion, level, art, scoreboard numbers,
// items in their slots and the item-gold difference of each lane.
#pragma once

#include "records/live_client.h"
#include "view/view_state_game.h"

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The lane pairs of the running game; none without the local player.
[[nodiscard]] std::vector<records::LanePair> liveLanePairs(const model::TovlinModel& model);
// The enemy of the local player's lane; none without the local player or such a pair.
[[nodiscard]] std::optional<records::LiveClient::Player> laneOpponent(const model::TovlinModel& model,
                                                                     const std::vector<records::LanePair>& pairs);

// Exactly seven entries for the item slots 0 to 6; an item's slot is its `slot`, else its
// place in the list; a later item in a slot replaces the earlier, other slots are not shown.
[[nodiscard]] std::vector<std::optional<view::Item>> itemSlots(const model::TovlinModel& model,
                                                               const records::LiveClient::Player& player);
[[nodiscard]] view::Side playerSide(const model::TovlinModel& model, const records::LiveClient::Player& player,
                                    bool mine, bool opponent);
[[nodiscard]] view::Lane playerLane(const model::TovlinModel& model, const records::LanePair& pair,
                                    const std::optional<records::LiveClient::Player>& opponent);
// The enemies of the match's scouting cards in order, before any live data: champion (none
// while unpicked) and what each card gives.
[[nodiscard]] std::vector<view::Side> scoutedEnemies(const model::TovlinModel& model);
// Absent when there are no lane pairs.
[[nodiscard]] std::optional<view::Players> playersCard(const model::TovlinModel& model);

}  // namespace tovlin::shell
