// The records the match store keeps: a game row, the running champion-select choice and an
// LP record.
#pragma once

#include "client/profile.h"
#include "foundation/date.h"
#include "foundation/json_record.h"
#include "gamedata/rune_page.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::records::store {

// One game of the match list, kept as JSON in `games.row`.
struct Row {
    std::int64_t gameId = 0;
    std::int64_t championId = 0;
    bool win = false;
    QString kda;
    std::optional<std::int64_t> queueId;
    std::optional<Date> played;
    std::int64_t duration = 0;
    std::int64_t cs = 0;
    std::vector<std::int64_t> items;
    QString position;
    std::optional<QString> account;

    TOVLIN_RECORD(gameId, championId, win, kda, queueId, played, duration, cs, items, position, account)
    bool operator==(const Row&) const = default;

    // The stored game as a recent game of the profile (not off-pool, not practice); the second
    // moves its texts and items over.
    [[nodiscard]] client::RecentGame recentGame() const&;
    [[nodiscard]] client::RecentGame recentGame() &&;
};

// The choice made in the champion select that is still running, kept in `ongoing.picks`.
struct Ongoing {
    std::int64_t gameId = 0;
    std::int64_t championId = 0;
    QString position;
    QString choice;
    std::optional<std::int64_t> opponent;
    std::optional<gamedata::RunePage> runes;

    TOVLIN_RECORD(gameId, championId, position, choice, opponent, runes)
    bool operator==(const Ongoing&) const = default;
};

// The rank before and after one ranked game (one `lp` row).
struct LP {
    std::int64_t gameId = 0;
    std::int64_t queueId = 0;
    std::optional<client::Profile::Rank> before;
    std::optional<client::Profile::Rank> after;
    bool operator==(const LP&) const = default;
};

}  // namespace tovlin::records::store
