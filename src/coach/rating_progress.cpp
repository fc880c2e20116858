#include "coach/rating_progress.h"

namespace tovlin::coach {

std::pair<std::optional<Rating::Area>, std::int64_t> weakestArea(const ScoreTable& table,
                                                                 const std::vector<Rating::Area>& preferred) {
    if (!preferred.empty())
        if (const auto m = Rating::areaMedian(preferred.front(), table)) return {preferred.front(), *m};
    std::optional<Rating::Area> best;
    std::int64_t bestValue = 0;
    for (const Rating::Area area : Rating::allAreas) {
        const auto m = Rating::areaMedian(area, table);
        if (m && (!best || *m < bestValue)) {
            best = area;
            bestValue = *m;
        }
    }
    return {best, best ? bestValue : 0};
}

}  // namespace tovlin::coach
