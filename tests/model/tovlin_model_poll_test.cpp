// The poll loop and the tick against the League client stand-in: discovery, misses, the tick
// guard, the profile task, the region, the client stopping and the presence.
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan_seam.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/phase_groups.h"
#include "model/pick_build_seam.h"
#include "model/stored_games.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/log_capture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;
using test::ModelRig;
namespace routes = tovlin::test::routes;
using PollSeam = test::ClientConnectionSeam;

// Requests to this path show how many profile loads have reached the client, which is how the
// profile tests count them.
const QByteArray summonerPath = "/lol-summoner/v1/current-summoner";

std::string foundLine(int port) { return "client found on port " + std::to_string(port); }

// Runs the event loop until one tick is over. A profile load started by the tick is a task of its
// own and may still be running, so tests that need its result wait for it with spinUntil.
bool tickOnce(TovlinModel& m) { return tovlin::test::runTask(m.connection().requestTick()); }

// No event socket can be made: the poll alone drives the ticks.
void pollOnly(TovlinModel& m) {
    m.functions.eventSocket = [](const client::LCUClient&) -> std::unique_ptr<client::EventSocket> { return nullptr; };
}

// Discovery reads a copy of the stand-in's lockfile, which outlives the stand-in (a client
// that crashed leaves its lockfile). Call before the model is made.
void keepLockfileAside(ModelRig& rig) {
    const QString copy = rig.dir.file(QStringLiteral("lockfile"));
    ASSERT_TRUE(QFile::copy(rig.client->lockfilePath(), copy));
    rig.lockfile = copy;
}

// The client comes back on another port with another password; the old one is gone.
void restartClient(ModelRig& rig) {
    auto next = std::make_unique<tovlin::test::FakeLeagueClient>(
        tovlin::test::FakeLeagueClient::Options{.password = QStringLiteral("second-password")});
    ASSERT_TRUE(next->start());
    // QFile::copy does not overwrite an existing file, so the old copy has to go first.
    QFile::remove(rig.lockfile);
    ASSERT_TRUE(QFile::copy(next->lockfilePath(), rig.lockfile));
    rig.client = std::move(next);
}

// Requests made during a tick set one flag and do not queue up. The first tick and three requests
// therefore give two phase reads, not four.
TEST(TickGuard, RequestsDuringATickGiveExactlyOneMore) {
    ModelRig rig;
    rig.setPhase(phases::lobby);
    TovlinModel& m = rig.model();
    pollOnly(m);  // a phase pushed on the event socket would stand in for a read
    bool done = false;
    // The lambda takes the model and the flag as parameters and captures nothing: a coroutine
    // keeps its parameters in its frame, while captures would die with the temporary closure at
    // its first suspension.
    auto first = [](TovlinModel& model, bool& flag) -> QCoro::Task<> {
        co_await model.connection().requestTick();
        flag = true;
    }(m, done);
    // The first tick waits for its phase read: the requests only ask it to go again.
    ASSERT_TRUE(m.connection().ticking());
    for (int i = 0; i < 3; ++i) {
        auto again = m.connection().requestTick();  // returns at once
        (void)again;
    }
    EXPECT_TRUE(PollSeam::tickAgain(m.connection()));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return done; }));
    EXPECT_FALSE(m.connection().ticking());
    EXPECT_FALSE(PollSeam::tickAgain(m.connection()));
    // One read by the first tick and one by the repeat that the three requests share.
    EXPECT_EQ(rig.requestsTo(routes::phase), 2);

    // Phase reads never overlap: each one starts after the previous tick is over.
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(rig.requestsTo(routes::phase), 3);
}

