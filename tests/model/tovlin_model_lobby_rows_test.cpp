/*
 * Checks the champion rows that the lobby and champion select offer: synergy picks, the stored ban
 * list, search results, the pick and ban cards, and recently played champions. A shared fixture
 * gives the model seven known champions and settings backed by a file. The tests set match state
 * through the seams, ask the model for rows and compare ids in order. The ban list tests also look
 * at the store itself, to tell a write from a call that left it alone.
 */
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/champion_search.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan.h"
#include "model/static_data_seam.h"
#include "settings/defaults_store.h"
#include "settings/settings_factory.h"
#include "support/given_champions.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

const QString banListKey = QStringLiteral("banList");

// Keeps the order of the rows, so one comparison checks both which champions are shown and how
// they are sorted.
std::vector<std::int64_t> lobbyRowsIdsOf(const std::vector<ChampionRow>& rows) {
    std::vector<std::int64_t> ids;
    for (const ChampionRow& r : rows) ids.push_back(r.championId);
    return ids;
}

class LobbyRows : public ::testing::Test {
protected:
    // The settings are replaced before the model is first asked for, so that the model and the
    // helpers below work on the same store.
    void SetUp() override {
        // Settings kept in a domain file, so that what was stored can be seen.
        rig.settings = settings::makeSettings(settings::SettingsMode::windowed, rig.dir.file(QStringLiteral("settings")));
        // The helpers below use store() without a check, so a missing store has to stop the test
        // here.
        ASSERT_TRUE(rig.settings->store());
        model = &rig.model();
        test::giveChampions(*model, {{1, "Annie"}, {3, "Galio"}, {7, "LeBlanc"}, {103, "Ahri"}, {134, "Syndra"}, {238, "Zed"},
                                   {245, "Ekko"}});
    }
    Match& match() { return test::editMatch(*model); }
    // Looks for the key itself, because banList() gives a list whether or not the key was written.
    bool banListStored() { return rig.settings->store()->dictionary().count(banListKey) > 0; }
    // Removes the key from the store while banList() goes on giving the same list, so a key found
    // afterwards proves a new write.
    void forgetStoredBanList() { (void)rig.settings->store()->set(banListKey, std::nullopt); }
    std::vector<int> banList() const { return rig.settings->banList(); }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(LobbyRows, SynergyRowsTakeTheBestEightAndPutPartneredOnesFirst) {
    std::vector<opgg::MetaChampion> table;
    // Ranks go in backwards, so index i holds rank 20 - i: index 19 is rank 1, 15 is rank 5 and 5
    // is rank 15. Rows in rank order can therefore not come from the table's own order.
    for (int rank = 20; rank >= 1; --rank) {
        opgg::MetaChampion m;
        // Most of these names belong to no champion given in SetUp, yet the eight rows expected
        // below include them.
        m.name = QStringLiteral("Champion%1").arg(rank);
        m.rank = rank;
        table.push_back(m);
    }
    table[19].name = QStringLiteral("Ahri");   // rank 1
    table[15].name = QStringLiteral("Galio");  // rank 5
    table[5].name = QStringLiteral("Zed");     // rank 15: past the eighth
    test::setLanes(*model, {{QStringLiteral("mid"), table}});
    // Both Galio and Zed have a partner, but Zed's rank 15 is cut off before partners count, so a
    // partner does not bring a champion into the eight.
    match().synergyByLane.set(
        {{QStringLiteral("mid"), {{QStringLiteral("Galio"), QStringLiteral("Jarvan IV")}, {QStringLiteral("Zed"), QStringLiteral("Lee Sin")}}}});

    const auto rows = model->lobbyPlan().synergyRows(QStringLiteral("mid"));
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].championId, 3);
    EXPECT_EQ(rows[0].synergyWith, QStringLiteral("Jarvan IV"));
    EXPECT_EQ(rows[1].championId, 103) << "then the unpartnered ones by rank";
    std::vector<std::int64_t> ranks;
    for (const ChampionRow& r : rows) ranks.push_back(r.meta->rank);
    // Ranks 1 to 8 remain after the cut; rank 5 moves to the front for its partner and the others
    // stay sorted by rank.
    EXPECT_EQ(ranks, (std::vector<std::int64_t>{5, 1, 2, 3, 4, 6, 7, 8}));
    EXPECT_TRUE(model->lobbyPlan().synergyRows(QStringLiteral("top")).empty()) << "a lane without a table";
}

