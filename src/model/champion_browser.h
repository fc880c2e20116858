// The champion browser's list over a model.
#pragma once

#include "model/meta_by_champion.h"
#include "model/model_pages.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::model {

class TovlinModel;

// The champions matching the search, filtered by the browser's classes, in sections.
[[nodiscard]] ChampionBrowse::Divided championBrowserGroups(const TovlinModel& model, const QString& search,
                                                            const MetaByChampion& meta);

// The first champion the browser lists for the search text, in display order (the rare ones
// last, while shown); none when it lists none.
[[nodiscard]] std::optional<std::int64_t> firstListedChampion(const TovlinModel& model, const QString& search);

}  // namespace tovlin::model