TEST(Poll, FindsTheClientAndPausesByPhase) {
    ModelRig rig;
    rig.setPhase(phases::lobby);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    pollOnly(m);
    m.connection().startPolling();
    EXPECT_TRUE(m.connection().pollWanted());
    // Waiting for the tick to end as well makes sure that the clock is not moved while a phase
    // read is still under way.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.connection().running() && !m.connection().ticking(); }));
    EXPECT_EQ(log.count(foundLine(rig.client->port())), 1);
    EXPECT_EQ(rig.requestsTo(routes::phase), 1);

    // The pause follows the phase the model holds: 1 s, and 0.5 s in champion select and the
    // ready check.
    struct Case {
        QString phase;
        Clock::Duration pause;
    };
    // Fast and slow phases alternate, so a pause carried over from the phase before would show. In
    // the first case the old 1000 ms pass and read 2 brings champion select; after 499 ms more
    // there is still no read, and the 500th ms gives read 3.
    const Case cases[] = {{phases::champSelect, 500ms}, {phases::lobby, 1000ms}, {phases::readyCheck, 500ms},
                          {phases::inProgress, 1000ms}};
    // The first tick, checked above, has already made one read.
    int reads = 1;
    Clock::Duration current = 1000ms;  // no phase yet
    for (const Case& c : cases) {
        rig.setPhase(c.phase);
        // A new phase is only noticed by the next read, so the old pause has to run out before the
        // new one can be measured.
        rig.advance(current);  // the pause chosen before; the tick after it chooses this phase's
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo(routes::phase) == reads + 1 && !m.connection().ticking(); }));
        ++reads;
        rig.advance(c.pause - 1ms);
        // Gives a tick that came too early the chance to run; without it the count below could
        // pass just because the events were still waiting.
        tovlin::test::drainEvents();
        EXPECT_EQ(rig.requestsTo(routes::phase), reads) << c.phase.toStdString();
        rig.advance(1ms);
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo(routes::phase) == reads + 1 && !m.connection().ticking(); }))
            << c.phase.toStdString();
        ++reads;
        current = c.pause;
    }
}

TEST(Poll, WithoutAClientItLooksEveryTwoSeconds) {
    ModelRig rig({.withClient = false});
    int looks = 0;
    // This model is built by hand so that its discovery function can count the looks. It finds no
    // client, so the loop stays on its pause for a missing client.
    TovlinModel probe(*rig.settings, *rig.opgg, rig.staticData.dragon,
                      [&looks]() -> std::optional<client::LCUClient> {
                          ++looks;
                          return std::nullopt;
                      },
                      records::LiveClient::atPort(1), std::nullopt);
    // The clock has to be in place before polling starts, since the first pause is already
    // measured on it.
    probe.clock = &rig.clock;
    probe.connection().startPolling();
    // The first look happens inside startPolling itself, before the event loop runs again.
    EXPECT_EQ(looks, 1);
    rig.advance(1999ms);
    tovlin::test::drainEvents();
    EXPECT_EQ(looks, 1);
    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return looks == 2; }));
    EXPECT_FALSE(probe.connection().running());
}

TEST(Misses, AStaleLockfileIsDroppedAtTheThirdMissAndFoundAgain) {
    ModelRig rig;
    keepLockfileAside(rig);
    rig.setPhase(phases::lobby);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    ASSERT_TRUE(m.connection().running());
    const int port = rig.client->port();
    rig.client.reset();  // the client crashed and left its lockfile

    // While the lockfile still names the same client, two failed reads in a row are put up with:
    // the client stays held and still counts as running, so a short stall does not clear the
    // state.
    for (int miss = 1; miss <= 2; ++miss) {
        ASSERT_TRUE(tickOnce(m));
        EXPECT_EQ(PollSeam::missed(m.connection()), miss);
        EXPECT_TRUE(m.connection().client().has_value());
        EXPECT_TRUE(m.connection().running());
    }
    EXPECT_FALSE(log.contains("client running: false"));
    // The third miss drops the client and sets the counter back to zero, so the streak starts
    // afresh for the next client found.
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(PollSeam::missed(m.connection()), 0);
    EXPECT_FALSE(m.connection().client().has_value());
    EXPECT_FALSE(m.connection().running());
    EXPECT_EQ(log.count("client running: false"), 1);

    // With no client held, the tick runs discovery again. It reads the same stale lockfile and
    // finds the same dead port, hence the second log line for that port.
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(log.count(foundLine(port)), 2);
    EXPECT_TRUE(m.connection().client().has_value());
    EXPECT_FALSE(m.connection().running());  // it is running only once it answers
}

