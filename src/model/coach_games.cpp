/*
 * Picks rows from a list of recent games and turns them into games with parsed details for the
 * coach. The filters keep the order of the rows they get and read nothing from the store. Reading
 * is blocking work, so readCoachGames runs it away from the main thread and hands back the
 * finished list.
 */
#include "model/coach_games.h"

#include "foundation/off_main.h"
#include "model/queue_names.h"
#include "records/match_detail.h"
#include "records/match_stats.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tovlin::model {
namespace {

bool isAram(const client::RecentGame& row) { return row.queueId == aramQueue; }

// Blocking: one details read and analysis per row, until `limit` games.
std::vector<coach::Game> readGames(const records::MatchStore& store, const std::vector<client::RecentGame>& rows,
                                   const QString& account, int limit) {
    std::vector<coach::Game> games;
    if (!store.hasDatabase() || limit <= 0) return games;
    const auto wanted = static_cast<std::size_t>(limit);
    for (const client::RecentGame& row : rows) {
        // The limit counts games read, not rows tried: with a limit of 10 and 2 rows without
        // usable details, 12 rows are visited.
        if (games.size() >= wanted) break;
        if (!row.gameId) continue;
        const auto texts = store.detailTexts(*row.gameId);
        if (!texts) continue;
        auto detail = records::MatchDetail::fromTexts(texts->first, texts->second, account, row.championId);
        if (!detail) continue;
        games.push_back(coach::Game{row, std::move(*detail)});
    }
    return games;
}

}  // namespace

std::vector<client::RecentGame> aramRecentGames(const std::vector<client::RecentGame>& rows) {
    std::vector<client::RecentGame> out;
    for (const client::RecentGame& row : rows) {
        if (isAram(row) && !row.practice) out.push_back(row);
    }
    return out;
}

std::vector<client::RecentGame> similarGamesAfter(const client::RecentGame& reference,
                                                  const std::vector<client::RecentGame>& rows) {
    std::vector<client::RecentGame> out;
    if (!reference.gameId) return out;
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.gameId == reference.gameId; });
    if (it == rows.end()) return out;
    const bool aram = isAram(reference);
    // Starts one past the reference, so it is never in its own comparison. A reference that is not
    // in the rows gives an empty list.
    for (++it; it != rows.end(); ++it) {
        if (it->position != reference.position) continue;
        if (aram ? isAram(*it) : records::MatchStats::isCounted(*it)) out.push_back(*it);
    }
    return out;
}

QCoro::Task<std::vector<coach::Game>> readCoachGames(records::MatchStore store, std::vector<client::RecentGame> rows,
                                                     QString account, int limit) {
    // The closure takes over the store, rows and account, so the work on the other thread does not
    // depend on the caller's data.
    auto read = [store = std::move(store), rows = std::move(rows), account = std::move(account), limit] {
        return readGames(store, rows, account, limit);
    };
    auto games = co_await offMain(std::move(read));
    co_return games;
}

}  // namespace tovlin::model
