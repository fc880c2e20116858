/*
 * Drives the champion select logic with captured and edited client sessions and checks what lands
 * in the current match: lanes, deadline, ban and pick states, marks and the automatic apply. A
 * sync test edits the JSON, has the rig serve it and runs one sync to its end, so consecutive
 * syncs stand for consecutive polls of the client. State carries over between them in the match,
 * and many tests depend on what the sync before left there. The later tests cover how a running
 * game's pick is written to the store and restored from it. There the rig's clock moves only when
 * a test advances it, and writes must be waited for because they outlive the call that starts
 * them.
 */
#include "model_rig.h"

#include "foundation/sqlite_handle.h"
#include "model/champ_select_seam.h"
#include "model/auto_apply_guard.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/draft_session.h"
#include "support/fixtures.h"
#include "support/given_champions.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace tovlin::model {
namespace {

using Json = json::Json;
using tovlin::test::capturedDraftSession;
using tovlin::test::draftMyCell;
using SelectState = Match::SelectState;
namespace routes = tovlin::test::routes;

// The captured draft is in its pick phase: the local player (cell 3, top) has banned Jax
// (24), hovers Amumu (32) on an upcoming pick, and the enemy's first picks run.
Json* myAction(Json& session, const char* type) {
    // Actions are nested in groups, so both levels are searched and the first match wins. The
    // result points into the given session: it is for editing in place and must not outlive that
    // session or a rebuild of its groups.
    for (Json& group : session["actions"])
        for (Json& action : group)
            if (action["actorCellId"] == draftMyCell && action["type"] == type) return &action;
    return nullptr;
}

void setMine(Json& session, const char* type, std::int64_t champion, bool completed, bool inProgress) {
    Json* action = myAction(session, type);
    // A fatal assertion in a helper leaves the helper only; the test is marked failed but runs on
    // with the session unedited.
    ASSERT_NE(action, nullptr);
    (*action)["championId"] = champion;
    (*action)["completed"] = completed;
    (*action)["isInProgress"] = inProgress;
}

// The end of a phase is the client's clock plus the time left, both in milliseconds:
// 1'779'824'760'000 and 29'500 give 1'779'824'789.5 in Unix seconds. The infinite flag is cleared
// because it would override both.
void setTimer(Json& session, const char* phase, std::int64_t leftMs, std::int64_t nowMs) {
    session["timer"]["phase"] = phase;
    session["timer"]["adjustedTimeLeftInPhase"] = leftMs;
    session["timer"]["internalNowInEpochMs"] = nowMs;
    session["timer"]["isInfinite"] = false;
}

void setMyPosition(Json& session, const char* position) {
    for (Json& member : session["myTeam"])
        if (member["cellId"] == draftMyCell) member["assignedPosition"] = position;
}

// Builds from here differ in the primary style alone, so someBuild(8000) and someBuild(8200)
// compare unequal while two calls with the same argument compare equal.
league::Build someBuild(std::int64_t primary) {
    league::Build build;
    build.primaryStyleId = primary;
    build.subStyleId = 8100;
    build.perkIds = {8112, 8143, 8138, 8135, 8226, 8210, 5008, 5008, 5001};
    return build;
}

class ChampSelectSync : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        // Fresh: no load of the static data replaces these names while a test runs.
        test::giveChampions(*model, {{24, "Jax"}, {32, "Amumu"}, {103, "Ahri"}, {157, "Yasuo"}}, {.fresh = true});
        test::phaseOf(*model).set(QStringLiteral("ChampSelect"));
        // The discovered client is dereferenced at once, so the rig must already offer one when
        // the fixture is set up.
        client = *model->connection().discover()();
    }

    // Looks the match up anew on each call, so after a test has put another match in place this
    // returns the new one. A shared pointer taken earlier still reaches the old one.
    Match& match() { return test::editMatch(*model); }

    // One sync of the session as the client answers it now.
    void sync(const Json& session) { syncRaw(QByteArray::fromStdString(session.dump())); }
    // Takes any bytes, so a test can also serve a body that does not decode. The answer has to be
    // set before the sync starts, and the sync is run to its end before the caller checks
    // anything.
    void syncRaw(const QByteArray& body) {
        rig.answer(routes::champSelectSession, body);
        ASSERT_TRUE(tovlin::test::runTask(model->champSelect().sync(test::heldMatch(*model), client)));
    }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
    client::LCUClient client;
};

