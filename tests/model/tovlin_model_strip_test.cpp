/*
 * Checks the values the model derives for the team strip and the running game: ARAM figures under
 * a slot, the next skill point, the enemy team's make-up and the parts of the next core item. Each
 * test builds its own ModelRig and writes the inputs straight into the Match through editMatch, or
 * into the live game through LiveGameSeam. It then reads the result from teamComparison() or
 * liveGame() with no wait in between, so a derived value has to follow its inputs at once. Later
 * steps of a test often reuse the inputs set earlier in it.
 */
#include "model/gameflow_seam.h"
#include "model/live_game_seam.h"
#include "model/static_data_seam.h"
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/team_comparison.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <tuple>

namespace tovlin::model {
namespace {

// Only the number of games is filled in, since the tests tell one source of statistics from
// another by that number alone.
league::PositionStats stats(std::int64_t games) {
    league::PositionStats s;
    s.games = games;
    return s;
}

StripSlot stripSlot(std::int64_t champion, bool mine) {
    StripSlot s;
    s.champion = champion;
    s.mine = mine;
    return s;
}

TEST(TeamStrip, AramStatisticsUnderASlot) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    Match& m = test::editMatch(model);
    // The two sources hold different counts, 900 on the bench and 4000 in the build, so the number
    // shown proves where it came from.
    m.benchStats.set({{12, stats(900)}});
    league::Build own;
    own.championStats = stats(4000);
    m.build.set(own);

    struct Case {
        const char* what;
        std::optional<QString> mode;
        StripSlot stripSlot;
        std::optional<std::int64_t> games;
    };
    const QString aram = QStringLiteral("aram");
    // Champion 103 has no bench entry, so 4000 can come only from the build. The ranked case asks
    // for champion 12, which gives 900 in ARAM, so its empty result is due to the mode and not to
    // missing statistics.
    const std::vector<Case> cases{
        {"a bench champion", aram, stripSlot(12, false), 900},
        {"not loaded", aram, stripSlot(64, false), std::nullopt},
        {"the own slot: the build's figures", aram, stripSlot(103, true), 4000},
        {"no champion", aram, stripSlot(0, false), std::nullopt},
        {"another queue, loaded statistics", QStringLiteral("ranked"), stripSlot(12, false), std::nullopt},
        {"mode not known", std::nullopt, stripSlot(103, true), std::nullopt},
    };
    for (const Case& c : cases) {
        m.queueMode.set(c.mode);
        const auto shown = model.teamComparison().aramSlotStats(c.stripSlot);
        EXPECT_EQ(shown ? std::optional(shown->games) : std::nullopt, c.games) << c.what;
    }
    // The last case left the mode unset. Without this line the result would be empty for that
    // reason, and the check of a missing build would prove nothing.
    m.queueMode.set(aram);
    m.build.set(std::nullopt);
    EXPECT_EQ(model.teamComparison().aramSlotStats(stripSlot(103, true)), std::nullopt) << "the own slot without a build";
}

TEST(TeamStrip, GameJoinedWithoutChampionSelect) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    test::phaseOf(model).set(QStringLiteral("InProgress"));
    EXPECT_FALSE(model.liveGame().gameStartedInGame());
    test::editMatch(model).startedInGame.set(true);
    EXPECT_TRUE(model.liveGame().gameStartedInGame());
    // The startedInGame flag stays true here, so the false result comes from the phase alone.
    test::phaseOf(model).set(QStringLiteral("EndOfGame"));
    EXPECT_FALSE(model.liveGame().gameStartedInGame()) << "the summary step";
}

TEST(TeamStrip, NextSkillPoint) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    league::Build build;
    build.champion = QStringLiteral("AHRI");
    // The order is indexed by points already spent. At level 1 with none spent the answer is the
    // first entry, Q; at level 2 with Q and E taken it is the third, W.
    build.skillOrder = {QStringLiteral("Q"), QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("Q")};
    const auto active = [](std::int64_t level, std::map<QString, std::int64_t> skills) {
        records::ActivePlayer a;
        a.level = level;
        a.skills = std::move(skills);
        return a;
    };
    // Sets both the live player and the build on every call, so no check inherits an input from
    // the one before it.
    const auto at = [&](const std::optional<records::ActivePlayer>& live, const std::optional<league::Build>& b) {
        tovlin::model::test::LiveGameSeam::active(model.liveGame()).set(live);
        test::editMatch(model).build.set(b);
        return model.liveGame().nextSkillToLevel();
    };
    const QString q = QStringLiteral("Q"), w = QStringLiteral("W"), e = QStringLiteral("E");
    EXPECT_EQ(at(active(1, {}), build), q) << "a free point now";
    EXPECT_EQ(at(active(2, {{q, 1}, {e, 1}}), build), w) << "none free: the next level's point";
    EXPECT_EQ(at(std::nullopt, build), std::nullopt) << "no live data";
    EXPECT_EQ(at(active(1, {}), std::nullopt), std::nullopt) << "no build";
    league::Build empty = build;
    empty.skillOrder.clear();
    EXPECT_EQ(at(active(1, {}), empty), std::nullopt) << "a build without a skill order";
    // The ranks add up to 5 + 5 + 5 + 3 = 18, which equals the level, so no point is free, and no
    // level follows that could bring another.
    EXPECT_EQ(at(active(18, {{q, 5}, {w, 5}, {e, 5}, {QStringLiteral("R"), 3}}), build), std::nullopt)
        << "every point spent at the last level";
}

