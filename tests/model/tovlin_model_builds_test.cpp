/*
 * Exercises the loading of builds from a pick, from the prefetch plan, from quick-play slots and
 * from a click in the lobby. A scripted server answers the analysis calls, and the tests read its
 * call list, the log lines and the Match fields to see what was started. Keys made of champion and
 * lane decide whether a request is new, so many checks look at a key first and at the task after
 * it. Loads run as tasks on the event loop: a test has to spin or drain it before results show,
 * and retries and load times follow the rig's fake clock, which a test moves forward itself.
 */
#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/pick_build_seam.h"
#include "model/champ_select_seam.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/given_champions.h"
#include "support/log_capture.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovlin::model {
namespace {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using tovlin::test::spinUntil;
using namespace tovlin::test::champions;

// Fresh online data: no load of the static data starts while the test runs.
const std::vector<test::GivenChampion> buildsChampions = {
    {24, "Jax"}, {32, "Amumu"}, {103, "Ahri"}, {157, "Yasuo"}, {1, "Annie"}, {2, "Olaf"},
    {3, "Galio"}, {4, "TwistedFate"}, {5, "XinZhao"}, {6, "Urgot"}, {7, "Leblanc"}, {8, "Vladimir"},
    {9, "Fiddlesticks"}, {10, "Kayle"}, {11, "MasterYi"}, {12, "Alistar"}};

// The OP.GG stand-in answers every champion analysis with the real Ahri reply, after `delayMs`.
struct OpggScript {
    // Both fields are read when a call arrives and not when install runs, because the handler
    // keeps a pointer to this object. It must therefore stay at its address for as long as the
    // server may be asked. The reply text is copied into the handler.
    int delayMs = 0;
    bool fail = false;
    void install(FakeMcpServer& mcp) {
        const std::string text = tovlin::test::fixture(QStringLiteral("opgg/analysis_ahri_mid.txt")).toStdString();
        mcp.onTool([this, text](const json::Json& m) {
            // The answer repeats the id of the request. In the failing case the error flag is set
            // along with the text.
            HttpAnswer a = FakeMcpServer::toolText(m["id"].get<std::int64_t>(), fail ? "failed" : text, fail);
            a.delayMs = delayMs;
            return a;
        });
    }
};

// Turns the recorded calls into texts such as "AHRI@mid" in the order of arrival. Calls without a
// champion are skipped, and a call without a position ends in a bare "@".
std::vector<std::string> calledChampions(const FakeMcpServer& mcp) {
    std::vector<std::string> out;
    for (const auto& call : mcp.toolCalls()) {
        const json::Json& args = call.message["params"]["arguments"];
        if (args.contains("champion")) out.push_back(args["champion"].get<std::string>() + "@" +
                                                     args.value("position", std::string()));
    }
    return out;
}

client::MyPick buildsPickOf(std::int64_t id, const char* position, bool locked = false) {
    client::MyPick pick;
    pick.championId = id;
    pick.position = QString::fromLatin1(position);
    pick.locked = locked;
    return pick;
}

// The tests need some client to pass in, but their checks rest on keys and tasks and on what the
// build server was asked.
client::LCUClient someClient() { return client::LCUClient{1, QStringLiteral("x"), client::LCUClient::leagueTimeout}; }

// ---- Build loading ----

TEST(ModelLoadBuild, FollowsThePickOnlyWhenChampionOrLaneChanged) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    test::giveChampions(model, buildsChampions, {.fresh = true});
    // The server fails every call, so no build arrives and the checks look at nothing but which
    // loads are started.
    OpggScript opgg{.delayMs = 0, .fail = true};
    opgg.install(rig.mcp);
    Match& m = test::editMatch(model);
    m.unsupported.set(false);
    m.queueMode.set(QStringLiteral("ranked"));