TEST_F(ChampSelectSync, DeadlineFollowsTheClientClockAndIgnoresJitter) {
    constexpr std::int64_t clientNow = 1'779'824'760'000;
    const Date first = Date::fromUnix(1'779'824'789.5);
    struct Step {
        const char* what;
        std::int64_t left;
        std::int64_t now;
        std::optional<Date> expected;
    };
    // The steps build on each other. The second ends at 789.9 (760.8 + 29.1), 0.4 s past the
    // stored 789.5, and is taken as jitter. The third ends at 790.1, 0.6 s past the stored value,
    // and replaces it. Had the second been stored, the third would be only 0.2 s away and would be
    // ignored.
    const std::vector<Step> steps{
        {"29.5 s after the client's clock", 29'500, clientNow, first},
        {"0.4 s later keeps the stored one", 29'100, clientNow + 800, first},
        {"0.6 s later replaces it", 30'100, clientNow, Date::fromUnix(1'779'824'790.1)},
    };
    Json session = capturedDraftSession();
    for (const Step& step : steps) {
        setTimer(session, "BAN_PICK", step.left, step.now);
        sync(session);
        ASSERT_TRUE(match().deadline->has_value()) << step.what;
        // Unix seconds of this size are held as a double with steps of about 0.0000002, so the
        // ends are compared with a tolerance.
        EXPECT_NEAR(match().deadline->value().unix(), step.expected->unix(), 1e-6) << step.what;
    }

    Json infinite = session;
    infinite["timer"]["isInfinite"] = true;
    sync(infinite);
    EXPECT_FALSE(match().deadline->has_value()) << "an infinite phase has no end";

    // Brings a finite end back first; otherwise the next check would pass merely because the
    // infinite session had already cleared it.
    sync(session);
    Json clockless = session;
    clockless["timer"].erase("internalNowInEpochMs");
    sync(clockless);
    EXPECT_FALSE(match().deadline->has_value()) << "no client clock, no end";
}

TEST_F(ChampSelectSync, AssignedLaneSetsTheMetaLaneOncePerMatch) {
    Json session = capturedDraftSession();
    // The client's position names are translated on the way in: "middle" becomes "mid" here and
    // "bottom" becomes "adc" below.
    setMyPosition(session, "middle");
    sync(session);
    EXPECT_EQ(match().myLane, QStringLiteral("mid"));
    EXPECT_TRUE(match().laneLocked);
    EXPECT_EQ(model->gameflow().metaLane(), QStringLiteral("mid"));

    test::metaLaneOf(*model).set(QStringLiteral("jungle"));  // the player's own choice
    // A changed assignment still moves the match's own lane, but the meta lane was already set
    // once for this match and keeps the player's choice.
    setMyPosition(session, "bottom");
    sync(session);
    EXPECT_EQ(match().myLane, QStringLiteral("adc"));
    EXPECT_EQ(model->gameflow().metaLane(), QStringLiteral("jungle"));
}

TEST_F(ChampSelectSync, NoAssignedLaneLeavesTheMetaLaneAlone) {
    Json session = capturedDraftSession();
    // An empty position counts as no assignment: the match's lane becomes "all" and stays
    // unlocked, and the draft lane falls back to the meta lane.
    setMyPosition(session, "");
    test::metaLaneOf(*model).set(QStringLiteral("support"));
    sync(session);
    EXPECT_EQ(match().myLane, QStringLiteral("all"));
    EXPECT_FALSE(match().laneLocked);
    EXPECT_EQ(model->gameflow().metaLane(), QStringLiteral("support"));
    EXPECT_EQ(model->champSelect().draftLane(), QStringLiteral("support"));
}

TEST_F(ChampSelectSync, BanStageFollowsPlanningAndTheOwnBan) {
    {
        Json planning = capturedDraftSession();
        setTimer(planning, "PLANNING", 10'000, 1'779'824'760'000);
        sync(planning);
        EXPECT_FALSE(match().banPhase.get()) << "planning with an upcoming pick";

        // Each group is rebuilt without the player's pick actions and assigned back through the
        // reference, which avoids erasing from an array while walking it. Without a pick to plan
        // for, the same phase counts as the ban stage.
        for (Json& group : planning["actions"]) {
            Json kept = Json::array();
            for (const Json& action : group)
                if (!(action["actorCellId"] == draftMyCell && action["type"] == "pick")) kept.push_back(action);
            group = kept;
        }
        sync(planning);
        EXPECT_TRUE(match().banPhase.get()) << "planning without a pick of the player's";
    }

    Json banning = capturedDraftSession();
    // Reopens the ban that the captured session shows as completed, so that it is the player's
    // turn again and no time for the pick card may be set yet.
    setMine(banning, "ban", 24, false, true);
    sync(banning);
    EXPECT_TRUE(match().banPhase.get()) << "the player's ban runs";
    EXPECT_TRUE(match().banTurn.get());
    EXPECT_FALSE(match().pickCardAt.has_value());

    // The player's ban is done while a teammate still bans.
    Json done = banning;
    setMine(done, "ban", 24, true, false);
    // Cell 4's ban is set running so that banning as a whole is not over. The player's stage must
    // end with their own ban and not with the last one.
    for (Json& group : done["actions"])
        for (Json& action : group)
            if (action["actorCellId"] == 4 && action["type"] == "ban") {
                action["completed"] = false;
                action["isInProgress"] = true;
            }
    // Moving the clock between the syncs shows that the pick card's time is taken in the sync that
    // sees the ban done.
    rig.advance(std::chrono::seconds(3));
    sync(done);
    EXPECT_FALSE(match().banPhase.get());
    ASSERT_TRUE(match().pickCardAt.has_value());
    EXPECT_EQ(*match().pickCardAt, rig.now());
    // The session carries only id 24; the name comes from the champions given in the fixture's
    // setup.
    EXPECT_EQ(match().banState.get(), SelectState::doneAs(QStringLiteral("Jax")));
    EXPECT_FALSE(match().banTurn.get());
}

TEST_F(ChampSelectSync, LockInNotSeenTwiceInFreshSessionsFails) {
    Json session = capturedDraftSession();
    setMine(session, "pick", 32, false, true);
    match().pickState.set(SelectState::of(SelectState::Kind::locking));
    // The lock notes the champion and how many fresh sessions have still shown the pick open. It
    // starts at 0: the first sync raises it to 1 and the state stays locking, the second gives up,
    // reports the failure on 32 and drops the lock.
    match().pickLock = Match::Lock{32, 0};

    sync(session);
    EXPECT_EQ(match().pickState.get(), SelectState::of(SelectState::Kind::locking));
    ASSERT_TRUE(match().pickLock.has_value());
    EXPECT_EQ(match().pickLock->polls, 1);

    sync(session);
    EXPECT_EQ(match().pickState.get(), SelectState::lockFailedOn(32));
    EXPECT_FALSE(match().pickLock.has_value());

    // The action still names 32, so the failure must stay on show and not turn back into a plain
    // selection.
    sync(session);
    EXPECT_EQ(match().pickState.get(), SelectState::lockFailedOn(32)) << "still the failed champion";

    // A different champion on the action ends the failed state, as the player has moved on.
    setMine(session, "pick", 157, false, true);
    sync(session);
    EXPECT_EQ(match().pickState.get(), SelectState::selectedAs(QStringLiteral("Yasuo")));
}

TEST_F(ChampSelectSync, SessionsThatAreNotFreshNeverAdvanceTheLock) {
    Json session = capturedDraftSession();
    setMine(session, "pick", 32, false, true);
    const auto snapshot = json::decode<client::ChampSelectSnapshot>(session);
    // The session is planted as a value the client pushed, and the set of fresh routes is emptied,
    // so the syncs below meet a session that brings no news.
    test::ClientConnectionSeam::pushed(model->connection()) = std::map<QString, client::LCUEvents::Value>{
        {QString::fromLatin1(routes::champSelectSession), client::LCUEvents::Value{snapshot}}};
    test::ClientConnectionSeam::pushedFresh(model->connection()).clear();
    if (model->connection().takeFresh(QString::fromLatin1(routes::champSelectSession)))
        GTEST_SKIP() << "the pushed values are not followed in this build";

    match().pickState.set(SelectState::of(SelectState::Kind::locking));
    match().pickLock = Match::Lock{32, 0};
    // One sync more than the two that fail a lock with fresh sessions; here the count must stay at
    // 0, since seeing the same old session again says nothing about whether the lock-in worked.
    for (int i = 0; i < 3; ++i) sync(session);
    EXPECT_EQ(match().pickState.get(), SelectState::of(SelectState::Kind::locking));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(match().pickLock, (Match::Lock{32, 0}));
}

TEST_F(ChampSelectSync, SelectStateFollowsTheChampionOnTheAction) {
    const SelectState lockFailedA = SelectState::lockFailedOn(32);
    const SelectState failedA = SelectState::failedOn(32);
    const SelectState selectedA = SelectState::selectedAs(QStringLiteral("Amumu"));
    const SelectState selectedB = SelectState::selectedAs(QStringLiteral("Yasuo"));
    const SelectState done = SelectState::doneAs(QStringLiteral("Amumu"));
    const SelectState locking = SelectState::of(SelectState::Kind::locking);
    struct Case {
        SelectState before;
        std::optional<std::int64_t> champion;
        SelectState after;
    };
    // A selection or a failure gives way when another champion stands on the action: failed on 32
    // with 157 becomes selected Yasuo, while failed on 32 with 32 stays. No champion, as nullopt
    // or 0, leaves a selection alone. Done and locking ignore the action's champion altogether.
    const std::vector<Case> cases{
        {lockFailedA, 157, selectedB}, {lockFailedA, 32, lockFailedA}, {failedA, 157, selectedB},
        {failedA, 32, failedA},        {selectedA, 157, selectedB},    {selectedA, std::nullopt, selectedA},
        {selectedA, 0, selectedA},     {done, 157, done},              {locking, 157, locking},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model->champSelect().selectStateAfter(c.before, c.champion), c.after)
            << "champion " << c.champion.value_or(-1) << " kind " << static_cast<int>(c.before.kind);
}

TEST_F(ChampSelectSync, EndedTurnDropsAllButARunningClick) {
    Json session = capturedDraftSession();  // no action of the player's runs
    match().banState.set(SelectState::selectedAs(QStringLiteral("Jax")));
    // The ban is open, without a champion and not running, as when the turn passed unused; the
    // earlier selection must fall back to idle.
    setMine(session, "ban", 0, false, false);
    sync(session);
    EXPECT_EQ(match().banState.get(), SelectState::of(SelectState::Kind::idle));

    // Selecting means a click is still being carried out, so the sync must not take its state away
    // even though no turn runs.
    match().banState.set(SelectState::of(SelectState::Kind::selecting));
    sync(session);
    EXPECT_EQ(match().banState.get(), SelectState::of(SelectState::Kind::selecting));
}

TEST_F(ChampSelectSync, PickableChampionsAreReadOncePerTurn) {
    rig.answer(routes::pickable, "[32, 157, 103]");
    test::clientOf(*model) = client;
    Json upcoming = capturedDraftSession();  // the pick comes up: the pre-hover time begins
    // Two syncs of the same stage must cause a single request. The wait that follows is needed
    // because the list arrives after the sync itself has ended.
    sync(upcoming);
    sync(upcoming);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return match().pickable->has_value(); }));
    EXPECT_EQ(rig.requestsTo(routes::pickable), 1);
    EXPECT_EQ(*match().pickable.get(), (std::set<std::int64_t>{32, 103, 157}));
    EXPECT_TRUE(match().declaring.get());

    // The player's pick now runs, which is a new stage: the list is asked for once more, making
    // two requests in total, however many syncs repeat the turn.
    Json turn = upcoming;
    setMine(turn, "pick", 32, false, true);
    sync(turn);
    sync(turn);
    sync(turn);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo(routes::pickable) == 2; }));
    // The wait ends as soon as the second request is seen, so pending events are worked off before
    // the count is checked again; a third request would show up here.
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(routes::pickable), 2);
    EXPECT_TRUE(match().pickTurn.get());
    EXPECT_FALSE(match().declaring.get());
}

