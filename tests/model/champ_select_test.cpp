// Champion select built over the shared services bundle and a stand-in for the rest of the
// model: the hover and lock-in of a click against the League client stand-in, the match's
// replacement and the preview's staging.
#include "model/champ_select.h"
#include "model/champ_select_seam.h"
#include "model/feature_services.h"

#include "client/payload_decoders.h"
#include "support/champion_ids.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fake_client_state.h"
#include "support/fake_league_client.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovlin::model {
namespace {

using Json = json::Json;
using SelectState = Match::SelectState;
using SelectKind = Match::SelectState::Kind;
using tovlin::test::HttpAnswer;
using tovlin::test::HttpRequestSeen;
namespace routes = tovlin::test::routes;
using namespace tovlin::test::champions;

// Answers the feature's questions about the rest of the model from plain fields that a test sets
// between clicks or syncs. Questions these tests don't vary get a fixed neutral answer: nothing,
// an empty list or false. Calls that would start work elsewhere either do nothing or leave a trace
// in refetched or comparisons for the test to check.
class StandInChampSelectReads final : public ChampSelectReads {
public:
    [[nodiscard]] bool preview() const override { return previewShown; }
    [[nodiscard]] QString phase() const override { return phaseNow; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return game; }
    // An id the static data lacks gives an empty name. The lookup goes through game without a null
    // check, so game must be filled before the first call; the fixture's constructor does that.
    [[nodiscard]] QString championName(std::int64_t championId) const override {
        const gamedata::GameData::Champion* champion = game->champion(static_cast<int>(championId));
        return champion ? champion->name : QString();
    }
    [[nodiscard]] Date now() const override { return nowAt; }
    [[nodiscard]] std::optional<view::Step> phaseStep() const override { return std::nullopt; }
    QCoro::Task<> loadGameData() override { co_return; }
    [[nodiscard]] const ModelFunctions& functions() const override { return functionsNow; }
    [[nodiscard]] const opgg::LaneTables& laneMeta() const override { return tables; }
    [[nodiscard]] QString metaLane() const override { return lane; }
    void setMetaLane(const QString& to) override { lane = to; }
    [[nodiscard]] const std::optional<tovlin::client::Profile>& profile() const override { return player; }
    [[nodiscard]] std::optional<QString> region() const override { return std::nullopt; }
    [[nodiscard]] bool regionUnread() const override { return false; }
    [[nodiscard]] QString lookupRegion() const override { return {}; }
    [[nodiscard]] std::optional<QString> account() const override { return std::nullopt; }
    [[nodiscard]] std::vector<ChampionRow> searchRows(const QString&) const override { return {}; }
    [[nodiscard]] ChampionRow championRow(std::int64_t championId) const override {
        ChampionRow row;
        row.championId = championId;
        row.name = championName(championId);
        return row;
    }
    [[nodiscard]] ChampionRow markPickRow(ChampionRow row) const override { return row; }
    [[nodiscard]] std::vector<std::int64_t> championPool(const QString&) const override { return {}; }
    [[nodiscard]] const std::vector<records::LiveClient::Player>& livePlayers() const override { return players; }
    [[nodiscard]] const std::optional<records::LiveClient::Player>& liveMe() const override { return me; }
    [[nodiscard]] bool liveOwnSeen() const override { return false; }
    [[nodiscard]] std::int64_t championIdNamed(const records::LiveClient::Player&) const override { return 0; }
    [[nodiscard]] bool isLocalPlayer(const records::LiveClient::Player&) const override { return false; }
    // This body is a coroutine, so the throw is stored in the task and surfaces where the caller
    // awaits it, just as a failed request would. The snapshot is copied out of sessionNow, so
    // several syncs can read the same session and the test can still compare against it
    // afterwards.
    QCoro::Task<tovlin::client::ChampSelectSnapshot> sessionRead(tovlin::client::LCUClient) override {
        if (!sessionNow) throw std::runtime_error("no session");
        co_return tovlin::client::ChampSelectSnapshot(*sessionNow);  // pitfall: co_return moves
    }
    bool takeFresh(const QString&) override { return true; }
    // Nothing is fetched: the path is only noted, so a test can tell which click asked for the
    // session again.
    void refetchPushed(const QString& path) override { refetched.push_back(path); }
    [[nodiscard]] std::optional<std::int64_t> pickListChoice() const override { return std::nullopt; }
    [[nodiscard]] std::vector<std::int64_t> pickListOrDefault() const override { return {}; }
    void prefetchBuilds(const std::optional<QString>&, const std::vector<QString>&, bool, bool) override {}
    bool loadBuild(const std::optional<tovlin::client::MyPick>&, const tovlin::client::LCUClient&) override {
        return false;
    }
    [[nodiscard]] bool editedRunesInvalid() const override { return false; }
    [[nodiscard]] bool hasEditedRunePage() const override { return false; }
    QCoro::Task<> applyBuild(bool, bool) override { co_return; }
    void applyAgainstRule() override {}
    void restoreSavedChoice(const std::shared_ptr<Match>&) override {}
    // The count rises as soon as the feature calls this, since a QCoro task runs up to its first
    // suspension without being awaited.
    QCoro::Task<> compareTeams(std::shared_ptr<Match>, TaskContext) override {
        ++comparisons;
        co_return;
    }
    // Reports a failed write at once, before returning. The callback may be empty, and calling an
    // empty std::function would throw.
    void writeToStore(StoreWrite, std::function<void(bool)> done, int) override {
        if (done) done(false);
    }

