// Counted mid games for the pattern and ask tests, built one by one.
#pragma once

#include "coach/game_input.h"
#include "coach/rating_progress.h"

namespace tovlin::coach::test {

// A 25-minute ranked mid game of Ahri (103) against `opponent` (participant 6), with the gold
// timeline and no deaths; `win` from the player's side.
[[nodiscard]] Game midGame(long long id, bool win, int opponent = 238);
void addDeath(Game& g, double time, std::optional<records::MatchDetail::DeathKind> kind);
void addDuel(Game& g, int minute, int cs, int gold);
// Scores for every area, the same per game.
[[nodiscard]] records::Rating::Progress flatProgress(std::size_t games, int score);

}  // namespace tovlin::coach::test