TEST_F(ChampSelectSync, MarksComeFromTheSession) {
    Json session = capturedDraftSession();
    setMine(session, "pick", 32, false, true);
    // With simultaneous picks the marks must say that enemy picks do not show.
    session["hasSimultaneousPicks"] = true;
    sync(session);
    const Match::Marks& marks = match().marks.get();
    EXPECT_TRUE(marks.hasPick);
    EXPECT_EQ(marks.pickOn, 32);
    // The player's ban is completed in the captured session, so no ban mark may remain although
    // the champion is still on that action.
    EXPECT_FALSE(marks.banOn.has_value());
    EXPECT_EQ(marks.myCell, draftMyCell);
    EXPECT_FALSE(marks.enemyPicksShow);
    EXPECT_TRUE(marks.gone.count(950));
    EXPECT_EQ(marks.myBans, (std::vector<std::int64_t>{950, 53, 35, 24, 21}));
    ASSERT_EQ(marks.myTeam.size(), 5u);
    for (const auto& member : marks.myTeam) EXPECT_FALSE(member.gameName.has_value());
    // The time of the pick mark is the rig's clock at this sync.
    EXPECT_EQ(match().pickOnAt, rig.now());
    ASSERT_TRUE(match().lastSides.has_value());
    // The sides last seen are kept as well: the running pick, the assigned lane and the allies'
    // champions, with the player's own 32 not among the allies.
    EXPECT_EQ(match().lastSides->pick, 32);
    EXPECT_EQ(match().lastSides->lane, QStringLiteral("top"));
    EXPECT_EQ(match().lastSides->allies, (std::vector<std::int64_t>{147}));
}