    bool previewShown = false;
    QString phaseNow = QStringLiteral("ChampSelect");
    std::shared_ptr<gamedata::GameData> game;
    // Time stands still at this moment unless a test changes it.
    Date nowAt = Date::fromUnix(1'766'000'000);
    std::vector<QString> refetched;
    ModelFunctions functionsNow;
    opgg::LaneTables tables;
    // Starts on a lane other than the one the ban turn session assigns, so the sync test can see
    // the change from mid to top.
    QString lane = QStringLiteral("mid");
    std::optional<tovlin::client::Profile> player;
    std::vector<records::LiveClient::Player> players;
    std::optional<records::LiveClient::Player> me;
    // Left empty, it makes sessionRead fail.
    std::optional<tovlin::client::ChampSelectSnapshot> sessionNow;
    int comparisons = 0;
};

class ChampSelectFeature : public ::testing::Test, protected test::FeatureServices {
protected:
    ChampSelectFeature() {
        // EXPECT is used because a fatal gtest assertion returns from the function, which a
        // constructor doesn't allow. The server has to be started before the next line takes its
        // port and password.
        EXPECT_TRUE(league.start());
        client = tovlin::client::LCUClient{league.port(), league.password(), tovlin::client::LCUClient::leagueTimeout};
        reads.game = std::make_shared<gamedata::GameData>(staticData.dragon);
        // The names matter to the checks: log lines and the selected state carry "Jax", which
        // championName finds only through these entries.
        for (const auto& [id, alias] : std::map<std::int64_t, const char*>{{jax, "Jax"}, {amumu, "Amumu"}, {zed, "Zed"}}) {
            gamedata::GameData::Champion c;
            c.alias = c.name = c.english = QString::fromLatin1(alias);
            reads.game->champions[id] = c;
        }
        // The three ids are Jax, Amumu and Zed, so a refusal in these tests doesn't come from the
        // champion missing from this list.
        league.route("GET", routes::pickable, HttpAnswer::json("[24,32,238]"));
    }

    Match& match() { return test::ChampSelectSeam::match(feature); }
    // The client shows `session`, and the match holds it as the last sync left it.
    void show(const Json& session) {
        state.setSession(session);
        match().session.set(json::decode<tovlin::client::ChampSelectSnapshot>(session));
    }
    // Gives the parsed bodies of the PATCH requests alone; other methods on the same path are left
    // out.
    std::vector<Json> patches(const QByteArray& path) const {
        std::vector<Json> out;
        for (const HttpRequestSeen& r : league.requestsTo(path))
            if (r.method == "PATCH") out.push_back(Json::parse(r.body.toStdString()));
        return out;
    }
    // rfind from position 0 tests for a prefix. "select" catches both "selected Jax" and
    // "selecting Jax", and "lock" both "locked in" and "locking in", so success, refusal and
    // failure lines all count while other log lines don't.
    static std::vector<std::string> clickLines(const tovlin::test::LogCapture& logs) {
        std::vector<std::string> out;
        for (const std::string& line : logs.messages())
            if (line.rfind("select", 0) == 0 || line.rfind("lock", 0) == 0) out.push_back(line);
        return out;
    }

