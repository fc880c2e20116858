// Ranks on one integer scale (400 per tier, 100 per division, plus LP; 2800 and up for the
// apex tiers), the LP change of each stored game and the LP curve of a queue.
#pragma once

#include "client/profile.h"
#include "client/recent_games.h"
#include "foundation/date.h"
#include "records/store_records.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::records::MatchStats {

struct LPPoint {
    Date date;
    std::int64_t value = 0;
    std::optional<std::int64_t> change;
    bool win = false;
    bool operator==(const LPPoint&) const = default;
};

[[nodiscard]] std::int64_t rankPoints(const client::Profile::Rank& rank);
[[nodiscard]] client::Profile::Rank rankFromPoints(std::int64_t points);
// Game id to the points after minus the points before; the first record of an id counts.
[[nodiscard]] std::map<std::int64_t, std::int64_t> lpChanges(const std::vector<store::LP>& records);
// The points of one queue, oldest first.
[[nodiscard]] std::vector<LPPoint> lpCurve(const std::vector<store::LP>& records, std::int64_t queueId,
                                           const std::vector<client::RecentGame>& games);

}  // namespace tovlin::records::MatchStats
