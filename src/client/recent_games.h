// The player's games as the rest of the system sees them, converted from the match history.
#pragma once

#include "client/benchmark.h"
#include "foundation/date.h"

#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::client {

// The runes, spells and items the player used in one game.
struct OwnBuild {
    std::int64_t primaryStyleId = 0;
    std::int64_t subStyleId = 0;
    std::vector<std::int64_t> perkIds;   // the six runes in page order
    std::vector<std::int64_t> spellIds;  // spell 1, spell 2 (each when > 0)
    std::vector<std::int64_t> itemIds;   // slots 0 to 5 (each when > 0)
    std::optional<std::int64_t> trinketId;

    bool operator==(const OwnBuild&) const = default;
};

// The items of one game, slots 0 to 6: held in the game itself.
using ItemSlots = QVarLengthArray<std::int64_t, 7>;

struct RecentGame {
    std::int64_t championId = 0;
    bool win = false;
    QString kda;            // "kills/deaths/assists"
    bool offPool = false;   // does not count for the champion pool
    QString position;       // a lane name or "all"
    std::optional<Date> played;
    std::optional<OwnBuild> build;
    std::optional<std::int64_t> queueId;
    std::optional<Benchmark> bench;
    std::optional<std::int64_t> gameId;
    std::int64_t duration = 0;  // s, at least 300
    std::int64_t cs = 0;        // minions plus monsters
    ItemSlots items;  // slots 0 to 6 (each when > 0)
    bool practice = false;

    bool operator==(const RecentGame&) const = default;
};

// Wins, losses and the streak of a queue; the streak is the run that starts the list
// (positive for wins, negative for losses, 0 for a run shorter than two).
struct QueueRecord {
    int wins = 0;
    int losses = 0;
    int streak = 0;

    bool operator==(const QueueRecord&) const = default;
};

}  // namespace tovlin::client