    // The return value tells whether a load was started. The key is set in the same call, before
    // any answer, and holds the lane as it was given.
    EXPECT_TRUE(model.pickBuild().loadBuild(buildsPickOf(ahri, "middle"), someClient()));
    EXPECT_EQ(m.loadedKey, QStringLiteral("103|middle"));
    // A handle to the first task is kept so that the test can later compare it with the slot's
    // task and see it cancelled.
    const TaskHandle firstTask = m.buildTask.task();
    EXPECT_FALSE(firstTask.isEmpty());

    m.message.set(QStringLiteral("kept"));
    // The same champion and lane, now locked: nothing starts, the message stays.
    EXPECT_FALSE(model.pickBuild().loadBuild(buildsPickOf(ahri, "middle", true), someClient()));
    // Same key "103|middle", same task: locking in a champion must not throw away a load that is
    // already on its way.
    EXPECT_TRUE(m.buildTask.task() == firstTask);
    EXPECT_EQ(m.message.get(), QStringLiteral("kept"));
    EXPECT_TRUE(m.pick.get()->locked);  // the pick is stored always

    // Another lane: the message goes and a second task replaces the first.
    EXPECT_TRUE(model.pickBuild().loadBuild(buildsPickOf(ahri, "top"), someClient()));
    EXPECT_EQ(m.message.get(), std::nullopt);
    // Replacing the task in the slot cancels the old one, so a build for the former lane cannot
    // land on the new pick.
    EXPECT_TRUE(firstTask.isCancelled());
    EXPECT_FALSE(m.buildTask.task() == firstTask);
    EXPECT_EQ(m.loadedKey, QStringLiteral("103|top"));
}

// A new pick ends two things at once: the build load of the old pick and a source switch that is
// still open. The choice falls back to the one remembered in choiceBefore.
TEST(ModelLoadBuild, TwoPicksInARowLeaveOneTaskAndRestoreTheChoice) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    test::giveChampions(model, buildsChampions, {.fresh = true});
    Match& m = test::editMatch(model);
    EXPECT_TRUE(model.pickBuild().loadBuild(buildsPickOf(ahri, "middle"), someClient()));
    const TaskHandle first = m.buildTask.task();
    // A choice load in flight, replacing the OP.GG source.
    m.choiceBefore = Match::Choice::of(Match::Choice::Kind::opgg);
    m.choice.set(Match::Choice::of(Match::Choice::Kind::otp));
    // The task body is empty, as it only has to fill the slot. The state of a running switch is
    // given by choice and choiceBefore.
    m.choiceTask.replace(TaskHandle::start(QStringLiteral("choice"), [](TaskContext) -> QCoro::Task<> { co_return; }));

    EXPECT_TRUE(model.pickBuild().loadBuild(buildsPickOf(157, "middle"), someClient()));
    EXPECT_TRUE(first.isCancelled());
    EXPECT_FALSE(m.buildTask.task().isCancelled());
    // Without this step the new pick would keep showing otp as chosen, although the load meant to
    // fill it belonged to Ahri.
    EXPECT_EQ(m.choice.get(), Match::Choice::of(Match::Choice::Kind::opgg));
}

