// The rows of the champion page's matchup table.
#pragma once

#include "league/build.h"
#include "model/model_pages.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {

// The fetched rows when there are any, else the build's counters followed by its easy
// matchups; only rows with more than 29 games; sorted by the column (win rate is wins over
// games), largest first when descending; ties: more games first, then the lower champion id.
[[nodiscard]] std::vector<league::Counter> matchupRows(const league::Build& build,
                                                       const std::vector<league::Counter>& fetched,
                                                       const MatchupTableSort& sort);

// The first row of the opponent among the fetched rows, the build's counters and its easy
// matchups, in that order. Without a given opponent: the one with the most games among the
// build's counters and easy matchups (the first on a tie). None when no row has it.
[[nodiscard]] std::optional<league::Counter> chosenRow(const league::Build& build, std::optional<std::int64_t> opponent,
                                                       const std::vector<league::Counter>& fetched);

}  // namespace tovlin::model
