// Counting recurring patterns over the coach window, and choosing the focus and the goal.
#pragma once

#include "coach/game_input.h"
#include "coach/overview.h"
#include "coach/rating_progress.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::coach {

using GameGroups = std::vector<std::pair<int, std::vector<Game>>>;

// The window newest first, rated from its details (each against the older ones).
[[nodiscard]] Overview buildOverview(const std::vector<Game>& games, const QString& account, const QString& position,
                                     Date made);
// The same with the window's rating given, its series oldest first.
[[nodiscard]] Overview buildOverview(const std::vector<Game>& games, const records::Rating::Progress& progress,
                                     const QString& account, const QString& position, Date made);
[[nodiscard]] std::vector<Pattern> findPatterns(const std::vector<Game>& games, const records::Rating::Progress& progress);
[[nodiscard]] std::pair<std::optional<records::Rating::Area>, std::optional<Goal>> chooseFocus(
    const std::vector<Pattern>& patterns, const records::Rating::Progress& progress);

[[nodiscard]] std::optional<std::pair<double, double>> csRates(const records::MatchDetail& detail);
[[nodiscard]] std::optional<int> roundedMean(const std::vector<int>& values);
[[nodiscard]] std::map<int, std::vector<Game>> byLaneOpponent(const std::vector<Game>& games);
[[nodiscard]] GameGroups sortGroups(GameGroups groups);
void sortPatterns(std::vector<Pattern>& patterns);

// The counted games of the position, in the given order.
[[nodiscard]] std::vector<client::RecentGame> positionGames(const std::vector<client::RecentGame>& games,
                                                            const QString& position);

}  // namespace tovlin::coach
