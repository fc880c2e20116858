/*
 * Builds request paths as strings, without sending anything. Fixed paths are single literals,
 * while those with ids join literals around clientPath::number, so an id adds only decimal digits
 * and perhaps a minus sign.
 */
#include "client/client_path.h"
#include "client/client_paths.h"
#include "client/payload_decoders.h"

namespace tovlin::client::paths {

QString regionLocale() { return QStringLiteral("/riotclient/region-locale"); }
QString currentSummoner() { return QStringLiteral("/lol-summoner/v1/current-summoner"); }
QString rankedStats() { return QStringLiteral("/lol-ranked/v1/current-ranked-stats"); }
QString mastery() { return QStringLiteral("/lol-champion-mastery/v1/local-player/champion-mastery"); }
QString matches() { return QStringLiteral("/lol-match-history/v1/products/lol/current-summoner/matches"); }

QString game(std::int64_t gameId) {
    return QStringLiteral("/lol-match-history/v1/games/") + clientPath::number(gameId);
}

QString timeline(std::int64_t gameId) {
    return QStringLiteral("/lol-match-history/v1/game-timelines/") + clientPath::number(gameId);
}

// The summoner comes first: ids 7 and 103 give
// "/lol-champions/v1/inventories/7/champions/103/skins".
QString championSkins(std::int64_t summonerId, std::int64_t championId) {
    return QStringLiteral("/lol-champions/v1/inventories/") + clientPath::number(summonerId) +
           QStringLiteral("/champions/") + clientPath::number(championId) + QStringLiteral("/skins");
}

QString gameDataChampion(std::int64_t championId) {
    return QStringLiteral("/lol-game-data/assets/v1/champions/") + clientPath::number(championId) +
           QStringLiteral(".json");
}

// A namespace-scope constant in champ_select_requests.cpp calls this during static initialisation,
// so it must not come to depend on another file's dynamically initialised global, which might not
// be set yet.
QString offeredChampions() { return QStringLiteral("/lol-lobby-team-builder/champ-select/v1/subset-champion-list"); }
QString perkInventory() { return QStringLiteral("/lol-perks/v1/inventory"); }
QString chatMe() { return QStringLiteral("/lol-chat/v1/me"); }
QString readyCheckAccept() { return LCUEvents::readyCheckPath + QStringLiteral("/accept"); }

}  // namespace tovlin::client::paths