TEST_F(ChampSelectSync, OfferedPickStaysUntilThePickIsLocked) {
    Json subset = capturedDraftSession();
    subset["allowSubsetChampionPicks"] = true;
    // The captured pick action holds a hovered 32 that is not completed, so the offered 157 is
    // still on its way and must not be dropped.
    match().offerPicking.set(157);
    sync(subset);
    EXPECT_EQ(match().offerPicking.get(), 157) << "the offered pick is still being made";

    // A completed pick action ends the offer.
    setMine(subset, "pick", 157, true, false);
    sync(subset);
    EXPECT_EQ(match().offerPicking.get(), std::nullopt);

    // The offer is put back so that the session without subset picks has something to clear.
    match().offerPicking.set(157);
    sync(capturedDraftSession());
    EXPECT_EQ(match().offerPicking.get(), std::nullopt) << "no subset picks";
}

TEST_F(ChampSelectSync, UnchangedSessionNotifiesNothing) {
    // No load of the static data lands between the two syncs and renames the banned champion.
    test::giveChampions(*model, {{24, "Jax"}, {32, "Amumu"}, {103, "Ahri"}, {157, "Yasuo"}}, {.fresh = true});
    const Json session = capturedDraftSession();
    match().unsupported.set(false);
    match().queueMode.set(QStringLiteral("ranked"));
    // The first sync is allowed to change things and starts a build load. Only once that has ended
    // and its events are drained does the counting begin, so a late notification from it cannot be
    // mistaken for one from the second sync.
    sync(session);
    // The build load the first sync started has ended (OP.GG answers nothing here).
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !match().loading.get() && match().message.get(); }));
    tovlin::test::drainEvents();
    int changes = 0;
    QObject::connect(&model->changeHub(), &ChangeHub::changed, [&] { ++changes; });
    sync(session);
    tovlin::test::drainEvents();
    EXPECT_EQ(changes, 0);
}

