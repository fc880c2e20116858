// The matches tab of the profile page: the filter bar, the rows of the filtered games up to the
// tab's length, three trends, the champion chips and the recordings' blocks.
#pragma once

#include "records/match_stats.h"
#include "view/view_state_matches.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// `values` run most recent game first: the mean of the first ten, against the mean of the ten
// before once there are twenty.
[[nodiscard]] view::Trend trend(const QString& title, const std::vector<double>& values, bool higherIsBetter, Lang lang);
[[nodiscard]] view::Chip championChip(const model::TovlinModel& model, const records::MatchStats::Champion& champion,
                                      std::optional<std::int64_t> filtered);
[[nodiscard]] view::Matches matchesList(const model::TovlinModel& model);

}  // namespace tovlin::shell
