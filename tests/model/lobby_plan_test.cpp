// The lobby plan on its own: a services bundle over stand-ins and a read interface that answers
// from a few fields, without the model. The pick lists' edits (the limit of five, owned
// champions, removing, clamped moves, the persisted settings) and the lobby read's lanes.
#include "model/feature_services.h"
#include "model/lobby_plan.h"
#include "model/lobby_plan_seam.h"
#include "model/match.h"
#include "model/phase_groups.h"

#include "foundation/json_record.h"
#include "opgg/opgg_client.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/fixtures.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

// fromUtf8 rather than fromLatin1, so that a literal with accents in a test comes through whole.
QString q(const char* text) { return QString::fromUtf8(text); }

using List = std::vector<int>;

// What the plan reads of the rest of the model, held in plain fields.
class Reads final : public LobbyPlanReads {
public:
    // Inside the initialiser the name data means the parameter, not the member, so the pointer
    // passed in is moved into the field.
    Reads(ChangeHub* hub, std::shared_ptr<const gamedata::GameData> data)
        : current(std::make_shared<Match>(hub)), data(std::move(data)) {}

    [[nodiscard]] QString phase() const override { return phaseNow; }
    [[nodiscard]] std::shared_ptr<Match> match() const override { return current; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return data; }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return player; }
    [[nodiscard]] const opgg::LaneTables& laneMeta() const override { return tables; }
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const override { return games; }
    // The revision can stay constant because no test here changes games. A test that did would
    // have to raise it as well.
    [[nodiscard]] std::uint64_t gamesRevision() const override { return 0; }
    std::vector<client::RecentGame> games;
    [[nodiscard]] QString metaLane() const override { return firstLane; }
    // metaLane, draftLane and setMetaLane share firstLane: what the plan writes here is what it
    // reads back, and a test can set or check the lane through that one field.
    void setMetaLane(const QString& lane) override { firstLane = lane; }
    [[nodiscard]] QString draftLane() const override { return firstLane; }
    // jungle unless it is excluded, then top. An empty optional compares unequal to a value, so
    // excluding nothing gives jungle.
    [[nodiscard]] QString recentPosition(const std::optional<QString>& excluding) const override {
        return excluding == q("jungle") ? q("top") : q("jungle");
    }
    [[nodiscard]] std::optional<std::int64_t> queueNameId() const override { return queueId; }
    void setQueueName(std::optional<std::int64_t> id, std::optional<QString> name) override {
        queueId = id;
        queueName = std::move(name);
    }
    // Builds a row for whatever id it gets, 9999 becoming "#9999", so a test can tell rows apart
    // without the champion being in the game data.
    [[nodiscard]] ChampionRow championRow(std::int64_t championId) const override {
        ChampionRow row;
        row.championId = championId;
        row.name = q("#") + QString::number(championId);
        return row;
    }
    [[nodiscard]] ChampionRow markPickRow(ChampionRow row) const override { return row; }
    [[nodiscard]] ChampionRow recentChampionRow(std::int64_t championId, const opgg::LaneTables&,
                                                const std::vector<client::RecentGame>&) const override {
        return championRow(championId);
    }
    [[nodiscard]] std::optional<QString> masteryBadge(std::int64_t) const override { return std::nullopt; }
    [[nodiscard]] std::vector<std::int64_t> championPool(const QString&) const override { return {}; }
    // As this is a coroutine, the exception is held in the task and comes out where the plan
    // awaits it, not at the call. The count goes up before the throw, so failed reads are counted
    // too.
    QCoro::Task<std::optional<client::Lobby>> lobbyRead(client::LCUClient) override {
        ++lobbyReads;
        if (!answer) throw std::runtime_error("no lobby");
        co_return answer;
    }
    QCoro::Task<std::optional<client::GameflowSession>> sessionRead(client::LCUClient) override {
        co_return std::nullopt;
    }
    // An empty pick is recorded as well. A test can thus tell a load asked for without a pick (one
    // entry, nullopt) from no load at all (no entry).
    void loadBuild(const std::optional<client::MyPick>& pick, const client::LCUClient&) override {
        builds.push_back(pick);
    }
    void loadSlotBuilds() override { ++slotLoads; }
    // Keeps the lanes alone; the other arguments are dropped, so no test can check them through
    // this field.
    void prefetchBuilds(const std::optional<QString>&, const std::vector<QString>& lanes, bool, bool) override {
        prefetched.push_back(lanes);
    }

    QString phaseNow = phases::lobby;
    std::shared_ptr<Match> current;
    std::shared_ptr<const gamedata::GameData> data;
    std::optional<client::Profile> player;
    opgg::LaneTables tables;
    QString firstLane = q("mid");
    std::optional<std::int64_t> queueId;
    std::optional<QString> queueName;
    std::optional<client::Lobby> answer;  // none: the read fails
    int lobbyReads = 0;
    int slotLoads = 0;
    std::vector<std::optional<client::MyPick>> builds;
    std::vector<std::vector<QString>> prefetched;
};