// loadedKey decides how much is cleared. With no key there is no build state, and just the pick is
// emptied; with a key the whole state goes back to its defaults.
TEST(ModelLoadBuild, WithoutAPickClearsTheBuildStateOnlyWhenThereIsOne) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    Match& m = test::editMatch(model);
    int changes = 0;
    // The connection is held in a variable so that the count goes on for the rest of the test.
    const Connection watch = m.build.onChange([&] { ++changes; });
    (void)watch;

    // Right after a reset: only the empty pick is stored.
    m.pick.set(buildsPickOf(ahri, "middle"));
    EXPECT_FALSE(model.pickBuild().loadBuild(std::nullopt, someClient()));
    EXPECT_EQ(m.pick.get(), std::nullopt);
    // The build was empty already. Zero changes means that observers are not woken for nothing
    // after a reset.
    EXPECT_EQ(changes, 0);

    // From here each field gets a value that differs from its default, so any field left out of
    // the clearing would be caught below.
    m.loadedKey = QStringLiteral("103|middle");
    m.build.set(league::Build{});
    m.message.set(QStringLiteral("old"));
    m.loading.set(true);
    m.proFallback.set(true);
    m.otpFailed.set(true);
    m.otpPlayers.set({QStringLiteral("a")});
    m.choice.set(Match::Choice::of(Match::Choice::Kind::previous));
    EXPECT_FALSE(model.pickBuild().loadBuild(std::nullopt, someClient()));
    // The key has to go as well. If it stayed, choosing Ahri on middle again would look like the
    // same pick and nothing would load.
    EXPECT_EQ(m.loadedKey, std::nullopt);
    EXPECT_EQ(m.build.get(), std::nullopt);
    EXPECT_EQ(m.message.get(), std::nullopt);
    EXPECT_FALSE(m.loading.get());
    EXPECT_FALSE(m.proFallback.get());
    EXPECT_FALSE(m.otpFailed.get());
    EXPECT_TRUE(m.otpPlayers.get().empty());
    EXPECT_EQ(m.choice.get(), Match::Choice::of(Match::Choice::Kind::opgg));

    // The same pick chosen again loads again.
    EXPECT_TRUE(model.pickBuild().loadBuild(buildsPickOf(ahri, "middle"), someClient()));
}

// ---- Prefetch ----

struct PrefetchRig {
    // Joins a model with the scripted server for the prefetch tests. The server keeps a pointer to
    // the opgg member, so an object of this type must not be copied or moved after it is built.
    test::ModelRig rig;
    OpggScript opgg;
    TovlinModel* model = nullptr;

    explicit PrefetchRig(int delayMs = 0) {
        // The delay is set and the script installed before the model is created, so even its first
        // call would find an answer.
        opgg.delayMs = delayMs;
        opgg.install(rig.mcp);
        model = &rig.model();
        test::giveChampions(*model, buildsChampions, {.fresh = true});
    }
    void pickList(const char* lane, settings::ChampionList ids) {
        // Starts from the lists already stored, so calls for different lanes add up and do not
        // replace each other.
        settings::PickLists lists = rig.settings->pickLists();
        lists[QString::fromLatin1(lane)] = std::move(ids);
        rig.settings->setPickLists(lists);
    }
    void pool(const std::vector<std::int64_t>& ids) {
        client::Profile profile;
        profile.gameName = QStringLiteral("Me");
        std::int64_t points = 900000;
        // Points fall by one from entry to entry, 900000, 899999 and so on, so the order by
        // mastery is the order of ids.
        for (const std::int64_t id : ids) profile.mastery[id] = {7, points--};
        test::profileOf(*model).set(profile);
    }
    // Key and slot are not public; the seam hands out references, so a test sees the current state
    // each time it calls these.
    std::optional<QString>& key() { return model::test::PickBuildSeam::prefetchKey(model->pickBuild()); }
    TaskSlot& slot() { return model::test::PickBuildSeam::prefetchTask(model->pickBuild()); }
    // Looks at the task now in the slot. After a new plan this is the new task and no longer the
    // one it replaced.
    bool finished() { return !slot().task().isRunning(); }
};

