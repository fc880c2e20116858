/*
 * Builds the name and class-tag tables in one walk over the installed champions. Names are stored
 * both as written and in composed form, so a lookup in the composed table has to pass its text
 * through the same function first.
 */
#include "model/champion_index.h"

#include <algorithm>
#include <utility>

namespace tovlin::model {

QString ChampionIndex::composed(const QString& text) {
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) return text;
    return text.normalized(QString::NormalizationForm_C);
}

// The data must not be null, as it is dereferenced at once. It is declared before search and so is
// ready when search is built from it.
ChampionIndex::ChampionIndex(std::shared_ptr<const gamedata::GameData> installed)
    : data(std::move(installed)), search(*data) {
    auto classTags = std::make_shared<ChampionBrowse::ClassTags>();
    for (const auto& [id, champion] : data->champions) {
        // In id order, so the first entry of a name is its lowest id.
        byEnglish.try_emplace(champion.english, id);
        byComposedEnglish.try_emplace(composed(champion.english), id);
        classTags->emplace(id, std::vector<QString>(champion.info.tags.begin(), champion.info.tags.end()));
    }
    tags = std::move(classTags);
}

}  // namespace tovlin::model
