#include "client/team_signals.h"

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

ClientChampion champion(const char* json) { return json::decodeText<ClientChampion>(json); }

gamedata::GameData namedData() {
    gamedata::GameData data;
    data.champions[1].name = QStringLiteral("Leona");
    data.champions[2].name = QStringLiteral("Malphite");
    return data;
}

TEST(TeamSignals, FrontlineEngageAndProtectors) {
    const auto s = TeamSignals::build({
        {1, champion(R"({"roles":["tank","support"],"playstyleInfo":{"durability":2,"crowdControl":3},"tacticalInfo":{"damageType":"kMagic"}})")},
        {2, champion(R"({"roles":["fighter"],"playstyleInfo":{"durability":3,"crowdControl":1}})")},
        {3, champion(R"({"roles":["mage"],"playstyleInfo":{"durability":2,"utility":3,"damage":3},"tacticalInfo":{"damageType":"kMixed"}})")},
        {4, champion(R"({"roles":["support"],"playstyleInfo":{"utility":3}})")},
        {5, champion(R"({"roles":["Tank"],"playstyleInfo":{"durability":2,"crowdControl":3},"tacticalInfo":{"damageType":"kTrue"}})")},
        {6, champion(R"({"roles":["tank"],"tacticalInfo":{"damageType":"kPhysical"}})")},
    });
    EXPECT_EQ(s.count, 6);
    EXPECT_EQ(s.frontline, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(s.engage, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(s.protector, (std::vector<std::int64_t>{4}));  // 3 deals too much damage; 1 is no support first
    EXPECT_EQ(s.crowdControl, 7);
    EXPECT_EQ(s.magic, 1);
    EXPECT_EQ(s.mixed, 1);
    EXPECT_EQ(s.physical, 1);
}

TEST(TeamSignals, TagsForEitherTeam) {
    const gamedata::GameData data = namedData();
    TeamSignals two;
    two.count = 2;
    two.frontline = {1, 2};
    const std::vector<TeamTag> strong{{QStringLiteral("Strong frontline: Leona, Malphite"), true}};
    EXPECT_EQ(two.tags(true, Lang::en, data), strong);
    EXPECT_EQ(two.tags(false, Lang::en, data), (std::vector<TeamTag>{{strong[0].text, std::nullopt}}));

    TeamSignals none;
    none.count = 4;
    EXPECT_EQ(none.tags(true, Lang::en, data), (std::vector<TeamTag>{{QStringLiteral("No tank or frontline"), false}}));
    none.count = 2;
    EXPECT_TRUE(none.tags(true, Lang::en, data).empty());

    TeamSignals enemy;
    enemy.count = 3;
    enemy.frontline = {77};
    EXPECT_EQ(enemy.tags(false, Lang::en, data), (std::vector<TeamTag>{{QStringLiteral("Frontline: #77"), std::nullopt}}));

    TeamSignals cc;
    cc.count = 4;
    cc.crowdControl = 14;
    cc.frontline = {1};
    EXPECT_EQ(cc.tags(true, Lang::en, data).size(), 1u);

    TeamSignals five;
    five.count = 5;
    five.frontline = {1};
    five.crowdControl = 9;
    five.physical = 3;
    five.mixed = 2;
    const auto lines = five.tags(true, Lang::en, data);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], (TeamTag{QStringLiteral("Little magic damage"), false}));
    five.mixed = 3;
    EXPECT_EQ(five.tags(true, Lang::en, data).size(), 1u);
    EXPECT_EQ(five.tags(false, Lang::en, data).size(), 1u);
}

TEST(TeamSignals, DamageProfileScalingAndTips) {
    EXPECT_EQ(teamDamageProfile({gamedata::ChampionInfo{{}, 12, 0, 18}}), ChampSelect::DamageProfile::magic);
    EXPECT_EQ(teamDamageProfile({gamedata::ChampionInfo{{}, 6, 0, 4}}), ChampSelect::DamageProfile::physical);
    EXPECT_EQ(teamDamageProfile({gamedata::ChampionInfo{{}, 5, 0, 5}}), ChampSelect::DamageProfile::mixed);
    EXPECT_EQ(teamDamageProfile({gamedata::ChampionInfo{}}), std::nullopt);

    const ScalingInput full{{0, 0.50}, {25, 0.52}, {30, 0.52}, {35, 0.56}, {40, 0.56}};
    const ScalingInput partial{{0, 0.5}, {25, 0.5}, {30, 0.5}, {35, 0.5}};
    const auto curve = teamScalingCurve({full, partial});
    ASSERT_EQ(curve.curve.size(), 3u);
    EXPECT_NEAR(curve.curve[0], -0.026666, 1e-5);
    EXPECT_NEAR(curve.curve[2], 0.033333, 1e-5);
    EXPECT_EQ(curve.missing, (std::vector<std::size_t>{1}));
    EXPECT_TRUE(teamScalingCurve({partial}).curve.empty());

    EXPECT_EQ(scalingTip({0, 0, 0}, {0, 0, 0}), L10n::Key::scalingTipEven);
    EXPECT_EQ(scalingTip({-1, 0, 0}, {0, 0, -2}), L10n::Key::scalingTipLate);
    EXPECT_EQ(scalingTip({1, 0, -1}, {0, 0, -1}), L10n::Key::scalingTipEarly);
    EXPECT_EQ(scalingTip({1, 0, 1}, {0, 0, 0}), L10n::Key::scalingTipBoth);
    EXPECT_EQ(scalingTip({0, 0}, {0, 0, 0}), std::nullopt);
}

}  // namespace
}  // namespace tovlin::client
