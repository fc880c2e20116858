// Small pure operations on builds: skill orders to level 18, the games behind a build, the
// entry of one opponent, the second lane, rune-only builds from the League client's pages and
// builds from the player's own games; and the tone a win rate is shown in.
#pragma once

#include "client/client_records.h"
#include "client/recent_games.h"
#include "league/build.h"

#include <optional>
#include <vector>

namespace tovlin::opgg {

// The skill for each level, up to 18 (OP.GG gives 15).
[[nodiscard]] std::vector<QString> fullSkillOrder(const league::Build& build);
// The basic skills in the order they are maxed.
[[nodiscard]] std::vector<QString> skillMaxOrder(const league::Build& build);
// Games of the champion in the build's lane, when they can be told.
[[nodiscard]] std::optional<std::int64_t> totalGames(const league::Build& build);
// The counter or easy-matchup entry of an opponent.
[[nodiscard]] std::optional<league::Counter> counterOf(const league::Build& build, std::int64_t opponentId);
// Another lane the champion is played in (never for jungle builds).
[[nodiscard]] std::optional<league::Build::Position> secondPosition(const league::Build& build);
// A rune-only build from the first full page the client recommends for the lane.
[[nodiscard]] std::optional<league::Build> fromRecommendedPages(const std::vector<client::RecommendedPage>& pages,
                                                                const QString& champion, const QString& lane);
// The player's own runes, spells and items over a base build.
// A build holding only what the base knows beside its own choices: champion, position,
// skills, combos, counters, synergies, easy matchups and position statistics.
[[nodiscard]] league::Build baseInformation(const league::Build& base);
[[nodiscard]] league::Build applyingOwnBuild(const client::OwnBuild& own, const league::Build& base);

// The colour class of a win rate.
struct Sample {
    enum class Tone { muted, negative, neutral, positive };
    [[nodiscard]] static Tone rated(std::int64_t games, double winRate);
};

}  // namespace tovlin::opgg
