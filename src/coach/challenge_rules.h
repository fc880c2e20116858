// The rules of a challenge: which games count, their results, when it is decided, its progress line.
#pragma once

#include "coach/challenge.h"
#include "coach/game_input.h"
#include "foundation/lang.h"

#include <QString>

#include <cstdint>

#include <optional>
#include <vector>

namespace tovlin::coach {

// The counted games after `start`, oldest first, from a list newest first.
[[nodiscard]] std::vector<client::RecentGame> challengeGames(const std::vector<client::RecentGame>& games, long long start);
// One result per scored game, stopping at the third success or the third failure.
[[nodiscard]] std::vector<bool> challengeResults(const std::vector<std::optional<std::int64_t>>& scores, long long target);
[[nodiscard]] bool isDecided(const std::vector<bool>& results);
[[nodiscard]] QString progressText(const std::vector<bool>& results, Lang lang);

}  // namespace tovlin::coach