TEST_F(ChampSelectSync, UnreadableSessionIsLoggedOncePerMatch) {
    tovlin::test::LogCapture log;
    // Turn and deadline are filled in so the test can see the unreadable session clear them.
    match().banTurn.set(true);
    match().deadline.set(rig.now());
    syncRaw(R"({"localPlayerCellId": "three", "myTeam": []})");
    // The second unreadable body must still clear the state although it is not logged again: the
    // once-per-match limit covers the message alone.
    match().pickTurn.set(true);
    syncRaw(R"({"localPlayerCellId": "three", "myTeam": []})");
    EXPECT_EQ(log.startingWith("champion select session unreadable: ").size(), 1u);
    EXPECT_FALSE(match().banTurn.get());
    EXPECT_FALSE(match().pickTurn.get());
    EXPECT_FALSE(match().deadline->has_value());
    EXPECT_FALSE(match().session->has_value());
}

TEST_F(ChampSelectSync, FailedReadChangesNothing) {
    tovlin::test::LogCapture log;
    match().banTurn.set(true);
    // A 404 has to be routed by hand, as syncRaw serves only successful answers. Unlike a body
    // that cannot be decoded, a failed read leaves the running turn untouched and logs nothing.
    rig.client->route("GET", routes::champSelectSession, tovlin::test::HttpAnswer::json(R"({"message":"gone"})", 404));
    ASSERT_TRUE(tovlin::test::runTask(model->champSelect().sync(test::heldMatch(*model), client)));
    EXPECT_TRUE(match().banTurn.get());
    EXPECT_TRUE(log.startingWith("champion select").empty());
}

TEST_F(ChampSelectSync, SessionForAReplacedMatchIsDropped) {
    rig.answer(routes::champSelectSession, QByteArray::fromStdString(capturedDraftSession().dump()));
    // Holding the old match keeps it alive after the replacement, so the test can check that the
    // late answer was not written into it either.
    const std::shared_ptr<Match> old = test::heldMatch(*model);
    auto task = model->champSelect().sync(old, client);
    // The replacement happens between the start of the sync and its end, so the answer arrives for
    // a match that is no longer the current one.
    test::ChampSelectSeam::observed(model->champSelect()).set(std::make_shared<Match>(&model->changeHub()));
    ASSERT_TRUE(tovlin::test::runTask(std::move(task)));
    EXPECT_FALSE(old->session->has_value());
    EXPECT_FALSE(match().session->has_value());
    // The captured session assigns top; a meta lane still at "mid" shows that nothing of it was
    // taken over.
    EXPECT_EQ(model->gameflow().metaLane(), QStringLiteral("mid"));
}

