#include "gamedata/item_stats.h"

#include <gtest/gtest.h>

namespace tovlin::gamedata::DamageProfile {

TEST(DamageProfile, ParseItemStats) {
    struct Case {
        const char* description;
        Stats stats;
    };
    const Case cases[] = {
        {"<mainText>no stats</mainText>", {}},
        {"<stats><attention>30%</attention> Armor Penetration</stats>", {.armorPenPct = 30}},
        {"<stats><attention> 30 % </attention> Armor Penetration</stats>", {.armorPenPct = 30}},
        {"<stats><attention>18</attention> Lethality</stats>", {.lethality = 18}},
        {"<stats><attention>40</attention>&nbsp;Armor</stats>", {.armor = 40}},
        {"<stats><attention>40%</attention> Armor</stats>", {}},
        {"<stats><attention>20</attention> Armor<br><attention>25</attention> armor</stats>", {.armor = 45}},
        {"<stats><attention>50</attention> Magic Resist<br><attention>12</attention> Magic Penetration<br>"
         "<attention>40%</attention> Magic Penetration</stats>",
         {.mr = 50, .magicPen = 12, .magicPenPct = 40}},
        {"<stats><attention>1.2.3</attention> Armor</stats>", {}},
        // Only the first block counts.
        {"<stats><attention>10</attention> Armor</stats><stats><attention>10</attention> Armor</stats>", {.armor = 10}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseItemStats(QString::fromUtf8(c.description)), c.stats) << c.description;
}

}  // namespace tovlin::gamedata::DamageProfile
