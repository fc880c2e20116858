#include "model/live_enemies.h"

namespace tovlin::model {

namespace {

const QString displayPrefix = QStringLiteral("game_character_displayname_");

std::optional<int> championNamed(const QString& name, const gamedata::GameData& game) {
    if (const auto id = game.championIdByAlias(name)) return id;
    if (const auto id = game.championIdByEnglishName(name)) return id;
    for (const auto& [id, champion] : game.champions)
        if (champion.name.compare(name, Qt::CaseInsensitive) == 0) return id;
    return std::nullopt;
}

}  // namespace

std::vector<std::int64_t> liveEnemyChampionIds(const std::vector<records::LiveClient::Player>& players,
                                               const records::LiveClient::Player& me, const gamedata::GameData& game) {
    std::vector<std::int64_t> ids;
    for (const records::LiveClient::Player& player : players) {
        if (player.team == me.team) continue;
        std::optional<QString> name = player.championName;
        if (player.rawChampionName && player.rawChampionName->startsWith(displayPrefix))
            name = player.rawChampionName->mid(displayPrefix.size());
        if (!name) continue;
        if (const auto id = championNamed(*name, game)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace tovlin::model
