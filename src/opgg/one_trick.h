// One-trick builds: what the top leaderboard players of a champion play in a lane, counted
// from their recent ranked games.
#pragma once

#include "foundation/json_record.h"
#include "gamedata/game_data.h"
#include "league/build.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tovlin::opgg::otp {

struct RiotId {
    QString name;
    QString tag;
    bool operator==(const RiotId&) const = default;
};

// One game of a player, from the match list.
struct Game {
    QString queue;  // "SOLORANKED", "FLEXRANKED", ...
    std::int64_t championId = 0;
    QString position;  // a lane name or "all"
    std::vector<std::int64_t> items;
    std::vector<std::int64_t> spells;
    std::int64_t primaryStyleId = 0;
    std::int64_t keystone = 0;
    std::int64_t subStyleId = 0;
    bool win = false;
    bool operator==(const Game&) const = default;
};

// The class of an item as the caller counts it.
struct Kind {
    enum class Type { finished, boots, other };
    Type type = Type::other;
    std::int64_t id = 0;  // the id counted for finished items and boots

    static Kind finished(std::int64_t id) { return Kind{Type::finished, id}; }
    static Kind boots(std::int64_t id) { return Kind{Type::boots, id}; }
    static Kind other() { return Kind{}; }
    bool operator==(const Kind&) const = default;
};
using ItemKind = std::function<Kind(std::int64_t)>;

struct Aggregate {
    std::vector<std::int64_t> coreItemIds;
    std::optional<std::int64_t> bootsId;
    std::vector<std::int64_t> spellIds;
    std::optional<std::int64_t> keystone;
    std::optional<std::int64_t> primaryStyleId;
    std::optional<std::int64_t> subStyleId;
    std::int64_t keystoneGames = 0;
    std::int64_t games = 0;
    std::int64_t wins = 0;
    std::int64_t players = 0;
    std::optional<std::vector<std::int64_t>> counted;  // leaderboard positions that gave games
    TOVLIN_RECORD(coreItemIds, bootsId, spellIds, keystone, primaryStyleId, subStyleId, keystoneGames, games, wins, players, counted)
    bool operator==(const Aggregate&) const = default;
};

struct Result {
    Aggregate aggregate;
    std::vector<RiotId> players;  // the counted players; empty for a result read from disk
    bool operator==(const Result&) const = default;
};

[[nodiscard]] std::vector<RiotId> leaderboardPlayers(const QString& text, int limit);
[[nodiscard]] std::vector<Game> gameHistory(const QString& text);
// Counts the ranked games of the champion in the lane, one list per player in leaderboard order.
[[nodiscard]] Aggregate aggregate(const std::vector<std::vector<Game>>& lists, std::int64_t championId, const QString& position,
                                  const ItemKind& kind);
[[nodiscard]] std::vector<RiotId> countedPlayers(const Aggregate& aggregate, const std::vector<RiotId>& players);

// The boots an item counts as: the item itself when Boots (1001) is one of its components,
// else the first component that gives one. Each item is looked at once, so cyclic data ends.
[[nodiscard]] std::optional<std::int64_t> bootsItem(std::int64_t id, const gamedata::GameData& game);
// Boots as above, else the item's base counted as finished when it is a final item with
// components, else other.
[[nodiscard]] Kind itemKind(std::int64_t id, const gamedata::GameData& game);

// The aggregate's items (and its spell pair, when it has one) over a base build.
[[nodiscard]] league::Build applyingOTP(const Aggregate& aggregate, const league::Build& base);

}  // namespace tovlin::opgg::otp
