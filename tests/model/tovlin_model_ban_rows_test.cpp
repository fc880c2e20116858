#include "model_rig.h"

#include "foundation/l10n.h"
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "opgg/champion_key.h"
#include "model/champ_select_seam.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fixtures.h"
#include "support/given_champions.h"
#include "support/qt_print.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Json = json::Json;
using tovlin::test::capturedDraftSession;
using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using tovlin::test::spinUntil;
using namespace tovlin::test::champions;

// The captured draft session: bans of both teams done (Jax 24 among them), an ally's pick of 147.
client::ChampSelectSnapshot snapshotOf(const Json& j) { return json::decode<client::ChampSelectSnapshot>(j); }

// The ban rate is a fraction, so 0.104 is shown as "10% ban". Fields not set here keep their
// defaults.
opgg::MetaChampion banRowsMeta(const char* name, std::int64_t tier, std::int64_t rank, double banRate) {
    opgg::MetaChampion m;
    m.name = QString::fromLatin1(name);
    m.tier = tier;
    m.rank = rank;
    m.banRate = banRate;
    return m;
}

// The name is left empty and the wins at 0; the rows are judged by games and win rate.
league::Counter banRowsCounter(std::int64_t id, std::int64_t games, double winRate) {
    return league::Counter{id, QString(), games, 0, winRate};
}

std::vector<std::int64_t> idsOf(const std::vector<ChampionRow>& rows) {
    std::vector<std::int64_t> ids;
    for (const ChampionRow& r : rows) ids.push_back(r.championId);
    return ids;
}

// The analysis reply of one champion with the given champions strong against it.
std::string analysisWith(const std::string& strongCounters) {
    // The argument goes into the last list of the reply. An empty string leaves that list empty,
    // which is still a complete reply without counters.
    return "Data(Runes(1,8100,\"Domination\",[8112,8143,8138,8135],[],8200,\"Sorcery\",[8226,8210],[],"
           "[5008,5008,5001],[],500,260,0.1),StrongCounters(\"MID\",[],[" +
           strongCounters + "]))";
}

// A mid lane draft with known champions, a shuffled mid meta and the captured session, but with no
// pick, ban list or counters, so each test adds just the source it looks at.
class BanRows : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::giveChampions(*model, {{1, "Annie"}, {4, "TwistedFate"}, {7, "LeBlanc"}, {jax, "Jax"}, {61, "Orianna"}, {ahri, "Ahri"},
                                   {112, "Viktor"}, {134, "Syndra"}, {yasuo, "Yasuo"}, {zed, "Zed"}, {245, "Ekko"}});
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        match().myLane = QStringLiteral("mid");
        // Mid meta out of order; Galio is not in the game data.
        test::setLanes(*model, {{QStringLiteral("mid"),
                           {banRowsMeta("Syndra", 2, 1, 0.021), banRowsMeta("Ahri", 1, 2, 0.104), banRowsMeta("Orianna", 1, 1, 0.05),
                            banRowsMeta("Viktor", 3, 1, 0.2), banRowsMeta("Ekko", 2, 2, 0.03), banRowsMeta("Galio", 1, 3, 0.4),
                            banRowsMeta("Annie", 4, 1, 0.01), banRowsMeta("LeBlanc", 2, 3, 0.07), banRowsMeta("Zed", 1, 4, 0.3)}}});
        match().session.set(snapshotOf(capturedDraftSession()));
    }
    Match& match() { return test::editMatch(*model); }
    // Sets the champion the counters are for together with the list, as a finished load would. The
    // two belong together: counters count only for the champion named in banFor.
    void counters(std::optional<std::int64_t> forChampion, std::vector<league::Counter> list) {
        match().banFor = forChampion;
        match().banHard = std::move(list);
    }
    QString text(L10n::Key key) const { return L10n::text(key, Lang::en); }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(BanRows, TheBanListComesFirstWithoutUnavailableChampions) {
    rig.settings->setBanList({jax, ahri, zed, 7, 134});
    model->champSelect().updateBanRows();
    const auto rows = match().banRows.get();
    // Of the listed five Jax is out and the next three, Ahri, Zed and 7, are taken. 134 is fourth
    // and over the limit, yet returns as a meta champion behind 61, with 245 last.
    EXPECT_EQ(idsOf(rows), (std::vector<std::int64_t>{ahri, zed, 7, 61, 134, 245}))
        << "Jax is banned, and only three come from the list";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i].reason, text(L10n::Key::banReasonList));
    ASSERT_TRUE(rows[0].meta) << "a listed champion carries its meta entry too";
    EXPECT_EQ(rows[0].meta->name, QStringLiteral("Ahri"));
}