TEST(Misses, AGoneLockfileDropsTheClientAtTheFirstMiss) {
    ModelRig rig;
    rig.setPhase(phases::lobby);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    ASSERT_TRUE(m.connection().running());
    rig.answer(routes::phase, R"({"message":"busy"})", 503);
    rig.removeLockfile();
    ASSERT_TRUE(tickOnce(m));
    EXPECT_FALSE(m.connection().client().has_value());
    EXPECT_EQ(PollSeam::missed(m.connection()), 0);
    EXPECT_EQ(log.count("client running: false"), 1);
}

TEST(Misses, AnEmptyPhaseCountsAsAMissAndAnAnswerEndsTheStreak) {
    ModelRig rig;
    rig.answer(routes::phase, R"("")");
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(PollSeam::missed(m.connection()), 2);
    // Two misses are below the limit of three, so the client is still held, but it has not given a
    // phase yet and does not count as running.
    EXPECT_FALSE(m.connection().running());
    rig.setPhase(phases::lobby);
    // One good answer clears the streak whatever its length, and it is also what turns the client
    // to running.
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(PollSeam::missed(m.connection()), 0);
    EXPECT_TRUE(m.connection().running());
}

TEST(Misses, NoMissIsCountedWhilePushedValuesExist) {
    ModelRig rig;
    rig.setPhase(phases::lobby);
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    PollSeam::pushed(m.connection()).emplace();  // a socket session is open; the phase is not kept yet
    rig.answer(routes::phase, R"({"message":"busy"})", 503);
    // Four failed reads are one more than would drop the client without pushed values. The
    // lockfile is still there, so only the open session keeps the counter at zero.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(PollSeam::missed(m.connection()), 0);
    EXPECT_TRUE(m.connection().client().has_value());
    EXPECT_TRUE(m.connection().running());
    EXPECT_EQ(rig.requestsTo(routes::phase), 5);  // a failed fetch keeps nothing: asked again each time
}

TEST(Misses, AClientRestartedOnAnotherPortIsTakenAtOnce) {
    ModelRig rig;
    keepLockfileAside(rig);
    rig.setPhase(phases::lobby);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    const int oldPort = rig.client->port();
    restartClient(rig);
    rig.setPhase(phases::champSelect);
    ASSERT_NE(rig.client->port(), oldPort);

    ASSERT_TRUE(tickOnce(m));  // the old port fails once; discovery finds the new client
    ASSERT_TRUE(m.connection().client().has_value());
    EXPECT_EQ(m.connection().client()->port, rig.client->port());
    EXPECT_EQ(m.connection().client()->password, QStringLiteral("second-password"));
    // The failed read on the old port is not counted: the lockfile now names another client, which
    // replaces the old one at once.
    EXPECT_EQ(PollSeam::missed(m.connection()), 0);
    EXPECT_EQ(log.count(foundLine(rig.client->port())), 1);
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(rig.requestsTo(routes::phase), 1);
    EXPECT_FALSE(log.contains("client running: false"));
    EXPECT_TRUE(m.connection().running());
}

TEST(Profile, AReadThatFindsNobodyHoldsTheSlotForTenSeconds) {
    ModelRig rig;
    rig.setPhase(phases::champSelect);
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    // Waits until the load has had its answer and set its timer. If the clock moved earlier, the
    // wait would start after the move and end later than the test expects.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo(summonerPath) == 1 && rig.clock.pendingTimers() > 0; }));
    // The waiting task still fills the slot, so these ticks start no second load. This is what
    // keeps a client without a signed-in summoner from being asked at each poll.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tickOnce(m));
    rig.advance(9999ms);
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(rig.requestsTo(summonerPath), 1);
    EXPECT_TRUE(test::profileTaskOf(m).isRunning());

    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !test::profileTaskOf(m).isRunning(); }));
    // The end of the wait only frees the slot; the next tick is what starts the second read.
    ASSERT_TRUE(tickOnce(m));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo(summonerPath) == 2; }));
}

