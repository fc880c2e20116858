// Gold of the items a player carries and what an item still costs given the items held.
#pragma once

#include "gamedata/game_data.h"
#include "records/live_client.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::records {

// Price times count (1 when absent) over the items; unknown items count 0.
[[nodiscard]] std::int64_t itemGoldValue(const std::vector<LiveClient::Player::Item>& items, const gamedata::GameData& data);
// The ids followed by the special-recipe base of each id that has one.
[[nodiscard]] std::vector<int> heldItemPool(const std::vector<int>& ids, const gamedata::GameData& data);
// How much of the item's price the pool pays; the items used are taken out of the pool.
// Finite for any recipe table: an item among its own parts (at any depth) adds nothing there,
// and at most 256 items are looked at.
[[nodiscard]] std::int64_t itemCoveredGold(int item, std::vector<int>& pool, const gamedata::GameData& data);
// Nothing for an item without price.
[[nodiscard]] std::optional<std::int64_t> itemRemainingCost(int item, const std::vector<int>& owned,
                                                            const gamedata::GameData& data);
// Each part of the item with what it still costs, one shared pool for all parts.
[[nodiscard]] std::vector<std::pair<int, std::int64_t>> itemRemainingCosts(int item, const std::vector<int>& owned,
                                                                           const gamedata::GameData& data);

}  // namespace tovlin::records
