// The defensive and penetration stats of items, read from their (English) descriptions.
#pragma once

#include <QString>

#include <string_view>
#include <unordered_map>

namespace tovlin::gamedata::DamageProfile {

// Defensive and penetration stats of one item.
struct Stats {
    double armor = 0;
    double mr = 0;
    double lethality = 0;
    double armorPenPct = 0;  // 30 means 30 %
    double magicPen = 0;
    double magicPenPct = 0;
    friend bool operator==(const Stats&, const Stats&) = default;
};

using ItemStats = std::unordered_map<int, Stats>;  // item id -> stats

// The stats of the first "<stats>" block of a raw (English) item description.
[[nodiscard]] Stats parseItemStats(const QString& description);
// The same for a UTF-8 description.
[[nodiscard]] Stats parseItemStats(std::string_view description);

}  // namespace tovlin::gamedata::DamageProfile