TEST(Profile, EnteringTheLobbyReplacesARunningLoad) {
    ModelRig rig;
    rig.setPhase(phases::matchmaking);
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo(summonerPath) == 1; }));
    // A handle to the first load is kept because the slot will hold the new task, and the
    // cancellation could not be checked through it.
    const TaskHandle first = test::profileTaskOf(m).task();
    // With matchmaking as the held phase, the lobby read by the next tick counts as entering the
    // lobby, which replaces the load and does not wait for it.
    test::phaseOf(m).set(phases::matchmaking);

    rig.client->route("GET", summonerPath,
                      tovlin::test::HttpAnswer::json(R"({"gameName":"Ahri Main","tagLine":"EUW","puuid":"p-1"})"));
    rig.setPhase(phases::lobby);
    ASSERT_TRUE(tickOnce(m));
    EXPECT_TRUE(first.isCancelled());
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.gameflow().profile().has_value(); }));
    EXPECT_EQ((m.gameflow().profile())->puuid, QStringLiteral("p-1"));
    // Storing a profile also makes its puuid the account of the stored games.
    EXPECT_EQ(m.storedGames().account(), QStringLiteral("p-1"));
    // A load that found a profile frees the slot at once, without the ten seconds that follow an
    // empty read.
    EXPECT_FALSE(test::profileTaskOf(m).isRunning());

    // The cancelled load's retry wait ends at once and neither stores nor clears anything.
    rig.advance(10s);
    tovlin::test::drainEvents();
    // One read by the cancelled load and one by its replacement. A third would mean that the
    // cancelled load had gone on after its wait.
    EXPECT_EQ(rig.requestsTo(summonerPath), 2);
}

TEST(Profile, ALoadForAClientThatWentAwayStoresNothing) {
    ModelRig rig;
    rig.client->route("GET", summonerPath,
                      tovlin::test::HttpAnswer::json(R"({"gameName":"Ahri Main","tagLine":"EUW","puuid":"p-1"})"));
    rig.setPhase(phases::champSelect);
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    // The load is already on its way when the client goes. Its answer is a complete profile, so
    // only the missing client can keep it from being stored.
    test::clientOf(m).reset();  // dropped while the profile was read
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !test::profileTaskOf(m).isRunning(); }));
    EXPECT_FALSE(m.gameflow().profile().has_value());
    EXPECT_FALSE(m.storedGames().account().has_value());
}

TEST(Profile, AnEndedGameMissingFromTheProfileReloadsItAtMostSixTimes) {
    ModelRig rig;
    rig.setPhase(phases::endOfGame);
    rig.client->route("GET", summonerPath,
                      tovlin::test::HttpAnswer::json(R"({"gameName":"Ahri Main","tagLine":"EUW","puuid":"p-1"})"));
    TovlinModel& m = rig.model();
    // The held phase equals the one the tick will read, so the tick does not treat this as a new
    // end of game.
    test::phaseOf(m).set(phases::endOfGame);  // the phase handler has run
    client::Profile known;
    client::RecentGame ended;
    ended.gameId = 77;
    known.games = {ended};
    test::profileOf(m).set(known);
    // Game 77 is the one the matches page waits for. The profile above lists it already, so the
    // first tick has no reason to reload.
    test::MatchesPageSeam::pending(m.matchesPage()).set(77);
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(m.gameflow().endReloads(), 0);  // the game is there already
    EXPECT_FALSE(test::profileTaskOf(m).isRunning());

    test::profileOf(m).set(client::Profile{});
    // A reload waits ten seconds before it reads: in round 1 there are 0 reads after 9999 ms and 1
    // after the last millisecond. Round 7 expects min(6, 6) = 6 reads, and so does round 8, since
    // the limit of six starts no further load.
    for (int reload = 1; reload <= 8; ++reload) {
        ASSERT_TRUE(tickOnce(m));
        ASSERT_TRUE(tickOnce(m));  // one reload at a time
        rig.advance(9999ms);
        tovlin::test::drainEvents();
        EXPECT_EQ(rig.requestsTo(summonerPath), std::min(reload - 1, 6)) << reload;
        rig.advance(1ms);
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !test::profileTaskOf(m).isRunning(); }));
    }
    EXPECT_EQ(m.gameflow().endReloads(), 6);
    EXPECT_EQ(rig.requestsTo(summonerPath), 6);
}

