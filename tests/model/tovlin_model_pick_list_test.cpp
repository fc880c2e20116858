/*
 * Checks what the model derives from the pick lists, the draft marks, the profile and the live
 * game: the champion to propose, the rows of a picker, the team strips and the skin shown. The
 * cases write state straight into these sources, then call the model or a free function and
 * compare the result, without waiting for a task. Much of it is about which source goes first, so
 * several cases set two that disagree.
 */
#include "model/champion_rows.h"
#include "model/gameflow_seam.h"
#include "model/live_game_seam.h"
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/lobby_plan_seam.h"
#include "support/given_champions.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Player = records::LiveClient::Player;

// Splits "Me#EUW" at the # into the game name "Me" and the tag line "EUW". A null rawName leaves
// that field unset, which sends the champion lookup to championName.
Player livePlayer(const char* riotId, const char* team, const char* rawName, const char* position = "MIDDLE") {
    Player p;
    p.riotId = QString::fromLatin1(riotId);
    p.riotIdGameName = QString::fromLatin1(riotId).section(QLatin1Char('#'), 0, 0);
    p.riotIdTagLine = QString::fromLatin1(riotId).section(QLatin1Char('#'), 1, 1);
    p.team = QString::fromLatin1(team);
    if (rawName) p.rawChampionName = QString::fromLatin1(rawName);
    p.position = QString::fromLatin1(position);
    return p;
}

// Sets the owned champions as known, so they limit what is proposed. A profile without the set
// does not.
client::Profile profileOwning(std::set<std::int64_t> owned) {
    client::Profile profile;
    profile.owned = std::move(owned);
    return profile;
}

class PickLists : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::giveChampions(*model, {{1, "Annie"}, {22, "Ashe"}, {36, "DrMundo", "Dr. Mundo"}, {62, "MonkeyKing", "Wukong"},
                                   {103, "Ahri"}, {157, "Yasuo"}});
        // The order in a list is the order of preference: for mid 103 comes first, then 157, then
        // 1.
        rig.settings->setPickLists({{QStringLiteral("mid"), {103, 157, 1}}, {QStringLiteral("top"), {62}}});
    }
    Match& match() { return test::editMatch(*model); }
    // The lobby plan needs both of these. With the mode "aram", with no mode or in another phase
    // nothing is proposed.
    void inLobbyPlan() {
        test::phaseOf(*model).set(QStringLiteral("Lobby"));
        match().queueMode.set(QStringLiteral("ranked"));
    }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(PickLists, DraftProposesTheFirstChampionStillFree) {
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    match().myLane = QStringLiteral("mid");
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), 103);

    match().marks.mutate([](Match::Marks& m) { m.gone = {103}; });
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), 157) << "the first one was banned";

    // The ban of 103 still holds, so being in the pickable set does not bring it back. 157 now
    // goes to a teammate, and 1, the last entry, is missing from the pickable set.
    match().marks.mutate([](Match::Marks& m) { m.allyPicks = {157}; });
    match().pickable.set(std::set<std::int64_t>{103, 157});
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), std::nullopt) << "Annie is not pickable";

    // With "all" as the own lane, blindLane decides which list is used. Clearing the pickable set
    // lifts that limit, so 62 can be proposed.
    match().myLane = QStringLiteral("all");
    match().blindLane.set(QStringLiteral("top"));
    EXPECT_EQ(model->champSelect().draftLane(), QStringLiteral("top"));
    match().pickable.set(std::nullopt);
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), 62);
}

TEST_F(PickLists, LobbyProposesAnOwnedChampion) {
    inLobbyPlan();
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), 103) << "without a profile the first entry";

    // List order decides among the owned ones: 103 is skipped, and 157 comes before 1.
    test::profileOf(*model).set(profileOwning({1, 157}));
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), 157);

    test::profileOf(*model).set(profileOwning({22}));
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), std::nullopt);

    client::Profile unknown;  // the client did not report the owned champions
    test::profileOf(*model).set(unknown);
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), 103);
}

TEST_F(PickLists, NothingProposedOutsideTheLobbyPlan) {
    test::phaseOf(*model).set(QStringLiteral("Lobby"));
    match().queueMode.set(QStringLiteral("aram"));
    EXPECT_FALSE(model->lobbyPlan().planShown());
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), std::nullopt);
    EXPECT_EQ(model->lobbyPlan().lobbyPick(), std::nullopt);

    match().queueMode.set(std::nullopt);
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), std::nullopt);

    test::phaseOf(*model).set(QStringLiteral("InProgress"));
    match().queueMode.set(QStringLiteral("ranked"));
    EXPECT_EQ(model->lobbyPlan().pickListChoice(), std::nullopt);
}