TEST_F(ChampSelectSync, LockedPickAppliesTheLoadedBuildByItself) {
    rig.settings->setAutoApply(true);
    Json locked = capturedDraftSession();
    setMine(locked, "pick", 103, true, false);
    // The build and the key it was loaded for are set together. With the key matching the locked
    // pick 103 on top, the sync takes the build as this pick's and can apply it at once, without
    // waiting for a load.
    match().build.set(someBuild(8000));
    match().loadedKey = pickKey(103, QStringLiteral("top"));  // the shown build is this pick's
    sync(locked);
    EXPECT_EQ(match().pickState.get(), SelectState::doneAs(QStringLiteral("Ahri")));
    EXPECT_EQ(match().autoApplied, someBuild(8000));

    // A hovered pick is never applied.
    test::ChampSelectSeam::observed(model->champSelect()).set(std::make_shared<Match>(&model->changeHub()));
    match().build.set(someBuild(8000));
    sync(capturedDraftSession());
    EXPECT_FALSE(match().autoApplied.has_value());
}

TEST(AutoApplyGuard, OnlyALockedLoadedBuildNotAppliedBefore) {
    AutoApplyInputs due;
    due.autoApply = true;
    due.pick = client::MyPick{103, QStringLiteral("mid"), 4, 14, true};
    due.build = someBuild(8000);
    // The starting inputs must be due by themselves. Otherwise each case that expects false would
    // pass without its own change being the reason.
    ASSERT_TRUE(autoApplyDue(due));

    struct Case {
        const char* what;
        std::function<void(AutoApplyInputs&)> change;
        bool expected;
    };
    // Each case makes one step away from inputs that are due. The last ones belong together: a
    // different build is applied again by itself, but not over an edited rune page once something
    // was applied; with nothing applied yet, an edited page does not hold the first build back.
    const std::vector<Case> cases{
        {"no pick", [](AutoApplyInputs& in) { in.pick.reset(); }, false},
        {"the load started in this sync", [](AutoApplyInputs& in) { in.loadStarted = true; }, false},
        {"auto-apply off", [](AutoApplyInputs& in) { in.autoApply = false; }, false},
        {"not locked", [](AutoApplyInputs& in) { in.pick->locked = false; }, false},
        {"applying", [](AutoApplyInputs& in) { in.applyState = ApplyState::of(ApplyState::Kind::applying); }, false},
        {"applied", [](AutoApplyInputs& in) { in.applyState = ApplyState::of(ApplyState::Kind::applied); }, false},
        {"pages full", [](AutoApplyInputs& in) { in.applyState = ApplyState::of(ApplyState::Kind::pagesFull); }, false},
        {"declined", [](AutoApplyInputs& in) { in.applyState = ApplyState::of(ApplyState::Kind::declined); }, false},
        {"failed", [](AutoApplyInputs& in) { in.applyState = ApplyState::failedWith(QStringLiteral("x")); }, false},
        {"an apply runs", [](AutoApplyInputs& in) { in.applyRunning = true; }, false},
        {"no build", [](AutoApplyInputs& in) { in.build.reset(); }, false},
        {"the same build again", [](AutoApplyInputs& in) { in.autoApplied = someBuild(8000); }, false},
        {"still loading", [](AutoApplyInputs& in) { in.loading = true; }, false},
        {"edited runes invalid", [](AutoApplyInputs& in) { in.editedRunesInvalid = true; }, false},
        {"another build, no edit", [](AutoApplyInputs& in) { in.autoApplied = someBuild(8200); }, true},
        {"another build after an edit",
         [](AutoApplyInputs& in) {
             in.autoApplied = someBuild(8200);
             in.hasEditedRunePage = true;
         },
         false},
        {"first build with an edit", [](AutoApplyInputs& in) { in.hasEditedRunePage = true; }, true},
    };
    for (const Case& c : cases) {
        // Works on a copy so that no change leaks into the next case.
        AutoApplyInputs in = due;
        c.change(in);
        EXPECT_EQ(autoApplyDue(in), c.expected) << c.what;
    }
}

// Keeps the running game's picks and waits for the write it started, if any.
void keepAndWait(TovlinModel& model, const std::shared_ptr<Match>& m, std::int64_t gameId) {
    // The call may return while a write is still running, so the store and the done flag are read
    // only after the writing flag has dropped. When no write was started the wait ends at once.
    model.champSelect().keepOngoing(m, gameId);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !test::ChampSelectSeam::ongoingWriting(model.champSelect()); }));
}

class KeepOngoing : public ::testing::Test {
protected:
    // Serves both as the row put into the store and as the expected value after a restore, so the
    // two cannot drift apart.
    records::store::Ongoing storedRow() const {
        records::store::Ongoing row;
        row.gameId = 77;
        row.championId = 103;
        row.position = QStringLiteral("mid");
        row.choice = QStringLiteral("own:103");
        row.opponent = 157;
        row.runes = gamedata::RunePage(8100, 8300, {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001});
        return row;
    }