TEST(Profile, TheRankAfterAGame) {
    client::Profile p;
    p.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 40, 0, 0};
    p.flex = client::Profile::Rank{QStringLiteral("SILVER"), QStringLiteral("I"), 10, 0, 0};
    const auto game = [](std::optional<std::int64_t> queue, std::optional<std::int64_t> id) {
        client::RecentGame g;
        g.queueId = queue;
        g.gameId = id;
        return g;
    };
    // The list runs from newest to oldest. Game 7 is the first with queue 420 and game 8 the first
    // with 440, so the current ranks belong to them; game 6 comes after 7, and the rank at its end
    // is no longer known.
    p.games = {game(450, 9), game(420, 7), game(440, 8), game(420, 6)};
    struct Case {
        std::int64_t gameId;
        std::optional<std::int64_t> queue;
        std::optional<QString> tier;
    };
    const Case cases[] = {
        {7, 420, QStringLiteral("GOLD")},    // the newest solo game
        {8, 440, QStringLiteral("SILVER")},  // the newest flex game
        {6, 420, std::nullopt},              // not the newest game of its queue
        {9, 450, std::nullopt},              // no LP in ARAM
        {5, std::nullopt, std::nullopt},     // no queue: no game matches either
    };
    for (const Case& c : cases) {
        const auto rank = Gameflow::rankAfterGame(GameEnd{c.gameId, c.queue, std::nullopt}, p);
        EXPECT_EQ(rank.has_value(), c.tier.has_value()) << c.gameId;
        // A mismatch in presence has been reported just above; this check only keeps the values
        // from being read when one of them is missing.
        if (rank && c.tier) {
            EXPECT_EQ(rank->tier, *c.tier) << c.gameId;
        }
    }
    client::Profile noFlex = p;
    // Game 8 is still the newest flex game, but a profile without a flex rank has nothing to give,
    // and the solo rank is not used in its place.
    noFlex.flex.reset();
    EXPECT_FALSE(Gameflow::rankAfterGame(GameEnd{8, 440, std::nullopt}, noFlex).has_value());
}

TEST(Region, UnreadIsLoggedOncePerConnection) {
    ModelRig rig;
    rig.setPhase(phases::lobby);
    // The answer is valid JSON with status 200 but has no region, so the read fails on its content
    // and not on the request.
    rig.answer(routes::region, R"({"locale":"en_GB"})");
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    const std::string unread = "client region unread, again each poll (League client: unexpected response)";
    ASSERT_TRUE(tickOnce(m));
    ASSERT_TRUE(tickOnce(m));
    // The second tick asks again but stays silent: the log is limited to once per connection, the
    // reads are not.
    EXPECT_EQ(rig.requestsTo(routes::region), 2);
    EXPECT_EQ(log.count(unread), 1);

    PollSeam::setClientRunning(m.connection(), false);  // a new connection may log it again
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(log.count(unread), 2);

    rig.answer(routes::region, R"({"region":"EUW","locale":"en_GB"})");
    ASSERT_TRUE(tickOnce(m));
    ASSERT_TRUE(tickOnce(m));
    EXPECT_EQ(m.connection().region(), QStringLiteral("EUW"));
    EXPECT_EQ(log.count("client region: EUW"), 1);
    // Ticks one to three read without success and the fourth gets EUW. The fifth adds no request,
    // which leaves four.
    EXPECT_EQ(rig.requestsTo(routes::region), 4);  // known: not read again
}

TEST(Region, AFailedReadLogsTheClientsError) {
    ModelRig rig;
    rig.setPhase(phases::lobby);
    rig.answer(routes::region, R"({"message":"not ready"})", 500);
    tovlin::test::LogCapture log;
    ASSERT_TRUE(tickOnce(rig.model()));
    // Only the start of the line is compared, up to the HTTP status; what the error says after it
    // is left open.
    const auto lines = log.startingWith("client region unread, again each poll (League client HTTP 500");
    EXPECT_EQ(lines.size(), 1u);
}

