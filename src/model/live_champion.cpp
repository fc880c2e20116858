#include "model/live_champion.h"

namespace tovlin::model {

namespace {

const QString displayPrefix = QStringLiteral("game_character_displayname_");

}  // namespace

std::optional<int> liveChampionId(const records::LiveClient::Player& player, const gamedata::GameData& game) {
    std::optional<QString> name = player.championName;
    if (player.rawChampionName && player.rawChampionName->startsWith(displayPrefix))
        name = player.rawChampionName->mid(displayPrefix.size());
    if (!name) return std::nullopt;
    if (const auto id = game.championIdByAlias(*name)) return id;
    if (const auto id = game.championIdByEnglishName(*name)) return id;
    for (const auto& [id, champion] : game.champions)
        if (champion.name.compare(*name, Qt::CaseInsensitive) == 0) return id;
    return std::nullopt;
}

}  // namespace tovlin::model
