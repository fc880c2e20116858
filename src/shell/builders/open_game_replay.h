// Two small parts of an opened game: the replay control from the client's replay state, and
// the game against the player's median in the earlier games of its position.
#pragma once

#include "client/recent_games.h"
#include "client/replay_state.h"
#include "view/view_state_open_game.h"

#include <cstdint>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The whole percent of a download progress, 0 to 100; 0 when it is unknown or not a number.
[[nodiscard]] std::int64_t replayProgress(const std::optional<double>& progress);
// None without a replay state or without its state word.
[[nodiscard]] std::optional<view::Replay> replayControl(const client::ReplayState& replay, Lang lang);
// The open game's replay control from the match list's replay state.
[[nodiscard]] std::optional<view::Replay> replayBlock(const model::TovlinModel& model);
// None when fewer than five earlier games of the position compare.
[[nodiscard]] std::optional<view::Versus> versusBlock(const model::TovlinModel& model, const client::RecentGame& row);

}  // namespace tovlin::shell