TEST_F(BanRows, OnlyCountersWithThirtyGamesAndMoreThanHalfTheWinsCount) {
    // Each entry sits at a limit: 29 games is one too few despite 70% wins, 50% is not more than
    // half, and 30 games with 51% just passes.
    counters(yasuo, {banRowsCounter(1, 29, 0.7), banRowsCounter(4, 30, 0.5), banRowsCounter(7, 30, 0.51)});
    model->champSelect().updateBanRows();
    const auto rows = match().banRows.get();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].championId, 7);
    EXPECT_EQ(rows[0].detail, QStringLiteral("51.0% \u00b7 30"));
    EXPECT_EQ(rows[0].reason, QStringLiteral("strong against you on Yasuo"));
    // Annie (1) is in the mid meta too, but in tier 4. The rows are full before her turn: 7, 61,
    // Ahri, Zed, 134, 245.
    for (const ChampionRow& r : rows) {
        EXPECT_NE(r.championId, 1) << "29 games";
        EXPECT_NE(r.championId, 4) << "exactly one half";
    }
}

TEST_F(BanRows, ThreeListedAndFiveCountersFillTheSixRows) {
    rig.settings->setBanList({1, 3, 4});
    // Three listed and five counters make eight, so the last two, 134 and 245, fall off. With
    // equal win rates the counters keep the order given.
    counters(yasuo, {banRowsCounter(7, 100, 0.6), banRowsCounter(61, 100, 0.6), banRowsCounter(112, 100, 0.6), banRowsCounter(134, 100, 0.6),
                     banRowsCounter(245, 100, 0.6)});
    model->champSelect().updateBanRows();
    // Galio (3) is not in the game data but may stand on the ban list.
    EXPECT_EQ(idsOf(match().banRows.get()), (std::vector<std::int64_t>{1, 3, 4, 7, 61, 112}));
}

TEST_F(BanRows, WithoutListAndCountersTheBestMetaChampionsFillTheList) {
    model->champSelect().updateBanRows();
    // The reason was checked for other sources above; here it names the lane and the detail shows
    // the ban rate.
    const auto rows = match().banRows.get();
    // By tier, then rank: Orianna, Ahri, (Galio unknown), Zed, Syndra, Ekko, LeBlanc.
    EXPECT_EQ(idsOf(rows), (std::vector<std::int64_t>{61, ahri, zed, 134, 245, 7}));
    EXPECT_EQ(rows[1].reason, QStringLiteral("strong right now \u00b7 Mid"));
    EXPECT_EQ(rows[1].detail, QStringLiteral("10% ban"));
}

TEST_F(BanRows, ThePicksTheListsAndTheCounterChampionNeverAppear) {
    client::MyPick pick;
    pick.championId = 61;
    pick.position = QStringLiteral("mid");
    match().pick.set(pick);
    rig.settings->setPickLists({{QStringLiteral("mid"), {ahri}}});
    counters(zed, {});
    model->champSelect().updateBanRows();
    const auto ids = idsOf(match().banRows.get());
    // Of the nine mid champions Galio is unknown, and 61 (picked), Ahri (on the pick list) and Zed
    // (the counter champion) are left out. Five rows remain, so the list may be shorter than six.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{134, 245, 7, 112, 1}));

    Json session = capturedDraftSession();
    session["bans"]["myTeamBans"].push_back(zed);
    match().session.set(snapshotOf(session));
    // With 100 games and 60% wins Annie would head the list as a counter. She stays last, which
    // shows that the counters were not used.
    counters(zed, {banRowsCounter(1, 100, 0.6)});
    model->champSelect().updateBanRows();
    EXPECT_EQ(idsOf(match().banRows.get()), ids) << "the counters of a champion that can no longer be played are dropped";
}

TEST_F(BanRows, DuringTheBanTurnTheShownRowsStayAndAreFlagged) {
    model->champSelect().updateBanRows();
    const std::vector<std::int64_t> before = idsOf(match().banRows.get());
    // While the turn lasts, updateBanRows marks the rows on show and does not rebuild them, so a
    // row cannot move under the user's cursor.
    match().banTurn.set(true);

    Json session = capturedDraftSession();
    session["bans"]["theirTeamBans"].push_back(ahri);
    for (Json& group : session["actions"])
        for (Json& a : group)
            if (a["actorCellId"] == 1 && a["type"] == "ban") {
                // Turns the finished ban of cell 1 into one still being chosen, with Zed hovered
                // but not locked in.
                a["championId"] = zed;
                a["completed"] = false;
                a["isInProgress"] = true;
            }
    match().session.set(snapshotOf(session));
    model->champSelect().updateBanRows();
    const auto rows = match().banRows.get();
    EXPECT_EQ(idsOf(rows), before);
    // The rows keep their order 61, Ahri, Zed and so on, so index 1 is Ahri and index 2 is Zed.
    EXPECT_TRUE(rows[1].taken) << "Ahri banned meanwhile";
    EXPECT_TRUE(rows[2].allyBanning) << "a teammate hovers Zed";

    match().banTurn.set(false);
    model->champSelect().updateBanRows();
    // Ahri is banned and Zed about to be, so both drop out. The others move up and 112 and 1 fill
    // the two free places.
    EXPECT_EQ(idsOf(match().banRows.get()), (std::vector<std::int64_t>{61, 134, 245, 7, 112, 1}))
        << "after the turn the list follows the session again";
}

