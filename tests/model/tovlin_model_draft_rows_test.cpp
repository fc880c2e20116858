/*
 * Checks the champion rows built for the ban step, the pick list, the ban suggestions and the
 * lobby's meta list, together with the champion pool that feeds several of them. The fixture
 * supplies a small champion table, meta entries for the mid lane alone and, where asked, a profile
 * of recent games. Tests write pick lists to the settings and marks, lane or session straight into
 * the match, then compare row ids in order. No client session is synced, so the rows come purely
 * from that planted state.
 */
#include "model_rig.h"

#include "foundation/l10n.h"
#include "model/champ_select_seam.h"
#include "model/champion_pool.h"
#include "model/champion_rows.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan.h"
#include "model/meta_texts.h"
#include "model/static_data_seam.h"
#include "support/given_champions.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

// Champions of a small draft: id, alias, display and English name.
opgg::MetaChampion draftRowsMeta(const char* name, std::int64_t tier, std::int64_t rank, std::int64_t games = 500) {
    // The three rates are the same for each entry, so differences between rows can't come from
    // them.
    opgg::MetaChampion m;
    m.name = QString::fromLatin1(name);
    m.tier = tier;
    m.rank = rank;
    m.games = games;
    m.winRate = 0.52;
    m.pickRate = 0.05;
    m.banRate = 0.1;
    return m;
}

// Queue and score are fixed; champion, lane and result are what the pool's counts depend on here.
client::RecentGame ranked(std::int64_t championId, const char* position, bool win) {
    client::RecentGame g;
    g.championId = championId;
    g.position = QString::fromLatin1(position);
    g.win = win;
    g.queueId = 420;
    g.kda = QStringLiteral("5/2/7");
    return g;
}

std::vector<std::int64_t> draftRowsIdsOf(const std::vector<ChampionRow>& rows) {
    std::vector<std::int64_t> ids;
    for (const ChampionRow& r : rows) ids.push_back(r.championId);
    return ids;
}

class DraftRows : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        // Meta entries carry a name and no id, so a champion must be in this table for its entry
        // to be matched to an id.
        test::giveChampions(*model, {{1, "Annie"}, {7, "LeBlanc"}, {24, "Jax"}, {103, "Ahri"}, {134, "Syndra"}, {157, "Yasuo"},
                                   {238, "Zed"}, {245, "Ekko"}});
        // Only mid has meta. Annie, Jax and Yasuo are missing from it, which lets tests tell
        // played champions from meta ones.
        test::setLanes(*model, {{QStringLiteral("mid"), {draftRowsMeta("Ahri", 1, 1), draftRowsMeta("Syndra", 1, 2), draftRowsMeta("Zed", 2, 3),
                                                   draftRowsMeta("LeBlanc", 2, 4), draftRowsMeta("Ekko", 3, 5)}}});
        match().myLane = QStringLiteral("mid");
    }
    Match& match() { return test::editMatch(*model); }
    // A profile whose mid games are Yasuo three times, Zed twice and Annie once.
    void playedMid() {
        client::Profile p;
        // The Jax game on top must not count for mid. Yasuo's three mid games are two wins and a
        // loss.
        p.games = {ranked(157, "mid", true), ranked(238, "mid", true), ranked(157, "mid", false),
                   ranked(1, "mid", true),   ranked(157, "mid", true), ranked(238, "mid", false),
                   ranked(24, "top", true)};
        test::profileOf(*model).set(p);
    }
    QString text(L10n::Key key) const { return L10n::text(key, Lang::en); }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(DraftRows, HoveredBanIsAppendedOnceAfterTheComputedRows) {
    match().banRows.set({championRow(*model, 103), championRow(*model, 134)});
    struct Case {
        const char* what;
        std::optional<std::int64_t> banOn;
        std::vector<std::int64_t> ids;
    };
    // With rows 103 and 134, hovering 134 changes nothing and hovering 238 gives 103, 134, 238. An
    // id of 0 is treated like no hover, so no row with an invalid id appears.
    const std::vector<Case> cases{
        {"no hover", std::nullopt, {103, 134}},
        {"an id below 1 stands for none", 0, {103, 134}},
        {"already a row", 134, {103, 134}},
        {"a new champion goes last", 238, {103, 134, 238}},
    };
    for (const Case& c : cases) {
        match().marks.mutate([&](Match::Marks& m) {
            m.banOn = c.banOn;
            // Zed is marked taken in every case, but it shows only where he becomes a row.
            m.taken = {238};
        });
        const auto rows = model->champSelect().banStepRows();
        EXPECT_EQ(draftRowsIdsOf(rows), c.ids) << c.what;
        if (c.ids.size() == 3) {
            EXPECT_TRUE(rows.back().taken) << "the appended row is marked";
        }
    }
}

