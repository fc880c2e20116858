// Figures drawn from the recent games for the profile page: the matches tab's filtered games
// with their trends and champions, and the LP chart's series of one queue.
#pragma once

#include "client/recent_games.h"
#include "records/match_stats.h"
#include "records/rank_points.h"
#include "records/store_records.h"

#include <cstdint>
#include <vector>

namespace tovlin::model {

struct MatchFigures {
    std::vector<client::RecentGame> games;                 // the games that pass the filters, in order
    std::vector<records::MatchStats::Point> trend;         // the trends' games, newest first
    std::vector<records::MatchStats::Champion> champions;  // of the filtered games, most played first
};

struct LPSeries {
    std::int64_t queue = 420;
    std::vector<records::MatchStats::LPPoint> points;  // oldest first
};

// Solo/Duo, or Flex when only Flex records are kept.
[[nodiscard]] std::int64_t chartedQueue(const std::vector<records::store::LP>& records);
[[nodiscard]] LPSeries lpSeries(const std::vector<records::store::LP>& records,
                                const std::vector<client::RecentGame>& games);

}  // namespace tovlin::model