// Fixes the exact form of the key and of the log line, and shows that an unchanged plan is not run
// twice.
TEST(ModelPrefetch, KeyTextAndLogLineOfOneBuild) {
    PrefetchRig p;
    tovlin::test::LogCapture logs;
    p.pickList("mid", {ahri});
    test::phaseOf(*p.model).set(QStringLiteral("ChampSelect"));
    p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), {QStringLiteral("mid")}, false, false);
    // The key is the mode followed by the champions with their lanes, and it is there as soon as
    // the call returns.
    EXPECT_EQ(p.key(), QStringLiteral("ranked Ahri@mid"));
    EXPECT_EQ(p.slot().task().name(), QStringLiteral("prefetch"));
    ASSERT_TRUE(spinUntil([&] { return p.finished(); }));
    EXPECT_TRUE(logs.contains("prefetch ranked Ahri@mid: 1/1 loads (1 cached) in 0.0s"))
        << ::testing::PrintToString(logs.messages());
    // The server gets the champion in capitals, while the key above uses the name from the static
    // data.
    EXPECT_EQ(calledChampions(p.rig.mcp), std::vector<std::string>{"AHRI@mid"});

    // The same plan again: nothing new.
    p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), {QStringLiteral("mid")}, false, false);
    ASSERT_TRUE(spinUntil([&] { return p.finished(); }));
    // Still a single line after the second call: the key was equal, so no second run took place.
    EXPECT_EQ(logs.startingWith("prefetch ").size(), 1u);
}

// Shows how the plan is put together, read off the key. Lists come before the pool, and the order
// of a list is kept.
TEST(ModelPrefetch, PlanFromPickListsPoolAndOtherLanes) {
    struct Case {
        const char* name;
        std::vector<const char*> lanes;
        bool otherLanes;
        bool allLane;
        std::map<std::string, settings::ChampionList> lists;
        std::vector<std::int64_t> pool;
        const char* key;
    };
    // In the row with other lanes, mid gives Ahri, top gives just Jax out of Jax and Urgot, and
    // support gives Alistar. In the last row id 999 has no entry in the static data, so Ahri is
    // all that remains.
    const std::vector<Case> cases = {
        {"five entries give the first three", {"mid"}, false, false, {{"mid", {1, 2, 3, 4, 5}}}, {},
         "ranked Annie@mid,Olaf@mid,Galio@mid"},
        {"an empty list takes the pool", {"top"}, false, false, {}, {6, 7},
         "ranked Urgot@top,Leblanc@top"},
        {"blind: the pool under all", {"mid"}, false, true, {}, {6, 7},
         "ranked Urgot@all,Leblanc@all"},
        {"one position adds the other lanes' first", {"mid"}, true, false,
         {{"mid", {ahri}}, {"top", {24, 6}}, {"support", {12}}}, {},
         "ranked Ahri@mid,Jax@top,Alistar@support"},
        {"ids missing from the static data are dropped", {"mid"}, false, false, {{"mid", {999, ahri}}}, {},
         "ranked Ahri@mid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a rig of its own, because pick lists, pool and key of an earlier row
        // would change the plan.
        PrefetchRig p;
        for (const auto& [lane, ids] : c.lists) p.pickList(lane.c_str(), ids);
        if (!c.pool.empty()) p.pool(c.pool);
        test::phaseOf(*p.model).set(QStringLiteral("ChampSelect"));
        std::vector<QString> lanes;
        for (const char* lane : c.lanes) lanes.push_back(QString::fromLatin1(lane));
        p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), lanes, c.otherLanes, c.allLane);
        EXPECT_EQ(p.key(), QString::fromLatin1(c.key));
        // The loads must have ended before the rig of this round is destroyed.
        ASSERT_TRUE(spinUntil([&] { return p.finished(); }));
    }
}

