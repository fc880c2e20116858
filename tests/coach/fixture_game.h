// A fixture game: a 30:30 mid game of Ahri against Zed, with deaths, a kill and objectives.
#pragma once

#include "coach/game_facts.h"
#include "coach/review_check.h"

namespace tovlin::coach::test {

[[nodiscard]] client::RecentGame fixtureRow();
[[nodiscard]] records::MatchDetail fixtureDetail();
[[nodiscard]] QString championName(int id);
[[nodiscard]] QString itemName(int id);
// Every champion the lookups know, under its name.
[[nodiscard]] check::ChampionNames championNames();
[[nodiscard]] Facts fixtureFacts();

}  // namespace tovlin::coach::test
