// One stored game as a row of a match list: champion, result, queue, score, farm, length,
// items, day, kill participation, the ten champions and the LP change.
#pragma once

#include "client/recent_games.h"
#include "foundation/lang.h"
#include "records/match_stats.h"
#include "view/view_state_match_row.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "Your team: …. The enemy: …. Your champion: …."
[[nodiscard]] QString lineupSpokenText(const model::TovlinModel& model, const std::vector<std::int64_t>& ours,
                                       const std::vector<std::int64_t>& theirs, std::int64_t me);
[[nodiscard]] view::MatchRow::Lineup lineup(const model::TovlinModel& model, const records::MatchStats::Lineup& lineup);
// `open` without a value: the row is open when its game is the opened one. `recording` stays absent.
[[nodiscard]] view::MatchRow matchRow(const model::TovlinModel& model, const client::RecentGame& game,
                                      std::optional<bool> open);

}  // namespace tovlin::shell
