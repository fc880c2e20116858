// The player's champion pool of a lane: the champions played there lately, then the mastered
// ones of the lane's meta.
#pragma once

#include "client/recent_games.h"
#include "records/match_stats.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {

class TovlinModel;

struct PoolEntry {
    std::int64_t id = 0;
    std::optional<records::MatchStats::Champion> played;  // none: taken from mastery
    bool operator==(const PoolEntry&) const = default;
};

// The champions of the lane's 30 newest counted games among `games` (newest first).
[[nodiscard]] std::vector<records::MatchStats::Champion> poolChampions(const std::vector<client::RecentGame>& games,
                                                                       const QString& lane);
// `games` none: the recent games.
[[nodiscard]] std::vector<PoolEntry> championPool(
    const TovlinModel& model, const QString& lane,
    const std::optional<std::vector<client::RecentGame>>& games = std::nullopt);

}  // namespace tovlin::model
