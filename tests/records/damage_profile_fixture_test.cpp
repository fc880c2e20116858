// The damage profile of the fixture game, read through the match detail.
#include "gamedata/damage_profile.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin {
namespace {

TEST(DamageProfileFixture, ResistancesAndDamageOfTheFixtureGame) {
    const auto detail = MatchDetail::fromTexts(test::fixture(QStringLiteral("records/game.json")),
                                               test::fixture(QStringLiteral("records/timeline.json")),
                                               QStringLiteral("me-puuid"), 103);
    ASSERT_TRUE(detail.has_value());
    const DamageProfile::BaseStats base{{QStringLiteral("armor"), 30}, {QStringLiteral("armorperlevel"), 4},
                                        {QStringLiteral("spellblock"), 30}, {QStringLiteral("spellblockperlevel"), 2}};
    const DamageProfile::ItemStats items{{3047, DamageProfile::Stats{.armor = 20}}};
    // Every champion gets the same base values, so the expected resistances differ only by level
    // and items.
    const auto profile = DamageProfile::compute(*detail, [&](int) { return base; }, items);
    ASSERT_TRUE(profile.has_value());
    ASSERT_EQ(profile->enemies.size(), 5u);
    EXPECT_EQ(profile->enemies[2].id, 8);
    // Growth starts after level 1, so level 18 adds 17 steps: 30 + 68 + 20 = 118. The magic
    // resistance has no item part and comes to 64.
    EXPECT_EQ(profile->enemies[2].armor, 30 + 4 * 17 + 20);  // level 18
    EXPECT_EQ(profile->enemies[2].mr, 30 + 2 * 17);
    EXPECT_EQ(profile->armor, 30 + 4 * 16 + 20);  // the player is level 17
    EXPECT_EQ(profile->mr, 30 + 2 * 16);
    EXPECT_EQ(profile->dealt[0].landed, 16000);
    // Both amounts are equal, as no resistance reduces this part.
    EXPECT_EQ(profile->dealt[2], (DamageProfile::Part{2000, 2000}));
    EXPECT_EQ(profile->taken[1].landed, 12020);
    // The damage before armor is worked back from what landed: with the player's 114 armor, 12020
    // * 214 / 100 gives 25722.8.
    EXPECT_DOUBLE_EQ(profile->taken[1].before, 12020 * (114 + 100) / 100.0);
}

}  // namespace
}  // namespace tovlin