    // The order of these members matters: state is built on league, and feature takes reads, so
    // feature comes last and is destroyed first.
    tovlin::test::FakeLeagueClient league;
    tovlin::test::FakeClientState state{league};
    StandInChampSelectReads reads;
    ChampSelect feature{services(), reads};
};

// Each way a hover or a lock-in on the ban action ends: the write sent, the state left and the
// line logged. The ban turn holds Amumu unless a case puts another champion there.
TEST_F(ChampSelectFeature, AHoverOrLockInFetchesRefusesAppliesOrFails) {
    struct Case {
        const char* what;
        bool lock;
        std::int64_t onAction;          // the champion the client shows on the ban action
        std::int64_t teammateHover;     // a teammate's ban hover, 0 for none
        const char* failing;            // "session", "write" or nothing
        std::vector<Json> written;      // the PATCH bodies sent
        // A failure names the champion on the action, not the one clicked: a failed hover of Jax
        // over Amumu ends as failedOn(amumu). In the lock-in failures the two are the same, Jax.
        SelectState state;
        std::string line;               // the start of the line logged
    };
    // A hover sends the champion alone; a lock-in sends champion and completion in one body. The
    // comparison is exact, so an extra field would fail the case.
    const Json hover = {{"championId", jax}};
    const Json lockIn = {{"championId", jax}, {"completed", true}};
    const std::vector<Case> cases{
        {"a hover", false, amumu, 0, nullptr, {hover}, SelectState::selectedAs(QStringLiteral("Jax")),
         "selected Jax to ban on a click"},
        {"a lock-in", true, jax, 0, nullptr, {lockIn}, SelectState::of(SelectKind::locking),
         "locked in Jax to ban on a click"},
        {"a hover on a teammate's ban", false, amumu, jax, nullptr, {}, SelectState::of(SelectKind::idle),
         "selecting Jax to ban refused: taken, a teammate's, not available, or the turn is over"},
        {"a lock-in with another champion on the action", true, zed, 0, nullptr, {}, SelectState::of(SelectKind::idle),
         "locking in Jax to ban refused: another champion on the action, taken, a teammate's, or the turn is over"},
        {"a hover whose session read fails", false, amumu, 0, "session", {}, SelectState::failedOn(amumu),
         "selecting Jax to ban failed: "},
        {"a lock-in whose session read fails", true, jax, 0, "session", {}, SelectState::lockFailedOn(jax),
         "locking in Jax to ban failed: "},
        {"a hover whose write fails", false, amumu, 0, "write", {hover}, SelectState::failedOn(amumu),
         "selecting Jax to ban failed: "},
        {"a lock-in whose write fails", true, jax, 0, "write", {lockIn}, SelectState::lockFailedOn(jax),
         "locking in Jax to ban failed: "},
    };
    for (const Case& c : cases) {
        feature.replaceMatch();
        league.clearRequests();
        reads.refetched.clear();
        Json session = tovlin::test::draftBanTurn(c.onAction);
        if (c.teammateHover) tovlin::test::setDraftAction(session, 1, c.teammateHover, false, true);
        show(session);
        const std::string failing = c.failing ? c.failing : "";
        // The failing route is set after show, so the match already holds the session and only the
        // read made by the click meets the 500. Such a case expects no PATCH at all, while a
        // failing write still expects its body, since the request did arrive.
        if (failing == "session")
            league.route("GET", routes::champSelectSession, HttpAnswer::json(R"({"message":"gone"})", 500));
        if (failing == "write")
            league.route("PATCH", tovlin::test::draftBanActionPath, HttpAnswer::json(R"({"message":"no"})", 500));

        tovlin::test::LogCapture logs;
        // The task begins to run as soon as it is created, so the log capture has to exist before
        // this line.
        QCoro::Task<> click = c.lock ? feature.lockInChampion(jax, true, 0.5) : feature.selectChampion(jax, true);
        ASSERT_TRUE(tovlin::test::runTask(std::move(click))) << c.what;
        EXPECT_EQ(patches(tovlin::test::draftBanActionPath), c.written) << c.what;
        EXPECT_EQ(match().banState.get(), c.state) << c.what;
        const std::vector<std::string> lines = clickLines(logs);
        // Exactly one line per click, whatever its outcome. The assertion is fatal because front()
        // on an empty vector is undefined.
        ASSERT_EQ(lines.size(), 1u) << c.what;
        // Only the start is compared, as a failure line goes on with the error's own text.
        EXPECT_EQ(lines.front().rfind(c.line, 0), 0u) << c.what << ": " << lines.front();
        // True for the plain lock-in alone. With Zed on the action nothing is written, and the
        // lock-in with a failing write has a body in written but also a failing step, so neither
        // leaves a lock or a refetch.
        const bool locked = c.lock && !c.failing && !c.written.empty();
        EXPECT_EQ(match().banLock, locked ? std::optional(Match::Lock{jax, 0}) : std::nullopt) << c.what;
        EXPECT_EQ(reads.refetched, locked ? std::vector<QString>{tovlin::client::LCUEvents::champSelectPath}
                                          : std::vector<QString>{})
            << c.what << ": only a lock-in reads the session again";
        // Only the hover that went through leaves a selection; a hover with a failed write also
        // has one body but must not.
        EXPECT_EQ(match().selected.has_value(), !c.lock && c.written.size() == 1 && !c.failing) << c.what;
        // Puts working answers back, or the next case would still meet the 500. The session is
        // read from state on each request, so it follows later calls of show; the PATCH answer is
        // a bare 204 that changes no session.
        if (c.failing) {
            league.route("GET", routes::champSelectSession, [this](const HttpRequestSeen&) {
                return HttpAnswer::json(QByteArray::fromStdString(state.session().dump()));
            });
            league.route("PATCH", tovlin::test::draftBanActionPath, HttpAnswer::json("{}", 204));
        }
    }
}

// Four clicks, each stopped by a different condition. The condition before is undone each time, so
// one reason can't hide another.
TEST_F(ChampSelectFeature, NothingIsSentOutsideTheTurnOrWithoutAClient) {
    show(tovlin::test::draftBanTurn(amumu));
    reads.phaseNow = QStringLiteral("InProgress");
    ASSERT_TRUE(tovlin::test::runTask(feature.selectChampion(jax, true)));
    reads.phaseNow = QStringLiteral("ChampSelect");
    ASSERT_TRUE(tovlin::test::runTask(feature.selectChampion(0, true))) << "no such champion";
    match().setSelectState(SelectState::of(SelectKind::locking), true);
    ASSERT_TRUE(tovlin::test::runTask(feature.selectChampion(jax, true))) << "a click already under way";
    // Back to idle, so that the last click is stopped by the absent client and not by the state,
    // and so that the final check finds idle.
    match().setSelectState(SelectState::of(SelectKind::idle), true);
    client.reset();
    ASSERT_TRUE(tovlin::test::runTask(feature.selectChampion(jax, true)));
    // The list covers reads too: a refused click here doesn't even ask for the session.
    EXPECT_TRUE(league.requests().empty());
    EXPECT_EQ(match().banState.get(), SelectState::of(SelectKind::idle));
}

TEST_F(ChampSelectFeature, AReplacedMatchIsNewAndTheOldOnesTasksEnd) {
    // Holding the old match keeps it alive after the replacement, so its task can still be
    // inspected and its address can't be reused by the new match.
    const std::shared_ptr<Match> before = test::ChampSelectSeam::held(feature);
    // An hour's sleep on the context's token: within the test, cancellation is what ends it. The
    // result is dropped because the coroutine finishes either way.
    before->pickableTask.replace(TaskHandle::start(QString(), &feature, [this](TaskContext context) -> QCoro::Task<> {
        const bool slept = co_await sleepFor(std::chrono::hours(1), context.token(), *clockPointer);
        (void)slept;
    }));
    int marks = 0;
    // Connected before the replacement so that no signal is missed. The lambda refers to the local
    // marks, hence the disconnect at the end.
    const QMetaObject::Connection counting = QObject::connect(&hub, &ChangeHub::changed, [&] { ++marks; });
    feature.replaceMatch();
    EXPECT_NE(test::ChampSelectSeam::held(feature), before);
    // Cancelling only asks the coroutine to stop; the event loop may have to turn before it has
    // ended.
    EXPECT_TRUE(tovlin::test::spinUntil([&] { return !before->pickableTask.task().isRunning(); }))
        << "the old match's tasks are cancelled";
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return marks > 0; })) << "the hub hears of the new match";
    QObject::disconnect(counting);
}

