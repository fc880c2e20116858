// The player's own pool of a lane for the table's "mine" source: meta champions like the
// player's good ones, the graded champions and those with too few games.
#pragma once

#include "records/match_summaries.h"
#include "view/view_state_champions.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::Personal personalPool(const model::TovlinModel& model,
                                          const std::vector<records::MatchStats::Tiered>& champions,
                                          const QString& lane);
[[nodiscard]] view::Personal::Row personalRow(const model::TovlinModel& model,
                                              const records::MatchStats::Tiered& tiered, std::optional<std::int64_t> place,
                                              const QString& lane);

}  // namespace tovlin::shell
