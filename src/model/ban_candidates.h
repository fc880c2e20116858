// The champions the ban step offers, drawn in order from the player's ban list, the counters
// of the expected pick and the lane meta.
#pragma once

#include "league/build.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::model {

enum class BanOrigin { list, counter, meta };

// At most 3 of `listed`, then at most 3 counters with 30 games or more and a win rate above
// one half, then `meta`, up to 6 in all; no id twice and none of `excluded`.
[[nodiscard]] std::vector<std::pair<std::int64_t, BanOrigin>> pickSuggestions(const std::vector<int>& listed,
                                                                              const std::vector<league::Counter>& counters,
                                                                              const std::vector<std::int64_t>& meta,
                                                                              std::set<std::int64_t> excluded);

}  // namespace tovlin::model
