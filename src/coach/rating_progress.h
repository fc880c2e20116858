// The rating series of the coach window, and the weakest rated area.
#pragma once

#include "records/rating.h"
#include "records/rating_area.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::coach {

using ScoreTable = std::map<records::Rating::Area, std::vector<std::optional<std::int64_t>>>;

// The first preferred area when it has a median, else the area with the lowest median
// (the earlier on equal ones); no area and 0 when none has one.
[[nodiscard]] std::pair<std::optional<records::Rating::Area>, std::int64_t> weakestArea(
    const ScoreTable& table, const std::vector<records::Rating::Area>& preferred);

}  // namespace tovlin::coach
