#include "coach/rating_progress.h"

#include <algorithm>

namespace tovlin::coach {

std::optional<int> areaMedian(Rating::Area area, const ScoreTable& table) {
    const auto it = table.find(area);
    if (it == table.end()) return std::nullopt;
    std::vector<long long> present;
    for (const auto& s : it->second)
        if (s) present.push_back(*s);
    if (present.size() < 5) return std::nullopt;
    std::sort(present.begin(), present.end());
    const auto n = present.size();
    return static_cast<int>((present[(n - 1) / 2] + present[n / 2]) / 2);  // truncates toward zero
}

std::pair<std::optional<Rating::Area>, int> weakestArea(const ScoreTable& table,
                                                        const std::vector<Rating::Area>& preferred) {
    if (!preferred.empty())
        if (const auto m = areaMedian(preferred.front(), table)) return {preferred.front(), *m};
    std::optional<Rating::Area> best;
    int bestValue = 0;
    for (const Rating::Area area : Rating::allAreas) {
        const auto m = areaMedian(area, table);
        if (m && (!best || *m < bestValue)) {
            best = area;
            bestValue = *m;
        }
    }
    return {best, best ? bestValue : 0};
}

}  // namespace tovlin::coach