// The champion's name goes into both the prefixed raw name and the Riot ID, so players with
// different champions also differ in their ID.
records::LiveClient::Player stripLivePlayer(const char* team, const char* raw, std::vector<std::int64_t> items = {}) {
    records::LiveClient::Player p;
    p.team = QString::fromLatin1(team);
    p.rawChampionName = QStringLiteral("game_character_displayname_") + QString::fromLatin1(raw);
    p.riotId = QString::fromLatin1(raw) + QStringLiteral("#1");
    std::vector<records::LiveClient::Player::Item> held;
    for (const std::int64_t id : items) held.push_back({id, 1, std::nullopt});
    p.items = held;
    return p;
}

TEST(TeamStrip, EnemyMakeUpFromTheDraftElseFromTheGame) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    // Champions are added to a new GameData built from the model's, and the model sees them only
    // once setGameData hands it over.
    auto data = std::make_shared<gamedata::GameData>(model.gameData());
    for (const auto& [id, alias, tags] : std::vector<std::tuple<int, const char*, QStringList>>{
             {103, "Ahri", {QStringLiteral("Mage")}}, {54, "Malphite", {QStringLiteral("Tank")}},
             {238, "Zed", {QStringLiteral("Assassin")}}}) {
        gamedata::GameData::Champion c;
        c.alias = c.name = c.english = QString::fromLatin1(alias);
        c.info.tags = tags;
        data->champions[id] = c;
    }
    test::setGameData(model, data);

    EXPECT_EQ(model.teamComparison().enemyTeamProfile(), std::nullopt) << "no draft and no game";
    const auto me = stripLivePlayer("ORDER", "Ahri");
    tovlin::model::test::LiveGameSeam::me(model.liveGame()).set(me);
    // The own player is on ORDER, so the three CHAOS players are the enemies. "Nobody" matches no
    // champion in the data, which leaves Malphite and Zed: a count of 2, not 3.
    tovlin::model::test::LiveGameSeam::players(model.liveGame()).set({me, stripLivePlayer("CHAOS", "Malphite"), stripLivePlayer("CHAOS", "Nobody"), stripLivePlayer("CHAOS", "Zed")});
    const auto live = model.teamComparison().enemyTeamProfile();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->count, 2) << "the unknown champion is left out";
    EXPECT_EQ(live->frontline, std::vector<QString>{QStringLiteral("Malphite")});

    // With no enemy recognised the result is empty rather than a profile with a count of 0.
    tovlin::model::test::LiveGameSeam::players(model.liveGame()).set({me, stripLivePlayer("CHAOS", "Nobody")});
    EXPECT_EQ(model.teamComparison().enemyTeamProfile(), std::nullopt) << "no enemy champion found";

    // The live players are left in place, so both sources are present when the draft's profile
    // wins. Its count of 5 could not come from the single unknown enemy in the game.
    Match::TeamProfile drafted;
    drafted.count = 5;
    test::editMatch(model).theirProfile.set(drafted);
    EXPECT_EQ(model.teamComparison().enemyTeamProfile(), drafted) << "the champion select's comes first";
}

TEST(TeamStrip, PartsOfTheNextCoreItem) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    auto data = std::make_shared<gamedata::GameData>(model.gameData());
    // An item's price includes its parts: 3802 costs 1250 in all, of which 435 is for 1052.
    data->itemPrices = {{1052, 435}, {1026, 850}, {3802, 1250}, {6655, 2900}, {3020, 1100}};
    data->itemParts[6655] = {3802, 1026};
    data->itemParts[3802] = {1052};
    test::setGameData(model, data);
    league::Build build;
    // The player below already holds 3020, so the next core item is 6655.
    build.coreItemIds = {3020, 6655};
    Match& m = test::editMatch(model);
    m.build.set(build);
    m.unsupported.set(false);
    // 300 gold pays for neither remaining part, at 815 and 850, yet both are expected in the list.
    tovlin::model::test::LiveGameSeam::gold(model.liveGame()).set(300.0);
    const auto me = stripLivePlayer("ORDER", "Ahri", {3020, 1052});
    tovlin::model::test::LiveGameSeam::me(model.liveGame()).set(me);
    tovlin::model::test::LiveGameSeam::players(model.liveGame()).set({me});
    using Parts = std::vector<std::pair<int, std::int64_t>>;
    EXPECT_EQ(model.liveGame().nextItemParts(), (Parts{{3802, 1250 - 435}, {1026, 850}})) << "the held part counts";

    // The player stays in the list of players, so the empty result comes from the missing own row
    // alone.
    tovlin::model::test::LiveGameSeam::me(model.liveGame()).set(std::nullopt);
    EXPECT_TRUE(model.liveGame().nextItemParts().empty()) << "no own row";
    // The own row is put back first, so that the next empty result can only come from the missing
    // build.
    tovlin::model::test::LiveGameSeam::me(model.liveGame()).set(me);
    m.build.set(std::nullopt);
    EXPECT_TRUE(model.liveGame().nextItemParts().empty()) << "no next core item";
}

}  // namespace
}  // namespace tovlin::model
