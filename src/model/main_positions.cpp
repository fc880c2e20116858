/*
 * Ranks positions by the number of games counted for each and returns the top two words. Fewer
 * positions give a shorter list, and no games give an empty one.
 */
#include "model/main_positions.h"

#include "records/match_stats.h"

#include <algorithm>
#include <utility>

namespace tovlin::model {

std::vector<QString> mainPositions(const std::vector<client::RecentGame>& games) {
    std::vector<std::pair<QString, std::size_t>> counts;
    for (const auto& [position, list] : records::MatchStats::countedByPosition(games)) counts.emplace_back(position, list.size());
    // Most played first; equal counts by the position word (adc before mid).
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        // With top 5, mid 3 and adc 3 the result is top, adc.
        if (a.second != b.second) return a.second > b.second;
        return a.first < b.first;
    });
    std::vector<QString> out;
    for (const auto& entry : counts) {
        if (out.size() == 2) break;
        out.push_back(entry.first);
    }
    return out;
}

}  // namespace tovlin::model