// In the lobby phase the key can gain two parts: "pro" after the mode if the setting is on, and
// the ban champions at the end. Both change what is loaded, so both must make the plan a new one.
TEST(ModelPrefetch, LobbyBansAndProPartsOfTheKey) {
    PrefetchRig p;
    p.pickList("mid", {ahri});
    test::phaseOf(*p.model).set(QStringLiteral("Lobby"));
    p.rig.settings->setProBuild(true);

    // Ban ids all missing from the static data: no bans part.
    p.rig.settings->setBanList({998, 999});
    p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), {QStringLiteral("mid")}, false, false);
    EXPECT_EQ(p.key(), QStringLiteral("ranked pro Ahri@mid"));

    // The key names JAX and AMUMU with the lane mid. 999 has no name in the static data and drops
    // out, and 157 and 1 further down the list are not taken.
    p.rig.settings->setBanList({24, 999, 32, 157, 1});
    p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), {QStringLiteral("mid")}, false, false);
    EXPECT_EQ(p.key(), QStringLiteral("ranked pro Ahri@mid bans JAX,AMUMU@mid"));

    // Without a lane other than "all" there is no ban part.
    p.pickList("all", {ahri});
    // The ban list is still set here; it is the lane "all" that leaves the ban part out.
    p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), {QStringLiteral("all")}, false, false);
    EXPECT_EQ(p.key(), QStringLiteral("ranked pro Ahri@all"));
    ASSERT_TRUE(spinUntil([&] { return p.finished(); }));
}

// Both modes without a prefetch must do more than start nothing: they also stop a plan that is
// under way and forget its key.
TEST(ModelPrefetch, AramOrNoModeClearsTheKey) {
    PrefetchRig p;
    p.pickList("mid", {ahri});
    test::phaseOf(*p.model).set(QStringLiteral("ChampSelect"));
    for (const std::optional<QString>& mode : {std::optional<QString>(QStringLiteral("aram")),
                                               std::optional<QString>()}) {
        // Each round first starts a normal plan. This works the second time too because the key
        // was cleared, so the same plan counts as new.
        p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), {QStringLiteral("mid")}, false, false);
        ASSERT_TRUE(p.key().has_value());
        // The handle is taken before the next call, as the slot may hold another task after it.
        const TaskHandle running = p.slot().task();
        p.model->pickBuild().prefetchBuilds(mode, {QStringLiteral("mid")}, false, false);
        EXPECT_EQ(p.key(), std::nullopt);
        EXPECT_TRUE(running.isCancelled());
        ASSERT_TRUE(spinUntil([&] { return p.finished(); }));
    }
}

// runPrefetch is called directly with loads made by the test, so the limit and the log counts can
// be checked without a server.
TEST(ModelPrefetch, TwelveLoadsRunAtMostEightAtOnce) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    tovlin::test::LogCapture logs;
    // The three counters are captured by reference. They stand for the loads now running, the
    // highest number seen at once and all loads started so far.
    int running = 0;
    int most = 0;
    int started = 0;
    std::vector<PickBuild::PrefetchLoad> loads;
    for (int i = 0; i < 12; ++i) {
        // Each load takes one second of the fake clock; the odd ones fail.
        loads.push_back([&, i](TaskContext context) -> QCoro::Task<bool> {
            ++started;
            // The running count is raised and compared in one step before the first wait, so no
            // load can slip past the maximum.
            most = std::max(most, ++running);
            const bool slept = co_await sleepFor(std::chrono::seconds(1), context.token(), rig.clock);
            (void)slept;
            --running;
            // Even numbers succeed: 0, 2, 4, 6, 8 and 10, which gives the 6 of 12 in the log line.
            co_return i % 2 == 0;
        });
    }
    TaskSlot slot;
    slot.replace(TaskHandle::start(QStringLiteral("prefetch"), &model, [&](TaskContext context) {
        return model.pickBuild().runPrefetch(QStringLiteral("ranked k"), TaskHandle(), std::move(loads), std::move(context));
    }));
    // Running all pending events without moving the clock shows the limit: eight loads are asleep
    // and four have not begun.
    tovlin::test::drainEvents();
    EXPECT_EQ(started, 8);
    EXPECT_EQ(running, 8);
    // One second ends the first eight loads, and the remaining four start. They need a further
    // second, hence 2.0s in the log.
    rig.advance(std::chrono::seconds(1));
    tovlin::test::drainEvents();
    EXPECT_EQ(started, 12);
    rig.advance(std::chrono::seconds(1));
    ASSERT_TRUE(spinUntil([&] { return slot.task().isFinished(); }));
    // The highest count stays at eight over the whole run, also at the moment when ended loads are
    // replaced by new ones.
    EXPECT_EQ(most, 8);
    EXPECT_TRUE(logs.contains("prefetch ranked k: 6/12 loads (0 cached) in 2.0s"))
        << ::testing::PrintToString(logs.messages());
}

