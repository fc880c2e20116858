// The champion browser's list over a model.
#pragma once

#include "model/meta_by_champion.h"
#include "model/model_pages.h"

#include <QString>

namespace tovlin::model {

class TovlinModel;

// The champions matching the search, filtered by the browser's classes, in sections.
[[nodiscard]] ChampionBrowse::Divided championBrowserGroups(const TovlinModel& model, const QString& search,
                                                            const MetaByChampion& meta);

}  // namespace tovlin::model
