// The browser's table view: one lane's meta champions with their rates, sorted by the chosen
// column and grouped by tier when sorted by tier; or the player's own champions of the lane.
#pragma once

#include "model/model_pages.h"
#include "opgg/meta_parsers.h"
#include "view/view_state_champions.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

using MetaTableEntry = std::pair<std::int64_t, opgg::MetaChampion>;

// The rows in the order of the sort: the larger key first, equal keys by the better place,
// then the lower id; reversed unless `largestFirst`. Rows whose key is not a number come last
// in either direction.
[[nodiscard]] std::vector<MetaTableEntry> sortedMetaRows(std::vector<MetaTableEntry> rows,
                                                         model::ChampionBrowse::Sort sort, bool largestFirst);

[[nodiscard]] view::MetaTable metaTable(const model::TovlinModel& model);

}  // namespace tovlin::shell
