// The stored games the coach and the rating progress work on: which rows, and their analysis
// read from the match store.
#pragma once

#include "client/recent_games.h"
#include "coach/game_input.h"
#include "records/match_store.h"

#include <QCoroTask>
#include <QString>

#include <vector>

namespace tovlin::model {

// The ARAM rows (queue 450) that are not practice games, in order.
[[nodiscard]] std::vector<client::RecentGame> aramRecentGames(const std::vector<client::RecentGame>& rows);

// The rows after the first one with the reference game's id that are games of its kind: the
// same position, and queue 450 for an ARAM game, else a counted queue and no practice.
// Empty when the reference has no id, is not found or is the last row.
[[nodiscard]] std::vector<client::RecentGame> similarGamesAfter(const client::RecentGame& reference,
                                                                const std::vector<client::RecentGame>& rows);

// The rows with their analysis, in row order and at most `limit`, read off the main thread
// one row after another until `limit` games are found. A row without game id, without a
// readable details row, or whose game does not decode or gives no analysis is left out; a
// timeline that does not decode only leaves the timeline out. `account` picks the player's
// line (empty: the line of the row's champion). A store without database gives nothing.
[[nodiscard]] QCoro::Task<std::vector<coach::Game>> readCoachGames(records::MatchStore store,
                                                                   std::vector<client::RecentGame> rows, QString account,
                                                                   int limit);

}  // namespace tovlin::model