// A sync over the stand-in: the session lands in the match it was read for, the assigned lane
// joins the meta lane, and the team comparison is asked again only when the sides change.
TEST_F(ChampSelectFeature, ASyncFollowsTheSessionAndComparesOncePerSides) {
    using Snapshot = tovlin::client::ChampSelectSnapshot;
    reads.sessionNow = json::decode<Snapshot>(tovlin::test::draftBanTurn(amumu));
    const std::shared_ptr<Match> m = test::ChampSelectSeam::held(feature);
    ASSERT_TRUE(tovlin::test::runTask(feature.sync(m, *client)));
    EXPECT_EQ(match().session.get(), reads.sessionNow);
    EXPECT_TRUE(match().banTurn.get());
    EXPECT_EQ(match().marks->banOn, amumu);
    EXPECT_EQ(reads.lane, QStringLiteral("top"));
    EXPECT_EQ(feature.draftLane(), QStringLiteral("top"));
    // The comparison is waited for separately, as the end of the sync doesn't promise that it has
    // been asked for.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return reads.comparisons == 1; }));

    ASSERT_TRUE(tovlin::test::runTask(feature.sync(m, *client)));
    // Lets queued work run first; otherwise a wrongly started second comparison could go
    // uncounted.
    tovlin::test::drainEvents();
    EXPECT_EQ(reads.comparisons, 1) << "the same sides";

    json::Json picked = tovlin::test::draftBanTurn(amumu);
    // Zed on a pick action changes the champions on a side, so the count goes from 1 to 2.
    tovlin::test::setDraftAction(picked, tovlin::test::draftPickAction, zed, false, false);
    reads.sessionNow = json::decode<Snapshot>(picked);
    ASSERT_TRUE(tovlin::test::runTask(feature.sync(m, *client)));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return reads.comparisons == 2; })) << "a champion on a side";

    // This match is never handed to the feature. The session could still be read, since sessionNow
    // is set, so the match not being held is what keeps it empty.
    const std::shared_ptr<Match> other = std::make_shared<Match>(&hub);
    ASSERT_TRUE(tovlin::test::runTask(feature.sync(other, *client)));
    EXPECT_FALSE(other->session->has_value()) << "a match no longer held gets nothing";

    // The next read throws. The sync has to end normally all the same and leave the session with
    // Zed in place.
    reads.sessionNow.reset();
    ASSERT_TRUE(tovlin::test::runTask(feature.sync(m, *client)));
    EXPECT_EQ(match().session.get(), json::decode<Snapshot>(picked)) << "a failed read changes nothing";
}

TEST_F(ChampSelectFeature, PreviewStagingRunsOnlyInAPreview) {
    // The staged value is false rather than true: unsupported is an optional, so an untouched
    // match shows nullopt and a staged one shows false, and the two can't be confused.
    feature.stagePreview([](Match& m) { m.unsupported.set(false); });
    EXPECT_EQ(feature.match().unsupported.get(), std::nullopt);
    reads.previewShown = true;
    feature.stagePreview([](Match& m) { m.unsupported.set(false); });
    EXPECT_EQ(feature.match().unsupported.get(), false);
}

}  // namespace
}  // namespace tovlin::model
