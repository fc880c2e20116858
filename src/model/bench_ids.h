// The ARAM bench champions whose position statistics still have to be asked for.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

namespace tovlin::model {

// The ids of `first`, then of `second`, in order, each once: those above 0 not in `asked`.
[[nodiscard]] std::vector<std::int64_t> benchIdsToAsk(const std::vector<std::int64_t>& first,
                                                      const std::vector<std::int64_t>& second,
                                                      const std::set<std::int64_t>& asked);

}  // namespace tovlin::model
