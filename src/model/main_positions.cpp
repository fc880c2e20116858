#include "model/main_positions.h"

#include "records/match_stats.h"

#include <algorithm>
#include <tuple>

namespace tovlin::model {

std::vector<QString> mainPositions(const std::vector<client::RecentGame>& games) {
    // (position, count, place of its newest game)
    std::vector<std::tuple<QString, std::size_t, std::size_t>> counts;
    for (const auto& [position, list] : records::MatchStats::countedByPosition(games)) {
        const auto newest = static_cast<std::size_t>(list.front() - games.data());
        counts.emplace_back(position, list.size(), newest);
    }
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) > std::get<1>(b);
        return std::get<2>(a) < std::get<2>(b);
    });
    std::vector<QString> out;
    for (const auto& entry : counts) {
        if (out.size() == 2) break;
        out.push_back(std::get<0>(entry));
    }
    return out;
}

}  // namespace tovlin::model