// Covers the two edge cases of the summary line: a plan without loads, and a plan stopped halfway.
TEST(ModelPrefetch, StoppedAndEmptyRunsLogTheirCounts) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    tovlin::test::LogCapture logs;
    TaskSlot empty;
    // With no loads the run ends by itself and still logs its line, with 0/0.
    empty.replace(TaskHandle::start(QStringLiteral("prefetch"), &model, [&](TaskContext context) {
        return model.pickBuild().runPrefetch(QStringLiteral("ranked none"), TaskHandle(), {}, std::move(context));
    }));
    ASSERT_TRUE(spinUntil([&] { return empty.task().isFinished(); }));
    EXPECT_TRUE(logs.contains("prefetch ranked none: 0/0 loads (0 cached) in 0.0s"));

    std::vector<PickBuild::PrefetchLoad> loads;
    int started = 0;
    for (int i = 0; i < 10; ++i) {
        loads.push_back([&](TaskContext context) -> QCoro::Task<bool> {
            ++started;
            // The sleep gets a token of its own and not that of the task, so stopping the run does
            // not cut it short. The eight loads under way can then finish and be counted.
            const bool slept = co_await sleepFor(std::chrono::milliseconds(100), CancelToken(), rig.clock);
            (void)slept;
            (void)context;
            co_return true;
        });
    }
    TaskSlot slot;
    slot.replace(TaskHandle::start(QStringLiteral("prefetch"), &model, [&](TaskContext context) {
        return model.pickBuild().runPrefetch(QStringLiteral("ranked ten"), TaskHandle(), std::move(loads), std::move(context));
    }));
    tovlin::test::drainEvents();
    // The test takes the handle before the cancel, so it can wait for the end of this task
    // whatever the slot holds afterwards.
    const TaskHandle task = slot.task();
    slot.cancel();
    // The fake clock moves by the 100 ms that each load sleeps, which lets the started eight
    // return.
    rig.advance(std::chrono::milliseconds(100));
    ASSERT_TRUE(spinUntil([&] { return task.isFinished(); }));
    EXPECT_EQ(started, 8);  // none started after the stop; the running ones are counted
    // These 100 ms loads are counted as cached, whereas the loads of one second in the test above
    // gave 0 cached.
    EXPECT_TRUE(logs.contains("prefetch ranked ten (stopped): 8/10 loads (8 cached) in 0.1s"))
        << ::testing::PrintToString(logs.messages());
}