TEST_F(PickLists, LobbyPickTakesTheViewedChampionWhileItIsListed) {
    inLobbyPlan();
    match().viewed.set(Match::Viewed{62, QStringLiteral("top")});
    EXPECT_EQ(model->lobbyPlan().lobbyPick(), (client::MyPick{62, QStringLiteral("top"), 0, 0, false}));

    // With the top list emptied, 62 is listed nowhere, so the pick falls back to the lane mid and
    // its first entry, 103.
    rig.settings->setPickLists({{QStringLiteral("mid"), {103, 157, 1}}, {QStringLiteral("top"), {}}});
    EXPECT_EQ(model->lobbyPlan().lobbyPick(), (client::MyPick{103, QStringLiteral("mid"), 0, 0, false}))
        << "a viewed champion taken off its list is ignored";
}

TEST_F(PickLists, LobbyLanesAreNeverEmpty) {
    EXPECT_EQ(model->lobbyPlan().lobbyLanes(), std::vector<QString>{QStringLiteral("mid")});
    // A single position gets a second lane added, here support after top. Two positions are
    // returned as they are, in their order.
    model::test::LobbyPlanSeam::positions(model->lobbyPlan()).set({QStringLiteral("top")});
    EXPECT_EQ(model->lobbyPlan().lobbyLanes(), (std::vector<QString>{QStringLiteral("top"), QStringLiteral("support")}));
    model::test::LobbyPlanSeam::positions(model->lobbyPlan()).set({QStringLiteral("adc"), QStringLiteral("top")});
    EXPECT_EQ(model->lobbyPlan().lobbyLanes(), (std::vector<QString>{QStringLiteral("adc"), QStringLiteral("top")}));
}

TEST_F(PickLists, PickRowsAreMarkedByTheFirstRuleThatHolds) {
    // 22 is both gone and a teammate's pick, which shows that gone is tested first. 157 is in
    // taken and gets the same text as a gone one. 62 has no mark, so the owned set decides.
    match().marks.mutate([](Match::Marks& m) {
        m.gone = {1, 22};
        m.allyPicks = {22, 103};
        m.taken = {157};
    });
    test::profileOf(*model).set(profileOwning({1, 22, 103, 157}));
    struct Case {
        std::int64_t id;
        std::optional<QString> reason;
    };
    // Id 0 gets no reason although it is not in the owned set either.
    const std::vector<Case> cases{
        {22, QStringLiteral("no longer available")},   // gone before a teammate's intent
        {103, QStringLiteral("a teammate wants to pick it")},
        {157, QStringLiteral("no longer available")},
        {62, QStringLiteral("not owned")},
        {0, std::nullopt},
    };
    for (const Case& c : cases) {
        const ChampionRow row = markPickRow(*model, championRow(*model, c.id));
        EXPECT_EQ(row.reason, c.reason) << c.id;
        EXPECT_EQ(row.taken, c.reason.has_value()) << c.id;
    }

    match().pickable.set(std::set<std::int64_t>{62});
    EXPECT_FALSE(markPickRow(*model, championRow(*model, 62)).taken) << "the client's pickable set wins";
    match().pickable.set(std::nullopt);
    test::profileOf(*model).set(std::nullopt);
    EXPECT_FALSE(markPickRow(*model, championRow(*model, 62)).taken) << "nothing known, nothing unavailable";
}

TEST_F(PickLists, ChampionRowOfAnUnknownId) {
    const ChampionRow known = championRow(*model, 103);
    EXPECT_EQ(known.name, QStringLiteral("Ahri"));
    ASSERT_TRUE(known.icon.has_value());
    EXPECT_TRUE(known.icon->toString().endsWith(QStringLiteral("cdn/16.16.1/img/champion/Ahri.png")));
    // An unknown id still gives a usable row, with the number as its name and no icon, since there
    // is no alias to build the image path from.
    const ChampionRow unknown = championRow(*model, 4242);
    EXPECT_EQ(unknown.name, QStringLiteral("#4242"));
    EXPECT_FALSE(unknown.icon.has_value());
    EXPECT_TRUE(unknown.detail.isEmpty());
    EXPECT_FALSE(unknown.taken);
}

TEST_F(PickLists, MasteryBadgeFromTenThousandPoints) {
    client::Profile profile;
    // The pair is level and points. The points decide whether there is a badge: level 7 with 9999
    // gets none, level 5 with 10000 gets "M5".
    profile.mastery[103] = {5, 10000};
    profile.mastery[157] = {7, 9999};
    test::profileOf(*model).set(profile);
    EXPECT_EQ(masteryBadge(*model, 103), QStringLiteral("M5"));
    EXPECT_EQ(masteryBadge(*model, 157), std::nullopt);
    EXPECT_EQ(masteryBadge(*model, 1), std::nullopt);
    EXPECT_EQ(championRow(*model, 103).mastery, QStringLiteral("M5"));
}

