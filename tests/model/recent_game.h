// One game of the player's recent games, for tests: ranked solo, won, Garen in top by default.
#pragma once

#include "client/recent_games.h"
#include "foundation/date.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::model::test {

inline client::RecentGame recentGame(std::optional<std::int64_t> id, std::optional<std::int64_t> queue = 420,
                                     std::int64_t champion = 86, bool win = true, const char* position = "top") {
    client::RecentGame g;
    g.gameId = id;
    g.queueId = queue;
    g.championId = champion;
    g.win = win;
    g.position = QString::fromLatin1(position);
    g.played = Date::fromUnix(1'765'000'000);
    return g;
}

}  // namespace tovlin::model::test