TEST_F(DraftRows, PickListRowsCarryTheirPlaceReasonAndMetaLine) {
    // Zed stands before Ahri although Ahri ranks higher in the meta, so the order checked below is
    // that of the list.
    rig.settings->setPickLists({{QStringLiteral("mid"), {238, 103}}});
    match().marks.mutate([](Match::Marks& m) { m.pickOn = 103; });
    const auto rows = model->champSelect().draftPickRows();
    ASSERT_EQ(draftRowsIdsOf(rows), (std::vector<std::int64_t>{238, 103})) << "a hover already listed is not added again";
    EXPECT_EQ(rows[0].place, 1);
    EXPECT_EQ(rows[1].place, 2);
    EXPECT_EQ(rows[0].reason, text(L10n::Key::pickReasonList));
    ASSERT_TRUE(rows[0].meta);
    EXPECT_EQ(rows[0].meta->name, QStringLiteral("Zed"));
    EXPECT_EQ(rows[0].detail, joinedLocalized(rows[0].meta, QStringLiteral("mid"), Lang::en));
}

TEST_F(DraftRows, TakenPickRowKeepsItsPlaceButLosesDetailAndMeta) {
    rig.settings->setPickLists({{QStringLiteral("mid"), {103, 134, 238}}});
    // Syndra (134) is in both sets and Zed (238) only among the teammates' picks, so the two
    // reasons below reveal which test comes first.
    match().marks.mutate([](Match::Marks& m) {
        m.gone = {134};
        m.allyPicks = {134, 238};
    });
    const auto rows = model->champSelect().draftPickRows();
    ASSERT_EQ(draftRowsIdsOf(rows), (std::vector<std::int64_t>{103, 134, 238})) << "unavailable champions stay, marked";
    EXPECT_FALSE(rows[0].taken);
    EXPECT_EQ(rows[1].reason, text(L10n::Key::pickTaken)) << "gone is tested before a teammate's intent";
    EXPECT_EQ(rows[2].reason, text(L10n::Key::pickAllyIntent));
    for (const ChampionRow& row : {rows[1], rows[2]}) {
        EXPECT_TRUE(row.taken);
        EXPECT_TRUE(row.detail.isEmpty());
        EXPECT_FALSE(row.meta);
    }
    // Places count positions in the list: Zed stays third even though Syndra before him is
    // unavailable.
    EXPECT_EQ(rows[2].place, 3);
}

