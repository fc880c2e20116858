// The games the coach reads: the list row and the analysed detail of each.
#pragma once

#include "client/recent_games.h"
#include "records/match_detail.h"
#include "records/match_stats.h"

#include <algorithm>
#include <cstdint>

namespace tovlin::coach {

// One counted game with its detail.
struct Game {
    client::RecentGame row;
    records::MatchDetail detail;
};

[[nodiscard]] inline const records::MatchDetail::Line* lineWithId(const records::MatchDetail& detail, std::int64_t id) {
    const auto it = std::find_if(detail.lines.begin(), detail.lines.end(), [&](const auto& l) { return l.id == id; });
    return it == detail.lines.end() ? nullptr : &*it;
}

[[nodiscard]] inline bool isCountedGame(const client::RecentGame& row) { return records::MatchStats::isCounted(row); }

}  // namespace tovlin::coach
