// Turning the decoded Data Dragon files of one version into the GameData tables.
#pragma once

#include "gamedata/ddragon_json.h"
#include "gamedata/game_data.h"

#include <optional>

namespace tovlin::gamedata {

struct GameDataFiles {
    ddragon::ItemFile items;          // of the locale
    ddragon::TreeFile trees;
    ddragon::SpellFile spells;
    ddragon::ChampionFile champions;  // of the locale
    // Other locales: the "en_US" files (the item file may be missing); unused for "en_US".
    std::optional<ddragon::ChampionFile> englishChampions;
    std::optional<ddragon::ItemFile> englishItems;
};

// Fills every table of `game` (whose version, locale and source are set) from the files.
void fillTables(GameData& game, const GameDataFiles& files);

// The entry after `version` in the list (the next older one), if any.
[[nodiscard]] std::optional<QString> previousVersion(const std::vector<QString>& versions, const QString& version);

}  // namespace tovlin::gamedata