TEST(ClientStops, DuringAGameThePhaseAndTheMatchStay) {
    ModelRig rig;
    rig.setPhase(phases::inProgress);
    rig.answer(routes::region, R"({"region":"EUW"})");
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    ASSERT_TRUE(tickOnce(m));
    ASSERT_TRUE(m.connection().running());
    // From here to the prefetch, the state is filled with values that differ from the cleared
    // ones, since a field that was empty before could not show that stopping clears it.
    test::phaseOf(m).set(phases::inProgress);
    client::Profile p;
    p.puuid = QStringLiteral("p-1");
    test::profileOf(m).set(p);
    test::readyCheckOf(m).set(ReadyCheckState::accepted);
    test::acceptPollsOf(m) = 1;
    model::test::LobbyPlanSeam::blind(m.lobbyPlan()).set(true);
    model::test::LobbyPlanSeam::laneList(m.lobbyPlan()) = {QStringLiteral("mid")};
    PollSeam::regionMissed(m.connection()) = true;
    model::test::PickBuildSeam::prefetchKey(m.pickBuild()) = QStringLiteral("key");
    bool prefetchEnded = false;
    model::test::PickBuildSeam::prefetchTask(m.pickBuild()).replace(TaskHandle::start(QStringLiteral("prefetch"), &m, [&](TaskContext c) -> QCoro::Task<> {
        // The clock is not moved in this test, so the hour cannot pass. The flag can only be set
        // when cancelling ends the sleep early, and the coroutine then runs on to its last line.
        co_await sleepFor(1h, c.token(), rig.clock);
        prefetchEnded = true;
    }));
    // The pointer is kept to check later that the model holds the same Match object, not an equal
    // new one.
    const std::shared_ptr<Match> before = test::heldMatch(m);

    PollSeam::setClientRunning(m.connection(), false);
    // The second call finds the client stopped already and must do nothing, so the log line below
    // appears once.
    PollSeam::setClientRunning(m.connection(), false);
    EXPECT_EQ(log.count("client running: false"), 1);
    EXPECT_FALSE(m.gameflow().profile().has_value());
    EXPECT_FALSE(m.gameflow().readyCheck().has_value());
    EXPECT_FALSE(test::acceptPollsOf(m).has_value());
    EXPECT_FALSE(m.lobbyPlan().blind());
    EXPECT_TRUE(m.lobbyPlan().laneList().empty());
    EXPECT_FALSE(m.connection().region().has_value());
    EXPECT_FALSE(PollSeam::regionMissed(m.connection()));
    EXPECT_FALSE(model::test::PickBuildSeam::prefetchKey(m.pickBuild()).has_value());
    // Cancelling only asks the task to stop; the coroutine gets to its end when the event loop
    // runs.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return prefetchEnded; }));
    EXPECT_FALSE(model::test::PickBuildSeam::prefetchTask(m.pickBuild()).task().isEmpty());  // cancelled, not removed
    // The game goes on without the League client, so the phase and the match survive while what
    // was read from the client is cleared.
    EXPECT_EQ(m.gameflow().phase(), phases::inProgress);
    EXPECT_EQ(test::heldMatch(m), before);
}