TEST_F(DraftRows, WithoutAPickListTheFirstFourPoolChampionsAreSuggestedPlain) {
    playedMid();
    // Copies the profile set by playedMid(), which must have run first, since dereferencing an
    // empty optional is undefined. The changed copy is then put back.
    client::Profile p = *model->gameflow().profile();
    p.mastery = {{245, {7, 90'000}}, {103, {7, 20'000}}, {134, {5, 9'999}}};
    test::profileOf(*model).set(p);
    // Jax is outside the four suggestions, so the hover adds him as a fifth row. Ahri would be
    // fifth in the pool and is cut off by the limit of four.
    match().marks.mutate([](Match::Marks& m) { m.pickOn = 24; });
    const auto rows = model->champSelect().draftPickRows();
    // Played: Yasuo 3, Zed 2, Annie 1; then mastered meta champions by points: Ekko, Ahri.
    EXPECT_EQ(draftRowsIdsOf(rows), (std::vector<std::int64_t>{157, 238, 1, 245, 24}));
    // Suggestions from the pool carry no reason, place or detail, unlike rows from a pick list;
    // this holds for the hovered Jax as well.
    for (const ChampionRow& row : rows) {
        EXPECT_FALSE(row.reason) << row.championId;
        EXPECT_FALSE(row.place) << row.championId;
        EXPECT_TRUE(row.detail.isEmpty()) << row.championId;
    }
}

TEST_F(DraftRows, ChampionPoolPutsPlayedChampionsBeforeMasteredMetaOnes) {
    playedMid();
    client::Profile p = *model->gameflow().profile();
    // Syndra and Ekko tie at 50,000 points and Syndra is expected first. Yasuo and Jax have more
    // points, yet mastery neither moves nor adds them.
    p.mastery = {{245, {7, 50'000}}, {134, {7, 50'000}}, {157, {7, 99'000}}, {24, {7, 99'000}}};
    test::profileOf(*model).set(p);
    std::vector<std::int64_t> ids;
    for (const auto& e : championPool(*model, QStringLiteral("mid"))) ids.push_back(e.id);
    // Jax is mastered but not in the mid meta; Yasuo is played, so not repeated.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{157, 238, 1, 134, 245}));
    const auto pool = championPool(*model, QStringLiteral("mid"));
    ASSERT_TRUE(pool[0].played);
    // Only the mid games count: win, loss, win for Yasuo gives 3 games and 2 wins.
    EXPECT_EQ(pool[0].played->games, 3);
    EXPECT_EQ(pool[0].played->wins, 2);
    EXPECT_FALSE(pool[3].played);

    std::vector<std::int64_t> top;
    for (const auto& e : championPool(*model, QStringLiteral("top"))) top.push_back(e.id);
    // Jax is here for his one top game. Yasuo's equal mastery does not bring him in.
    EXPECT_EQ(top, (std::vector<std::int64_t>{24})) << "a lane without meta gives played champions only";
}

TEST_F(DraftRows, PickListOrDefaultKeepsAShortListAndFillsOnlyAnEmptyOne) {
    playedMid();
    // One entry is a valid list and is not topped up from the pool.
    rig.settings->setPickLists({{QStringLiteral("mid"), {245}}});
    EXPECT_EQ(model->lobbyPlan().pickListOrDefault(), (std::vector<std::int64_t>{245}));
    rig.settings->setPickLists({{QStringLiteral("mid"), {}}});
    // This profile has no mastery, so the default is just the three champions played on mid, most
    // games first.
    EXPECT_EQ(model->lobbyPlan().pickListOrDefault(), (std::vector<std::int64_t>{157, 238, 1}));
    // With neither a list nor a profile there is nothing to build a default from, and the result
    // is empty.
    test::profileOf(*model).set(std::nullopt);
    EXPECT_TRUE(model->lobbyPlan().pickListOrDefault().empty());
}

TEST_F(DraftRows, LobbyMetaRowOfAnUnknownNameKeepsTheEntryAndPartner) {
    const ChampionRow known = model->lobbyPlan().metaRow(draftRowsMeta("Ahri", 1, 1), QStringLiteral("Zed"));
    EXPECT_EQ(known.championId, 103);
    EXPECT_EQ(known.name, QStringLiteral("Ahri"));
    EXPECT_TRUE(known.icon);
    EXPECT_EQ(known.synergyWith, QStringLiteral("Zed"));

    // No champion in the table has this name, so the id stays 0 and whatever is looked up by id,
    // icon and mastery, is absent. Name and meta come from the entry itself.
    const ChampionRow unknown = model->lobbyPlan().metaRow(draftRowsMeta("Nobody", 1, 1), QStringLiteral("Zed"));
    EXPECT_EQ(unknown.championId, 0);
    EXPECT_EQ(unknown.name, QStringLiteral("Nobody"));
    EXPECT_FALSE(unknown.icon);
    EXPECT_FALSE(unknown.mastery);
    EXPECT_EQ(unknown.synergyWith, QStringLiteral("Zed"));
    ASSERT_TRUE(unknown.meta);
    EXPECT_EQ(unknown.meta->name, QStringLiteral("Nobody"));
}

TEST_F(DraftRows, BanSuggestionsSkipTheListsAndStopAtThree) {
    playedMid();
    client::Profile p = *model->gameflow().profile();
    p.mastery = {{245, {7, 50'000}}, {134, {7, 40'000}}};
    test::profileOf(*model).set(p);
    // Pool of mid: Yasuo, Zed, Annie, Ekko, Syndra.
    struct Case {
        const char* what;
        QString myLane;
        bool banPhase;
        std::vector<int> midList;
        std::vector<std::int64_t> ids;
    };
    // From the pool 157, 238, 1, 245, 134, leaving out the list {157} gives 238, 1, 245 and stops
    // at three. An empty list on the mid draft lane leaves out its default 157, 238, 1, 245, so
    // only 134 remains. With the draft lane on top that default is kept in, and the first three of
    // the pool are suggested.
    const std::vector<Case> cases{
        {"the draft lane's own list is left out, and with it its default", QStringLiteral("mid"), false, {157}, {238, 1, 245}},
        {"in the ban phase only the own list is left out", QStringLiteral("mid"), true, {157}, {238, 1, 245}},
        {"an empty list's default (the first four) is left out", QStringLiteral("mid"), false, {}, {134}},
        {"the default counts only when the draft lane is the meta lane", QStringLiteral("top"), false, {}, {157, 238, 1}},
        {"fewer champions left give fewer rows", QStringLiteral("mid"), true, {157, 238, 1, 245}, {134}},
    };
    for (const Case& c : cases) {
        rig.settings->setPickLists({{QStringLiteral("mid"), c.midList}});
        // Changes the draft lane alone; the pool still comes from mid, as the "top" case shows.
        match().myLane = c.myLane;
        match().banPhase.set(c.banPhase);
        EXPECT_EQ(draftRowsIdsOf(model->champSelect().banSuggestionRows()), c.ids) << c.what;
    }
    test::profileOf(*model).set(std::nullopt);
    EXPECT_TRUE(model->champSelect().banSuggestionRows().empty()) << "an empty pool gives none";
}

TEST_F(DraftRows, BanSuggestionsAreMarkedOnlyWhileASessionExists) {
    playedMid();
    match().marks.mutate([](Match::Marks& m) {
        m.taken = {157};
        m.allyBans = {238};
    });
    // On mid, the empty pick list's default would leave out all three played champions and no row
    // would be left to check.
    match().myLane = QStringLiteral("top");
    auto rows = model->champSelect().banSuggestionRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].taken) << "outside champion select nothing is marked";
    EXPECT_EQ(rows[0].meta, std::nullopt) << "Yasuo has no mid meta entry";
    EXPECT_EQ(rows[1].meta->name, QStringLiteral("Zed"));

    // An empty snapshot is enough: the marks were set before, and the presence of a session alone
    // makes them show on the rows.
    match().session.set(client::ChampSelectSnapshot{});
    rows = model->champSelect().banSuggestionRows();
    EXPECT_TRUE(rows[0].taken);
    EXPECT_TRUE(rows[1].allyBanning);
    // Annie is in neither set, so a session by itself marks nothing.
    EXPECT_FALSE(rows[2].taken || rows[2].allyBanning);
}

}  // namespace
}  // namespace tovlin::model
