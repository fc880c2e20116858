/*
 * Walks the player list once and turns the rows of other teams into champion ids, keeping repeated
 * ids; the own row drops out because its team equals itself.
 */
#include "model/live_enemies.h"

#include "model/live_champion.h"

namespace tovlin::model {

std::vector<std::int64_t> liveEnemyChampionIds(const std::vector<records::LiveClient::Player>& players,
                                               const records::LiveClient::Player& me, const gamedata::GameData& game) {
    std::vector<std::int64_t> ids;
    for (const records::LiveClient::Player& player : players) {
        if (player.team == me.team) continue;
        if (const auto id = liveChampionId(player, game)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace tovlin::model
