// The per-game rating series of a window of games, as the coach reads them: scores per area,
// the areas that were focus candidates, and per game whether an area was one.
#pragma once

#include "records/rating_area.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::coach {

using ScoreTable = std::map<Rating::Area, std::vector<std::optional<int>>>;

struct RatingProgress {
    ScoreTable scores;                                // per area, per game (oldest first)
    std::vector<std::pair<Rating::Area, int>> focus;  // most games first
    std::map<Rating::Area, std::vector<bool>> focused;
};

// The median of the area's present scores (mean of the two middle ones, truncated), or none
// with fewer than 5.
[[nodiscard]] std::optional<int> areaMedian(Rating::Area area, const ScoreTable& table);

// The first preferred area when it has a median, else the area with the lowest median
// (the earlier on equal ones); no area and 0 when none has one.
[[nodiscard]] std::pair<std::optional<Rating::Area>, int> weakestArea(const ScoreTable& table,
                                                                      const std::vector<Rating::Area>& preferred);

}  // namespace tovlin::coach