TEST_F(BanRows, CounterGamesAreGroupedForTheLanguage) {
    counters(yasuo, {banRowsCounter(7, 12345, 0.55)});
    model->champSelect().updateBanRows();
    EXPECT_EQ(match().banRows->front().detail, QStringLiteral("55.0% \u00b7 12,345"));
    // The texts are made when the rows are built, so the new language shows after another
    // updateBanRows.
    rig.settings->setLang(Lang::hu);
    model->champSelect().updateBanRows();
    const QString detail = match().banRows->front().detail;
    EXPECT_TRUE(detail.endsWith(QStringLiteral("12\u00a0345"))) << detail.toStdString();
    // The no-break space is U+00A0; the narrow one, U+202F, must not turn up in its place.
    EXPECT_FALSE(detail.contains(QChar(0x202F))) << detail.toStdString();
}

TEST_F(BanRows, NoSessionEmptiesTheList) {
    model->champSelect().updateBanRows();
    ASSERT_FALSE(match().banRows->empty());
    match().session.set(std::nullopt);
    model->champSelect().updateBanRows();
    EXPECT_TRUE(match().banRows->empty());
}

// Adds a ranked draft with a Yasuo pick and a scripted server whose switches make it fail, answer
// without counters or answer late.
class BanCounters : public BanRows {
protected:
    void SetUp() override {
        // Has to run first, since it sets the model that match() works on.
        BanRows::SetUp();
        // A ranked draft whose expected pick is Yasuo in mid, as the rebuilt rows ask for it.
        match().queueMode.set(QStringLiteral("ranked"));
        client::MyPick pick;
        pick.championId = yasuo;
        pick.position = QStringLiteral("mid");
        match().pick.set(pick);
        rig.mcp.onTool([this](const json::Json& m) {
            ++calls;
            // The requested lane picks the answer: "top" brings Jax and other lanes bring Zed, so
            // a counter in the match tells which request it came from.
            const std::string position = m["params"]["arguments"]["position"].get<std::string>();
            positions.push_back(position);
            const std::string text =
                analysisWith(position == "top" ? "StrongCounter(24,\"Jax\",200,120,80,0.6,2.0)"
                                               : (empty ? "" : "StrongCounter(238,\"Zed\",120,70,50,0.58,2.0)"));
            // With down set, the reply is a tool error with the text "failed", not a broken
            // connection.
            HttpAnswer a = FakeMcpServer::toolText(m["id"].get<std::int64_t>(), down ? "failed" : text, down);
            a.delayMs = position == "top" ? topDelayMs : delayMs;
            return a;
        });
    }
    // True before a load starts as well as after it ends, so tests wait for it together with
    // banFor or banHard.
    bool idle() { return !match().banTask.isRunning(); }

    int calls = 0;
    std::vector<std::string> positions;
    bool down = false;
    bool empty = false;
    int delayMs = 0;
    int topDelayMs = 0;
};

