// Replies of the synergy, ARAM augment and lane meta tools, in OP.GG's record text.
#pragma once

#include "league/build.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tovlin::opgg {

struct AramAugment {
    std::int64_t id = 0;
    QString name;
    QString text;  // plain text
    std::int64_t tier = 9;
    bool operator==(const AramAugment&) const = default;
};

// One row of a lane's tier list.
struct MetaChampion {
    QString name;
    double winRate = 0;
    double pickRate = 0;
    double roleRate = 0;
    double banRate = 0;
    std::int64_t tier = 9;
    std::int64_t rank = 999;
    std::int64_t games = 0;
    std::int64_t wins = 0;
    std::optional<std::int64_t> rankPrevPatch;
    bool operator==(const MetaChampion&) const = default;
};

// Lane name -> its rows in reply order.
using LaneTables = std::map<QString, std::vector<MetaChampion>>;

// Each throws OPGGError::parse ("synergies", "augments", "lane meta") when nothing usable is found.
[[nodiscard]] std::vector<league::Synergy> parseSynergies(const QString& text);
[[nodiscard]] std::vector<AramAugment> parseAugments(const QString& text, int limit);
[[nodiscard]] LaneTables parseLaneMeta(const QString& text);

}  // namespace tovlin::opgg