    test::ModelRig rig;
};

TEST_F(KeepOngoing, StoresThePickOnceAndAgainWhenItWouldDiffer) {
    TovlinModel& model = rig.model();
    const std::shared_ptr<Match> m = test::heldMatch(model);
    // Without a pick there is nothing to store, and the flag must stay false so that later calls
    // try again.
    keepAndWait(model, m, 77);
    EXPECT_FALSE(m->ongoingDone) << "no pick yet";
    EXPECT_FALSE(rig.store->ongoing(77).has_value());

    m->pick.set(client::MyPick{103, QStringLiteral("mid"), 4, 14, true});
    m->choice.set(Match::Choice::own(103));
    m->laneOpponent.set(157);
    keepAndWait(model, m, 77);
    EXPECT_TRUE(m->ongoingDone);
    auto row = rig.store->ongoing(77);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->choice, QStringLiteral("own:103"));
    EXPECT_EQ(row->championId, 103);
    EXPECT_EQ(row->position, QStringLiteral("mid"));
    EXPECT_EQ(row->opponent, 157);
    // No rune edit exists for this pick yet, so the row leaves the runes empty.
    EXPECT_FALSE(row->runes.has_value());

    // The stored copy stays while nothing changes; a later build choice and rune edit replace it.
    rig.store->saveOngoing(std::nullopt);
    keepAndWait(model, m, 77);
    EXPECT_FALSE(rig.store->ongoing(77).has_value()) << "an unchanged row is not written again";

    const gamedata::RunePage runes(8000, 8100, {8005, 9111, 9104, 8299, 8139, 8135, 5008, 5008, 5001});
    m->choice.set(Match::Choice::of(Match::Choice::Kind::opgg));
    // Rune edits are filed under champion and lane, here "103|mid". An edit under another key
    // would not belong to the kept pick and would not reach the row.
    m->runeEdits.mutate([&](auto& edits) { edits[QStringLiteral("103|mid")] = runes; });
    keepAndWait(model, m, 77);
    row = rig.store->ongoing(77);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->choice, QStringLiteral("opgg"));
    EXPECT_EQ(row->runes, runes);
}

TEST(KeepOngoingWithoutDatabase, NothingIsKeptWithoutAFile) {
    test::ModelRig rig;
    rig.store = records::MatchStore();  // a store whose file did not open
    TovlinModel& model = rig.model();
    const std::shared_ptr<Match> m = test::heldMatch(model);
    // The pick is locked and would be stored otherwise, so the missing database is the reason that
    // the flag stays false.
    m->pick.set(client::MyPick{103, QStringLiteral("mid"), 0, 0, true});
    keepAndWait(model, m, 77);
    EXPECT_FALSE(m->ongoingDone);
}

TEST(KeepOngoingLockedStore, TheLoopTurnsDuringTheWriteAndTheRetryWaitsThirtySeconds) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    const std::shared_ptr<Match> m = test::heldMatch(model);
    m->pick.set(client::MyPick{103, QStringLiteral("mid"), 0, 0, true});
    // Another program holds the write lock of the real store file.
    sqlite3* raw = nullptr;
    const QString file = rig.dir.file(QStringLiteral("support/tovlin.sqlite"));
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
    // The handle takes the raw connection over so that it is closed on every way out, including a
    // failed assertion.
    const db::ConnectionHandle holder(raw);
    // An exclusive transaction keeps other connections from writing until it ends, so the model's
    // write runs into the lock.
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    tovlin::test::LogCapture logs;
    const std::string locked = "database: database is locked";

    model.champSelect().keepOngoing(m, 77);
    // The call came back before the store gave up on the lock, and the loop goes on meanwhile.
    EXPECT_EQ(logs.count(locked), 0);
    bool turned = false;
    // A zero timer fires only when the event loop turns, so it shows that the loop is not held up
    // by the write.
    QTimer::singleShot(0, [&turned] { turned = true; });
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return turned; }));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !test::ChampSelectSeam::ongoingWriting(model.champSelect()); }));
    EXPECT_EQ(logs.count(locked), 1);
    EXPECT_FALSE(m->ongoingDone);

    // Every tick asks again; the write is tried again only 30 s after the failure.
    ASSERT_EQ(sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    // Twenty-nine ticks of one second stop just short of the limit; the single second after the
    // loop makes it 30 and the write goes through.
    for (int tick = 0; tick < 29; ++tick) {
        rig.advance(std::chrono::seconds(1));
        keepAndWait(model, m, 77);
    }
    EXPECT_FALSE(rig.store->ongoing(77).has_value()) << "retried before 30 s";
    EXPECT_FALSE(m->ongoingDone);
    rig.advance(std::chrono::seconds(1));
    keepAndWait(model, m, 77);
    EXPECT_TRUE(m->ongoingDone);
    ASSERT_TRUE(rig.store->ongoing(77).has_value());
    // Still one message: the ticks in between did not touch the store and fail again.
    EXPECT_EQ(logs.count(locked), 1);
}