// The key is removed before each group of edits, so that banListStored() answers for that group
// alone.
TEST_F(LobbyRows, BanListEditsStoreAsTheirRulesSay) {
    model->lobbyPlan().setBanListed(238, true);
    model->lobbyPlan().setBanListed(103, true);
    model->lobbyPlan().setBanListed(1, true);
    EXPECT_EQ(banList(), (std::vector<int>{238, 103, 1}));
    EXPECT_EQ(lobbyRowsIdsOf(model->lobbyPlan().banListRows()), (std::vector<std::int64_t>{238, 103, 1}));

    forgetStoredBanList();
    model->lobbyPlan().setBanListed(103, true);
    EXPECT_FALSE(banListStored()) << "adding a listed id writes nothing";
    model->lobbyPlan().setBanListed(7, false);
    EXPECT_TRUE(banListStored()) << "removing an unlisted id still stores the list";
    EXPECT_EQ(banList(), (std::vector<int>{238, 103, 1}));

    forgetStoredBanList();
    model->lobbyPlan().moveBanListFirst(238);
    model->lobbyPlan().moveBanListFirst(7);
    EXPECT_FALSE(banListStored()) << "the first id, or an unlisted one, changes nothing";
    // From 238, 103, 1 the last id moves to the front, which gives 1, 238, 103.
    model->lobbyPlan().moveBanListFirst(1);
    EXPECT_EQ(banList(), (std::vector<int>{1, 238, 103})) << "the others keep their order";
    EXPECT_TRUE(banListStored());

    model->lobbyPlan().setBanListed(238, false);
    EXPECT_EQ(banList(), (std::vector<int>{1, 103}));
}

TEST_F(LobbyRows, SearchRowsStopAtEight) {
    // Works on a copy of the model's data and installs it as a whole, so the champions given in
    // SetUp stay in it.
    auto data = std::make_shared<gamedata::GameData>(model->gameData());
    // Twelve champions match "kay", four more than the rows may show.
    for (int id = 500; id < 512; ++id) {
        gamedata::GameData::Champion c;
        c.alias = c.name = c.english = QStringLiteral("Kay%1").arg(id);
        data->champions[id] = c;
    }
    test::setGameData(*model, data);
    EXPECT_EQ(searchRows(*model, QStringLiteral("kay")).size(), 8u);
}

TEST_F(LobbyRows, CardsShowTheFirstChampionThatCanStillBeChosen) {
    // "a" matches Ahri, Annie, ... in the data's search order.
    const std::vector<std::int64_t> matches = lobbyRowsIdsOf(searchRows(*model, QStringLiteral("a")));
    ASSERT_GE(matches.size(), 2u);
    // The expected ids come from the search itself, so the test holds whatever order the search
    // gives its matches.
    const std::int64_t first = matches[0];
    const std::int64_t second = matches[1];

    EXPECT_FALSE(model->champSelect().pickCardRow(QStringLiteral("a"))) << "no pick card outside the pick turn";
    match().declaring.set(true);
    ASSERT_TRUE(model->champSelect().pickCardRow(QStringLiteral("a")));
    EXPECT_EQ(model->champSelect().pickCardRow(QStringLiteral("a"))->championId, first);
    match().marks.mutate([&](Match::Marks& m) { m.taken = {first}; });
    EXPECT_EQ(model->champSelect().pickCardRow(QStringLiteral("a"))->championId, second) << "a taken match is skipped";
    // SetUp gives seven champions, fewer than the eight rows a search may show, so matches holds
    // every champion that fits and no further one can take the card.
    match().marks.mutate([&](Match::Marks& m) { m.taken = std::set<std::int64_t>(matches.begin(), matches.end()); });
    EXPECT_FALSE(model->champSelect().pickCardRow(QStringLiteral("a"))) << "all matches taken";
    // Cleared again, so that the card missing next is due to the pick state alone.
    match().marks.mutate([&](Match::Marks& m) { m.taken.clear(); });
    match().pickState.set(Match::SelectState::of(Match::SelectState::Kind::selecting));
    EXPECT_FALSE(model->champSelect().pickCardRow(QStringLiteral("a"))) << "no card while a hover is sent";

    EXPECT_FALSE(model->champSelect().banCardRow(QStringLiteral("a"))) << "no ban card outside the ban turn";
    match().banTurn.set(true);
    // The pick state is still selecting here, so the ban card appearing below shows that it does
    // not wait for the pick.
    match().marks.mutate([&](Match::Marks& m) { m.allyBans = {first}; });
    ASSERT_TRUE(model->champSelect().banCardRow(QStringLiteral("a")));
    EXPECT_EQ(model->champSelect().banCardRow(QStringLiteral("a"))->championId, second) << "a teammate's ban hover is skipped";
    match().banState.set(Match::SelectState::of(Match::SelectState::Kind::locking));
    EXPECT_FALSE(model->champSelect().banCardRow(QStringLiteral("a")));
}

TEST_F(LobbyRows, RecentChampionRowsNeedAProfile) {
    EXPECT_TRUE(model->lobbyPlan().recentChampionRows().empty());
    client::Profile p;
    client::RecentGame g;
    g.championId = 245;
    g.queueId = 420;
    g.position = QStringLiteral("mid");
    g.win = true;
    p.recent = {g};
    p.games = {g};
    test::profileOf(*model).set(p);
    const auto rows = model->lobbyPlan().recentChampionRows();
    ASSERT_EQ(lobbyRowsIdsOf(rows), (std::vector<std::int64_t>{245}));
    // One game was played on the champion and won, so the form is a single true.
    EXPECT_EQ(rows[0].form, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace tovlin::model
