// Champion ids as the client sends them in lists (the champions offered in champion select).
#pragma once

#include <cstdint>
#include <vector>

namespace tovlin::model {

// The plausible ids (1 to 99999) of the list, in their order; 0, negative ids and ids of
// 100000 and above are dropped.
[[nodiscard]] std::vector<std::int64_t> validChampionIds(const std::vector<std::int64_t>& ids);

}  // namespace tovlin::model