// The write reaches the database and fails there; once the database takes it again the same
// row is written on the next call after the retry wait.
TEST(KeepOngoingFailedWrite, IsTriedAgain) {
    test::ModelRig rig;
    ASSERT_TRUE(rig.store && rig.store->database());
    const Database db = *rig.store->database();
    // Runs a statement on the store's own database, so the trigger applies to the very writes the
    // model makes.
    const auto sql = [&](const char* statement) {
        return Database::run(db, [statement](Database::Connection c) { Database::execute(statement, c); });
    };
    // The trigger aborts each insert into the table while reading still works. The failure thus
    // comes from the statement itself and not from a lock or a missing file.
    ASSERT_TRUE(sql("CREATE TRIGGER refuse BEFORE INSERT ON ongoing BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    TovlinModel& model = rig.model();
    const std::shared_ptr<Match> m = test::heldMatch(model);
    m->pick.set(client::MyPick{103, QStringLiteral("mid"), 0, 0, true});

    keepAndWait(model, m, 77);
    EXPECT_FALSE(m->ongoingDone);
    EXPECT_FALSE(rig.store->ongoing(77).has_value());

    ASSERT_TRUE(sql("DROP TRIGGER refuse"));
    // Exactly 30 s is enough for the next attempt; without this step the call below would still
    // fall into the retry wait.
    rig.advance(std::chrono::seconds(30));
    keepAndWait(model, m, 77);
    EXPECT_TRUE(m->ongoingDone);
    const auto row = rig.store->ongoing(77);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->championId, 103);
    EXPECT_EQ(row->position, QStringLiteral("mid"));
}

TEST_F(KeepOngoing, RestoresTheStoredPickAfterAStartMidGame) {
    // The row has to be in the store before the first call, as the restore is tried once per
    // match.
    ASSERT_TRUE(rig.store->saveOngoing(storedRow()));
    TovlinModel& model = rig.model();
    const std::shared_ptr<Match> m = test::heldMatch(model);
    m->startedInGame.set(true);
    // The key names another pick than the stored one. The restore must drop it, or a build loaded
    // for 32 on top would pass for the one of 103 on mid.
    m->loadedKey = QStringLiteral("32|top");
    tovlin::test::LogCapture log;
    model.champSelect().keepOngoing(m, 77);
    // The second call must do nothing, which the single log message shows.
    model.champSelect().keepOngoing(m, 77);
    EXPECT_EQ(log.count("restored the game's own picks after a start mid-game"), 1);
    EXPECT_TRUE(m->ongoingDone);
    EXPECT_EQ(m->restored, storedRow());
    // The pick returns as locked with the row's champion and position; the two numbers between
    // them come back as 0.
    EXPECT_EQ(m->pick.get(), (client::MyPick{103, QStringLiteral("mid"), 0, 0, true}));
    EXPECT_FALSE(m->loadedKey.has_value());
    // The stored runes return as an edit under the pick's own key, the same form in which a later
    // call looks for them.
    EXPECT_EQ(m->runeEdits->at(QStringLiteral("103|mid")), *storedRow().runes);
    EXPECT_EQ(m->laneOpponent.get(), 157);
}

TEST_F(KeepOngoing, RowOfAnotherGameRestoresNothing) {
    ASSERT_TRUE(rig.store->saveOngoing(storedRow()));
    TovlinModel& model = rig.model();
    const std::shared_ptr<Match> m = test::heldMatch(model);
    m->startedInGame.set(true);
    tovlin::test::LogCapture log;
    // The stored row belongs to game 77, so asking for 78 must find nothing, yet the attempt still
    // counts as done.
    model.champSelect().keepOngoing(m, 78);
    EXPECT_TRUE(m->ongoingDone);
    EXPECT_FALSE(m->pick->has_value());
    EXPECT_FALSE(m->restored.has_value());
    EXPECT_TRUE(log.startingWith("restored").empty());

    // Tried once per match: a row stored later is not read.
    auto later = storedRow();
    // This row would fit game 78, so it is the earlier attempt that keeps it from being restored.
    later.gameId = 78;
    ASSERT_TRUE(rig.store->saveOngoing(later));
    model.champSelect().keepOngoing(m, 78);
    EXPECT_FALSE(m->pick->has_value());
}

}  // namespace
}  // namespace tovlin::model