TEST_F(PickLists, RecentRowShowsLaneAndRankedForm) {
    opgg::LaneTables meta;
    opgg::MetaChampion ahriMid;
    ahriMid.name = QStringLiteral("Ahri");
    ahriMid.winRate = 0.523;
    ahriMid.pickRate = 0.08;
    // The same champion in two lanes: mid's pick rate of 0.08 beats support's 0.01, so the row
    // takes mid and its win rate, 0.523, shown as 52.3%.
    opgg::MetaChampion ahriSupport = ahriMid;
    ahriSupport.winRate = 0.49;
    ahriSupport.pickRate = 0.01;
    meta[QStringLiteral("mid")] = {ahriMid};
    meta[QStringLiteral("support")] = {ahriSupport};

    std::vector<client::RecentGame> games;
    // Newest first. Of the seven ranked games the first five are kept: win, win, loss, win, loss.
    // The row holds them reversed, oldest first, which gives the 3W 2L below.
    for (const bool win : {true, true, false, true, false, true, true}) {
        client::RecentGame g;
        g.championId = 103;
        g.win = win;
        g.queueId = 420;
        games.push_back(g);
    }
    client::RecentGame normal;  // another queue does not count
    normal.championId = 103;
    normal.queueId = 400;
    // At the front it would take one of the five places if its queue counted.
    games.insert(games.begin(), normal);

    const ChampionRow row = recentChampionRow(*model, 103, meta, games);
    EXPECT_EQ(row.form, (std::vector<bool>{false, true, false, true, true}));
    EXPECT_EQ(row.reason, QStringLiteral("Mid · last ranked: 3W 2L"));
    EXPECT_EQ(row.meta, ahriMid);
    EXPECT_EQ(row.detail, QStringLiteral("52.3%"));

    const ChampionRow laneOnly = recentChampionRow(*model, 103, meta, {});
    EXPECT_EQ(laneOnly.reason, QStringLiteral("Mid"));
    EXPECT_TRUE(laneOnly.form.empty());

    const ChampionRow neither = recentChampionRow(*model, 157, meta, {});
    EXPECT_EQ(neither.reason, QString());
    EXPECT_FALSE(neither.meta.has_value());
    EXPECT_TRUE(neither.detail.isEmpty());
}

TEST_F(PickLists, LivePlayersNamedAsTheEnemyMakeUpNamesThem) {
    struct Case {
        const char* raw;
        const char* display;
        std::int64_t id;
    };
    // A raw name is matched by its ending, in any case: "monkeyking" finds the alias MonkeyKing,
    // id 62, although the display name is Wukong. Without a raw name the display name is looked
    // up. The result is 0 when nothing fits or the player has no name at all.
    const std::vector<Case> cases{
        {"game_character_displayname_monkeyking", "Wukong", 62},
        {nullptr, "Ahri", 103},
        {nullptr, "Dr. Mundo", 36},  // no alias: the English name
        {nullptr, "wukong", 62},     // the display name, any case
        {nullptr, "Nobody", 0},
        {"game_character_displayname_DrMundo", "Dr. Mundo", 36},
        {nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        Player p = livePlayer("A#1", "ORDER", c.raw);
        if (c.display) p.championName = QString::fromLatin1(c.display);
        EXPECT_EQ(championIdNamed(*model, p), c.id) << (c.display ? c.display : "none");
    }
}

TEST_F(PickLists, LocalPlayerOnlyWhenExactlyOneRowMatches) {
    const Player me = livePlayer("Me#EUW", "ORDER", "game_character_displayname_Ahri");
    const Player mate = livePlayer("Mate#EUW", "ORDER", "game_character_displayname_Annie", "UTILITY");
    tovlin::model::test::LiveGameSeam::players(model->liveGame()).set({me, mate});
    EXPECT_FALSE(isLocalPlayer(*model, me)) << "no own row known";
    tovlin::model::test::LiveGameSeam::me(model->liveGame()).set(me);
    EXPECT_TRUE(isLocalPlayer(*model, me));
    EXPECT_FALSE(isLocalPlayer(*model, mate));
    // Rows are matched by content, so two equal ones could both be the local player, and neither
    // is accepted.
    tovlin::model::test::LiveGameSeam::players(model->liveGame()).set({me, me, mate});
    EXPECT_FALSE(isLocalPlayer(*model, me)) << "two identical rows";
}

TEST_F(PickLists, LiveStripKeepsThePlaceOfAnUnknownChampion) {
    const Player me = livePlayer("Me#EUW", "ORDER", "game_character_displayname_Ahri");
    const Player mate = livePlayer("Mate#EUW", "ORDER", "game_character_displayname_Nobody", "UTILITY");
    const Player foe = livePlayer("Foe#EUW", "CHAOS", "game_character_displayname_Yasuo");
    const Player foe2 = livePlayer("Foe2#EUW", "CHAOS", "game_character_displayname_Ashe", "BOTTOM");
    tovlin::model::test::LiveGameSeam::players(model->liveGame()).set({me, foe, mate, foe2});
    tovlin::model::test::LiveGameSeam::me(model->liveGame()).set(me);

    // The first argument picks the side, true for the one of the second argument. Ids count within
    // the side: Mate is third among the players but gets id 1.
    const std::vector<StripSlot> ours = model->champSelect().liveStripSlots(true, me, foe);
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours[0].champion, 103);
    EXPECT_EQ(ours[0].name, QStringLiteral("Ahri"));
    EXPECT_TRUE(ours[0].mine);
    EXPECT_FALSE(ours[0].opponent);
    EXPECT_EQ(ours[1].id, 1);
    EXPECT_EQ(ours[1].champion, 0);
    EXPECT_FALSE(ours[1].icon.has_value());
    EXPECT_TRUE(ours[1].name.isEmpty());
    EXPECT_TRUE(ours[1].locked);

    const std::vector<StripSlot> theirs = model->champSelect().liveStripSlots(false, me, foe);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_TRUE(theirs[0].opponent);
    EXPECT_FALSE(theirs[0].mine);
    EXPECT_FALSE(theirs[1].opponent);
    EXPECT_EQ(theirs[1].name, QStringLiteral("Ashe"));
    EXPECT_FALSE(model->champSelect().liveStripSlots(false, me, std::nullopt)[0].opponent);
}

