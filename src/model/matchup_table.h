// The rows of the champion page's matchup table.
#pragma once

#include "league/build.h"
#include "model/model_pages.h"

#include <vector>

namespace tovlin::model {

// The fetched rows when there are any, else the build's counters followed by its easy
// matchups; only rows with more than 29 games; sorted by the column (win rate is wins over
// games), largest first when descending; ties: more games first, then the lower champion id.
[[nodiscard]] std::vector<league::Counter> matchupRows(const league::Build& build,
                                                       const std::vector<league::Counter>& fetched,
                                                       const MatchupTableSort& sort);

}  // namespace tovlin::model
