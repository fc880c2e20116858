/*
 * Finds a champion id by choosing one name from the player's row and looking it up in the game
 * data. A prefixed raw name wins over the champion name; with neither there is no lookup.
 */
#include "model/live_champion.h"

namespace tovlin::model {

namespace {

const QString displayPrefix = QStringLiteral("game_character_displayname_");

}  // namespace

std::optional<int> liveChampionId(const records::LiveClient::Player& player, const gamedata::GameData& game) {
    std::optional<QString> name = player.championName;
    // The champion name is no second try: once the raw name has the prefix, its remainder alone is
    // looked up.
    if (player.rawChampionName && player.rawChampionName->startsWith(displayPrefix))
        name = player.rawChampionName->mid(displayPrefix.size());
    if (!name) return std::nullopt;
    return game.championIdByName(*name, {{gamedata::ChampionName::alias, gamedata::NameMatch::anyCase},
                                         {gamedata::ChampionName::english, gamedata::NameMatch::canonical},
                                         {gamedata::ChampionName::display, gamedata::NameMatch::anyCase}});
}

}  // namespace tovlin::model