TEST_F(PickLists, StripFromTheDraftMarks) {
    test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
    client::ChampSelectSnapshot::Member a, b, c;
    a.cellId = 0;
    b.cellId = 1;
    c.cellId = 5;
    c.championId = 157;
    match().marks.mutate([&](Match::Marks& m) {
        m.myTeam = {a, b};
        m.theirTeam = {c};
        m.myCell = 1;
        // Keyed by cell: cell 1 shows 157, not yet locked. Cell 0 has no entry, so its slot has
        // champion 0 and counts as locked.
        m.allyShown = {{1, {157, false}}};
    });
    // 157 is on both sides here, shown by the own cell and held by the enemy, so both slots get
    // the mark.
    match().laneOpponent.set(157);
    const auto [ours, theirs] = model->champSelect().stripSlots();
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours[0].champion, 0);
    EXPECT_TRUE(ours[0].locked) << "a teammate without a shown champion";
    EXPECT_TRUE(ours[1].mine);
    EXPECT_FALSE(ours[1].locked);
    EXPECT_TRUE(ours[1].opponent) << "the mark follows the champion, not the side";
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_TRUE(theirs[0].opponent);
    EXPECT_TRUE(theirs[0].locked);

    // The marks are still set; the change of phase alone empties the strip.
    test::phaseOf(*model).set(QStringLiteral("Lobby"));
    EXPECT_TRUE(model->champSelect().stripSlots().first.empty());
}

TEST_F(PickLists, ShownSkin) {
    rig.settings->setFavouriteSkins({{QStringLiteral("103"), 7}});
    client::ChampSelectSnapshot::Member mine;
    mine.cellId = 2;
    // A skin id is the champion id times 1000 plus the skin's number: 103015 is skin 15 of 103.
    // 157002 divides to 157, so it does not count for 103 and the favourite, 7, is used.
    mine.selectedSkinId = 103015;
    client::ChampSelectSnapshot::Member other;
    other.cellId = 3;
    other.selectedSkinId = 157002;  // a skin of another champion
    match().marks.mutate([&](Match::Marks& m) { m.myTeam = {mine, other}; });
    EXPECT_EQ(shownSkin(*model, 103, 2, true), 15);
    EXPECT_EQ(shownSkin(*model, 103, 3, true), 7) << "another champion's skin: the favourite";
    // With the last argument false neither the favourite nor the running game's skin is used: cell
    // 3 gives 0 here, and cell 2 keeps its 15 below even with skin 4 in the live game.
    EXPECT_EQ(shownSkin(*model, 103, 3, false), 0);
    EXPECT_EQ(shownSkin(*model, 103, std::nullopt, true), 7);

    Player me = livePlayer("Me#EUW", "ORDER", "game_character_displayname_Ahri");
    me.skinID = 4;
    tovlin::model::test::LiveGameSeam::me(model->liveGame()).set(me);
    EXPECT_EQ(shownSkin(*model, 103, 2, true), 4) << "the running game's skin first";
    EXPECT_EQ(shownSkin(*model, 103, 2, false), 15);
}

}  // namespace
}  // namespace tovlin::model