TEST(Presence, FollowsThePhaseTheTurnsAndTheGameEnd) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    struct Case {
        const char* name;
        bool running;
        QString phase;
        bool banTurn = false;
        bool pickTurn = false;
        bool lockedPick = false;
        std::optional<int> endedSecondsAgo;
        std::optional<Presence> expected;
    };
    // The rows also fix the order of the rules. A turn wins over a locked pick, a stopped client
    // hides a game in progress, and an end of game without a known end time shows nothing.
    const Case cases[] = {
        {"not running", false, phases::inProgress, false, false, false, std::nullopt, std::nullopt},
        {"lobby", true, phases::lobby, false, false, false, std::nullopt, Presence::lobby},
        {"matchmaking", true, phases::matchmaking, false, false, false, std::nullopt, Presence::lobby},
        {"ready check", true, phases::readyCheck, false, false, false, std::nullopt, Presence::yourTurn},
        {"draft, waiting", true, phases::champSelect, false, false, false, std::nullopt, Presence::lobby},
        {"draft, ban turn", true, phases::champSelect, true, false, false, std::nullopt, Presence::yourTurn},
        {"draft, turn and locked", true, phases::champSelect, false, true, true, std::nullopt, Presence::yourTurn},
        {"draft, locked", true, phases::champSelect, false, false, true, std::nullopt, Presence::locked},
        {"game start", true, phases::gameStart, false, false, false, std::nullopt, Presence::inGame},
        {"reconnect", true, phases::reconnect, false, false, false, std::nullopt, Presence::inGame},
        {"end, 599 s", true, phases::endOfGame, false, false, false, 599, Presence::gameOver},
        {"end, 600 s", true, phases::endOfGame, false, false, false, 600, std::nullopt},
        {"end, never", true, phases::endOfGame, false, false, false, std::nullopt, std::nullopt},
        {"no phase, 10 s", true, QString(), false, false, false, 10, Presence::gameOver},
    };
    // The cases share one model, so each sets all the inputs again, and the end time is reset
    // first so that it does not leak into the next case.
    for (const Case& c : cases) {
        test::runningOf(m).set(c.running);
        test::phaseOf(m).set(c.phase);
        Match& match = test::editMatch(m);
        match.banTurn.set(c.banTurn);
        match.pickTurn.set(c.pickTurn);
        client::MyPick pick;
        pick.championId = 103;
        pick.locked = c.lockedPick;
        match.pick.set(pick);
        match.marks.mutate([&](Match::Marks& marks) { marks.hasPick = c.lockedPick; });
        test::gameEndedAtOf(m).reset();
        // The end is counted back from the rig's clock. 599 seconds ago is still inside the ten
        // minutes and 600 is already outside, so the limit itself does not count.
        if (c.endedSecondsAgo) test::gameEndedAtOf(m) = Date{rig.now().sinceReference - *c.endedSecondsAgo};
        m.gameflow().updatePresence();
        EXPECT_EQ(m.gameflow().presence(), c.expected) << c.name;
    }

    // A locked pick counts only with the mark of a pick.
    test::runningOf(m).set(true);
    test::phaseOf(m).set(phases::champSelect);
    test::editMatch(m).pickTurn.set(false);
    test::editMatch(m).marks.mutate([](Match::Marks& marks) { marks.hasPick = false; });
    m.gameflow().updatePresence();
    EXPECT_EQ(m.gameflow().presence(), Presence::lobby);
}

TEST(PushedReads, AFetchKeepsValuesDecodeFailuresAndNotFoundOnly) {
    ModelRig rig;
    rig.answer(routes::phase, R"("ChampSelect")");
    // An array is valid JSON but not the object a lobby is decoded from, so this gives a decode
    // failure and not a failed request.
    rig.answer("/lol-lobby/v2/lobby", R"([1,2])");
    rig.answer("/lol-gameflow/v1/session", R"({"message":"gone"})", 404);
    rig.answer("/lol-matchmaking/v1/ready-check", R"({"message":"oops"})", 500);
    const client::LCUClient c{rig.client->port(), rig.client->password(), client::LCUClient::leagueTimeout};
    const auto fetch = [&](const QString& path) {
        // runTask wraps the result in an optional of its own; value_or folds the two into one, so
        // an empty result here means that nothing is kept.
        return tovlin::test::runTask(PollSeam::fetchForPushed(c, path)).value_or(std::nullopt);
    };

    const auto phase = fetch(client::LCUEvents::phasePath);
    ASSERT_TRUE(phase.has_value());
    // get_if gives a null pointer when the variant holds another type, so the pointer is checked
    // before the text is read.
    const auto* text = std::get_if<QString>(&*phase);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, QStringLiteral("ChampSelect"));

    const auto lobby = fetch(client::LCUEvents::lobbyPath);
    ASSERT_TRUE(lobby.has_value());
    // The failure itself is the kept value. It stands for an answer the client did give, unlike
    // the 500 below, which leaves the path unread.
    EXPECT_TRUE(std::holds_alternative<json::DecodeError>(*lobby));

    // The client's 404 is kept as the deletion an event gives.
    const auto session = fetch(client::LCUEvents::gameflowSessionPath);
    ASSERT_TRUE(session.has_value());
    EXPECT_TRUE(std::holds_alternative<client::LCUEvents::Deleted>(*session));

    EXPECT_FALSE(fetch(client::LCUEvents::readyCheckPath).has_value());  // a 500 keeps nothing
    EXPECT_FALSE(fetch(QStringLiteral("/lol-lobby/v2/lobby/members")).has_value());  // not followed
    // The path is turned down before a request is made; without this count, a request that failed
    // would look just the same.
    EXPECT_EQ(rig.requestsTo("/lol-lobby/v2/lobby/members"), 0);
}

}  // namespace
}  // namespace tovlin::model
