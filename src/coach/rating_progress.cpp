/*
 * Picks one area and its median from a score table, with the caller's preference going before the
 * lowest value.
 */
#include "coach/rating_progress.h"

namespace tovlin::coach {

std::pair<std::optional<records::Rating::Area>, std::int64_t> weakestArea(const ScoreTable& table,
                                                                 const std::vector<records::Rating::Area>& preferred) {
    // Only the first preferred area is tried; without a median there, the search runs over all
    // areas.
    if (!preferred.empty())
        if (const auto m = records::Rating::areaMedian(preferred.front(), table)) return {preferred.front(), *m};
    std::optional<records::Rating::Area> best;
    std::int64_t bestValue = 0;
    for (const records::Rating::Area area : records::Rating::allAreas) {
        const auto m = records::Rating::areaMedian(area, table);
        if (m && (!best || *m < bestValue)) {
            best = area;
            bestValue = *m;
        }
    }
    return {best, best ? bestValue : 0};
}

}  // namespace tovlin::coach
