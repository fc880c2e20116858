/*
 * Checks how armor and magic resistance turn the damage totals of a match back into the damage
 * before reductions, both for hits the player dealt and for hits taken. Hand-built scoreboard
 * lines, one base stat table and small item tables go into resistances() and compute(), so the
 * expected numbers can be worked out on paper. Resisted damage passes at 100 / (100 + resistance),
 * and the dealt and taken parts share one order: magic at 0, physical at 1, true damage at 2. The
 * last test reads a fixture game through MatchDetail first, so decoding and calculation are
 * checked together.
 */
#include "records/damage_profile.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::records::DamageProfile {

namespace {

// Fills just the fields these tests vary. Stats default to empty, which stands for a player with
// no recorded damage; the idle case further down relies on that.
MatchDetail::Line line(int id, int team, int champion, int level, std::vector<int> items, bool me,
                       std::map<QString, double> stats = {}) {
    MatchDetail::Line l;
    l.id = id;
    l.team = team;
    l.championId = champion;
    l.level = level;
    l.items = std::move(items);
    l.me = me;
    l.stats = std::move(stats);
    return l;
}

const BaseStats kBase{{QStringLiteral("armor"), 30}, {QStringLiteral("armorperlevel"), 4},
                      {QStringLiteral("spellblock"), 30}, {QStringLiteral("spellblockperlevel"), 2}};

// Ignores the champion id, so differences between players come from level and items alone.
BaseStats baseOf(int) { return kBase; }

}  // namespace

TEST(DamageProfile, Resistances) {
    const gamedata::DamageProfile::ItemStats items{{3075, gamedata::DamageProfile::Stats{.armor = 75}},
                                                   {3065, gamedata::DamageProfile::Stats{.mr = 50}}};
    EXPECT_EQ(resistances(line(1, 100, 1, 1, {}, false), kBase, items), std::make_pair(30.0, 30.0));
    // Growth counts the levels gained, not the level itself: level 18 adds 17 steps, 17 * 4 = 68
    // armor and 17 * 2 = 34 magic resistance, while level 1 adds nothing.
    EXPECT_EQ(resistances(line(1, 100, 1, 18, {}, false), kBase, items), std::make_pair(30.0 + 68, 30.0 + 34));
    // Duplicates add up, so two of 3075 put 150 on top of the base 30. Neither 0 nor 9999 is in
    // the item table, and both add nothing instead of failing.
    EXPECT_EQ(resistances(line(1, 100, 1, 1, {3075, 3075, 0, 3065, 9999}, false), kBase, items),
              std::make_pair(180.0, 80.0));
    EXPECT_EQ(resistances(line(1, 100, 1, 5, {}, false), {}, items), std::make_pair(0.0, 0.0));
}

