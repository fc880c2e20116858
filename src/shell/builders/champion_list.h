// The champion browser of the champions page: search, position and class filters, grouping
// and views, the grouped champion rows with their rates and marks, the rarely played
// footer, and the meta table in table view.
#pragma once

#include "foundation/lang.h"
#include "model/meta_by_champion.h"
#include "view/view_state_champions.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

using MetaEntry = std::pair<QString, opgg::MetaChampion>;

[[nodiscard]] view::ChampionList championList(const model::TovlinModel& model);

// One row; `suggested` holds the lane's champions worth learning.
[[nodiscard]] view::ChampRow champRow(const model::TovlinModel& model, std::int64_t championId,
                                      const std::optional<opgg::MetaChampion>& meta,
                                      const std::set<std::int64_t>& suggested);

// "12,345 games": the entry's games count, grouped in the settings language.
[[nodiscard]] std::string cardGames(const model::TovlinModel& model, const MetaEntry& entry);

// "OP" for tier 0, else "T<tier>".
[[nodiscard]] std::string tierShortText(std::int64_t tier, Lang lang);
// The tier's group label: "OP" for tier 0, else "Tier <tier>".
[[nodiscard]] QString tierLongText(std::int64_t tier, Lang lang);

}  // namespace tovlin::shell