TEST_F(BanCounters, OnePairIsLoadedOnceAndItsCountersBecomeRows) {
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    // Comes while the first load is still running, and the same pair is asked for again after it
    // ended. Neither sends a second request.
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    ASSERT_TRUE(spinUntil([&] { return match().banFor.has_value(); }));
    ASSERT_TRUE(spinUntil([&] { return idle(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(match().banFor, yasuo);
    // Champion id and lane joined by a bar; Yasuo is 157.
    EXPECT_EQ(match().banHardKey, QStringLiteral("157|mid"));
    ASSERT_EQ(match().banHard.size(), 1u);
    // The test never calls updateBanRows itself, so the load must have rebuilt the rows.
    EXPECT_EQ(match().banRows->front().championId, zed) << "the rows were rebuilt with the counters";
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    EXPECT_EQ(calls, 1);
}

TEST_F(BanCounters, TheSyncedBanRowsAskForTheExpectedPickInRankedDraftsOnly) {
    match().queueMode.set(QStringLiteral("normal"));
    model->champSelect().updateBanRows();
    EXPECT_FALSE(match().banHardKey) << "not a ranked draft";

    match().queueMode.set(QStringLiteral("ranked"));
    model->champSelect().updateBanRows();
    // The key is set as soon as the load starts, before an answer is there.
    EXPECT_EQ(match().banHardKey, QStringLiteral("157|mid"));
    ASSERT_TRUE(spinUntil([&] { return idle() && match().banFor; }));

    match().pick.set(std::nullopt);
    client::Profile p;
    client::RecentGame g;
    g.championId = ahri;
    g.position = QStringLiteral("mid");
    // Two recent Ahri games in mid make her the most played champion of that lane, and with no
    // pick she becomes the expected one.
    p.recent = {g, g};
    test::profileOf(*model).set(p);
    model->champSelect().updateBanRows();
    EXPECT_EQ(match().banHardKey, QStringLiteral("103|mid")) << "else the most played champion of the lane";
}

TEST_F(BanCounters, ALaneSwitchCancelsTheRunningLoad) {
    // The cancelled load's answer comes last.
    delayMs = 200;
    // The mid answer takes 200 ms and the top answer 20 ms, so the load that was cancelled
    // finishes after the one that replaced it.
    topDelayMs = 20;
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    match().myLane = QStringLiteral("top");
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("top"));
    ASSERT_TRUE(spinUntil([&] { return idle() && match().banFor; }));
    // Waits for the first request's answer, which the cancelled load shares.
    ASSERT_TRUE(tovlin::test::runTask(
        rig.opgg->build(opgg::championKey(QStringLiteral("Yasuo")), QStringLiteral("mid"), QStringLiteral("ranked"))));
    // Lets events still queued run, so a late mid result would have reached the match before the
    // checks.
    tovlin::test::drainEvents();
    // Two connections: the stand-in may see the requests in either order.
    EXPECT_THAT(positions, ::testing::UnorderedElementsAre("mid", "top"));
    EXPECT_EQ(match().banHardKey, QStringLiteral("157|top"));
    ASSERT_EQ(match().banHard.size(), 1u);
    // Zed here would mean that the cancelled mid load had overwritten the top one.
    EXPECT_EQ(match().banHard[0].championId, jax) << "only the new pair's counters are kept";
}

TEST_F(BanCounters, AnUnknownChampionClearsOnceAndStartsNothing) {
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    ASSERT_TRUE(spinUntil([&] { return idle() && match().banFor; }));
    // The id is not in the game data. The stored key, counters and champion are all cleared, so no
    // row can rest on the pair from before.
    model->champSelect().loadBanCounters(99999, QStringLiteral("mid"));
    EXPECT_FALSE(match().banHardKey);
    EXPECT_TRUE(match().banHard.empty());
    EXPECT_FALSE(match().banFor);
    model->champSelect().loadBanCounters(std::nullopt, QStringLiteral("mid"));
    EXPECT_EQ(calls, 1);
}

TEST_F(BanCounters, AFailedLoadIsTriedAgainOnlyAfterTheRetryDelay) {
    down = true;
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    // A failed load sets banFor too, with an empty list, and keeps its key. That key is what holds
    // back further tries.
    ASSERT_TRUE(spinUntil([&] { return match().banFor.has_value(); }));
    EXPECT_TRUE(match().banHard.empty());
    EXPECT_EQ(calls, 1);

    // Stops one millisecond short of the delay, so the same pair is still held back.
    rig.advance(model->timing.retryDelay - std::chrono::milliseconds(1));
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    EXPECT_EQ(calls, 1) << "within the retry delay";

    down = false;
    rig.advance(std::chrono::milliseconds(1));
    // The last millisecond lets the timer fire, and it clears the key. Only then does the next
    // call count as a new pair and load.
    ASSERT_TRUE(spinUntil([&] { return !match().banHardKey; }));
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    ASSERT_TRUE(spinUntil([&] { return idle() && !match().banHard.empty(); }));
    EXPECT_EQ(calls, 2);
}

TEST_F(BanCounters, ALoadWithoutCountersIsNotRepeated) {
    empty = true;
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    ASSERT_TRUE(spinUntil([&] { return idle() && match().banFor; }));
    EXPECT_TRUE(match().banHard.empty());
    // An empty answer is a result and not a failure. No timer clears the key, so even after twice
    // the delay the pair is not asked for again.
    rig.advance(model->timing.retryDelay * 2);
    model->champSelect().loadBanCounters(yasuo, QStringLiteral("mid"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(match().banHardKey, QStringLiteral("157|mid"));
}

}  // namespace
}  // namespace tovlin::model
