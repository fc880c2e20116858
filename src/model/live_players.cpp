/*
 * Compares two player rows field by field and hands a row's items to the shared gold rule, keeping
 * no state between calls.
 */
#include "model/live_players.h"

#include "records/item_gold.h"

namespace tovlin::model {

bool isSamePlayer(const records::LiveClient::Player& a, const records::LiveClient::Player& b) {
    return a.riotId == b.riotId && a.summonerName == b.summonerName && a.team == b.team &&
           a.championKey() == b.championKey() && a.position == b.position;
}

std::int64_t playerItemGold(const records::LiveClient::Player& player, const gamedata::GameData& data) {
    // A row without an item list is worth 0.
    if (!player.items) return 0;
    return records::itemGoldValue(*player.items, data);
}

}  // namespace tovlin::model
