// What the champion lookups ask of one installed game data, made once per install: the English
// names OP.GG's rows are joined by, the folded search names and the class tags.
#pragma once

#include "gamedata/champion_search.h"
#include "gamedata/game_data.h"
#include "model/model_pages.h"

#include <QString>

#include <memory>
#include <unordered_map>

namespace tovlin::model {

struct ChampionIndex {
    explicit ChampionIndex(std::shared_ptr<const gamedata::GameData> installed);

    // A name in composed form; plain ASCII is its own.
    [[nodiscard]] static QString composed(const QString& text);

    // Kept, so a newly installed data never shares its address.
    std::shared_ptr<const gamedata::GameData> data;
    std::unordered_map<QString, int> byEnglish;  // the lowest id of each English name
    // The same by canonical equivalence (as the game data's own lookup compares).
    std::unordered_map<QString, int> byComposedEnglish;
    gamedata::ChampionSearch search;
    std::shared_ptr<const ChampionBrowse::ClassTags> tags;
};

}  // namespace tovlin::model
