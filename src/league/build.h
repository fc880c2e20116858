// How to play one champion in one position or game mode, as read from OP.GG or made from
// another source. Plain values compared field by field.
#pragma once

#include "foundation/date.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::league {

// A sample with its pick rate; all rates are fractions of 1.
struct Stats {
    std::int64_t games = 0;
    std::int64_t wins = 0;
    double pickRate = 0;
    bool operator==(const Stats&) const = default;
};

// One choice for a late item slot.
struct ItemOption {
    std::int64_t id = 0;
    Stats stats;
    bool operator==(const ItemOption&) const = default;
};

struct Combo {
    QString name;
    std::optional<QUrl> videoURL;  // https only
    bool operator==(const Combo&) const = default;
};

// Another champion and the games of the pairing.
struct Counter {
    std::int64_t championId = 0;
    QString name;
    std::int64_t games = 0;
    std::int64_t wins = 0;
    double winRate = 0;
    bool operator==(const Counter&) const = default;
};

struct PositionStats {
    std::int64_t games = 0;
    double winRate = 0;
    double pickRate = 0;
    double banRate = 0;
    std::int64_t tier = 0;  // 1 is the strongest
    std::int64_t rank = 0;
    bool operator==(const PositionStats&) const = default;
};

// A synergy partner.
struct Synergy {
    std::int64_t championId = 0;
    QString name;
    QString position;  // a lane name or "all"
    double winRate = 0;
    std::int64_t games = 0;
    std::optional<std::int64_t> tier;
    bool operator==(const Synergy&) const = default;
};

struct Build {
    struct Position {
        QString name;
        PositionStats stats;
        bool operator==(const Position&) const = default;
    };

    QString champion;  // OP.GG's champion key
    QString position;  // a lane, or "aram", "urf", "nexus_blitz"
    std::int64_t primaryStyleId = 0;
    std::int64_t subStyleId = 0;
    std::vector<std::int64_t> perkIds;
    std::vector<std::int64_t> spellIds;
    std::vector<std::int64_t> starterItemIds;
    std::vector<std::int64_t> coreItemIds;
    std::optional<std::int64_t> bootsId;
    std::vector<QString> skillOrder;
    std::vector<QString> skillMasteries;
    std::vector<Combo> combos;
    std::vector<Counter> counters;
    std::vector<Synergy> synergies;
    std::int64_t games = 0;
    double winRate = 0;
    double runePickRate = 0;
    Stats spellStats;
    Stats skillStats;
    Stats starterStats;
    Stats coreStats;
    Stats bootsStats;
    std::vector<ItemOption> fourthItems;
    std::vector<ItemOption> fifthItems;
    std::vector<ItemOption> sixthItems;
    std::vector<ItemOption> lastItems;
    std::vector<Counter> easyMatchups;
    std::optional<PositionStats> positionStats;
    std::vector<Position> positions;  // the first is the champion's main position
    bool fromRiot = false;
    std::optional<PositionStats> championStats;
    std::optional<Date> savedAt;
    std::optional<QString> patch;

    bool operator==(const Build&) const = default;
};

// A rate in whole thousandths: its shortest decimal text times 1000, halves to even.
// Nothing for a rate that is not finite or does not fit.
[[nodiscard]] std::optional<std::int64_t> perMille(double rate);

}  // namespace tovlin::league