TEST(DamageProfile, Compute) {
    const gamedata::DamageProfile::ItemStats items{{3142, gamedata::DamageProfile::Stats{.lethality = 18}},
                                                   {3036, gamedata::DamageProfile::Stats{.armorPenPct = 30}},
                                                   {3075, gamedata::DamageProfile::Stats{.armor = 100}}};
    const std::map<QString, double> dealt{{QStringLiteral("magicDamageDealtToChampions"), 1000},
                                          {QStringLiteral("physicalDamageDealtToChampions"), 2000},
                                          {QStringLiteral("trueDamageDealtToChampions"), 500},
                                          {QStringLiteral("magicalDamageTaken"), 600},
                                          {QStringLiteral("physicalDamageTaken"), 900},
                                          {QStringLiteral("trueDamageTaken"), 100}};
    MatchDetail detail;
    detail.lines = {line(1, 100, 1, 1, {3142, 3036}, true, dealt), line(2, 100, 2, 1, {}, false),
                    line(6, 200, 3, 1, {3075}, false), line(7, 200, 4, 1, {}, false)};
    const auto p = compute(detail, baseOf, items);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->enemies.size(), 2u);
    EXPECT_EQ(p->enemies[0].id, 6);
    EXPECT_DOUBLE_EQ(p->enemies[0].armor, 130);
    // 130 * 0.7 - 18 = 73 effective armor; 30 mr.
    const double phys0 = 100.0 / 173, mag = 100.0 / 130;
    // Blocked weighs the whole mix of 3500: true damage passes in full, magic at 100/130 and
    // physical at 100/173. About 2425 would pass, so about 0.31 is blocked.
    EXPECT_NEAR(p->enemies[0].blocked, 1 - (500 + 1000 * mag + 2000 * phys0) / 3500, 1e-12);
    const double phys1 = 100.0 / (30 * 0.7 - 18 + 100);
    // The dealt total is not split by target, so the physical factors of both enemies are
    // averaged: (0.578 + 0.971) / 2 = 0.774, and 2000 / 0.774 is about 2582.
    EXPECT_NEAR(p->dealt[1].before, 2000 / ((phys0 + phys1) / 2), 1e-9);
    EXPECT_NEAR(p->dealt[0].before, 1000 / mag, 1e-9);
    EXPECT_EQ(p->dealt[2], (Part{500, 500}));
    // Damage taken is scaled by the player's own armor: 900 * 1.3 = 1170.
    EXPECT_NEAR(p->taken[1].before, 900 / (100.0 / 130), 1e-9);
    EXPECT_EQ(p->taken[2], (Part{100, 100}));
    EXPECT_EQ(p->armor, 30);

    // No line of the player; no damage at all.
    MatchDetail nobody = detail;
    for (auto& l : nobody.lines) l.me = false;
    EXPECT_FALSE(compute(nobody, baseOf, items));
    MatchDetail idle;
    idle.lines = {line(1, 100, 1, 1, {}, true)};
    EXPECT_FALSE(compute(idle, baseOf, items));

    // Without enemies: before equals landed.
    MatchDetail alone;
    alone.lines = {line(1, 100, 1, 1, {}, true, dealt)};
    const auto a = compute(alone, baseOf, items);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->enemies.empty());
    for (const auto& part : a->dealt) EXPECT_EQ(part.before, part.landed);

    // Nothing dealt but something taken: every enemy blocked 1 - 0 / 1.
    MatchDetail taken;
    taken.lines = {line(1, 100, 1, 1, {}, true, {{QStringLiteral("trueDamageTaken"), 10}}), line(6, 200, 3, 1, {}, false)};
    const auto t = compute(taken, baseOf, items);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->enemies[0].blocked, 1);

    // Penetration beyond the armor counts as no armor.
    MatchDetail pierce;
    // Three times 18 lethality against 20 armor would leave -34, and 100 / 66 would let through
    // more than the full damage. Held at zero the factor is 1. This base has no magic resistance
    // either, so blocked comes out as 0.
    pierce.lines = {line(1, 100, 1, 1, {3142, 3142, 3142}, true, dealt), line(6, 200, 3, 1, {}, false)};
    const auto q = compute(pierce, [](int) { return BaseStats{{QStringLiteral("armor"), 20}}; }, items);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->enemies[0].blocked, 1 - (500 + 1000 + 2000) / 3500.0, 1e-12);
}

// The fixture game, read through the match detail.
TEST(DamageProfileFixture, ResistancesAndDamageOfTheFixtureGame) {
    const auto detail = MatchDetail::fromTexts(test::fixture(QStringLiteral("records/game.json")),
                                               test::fixture(QStringLiteral("records/timeline.json")),
                                               QStringLiteral("me-puuid"), 103);
    ASSERT_TRUE(detail.has_value());
    const BaseStats base{{QStringLiteral("armor"), 30}, {QStringLiteral("armorperlevel"), 4},
                                        {QStringLiteral("spellblock"), 30}, {QStringLiteral("spellblockperlevel"), 2}};
    // Items of the fixture players that are not listed here add nothing, so 3047 is the sole
    // source of item armor.
    const gamedata::DamageProfile::ItemStats items{{3047, gamedata::DamageProfile::Stats{.armor = 20}}};
    const auto profile = compute(*detail, [&](int) { return base; }, items);
    ASSERT_TRUE(profile.has_value());
    ASSERT_EQ(profile->enemies.size(), 5u);
    EXPECT_EQ(profile->enemies[2].id, 8);
    EXPECT_EQ(profile->enemies[2].armor, 30 + 4 * 17 + 20);  // level 18
    EXPECT_EQ(profile->enemies[2].mr, 30 + 2 * 17);
    EXPECT_EQ(profile->armor, 30 + 4 * 16 + 20);  // the player is level 17
    EXPECT_EQ(profile->mr, 30 + 2 * 16);
    EXPECT_EQ(profile->dealt[0].landed, 16000);
    EXPECT_EQ(profile->dealt[2], (Part{2000, 2000}));
    EXPECT_EQ(profile->taken[1].landed, 12020);
    // 114 is the player's armor checked above, 30 + 64 + 20, so 12020 landed were 25722.8 before
    // it.
    EXPECT_DOUBLE_EQ(profile->taken[1].before, 12020 * (114 + 100) / 100.0);
}

}  // namespace tovlin::records::DamageProfile
