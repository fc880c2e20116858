#include "model/champion_index.h"

#include <utility>

namespace tovlin::model {

ChampionIndex::ChampionIndex(std::shared_ptr<const gamedata::GameData> installed)
    : data(std::move(installed)), search(*data) {
    auto classTags = std::make_shared<ChampionBrowse::ClassTags>();
    for (const auto& [id, champion] : data->champions) {
        byEnglish.try_emplace(champion.english, id);
        classTags->emplace(id, std::vector<QString>(champion.info.tags.begin(), champion.info.tags.end()));
    }
    tags = std::move(classTags);
}

}  // namespace tovlin::model