// The plan over the bundle, with everything the bundle refers to.
struct Alone : FeatureServices {
    // The base is built first, so hub, staticData and services() are ready here. reads has to be
    // declared before plan, which takes it in its constructor; on the way out plan then goes
    // before reads, and both before the bundle.
    Alone() : reads(&hub, std::make_shared<const gamedata::GameData>(staticData.dragon)), plan(services(), reads) {}

    // Reads the settings and not the plan, so the tests see what was persisted. A lane without an
    // entry gives nullopt, one with an empty list gives an empty list; the difference matters when
    // the last champion is removed.
    std::optional<List> laneList(const QString& lane) const {
        const auto found = settings->pickLists().find(lane);
        if (found == settings->pickLists().end()) return std::nullopt;
        return found->second;
    }

    Reads reads;
    LobbyPlan plan;
};

// The real lobby of a normal game with the player's two positions.
client::Lobby lobbyWith(const char* first, const char* second) {
    // The changes are made in the JSON before it is decoded, so the typed lobby goes through the
    // same decoding as an unchanged one and keeps the rest of the capture's fields.
    json::Json lobby =
        json::parseOrThrow(tovlin::test::fixture(q("model/lobby_normal430.json")).toStdString());
    lobby["gameConfig"]["showPositionSelector"] = true;
    lobby["gameConfig"]["queueId"] = 420;
    // The positions go in as the client spells them, "TOP" or "JUNGLE"; the plan is expected to
    // hand them out as "top" and "jungle".
    lobby["localMember"]["firstPositionPreference"] = first;
    lobby["localMember"]["secondPositionPreference"] = second;
    return json::decode<client::Lobby>(lobby);
}

TEST(LobbyPlanAlone, AddingAndRemoving) {
    struct Case {
        const char* name;
        List before;
        // nullopt means the owned champions are not known, and adding is then allowed. With a
        // known set, champion 7 is refused for {1, 2} and added for {1, 7}.
        std::optional<std::set<std::int64_t>> owned;
        std::int64_t champion;
        bool add;
        // nullopt expects no entry for the lane in the settings, which is not the same as an entry
        // with an empty list.
        std::optional<List> after;
    };
    // An add that is refused leaves the list as it was: the sixth champion pushes none of the five
    // out, and a listed one is not moved to the end. Removing takes out each occurrence, so {1, 2,
    // 1, 3} without 1 is {2, 3}.
    const std::vector<Case> cases{
        {"fifth fits", {1, 2, 3, 4}, std::nullopt, 5, true, List{1, 2, 3, 4, 5}},
        {"sixth is refused", {1, 2, 3, 4, 5}, std::nullopt, 6, true, List{1, 2, 3, 4, 5}},
        {"already listed stays put", {1, 2, 3}, std::nullopt, 1, true, List{1, 2, 3}},
        {"not owned is refused", {1}, std::set<std::int64_t>{1, 2}, 7, true, List{1}},
        {"owned is added", {1}, std::set<std::int64_t>{1, 7}, 7, true, List{1, 7}},
        {"first into an empty lane", {}, std::nullopt, 7, true, List{7}},
        {"removing keeps the order", {1, 2, 1, 3}, std::nullopt, 1, false, List{2, 3}},
        {"removing the last drops the lane", {4}, std::nullopt, 4, false, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new bundle for each case, so no list or profile is carried over from the case before.
        Alone a;
        settings::PickLists lists;
        // An empty before leaves the lane out of the settings altogether, so that case also covers
        // creating the entry.
        if (!c.before.empty()) lists[q("mid")] = c.before;
        a.settings->setPickLists(lists);
        client::Profile p;
        p.owned = c.owned;
        a.reads.player = p;
        a.plan.updatePickList(c.champion, q("mid"), c.add);
        EXPECT_EQ(a.laneList(q("mid")), c.after) << c.name;
    }
}

TEST(LobbyPlanAlone, MovesAreClampedAndAnUnlistedChampionWritesNothing) {
    struct Case {
        std::int64_t champion;
        int target;
        List after;
    };
    // The target is the champion's index in the finished list. Moving 1 to 10 takes it out,
    // leaving {2, 3}, and puts it at the end: {2, 3, 1}. A target of -1 counts as 0. Champion 2
    // already stands at 1, and 9 is not listed, so both leave the list unchanged.
    const std::vector<Case> cases{
        {1, 10, {2, 3, 1}},
        {3, -1, {3, 1, 2}},
        {3, 1, {1, 3, 2}},
        {2, 1, {1, 2, 3}},
        {9, 0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        Alone a;
        a.settings->setPickLists({{q("top"), {1, 2, 3}}});
        a.plan.savePickList(c.champion, q("top"), c.target);
        EXPECT_EQ(a.laneList(q("top")), c.after) << c.champion << " to " << c.target;
    }
    // A move in a lane that has no list must not create an entry for it.
    Alone a;
    a.plan.savePickList(1, q("jungle"), 0);
    EXPECT_FALSE(a.laneList(q("jungle")));
}

TEST(LobbyPlanAlone, RowsFollowTheListOrder) {
    Alone a;
    // The larger id comes first on purpose: rows sorted by id would come out the other way round.
    a.settings->setPickLists({{q("adc"), {9999, 266}}});
    const std::vector<ChampionRow> rows = a.plan.pickList(q("adc"));
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].championId, 9999);
    EXPECT_EQ(rows[1].championId, 266);
    EXPECT_TRUE(a.plan.pickList(q("support")).empty());
}