// A new plan stops the old one but begins its own loads after the old task has ended. The order of
// the two log lines is the proof.
TEST(ModelPrefetch, ANewKeyWaitsForTheStoppedTask) {
    // The answers are held back for 300 ms so that the first plan is still waiting when the second
    // one arrives.
    PrefetchRig p(300);
    tovlin::test::LogCapture logs;
    p.pickList("mid", {1, 2, 3});
    p.pickList("top", {4});
    test::phaseOf(*p.model).set(QStringLiteral("ChampSelect"));
    p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), {QStringLiteral("mid")}, false, false);
    // Waits until all three requests of the first plan are out, so the stop comes in the middle of
    // the loads.
    ASSERT_TRUE(spinUntil([&] { return calledChampions(p.rig.mcp).size() >= 3; }));
    p.model->pickBuild().prefetchBuilds(QStringLiteral("ranked"), {QStringLiteral("top")}, false, false);
    ASSERT_TRUE(spinUntil([&] { return p.finished(); }));
    const auto lines = logs.startingWith("prefetch ");
    ASSERT_EQ(lines.size(), 2u);
    // Only the start of the line is compared, because the counts and the time after it depend on
    // when the stop took effect.
    EXPECT_EQ(lines[0].rfind("prefetch ranked Annie@mid,Olaf@mid,Galio@mid (stopped): ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("prefetch ranked TwistedFate@top: ", 0), 0u) << lines[1];
}

// ---- Quick-play slot builds ----

TEST(ModelSlotBuilds, AFailingSlotIsTriedFourTimesThenStaysFailed) {
    test::ModelRig rig;
    // Every answer is an error, so each attempt fails and the retry rule alone decides what
    // happens next.
    OpggScript opgg{.delayMs = 0, .fail = true};
    opgg.install(rig.mcp);
    TovlinModel& model = rig.model();
    test::giveChampions(model, buildsChampions, {.fresh = true});
    Match& m = test::editMatch(model);
    m.queueMode.set(QStringLiteral("ranked"));
    client::Lobby::Slot slot;
    slot.championId = ahri;
    slot.positionPreference = QStringLiteral("MIDDLE");
    m.slots.set({slot});
    // The slot key keeps the position in the client's own spelling, "MIDDLE", and not the lane
    // name sent to the server.
    const QString key = QStringLiteral("103|MIDDLE");

    // Rounds 0 to 3 each make one attempt, the first and three retries. Rounds 4 and 5 check that
    // nothing more is started.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // Calls and tasks are counted before the round, so the checks compare with that moment and
        // not with zero.
        const std::size_t before = rig.mcp.toolCalls().size();
        const int running = TaskHandle::runningCount();
        model.pickBuild().loadSlotBuilds();
        model.pickBuild().loadSlotBuilds();  // a second read while loading starts nothing
        if (round >= 4) {
            // Given up: the key stays loading and failed, and nothing is started or asked.
            EXPECT_EQ(TaskHandle::runningCount(), running);
            tovlin::test::drainEvents();
            EXPECT_EQ(rig.mcp.toolCalls().size(), before);
            continue;
        }
        // A call beyond the earlier count shows that the key was free again and a new attempt went
        // out.
        ASSERT_TRUE(spinUntil([&] { return rig.mcp.toolCalls().size() > before; }));
        // The failure is in once the load waits for its retry (the last one keeps the key
        // loading, so nothing follows it).
        if (round < 3) {
            // After rounds 0, 1 and 2 the retry count is 1, 2 and 3. Moving the clock before this
            // point would come too early, as the load would not be waiting for its retry yet.
            ASSERT_TRUE(spinUntil([&] { return m.slotFailed.get().count(key) && m.slotRetries[key] == round + 1; }));
        }
        // Ten seconds on the fake clock let the wait run out, which frees the key for the next
        // round.
        rig.advance(std::chrono::seconds(10));
        tovlin::test::drainEvents();
    }
    EXPECT_TRUE(m.slotFailed.get().count(key));
    EXPECT_TRUE(m.slotLoads.count(key));
    // Three retries and the first attempt make the four tries. The key stays in slotLoads, and
    // this is what keeps later reads from asking again.
    EXPECT_EQ(m.slotRetries[key], 3);
    EXPECT_TRUE(m.slotBuilds.get().empty());
}

