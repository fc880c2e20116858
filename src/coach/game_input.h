// The games the coach reads: the list row and the analysed detail of each.
#pragma once

#include "client/recent_games.h"
#include "records/match_detail.h"
#include "records/match_stats.h"

#include <algorithm>
#include <cstdint>

namespace tovlin::coach {

using GameDetail = MatchDetail;
using GameRow = RecentGame;
using DeathKind = MatchDetail::DeathKind;

// One counted game with its detail.
struct Game {
    GameRow row;
    GameDetail detail;
};

[[nodiscard]] inline const GameDetail::Line* lineWithId(const GameDetail& detail, std::int64_t id) {
    const auto it = std::find_if(detail.lines.begin(), detail.lines.end(), [&](const auto& l) { return l.id == id; });
    return it == detail.lines.end() ? nullptr : &*it;
}

[[nodiscard]] inline bool isCountedGame(const GameRow& row) { return MatchStats::isCounted(row); }

}  // namespace tovlin::coach