TEST(LobbyPlanAlone, ANewHeadOfTheListMovesTheLobbyBuildOnlyWhileThePlanShows) {
    Alone a;
    // The client is there from the start, so between the first two steps its absence cannot be
    // what holds the build back.
    a.client = client::LCUClient{};
    a.settings->setPickLists({{q("mid"), {103}}});
    // 7 goes behind 103, making the list {103, 7}; the next step needs it there to move it.
    a.plan.updatePickList(7, q("mid"), true);
    EXPECT_TRUE(a.reads.builds.empty()) << "no queue mode: the plan does not show";

    a.reads.current->queueMode.set(q("ranked"));
    // The list turns from {103, 7} into {7, 103}. The new head 7 is what loadBuild receives,
    // together with the lane.
    a.plan.savePickList(7, q("mid"), 0);
    ASSERT_EQ(a.reads.builds.size(), 1U);
    EXPECT_EQ(a.reads.builds[0], (client::MyPick{7, q("mid"), 0, 0, false}));

    // One default slot is enough. 103 then becomes the head again, yet the number of builds asked
    // for stays at one.
    a.reads.current->slots.set({client::Lobby::Slot{}});
    a.plan.savePickList(103, q("mid"), 0);
    EXPECT_EQ(a.reads.builds.size(), 1U) << "quick-play slots load their own builds";
}

TEST(LobbyPlanAlone, LanesFollowTheChosenPositions) {
    struct Case {
        std::vector<QString> positions;
        std::vector<QString> lanes;
    };
    // Two positions are used as they stand, in their order. A single one is followed by support,
    // even when it is support itself. With none there is one lane only, mid, which is also what
    // firstLane starts with.
    const std::vector<Case> cases{
        {{}, {q("mid")}},
        {{q("support")}, {q("support"), q("support")}},
        {{q("top")}, {q("top"), q("support")}},
        {{q("adc"), q("jungle")}, {q("adc"), q("jungle")}},
    };
    Alone a;
    for (const Case& c : cases) {
        // Set through the seam, without a lobby read. Each set replaces the whole list, so one
        // plan can serve all cases.
        LobbyPlanSeam::positions(a.plan).set(c.positions);
        EXPECT_EQ(a.plan.lobbyLanes(), c.lanes) << c.positions.size();
    }
}

TEST(LobbyPlanAlone, TheReadSetsTheLanesOnlyWhenThePositionsChangeAndAFailedReadKeepsTheLobby) {
    Alone a;
    a.reads.answer = lobbyWith("TOP", "JUNGLE");
    ASSERT_TRUE(tovlin::test::runTask(a.plan.readLobby(client::LCUClient{})));
    EXPECT_EQ(a.plan.positions(), (std::vector<QString>{q("top"), q("jungle")}));
    // The plan passed the first position to setMetaLane, replacing the initial mid; the second one
    // it keeps itself.
    EXPECT_EQ(a.reads.firstLane, q("top"));
    EXPECT_EQ(a.plan.secondMetaLane(), q("jungle"));
    EXPECT_FALSE(a.plan.blind());
    EXPECT_EQ(a.reads.prefetched.back(), (std::vector<QString>{q("top"), q("jungle")}));
    ASSERT_EQ(a.reads.builds.size(), 1U);
    EXPECT_EQ(a.reads.builds[0], std::nullopt) << "no pick list: no lobby pick";

    // The player's own lane choice stays while the lobby's positions do not change.
    a.reads.firstLane = q("adc");
    // Both lanes now differ from the lobby's top and jungle, so a read that set them again would
    // show in the checks below.
    a.plan.chooseSecondMetaLane(q("support"));
    // With no answer the next lobbyRead throws.
    a.reads.answer.reset();
    ASSERT_TRUE(tovlin::test::runTask(a.plan.readLobby(client::LCUClient{})));
    // The second read did reach the interface, so the lobby still held afterwards outlived a
    // failure and not merely a skipped read.
    EXPECT_EQ(a.reads.lobbyReads, 2);
    ASSERT_TRUE(a.plan.lobby().has_value());
    EXPECT_EQ(a.reads.firstLane, q("adc"));
    EXPECT_EQ(a.plan.secondMetaLane(), q("support"));

    // Leaving the lobby forgets what was seen.
    a.plan.phaseChanged(phases::champSelect);
    a.plan.forgetRead();
    EXPECT_TRUE(a.plan.laneList().empty());
    EXPECT_FALSE(a.plan.heads().has_value());
    EXPECT_FALSE(a.plan.positions().empty()) << "the positions stay until the session ends";
    EXPECT_FALSE(a.plan.lobby().has_value());
    a.plan.phaseChanged(phases::none);
    EXPECT_TRUE(a.plan.positions().empty());
}

}  // namespace
}  // namespace tovlin::model::test