// The good path of a slot: one call to the server and a build under the slot's key, with no
// failure noted.
TEST(ModelSlotBuilds, ASlotBuildLandsUnderItsKey) {
    test::ModelRig rig;
    OpggScript opgg;
    opgg.install(rig.mcp);
    TovlinModel& model = rig.model();
    test::giveChampions(model, buildsChampions, {.fresh = true});
    Match& m = test::editMatch(model);
    client::Lobby::Slot slot;
    slot.championId = ahri;
    slot.positionPreference = QStringLiteral("MIDDLE");
    m.slots.set({slot});
    model.pickBuild().loadSlotBuilds();  // without a queue mode nothing happens
    // Nothing may be marked as loading here, or the same slot would be skipped once the mode is
    // known.
    EXPECT_TRUE(m.slotLoads.empty());
    m.queueMode.set(QStringLiteral("ranked"));
    model.pickBuild().loadSlotBuilds();
    ASSERT_TRUE(spinUntil([&] { return !m.slotBuilds.get().empty(); }));
    EXPECT_TRUE(m.slotBuilds.get().count(QStringLiteral("103|MIDDLE")));
    EXPECT_TRUE(m.slotFailed.get().empty());
    // The slot's "MIDDLE" reaches the server as "mid", while the stored key keeps the original
    // form.
    EXPECT_EQ(calledChampions(rig.mcp), std::vector<std::string>{"AHRI@mid"});
}

}  // namespace
}  // namespace tovlin::model

namespace tovlin::model {
namespace {

// A click sets the viewed champion in every row, but it starts a build load just in a plain ranked
// lobby. The other rows change one condition each: the phase, the mode or the presence of slots.
TEST(ModelLobbyView, AClickLoadsOnlyWhileTheLobbyPlanIsShown) {
    struct Case {
        const char* what;
        const char* phase;
        const char* mode;
        bool slots;
        bool loads;
    };
    const Case cases[] = {
        {"lobby plan", "Lobby", "ranked", false, true},
        {"champion select", "ChampSelect", "ranked", false, false},
        {"aram lobby", "Lobby", "aram", false, false},
        {"quick-play slots", "Lobby", "ranked", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ModelRig rig;
        TovlinModel& model = rig.model();
        test::giveChampions(model, buildsChampions, {.fresh = true});
        // The client is given in all rows, so a missing client cannot be the reason why nothing
        // loads.
        test::clientOf(model) = someClient();
        settings::PickLists lists;
        lists[QStringLiteral("mid")] = {ahri, 157};
        rig.settings->setPickLists(lists);
        test::phaseOf(model).set(QString::fromLatin1(c.phase));
        Match& m = test::editMatch(model);
        m.queueMode.set(QString::fromLatin1(c.mode));
        // One empty slot is enough to count as quick play; its champion does not matter.
        if (c.slots) m.slots.set({client::Lobby::Slot{}});
        model.pickBuild().viewLobbyChampion(157, QStringLiteral("mid"));
        EXPECT_EQ(m.viewed.get(), (Match::Viewed{157, QStringLiteral("mid")}));
        // loadedKey is set when a load starts, so it shows the start without waiting for an
        // answer.
        EXPECT_EQ(m.loadedKey.has_value(), c.loads);
        if (c.loads) {
            // The viewed champion takes the place of the pick, and its build comes through the
            // same path as that of a real pick.
            EXPECT_EQ(m.pick.get()->championId, 157);
        }
    }
}

// A viewed champion is kept if it stands on the pick list of its own lane. Yasuo is not on the mid
// list, and Ahri on top fails because she is listed for mid; an empty input gives an empty result.
TEST(ModelLobbyView, AViewedChampionOffItsListIsDropped) {
    test::ModelRig rig;
    TovlinModel& model = rig.model();
    settings::PickLists lists;
    lists[QStringLiteral("mid")] = {ahri};
    rig.settings->setPickLists(lists);
    const Match::Viewed onList{ahri, QStringLiteral("mid")};
    EXPECT_EQ(model.pickBuild().viewedOnPickList(onList), onList);
    EXPECT_EQ(model.pickBuild().viewedOnPickList(Match::Viewed{157, QStringLiteral("mid")}), std::nullopt);
    EXPECT_EQ(model.pickBuild().viewedOnPickList(Match::Viewed{ahri, QStringLiteral("top")}), std::nullopt);
    EXPECT_EQ(model.pickBuild().viewedOnPickList(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace tovlin::model
