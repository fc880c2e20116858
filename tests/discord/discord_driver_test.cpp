#include "discord/discord_driver.h"

#include "foundation/observed.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/fake_discord.h"
#include "support/fake_league_client.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using namespace std::chrono_literals;

namespace tovlin::discord {
namespace {

using test::FakeDiscord;

constexpr const char* notReachable = "discord: not reachable, trying again";

Activity act(const std::string& state) {
    Activity a;
    a.state = state;
    return a;
}

// One SET_ACTIVITY request as Discord received it, with the fake time it arrived by.
struct Request {
    double at = 0;
    json::Json activity;  // null for a clear
};

// The LCU client's usual transport with a count of the requests under way, which settle waits on.
// The count is shared, so a request that ends after the fixture's members are gone still has a
// valid place to write.
QCoro::Task<http::Reply> counted(http::Request request, std::shared_ptr<int> pending) {
    ++*pending;
    std::optional<http::Reply> reply;
    std::exception_ptr failure;
    try {
        reply = co_await client::LCUClient::defaultTransport(std::move(request));
    } catch (...) {
        // The exception is kept until the count has gone down. Without that, one failed request
        // would leave settle waiting for a request that had already ended.
        failure = std::current_exception();
    }
    --*pending;
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*reply);
}

// Everything the hooks reach through this is declared before driver and so outlives it. The
// FakeDiscord objects are locals of the test bodies and are gone by the time TearDown runs.
struct DriverTest : ::testing::Test {
    test::TempDir dir;
    QString folder = dir.path() + QStringLiteral("/");
    test::FakeClock clock;
    test::LogCapture logs;
    ChangeHub hub;
    PresenceSource source;  // what the model shows
    int reads = 0;
    std::atomic<int> opens{0};
    std::shared_ptr<int> lcuPending = std::make_shared<int>(0);
    std::optional<client::LCUClient> lcu;
    std::function<QCoro::Task<std::optional<gamedata::ChampionDetail>>(int)> championDetail;
    // Both waits run in real time, not on the fake clock: moving the clock on does not shorten
    // them.
    std::chrono::milliseconds linkTimeout = 300ms;
    std::chrono::milliseconds stopWait = 1000ms;
    std::string clientId = "1234567890123456789";
    // Points into the link that the driver owns, so it is invalid after driver.reset() until make
    // runs again.
    Link* link = nullptr;
    std::unique_ptr<DiscordDriver> driver;
    std::vector<FakeDiscord*> servers;  // whose requests are journaled, in order
    // For the server at the same index, how many of its frames are already noted. The two lists
    // grow and are cleared together.
    std::vector<std::size_t> seen;
    std::vector<Request> requests;
    std::vector<double> handshakes;

    // The driver's cancelled tasks end at the next event-loop turn.
    void TearDown() override {
        driver.reset();
        test::drainEvents();
    }

    // Seconds on the fake clock, which starts at 0; the times expected in the tests are in this
    // scale.
    double now() const { return std::chrono::duration<double>(clock.now().time_since_epoch()).count(); }

    void make() {
        auto owned = std::make_unique<Link>(
            [this] {
                // Counted before the attempt, so a failed open counts as well.
                ++opens;
                return openSocket(folder);
            },
            linkTimeout);
        // The pointer has to be taken here, before ownership moves into the driver below.
        link = owned.get();
        DiscordDriver::Hooks hooks;
        hooks.read = [this] {
            ++reads;
            // Hands out a copy of the current state, so a test may change source freely; the
            // driver notices at its next read, which hub.markChanged() brings about.
            return source;
        };
        hooks.observe = [this](QObject* context, std::function<void()> onChange) {
            // Tied to the context object, so Qt drops the connection when that object is destroyed
            // and no change reaches a driver that has gone.
            return QObject::connect(&hub, &ChangeHub::changed, context, std::move(onChange));
        };
        hooks.lcu = [this] { return lcu; };
        hooks.championDetail = championDetail;
        // Wall time moves with the fake clock from a fixed base, so timestamps in activities can
        // be compared exactly.
        hooks.wallClock = [this] { return Date{700000000 + now()}; };
        DiscordDriver::Config config;
        config.clientId = clientId;
        config.stopWait = stopWait;
        driver = std::make_unique<DiscordDriver>(std::move(owned), std::move(hooks), config, clock);
    }

    void listenOn(FakeDiscord& server) {
        servers.push_back(&server);
        seen.push_back(0);
    }

    // With presence on and nothing shown yet, so the test can want activities by hand.
    void makeOn() {
        // clientRunning stays false, so the driver's own update wants nothing and does not compete
        // with the activities a test sets.
        source.presenceOn = true;
        make();
        driver->start();
    }

    // Runs what is posted, waits until no link operation or client request is under way, then
    // notes what arrived.
    void settle() {
        // A finished operation may post more work, for example the next send after a connect. The
        // second round runs that as well.
        for (int round = 0; round < 2; ++round) {
            test::drainEvents();
            EXPECT_TRUE(test::spinUntil([&] { return driver->linkCallsInFlight() == 0 && *lcuPending == 0; }));
        }
        for (std::size_t i = 0; i < servers.size(); ++i) {
            const auto frames = servers[i]->received();
            for (; seen[i] < frames.size(); ++seen[i]) {
                const auto& f = frames[seen[i]];
                // Opcode 0 is the handshake and 1 a command frame; other frames are not noted. The
                // time written down is the fake time at which settle sees the frame, so it is
                // exact only to the step used by advance.
                if (f.opcode == 0) handshakes.push_back(now());
                if (f.opcode != 1) continue;
                const auto body = json::parse(f.payload);
                requests.push_back({now(), body ? (*body)["args"]["activity"] : json::Json()});
            }
        }
    }

    // Moves the fake time on in quarter seconds, letting the driver act after each.
    void advance(std::chrono::milliseconds total) {
        // Work due at the present time is done before the clock moves, so an activity wanted at 0
        // s is noted at 0 s and not at 0.25 s.
        settle();
        for (auto done = 0ms; done < total; done += 250ms) {
            // Small steps give each send its own time. One jump of 22 s would stamp everything
            // that became due on the way with the same time. The last step is shortened so that
            // the sum is exactly total.
            clock.advance(std::min(250ms, total - done));
            settle();
        }
    }

    std::vector<double> requestTimes() const {
        std::vector<double> times;
        for (const auto& r : requests) times.push_back(r.at);
        return times;
    }

    static std::string stateOf(const Request& r) { return r.activity.is_null() ? "<clear>" : r.activity.value("state", ""); }
};

TEST_F(DriverTest, ASteadyStreamIsThrottledToTheLatestActivity) {
    FakeDiscord discord(folder);
    listenOn(discord);
    makeOn();
    // Activity i is wanted at i * 0.5 s, so n44 comes at 22 s and the loop ends at 22.5 s.
    for (int i = 0; i <= 44; ++i) {  // a new activity every 0.5 s for 22 s
        driver->want(act("n" + std::to_string(i)));
        advance(500ms);
    }
    EXPECT_TRUE(driver->pumping());  // "n44" waits for the gap after 22 s
    advance(2s);
    EXPECT_EQ(handshakes, std::vector<double>{0});
    // Two limits show here: 2 s between sends, and five sends in 20 s. After 0, 2, 4, 6 and 8 the
    // sixth has to wait until the first is 20 s old, the seventh until 2 + 20 = 22 and the eighth
    // until 4 + 20 = 24.
    EXPECT_EQ(requestTimes(), (std::vector<double>{0, 2, 4, 6, 8, 20, 22, 24}));
    std::vector<std::string> states;
    for (const auto& r : requests) states.push_back(stateOf(r));
    // Each send carries what was wanted last: at 2 s the one wanted at 1.5 s.
    EXPECT_EQ(states, (std::vector<std::string>{"n0", "n3", "n7", "n11", "n15", "n39", "n43", "n44"}));
    EXPECT_EQ(logs.count("discord: connected"), 1);
    EXPECT_FALSE(driver->pumping());

    // The same activity again starts nothing.
    driver->want(act("n44"));
    // What is wanted equals what was sent, so there is no work to start the pump for.
    EXPECT_FALSE(driver->pumping());
    advance(3s);
    EXPECT_EQ(requests.size(), 8u);
}

TEST_F(DriverTest, AnAbsentDiscordIsTriedWithAGrowingBackOffAndReconnectedWhenBack) {
    makeOn();
    driver->want(act("a"));
    settle();
    std::vector<double> attempts;
    int counted = 0;
    // 800 quarter-second steps cover 200 s. An attempt is noticed before the clock moves again, so
    // now() is still the time at which it was made.
    for (int step = 0; step < 4 * 200; ++step) {
        if (opens > counted) {
            counted = opens;
            attempts.push_back(now());
        }
        advance(250ms);
    }
    // The pauses are 5, 10, 20 and 40 s and then stay at 60 s, since doubling would pass that
    // limit.
    EXPECT_EQ(attempts, (std::vector<double>{0, 5, 15, 35, 75, 135, 195}));
    EXPECT_EQ(logs.count(notReachable), 1);
    EXPECT_TRUE(driver->pumping());

    auto discord = std::make_unique<FakeDiscord>(folder);  // Discord starts at 200 s
    listenOn(*discord);
    advance(60s);
    // The last attempt was at 195 s, so the next is due at 255 s; Discord's return at 200 s does
    // not bring it forward.
    EXPECT_EQ(handshakes, std::vector<double>{255});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(stateOf(requests[0]), "a");
    EXPECT_EQ(logs.count("discord: connected"), 1);
    EXPECT_FALSE(driver->pumping());

    // Discord quits at 260 s; the next send finds out, the connect after the send gap fails,
    // and the back-off starts again at 5 s.
    servers.clear();
    // Both lists are emptied before the server is destroyed, because settle reads through the
    // stored pointers.
    seen.clear();
    discord.reset();
    driver->want(act("b"));
    advance(1s);
    EXPECT_EQ(logs.count("discord: disconnected"), 1);
    EXPECT_EQ(logs.count(notReachable), 1);
    advance(2s);
    EXPECT_EQ(logs.count(notReachable), 2);  // logged again after a successful connect
    discord = std::make_unique<FakeDiscord>(folder);
    listenOn(*discord);
    advance(10s);
    // The send at 260 s fails, the connect 2 s later at 262 s fails too, and the first back-off of
    // 5 s leads to 267 s. A back-off that had not been reset would have waited 60 s.
    EXPECT_EQ(handshakes, (std::vector<double>{255, 267}));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(stateOf(requests[1]), "b");
    EXPECT_EQ(requests[1].at, 267);
    EXPECT_TRUE(driver->connected());
}

TEST_F(DriverTest, WithoutAClientIdNothingIsTried) {
    FakeDiscord discord(folder);
    listenOn(discord);
    // Has to come before makeOn, which copies the id into the driver's configuration.
    clientId.clear();
    makeOn();
    driver->want(act("a"));
    driver->update();
    settle();
    advance(30s);
    EXPECT_EQ(opens, 0) << "Discord refuses an empty client id, so no socket is opened";
    EXPECT_TRUE(handshakes.empty());
    EXPECT_FALSE(driver->pumping());
    EXPECT_EQ(logs.count("discord: this build has no Discord application id, presence is off"), 1);
    EXPECT_EQ(logs.count(notReachable), 0);
    // Starting a second time must not repeat the message, so the count below is still 1.
    driver->start();
    driver->stop();
    EXPECT_EQ(logs.count("discord: this build has no Discord application id, presence is off"), 1);
}

TEST_F(DriverTest, AClearEndsAThrottleOrRetryPauseAtOnce) {
    {
        FakeDiscord discord(folder);
        listenOn(discord);
        makeOn();
        driver->want(act("a"));
        advance(500ms);
        driver->want(act("b"));  // held back until 2 s
        advance(500ms);
        driver->want(std::nullopt);
        advance(250ms);
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(stateOf(requests[1]), "<clear>");
        // The clear is wanted at 1 s. Held back like an activity, it would have gone out at 2 s.
        EXPECT_LE(requests[1].at, 1.25);
        advance(5s);
        EXPECT_EQ(requests.size(), 2u);  // "b" never goes out
        EXPECT_TRUE(driver->connected());
        EXPECT_FALSE(driver->sent());
    }
    // Not connected: waiting to retry, the clear only forgets what was sent.
    servers.clear();
    seen.clear();
    driver.reset();
    opens = 0;
    makeOn();
    driver->want(act("a"));
    advance(1s);
    EXPECT_TRUE(driver->pumping());
    driver->want(std::nullopt);
    advance(250ms);
    EXPECT_FALSE(driver->pumping());
    EXPECT_FALSE(driver->sent());
    advance(30s);
    // The retry was due 5 s after the first attempt. With nothing wanted any more it is given up,
    // so the one attempt stays the only one.
    EXPECT_EQ(opens, 1);
}

TEST_F(DriverTest, SwitchingPresenceOffClearsAndCloses) {
    FakeDiscord discord(folder);
    listenOn(discord);
    source.presenceOn = true;  // the client is not running: the update wants nothing
    make();
    driver->start();
    driver->want(act("a"));
    advance(3s);
    ASSERT_TRUE(link->isOpen());

    source.presenceOn = false;
    hub.markChanged();
    advance(250ms);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(stateOf(requests[1]), "<clear>");
    EXPECT_EQ(requests[1].at, 3);  // a clear is not held back
    EXPECT_FALSE(link->isOpen());
    EXPECT_FALSE(driver->connected());
    EXPECT_FALSE(driver->pumping());

    // On again with nothing to show: no reconnect.
    source.presenceOn = true;
    hub.markChanged();
    advance(30s);
    // The count is still the one from the first connect: switching on opens no socket until there
    // is an activity to send.
    EXPECT_EQ(opens, 1);

    // Open with nothing shown: switching off only closes, no frame.
    driver->want(act("b"));
    advance(3s);
    driver->want(std::nullopt);
    advance(3s);
    // The four are a, its clear, b and its clear. The last clear is already out when presence goes
    // off, so closing has nothing left to send.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_TRUE(link->isOpen());
    source.presenceOn = false;
    hub.markChanged();
    advance(250ms);
    EXPECT_EQ(requests.size(), 4u);
    EXPECT_FALSE(link->isOpen());
    EXPECT_FALSE(driver->connected());
}

TEST_F(DriverTest, ARefusedActivityIsLoggedOnceAndNotSentAgain) {
    FakeDiscord discord(folder);
    listenOn(discord);
    discord.setOnFrame([](FakeDiscord::Peer& peer, const Frame& f) {
        if (f.opcode != 1) return false;
        peer.send(Opcode::frame, FakeDiscord::errorFor(f, 4000));
        return true;
    });
    makeOn();
    driver->want(act("a"));
    advance(10s);
    ASSERT_EQ(requests.size(), 1u);
    // A refused activity still counts as sent. If it did not, the driver would see a difference
    // from what is wanted and send it again after each gap.
    EXPECT_EQ(driver->sent(), act("a"));
    driver->want(act("b"));
    advance(10s);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(logs.count("discord: presence refused"), 1);
    EXPECT_TRUE(driver->connected());

    // A refused clear closes the link.
    driver->want(std::nullopt);
    advance(1s);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(driver->connected());
    EXPECT_FALSE(link->isOpen());
    EXPECT_FALSE(driver->sent());
    EXPECT_FALSE(driver->pumping());
}

TEST_F(DriverTest, StopClearsWhileConnectedAndSendsNothingOtherwise) {
    FakeDiscord discord(folder);
    listenOn(discord);
    makeOn();
    driver->stop();  // never connected
    settle();
    EXPECT_TRUE(discord.received().empty());
    driver->want(act("a"));  // stopped: nothing more happens
    advance(1s);
    EXPECT_TRUE(discord.received().empty());

    driver.reset();
    makeOn();
    driver->want(act("a"));
    advance(250ms);
    ASSERT_TRUE(driver->connected());
    driver->stop();
    // Checked without settle in between: stop itself waits for the clear and the close, since at
    // program exit there may be no further event-loop turn.
    EXPECT_FALSE(link->isOpen());  // the clear was written and the socket closed
    EXPECT_FALSE(driver->connected());
    ASSERT_TRUE(discord.waitForFrames(3));
    // Frame 0 is the handshake, 1 the activity and 2 the clear.
    const auto clear = json::parse(discord.received()[2].payload);
    EXPECT_TRUE((*clear)["args"]["activity"].is_null());
    hub.markChanged();
    advance(10s);
    EXPECT_EQ(discord.received().size(), 3u);
}

// stop may wait only stopWait for a link operation that is still running. Here the answer to b is
// held back, so stop has to return with the send open, and the clear has to go out later.
TEST_F(DriverTest, StopWaitsOnlyBrieflyBehindAnOperationInFlight) {
    FakeDiscord discord(folder);
    struct Gate {  // opened at the latest when the test ends, before the stand-in goes
        std::promise<void> promise;
        std::shared_future<void> opened = promise.get_future().share();
        bool open = false;
        void release() {
            // A promise accepts its value once and throws on the second try, so the flag lets both
            // the test and the destructor call release.
            if (!std::exchange(open, true)) promise.set_value();
        }
        ~Gate() { release(); }
    } gate;
    // The handler holds its own copy of the shared future, so it does not depend on the gate
    // object.
    discord.setOnFrame([opened = gate.opened](FakeDiscord::Peer& peer, const Frame& f) {
        if (f.opcode != 1) return false;
        const auto body = json::parse(f.payload);
        const auto& activity = (*body)["args"]["activity"];
        if (activity.is_object() && activity.value("state", "") == "b") opened.wait();  // Discord is slow to answer
        peer.send(Opcode::frame, FakeDiscord::replyTo(f));
        return true;
    });
    // Long enough that the held send does not time out before the gate opens, while stopWait is
    // short so that the test does not sit through the default second.
    linkTimeout = 10s;
    stopWait = 50ms;
    makeOn();
    driver->want(act("a"));
    // Passes the 2 s gap, so that b is sent at once and not held back by the throttle.
    advance(2s);
    ASSERT_EQ(discord.received().size(), 2u);
    driver->want(act("b"));
    // settle cannot be used here: it waits until no link call is in flight, and this one ends only
    // after the gate opens.
    ASSERT_TRUE(test::spinUntil([&] { return discord.received().size() == 3; }));
    EXPECT_EQ(driver->linkCallsInFlight(), 1);
    driver->stop();
    EXPECT_EQ(driver->linkCallsInFlight(), 1);  // stop came back with the send still open
    gate.release();
    ASSERT_TRUE(discord.waitForFrames(4));  // the clear follows once the send has its answer
    const auto clear = json::parse(discord.received()[3].payload);
    EXPECT_TRUE((*clear)["args"]["activity"].is_null());
    driver.reset();
}

TEST_F(DriverTest, ADriverDestroyedDuringASendLeavesNothingBehind) {
    FakeDiscord discord(folder);
    discord.setOnFrame([](FakeDiscord::Peer&, const Frame& f) { return f.opcode == 1; });  // sends go unanswered
    makeOn();
    driver->want(act("a"));
    // Waits for the handshake and the send but not for an answer, so the driver is destroyed while
    // its call is still open.
    ASSERT_TRUE(test::spinUntil([&] { return discord.received().size() == 2; }));
    ASSERT_EQ(driver->linkCallsInFlight(), 1);
    driver.reset();  // waits for the send's time-out; its late answer must not reach the driver
    test::drainEvents();
    // Moves past the send gap and the first retry pauses, so a timer left behind would have the
    // chance to act. The frame count below has to stay at 2.
    clock.advance(30s);
    EXPECT_EQ(discord.received().size(), 2u);
}

// Adds a League client that answers the chat availability request over real HTTP. The source says
// that the client is running and no game is on, so a started driver shows the availability from
// the first poll.
struct PresenceTest : DriverTest {
    test::FakeLeagueClient league;
    std::vector<test::HttpAnswer> answers;  // for the chat requests in turn, the last one repeats
    std::size_t asked = 0;

    void SetUp() override {
        ASSERT_TRUE(league.start());
        league.route("GET", "/lol-chat/v1/me", [this](const test::HttpRequestSeen&) {
            // Request number asked takes the answer at that index, capped at the last one: with
            // three answers, the fifth request gets index 2. An empty list means that the player
            // is available for chat.
            const auto answer = answers.empty() ? test::HttpAnswer::json(R"({"availability":"chat"})")
                                                : answers[std::min(asked, answers.size() - 1)];
            ++asked;
            return answer;
        });
        client::LCUClient client{league.port(), league.password(), client::LCUClient::leagueTimeout};
        // Gives the lambda its own hold on the counter, because the client is copied into lcu and
        // from there into the driver.
        client.transport = [pending = lcuPending](http::Request r) { return counted(std::move(r), pending); };
        lcu = client;
        source.presenceOn = true;
        source.clientRunning = true;
        source.phase = QStringLiteral("None");
    }
};

TEST_F(PresenceTest, PresenceFollowsTheGameFromLobbyToItsEnd) {
    FakeDiscord discord(folder);
    listenOn(discord);
    source.matchMode = client::ChampSelect::ModeKind::other;
    source.queueName = QStringLiteral("Ranked Solo/Duo");
    source.showStats = true;
    make();
    driver->start();
    advance(250ms);
    EXPECT_EQ(driver->availability(), QStringLiteral("chat"));

    auto show = [&](const char* phase, std::function<void()> change = {}) {
        source.phase = QString::fromLatin1(phase);
        if (change) change();
        hub.markChanged();
        // 3 s is longer than the 2 s gap, so each step goes out as a request of its own and none
        // is replaced by the next.
        advance(3s);
    };
    show("Lobby", [&] { source.lobbyHeads = client::Lobby::Heads{2, 5, false}; });
    show("ChampSelect");
    show("InProgress", [&] {
        PresenceSource::Player me;
        me.championId = 103;
        me.kills = 5;
        me.deaths = 2;
        me.assists = 3;
        me.creepScore = 150;
        source.me = me;
        source.gameTime = 60;
    });
    show("EndOfGame", [&] {
        source.me.reset();
        source.gameTime.reset();
    });
    // One for the first poll and four for the steps. Five is also what the throttle lets through
    // in 20 s, so a sixth step would need more time.
    ASSERT_EQ(requests.size(), 5u);
    const std::pair<const char*, const char*> texts[] = {{"Online", "In client"},
                                                         {"Ranked Solo/Duo", "In lobby (2/5)"},
                                                         {"Ranked Solo/Duo", "In champion select"},
                                                         {"Ranked Solo/Duo", "In game \u00B7 5/2/3 \u00B7 150 CS"},
                                                         {"Online", "In client"}};
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].activity.value("details", ""), texts[i].first) << i;
        EXPECT_EQ(requests[i].activity.value("state", ""), texts[i].second) << i;
    }
    // The game's clock starts from the game time: at 6.25 s into the test the game was 60 s old.
    const double gameStart = 700000000 + requests[3].at - 60;
    EXPECT_EQ(requests[3].activity["timestamps"]["start"], static_cast<std::int64_t>(Date{gameStart}.unix()));
    EXPECT_EQ(handshakes.size(), 1u);
}

TEST_F(PresenceTest, OneFailedAvailabilityReadKeepsItTwoClearIt) {
    // One good answer, then an HTTP error, then a null body: two different ways to miss, which
    // have to count towards the same limit.
    answers = {test::HttpAnswer::json(R"({"availability":"away","name":"x"})"), test::HttpAnswer::json("", 500),
               test::HttpAnswer::json("null")};
    make();
    driver->start();
    advance(250ms);
    EXPECT_EQ(driver->availability(), QStringLiteral("away"));
    EXPECT_EQ(driver->wanted()->details, "Away");
    const int before = reads;
    advance(5s);  // one miss
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(driver->availability(), QStringLiteral("away"));
    // A single miss changes nothing that is shown, so it must not cause another read of the
    // source.
    EXPECT_EQ(reads, before);
    advance(5s);  // a null answer: the second miss in a row
    EXPECT_EQ(asked, 3u);
    EXPECT_FALSE(driver->availability());
    // The second miss drops the availability and leads to exactly one update, which then has
    // nothing to show.
    EXPECT_EQ(reads, before + 1);
    EXPECT_FALSE(driver->wanted());

    // The client closes: the poll stops.
    source.clientRunning = false;
    hub.markChanged();
    advance(20s);
    // Four more polls would have fallen into these 20 s.
    EXPECT_EQ(asked, 3u);
    EXPECT_FALSE(driver->times().clientSince);
}

TEST_F(PresenceTest, ABrokenSocketIsFoundByTheProbeAndTheActivityResent) {
    auto discord = std::make_unique<FakeDiscord>(folder);
    listenOn(*discord);
    make();
    driver->start();
    advance(1s);
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_TRUE(driver->connected());

    servers.clear();
    seen.clear();
    discord.reset();  // Discord restarts while nothing is being sent
    discord = std::make_unique<FakeDiscord>(folder);
    listenOn(*discord);
    // Brings the time to 5.25 s. Nothing has changed in the source, so only the probe can find
    // that the socket is dead.
    advance(4250ms);  // the next poll pass at 5 s probes the link
    EXPECT_EQ(logs.count("discord: disconnected"), 1);
    ASSERT_EQ(requests.size(), 2u);
    // Reconnecting and resending happen in the same pass: the last send was at 0 s, so the 2 s gap
    // is over, and a lost link does not start with a back-off pause.
    EXPECT_EQ(requests[1].at, 5);
    EXPECT_EQ(stateOf(requests[1]), "In client");
    EXPECT_TRUE(driver->connected());
}

TEST_F(PresenceTest, AChampionDetailIsAskedOnceAndNamesTheSkinWhenItArrives) {
    auto arrived = std::make_shared<Completion>();
    int asks = 0;
    // The answer waits for arrived, so the test can look at the activity while the detail is still
    // on its way. The ask is counted before the wait, which makes a second ask visible at once.
    championDetail = [&asks, arrived](int id) -> QCoro::Task<std::optional<gamedata::ChampionDetail>> {
        ++asks;
        co_await *arrived;
        gamedata::ChampionDetail d;
        d.id = id;
        // The third value names another skin that this one belongs to. Skin 14 points to 2, so
        // once the detail is known both the picture and the name come from skin 2.
        d.skins = {{0, QStringLiteral("default"), std::nullopt},
                   {2, QStringLiteral("Midnight Ahri"), std::nullopt},
                   {14, QStringLiteral("Ruby"), 2}};
        co_return d;
    };
    source.phase = QStringLiteral("InProgress");
    source.matchMode = client::ChampSelect::ModeKind::other;
    source.locale = QStringLiteral("en_US");
    PresenceSource::Player me;
    me.championId = 103;
    me.skinId = 14;
    source.me = me;
    source.tileURL = [](int id, int skin) { return QStringLiteral("https://tiles/%1_%2.jpg").arg(id).arg(skin); };
    source.championName = [](int) { return QStringLiteral("Ahri"); };
    make();
    driver->start();
    advance(250ms);
    // An update while the first ask is still open must not start another, hence one ask below.
    hub.markChanged();
    advance(250ms);
    EXPECT_EQ(asks, 1);
    ASSERT_TRUE(driver->wanted() && driver->wanted()->assets);
    // Until the detail arrives, the skin's own id 14 and the champion's name are used.
    EXPECT_EQ(driver->wanted()->assets->largeImage, "https://tiles/103_14.jpg");
    EXPECT_EQ(driver->wanted()->assets->largeText, "Ahri");
    const int before = reads;
    arrived->set();
    advance(250ms);
    // The arriving detail causes one new read, without any change reported by the hub.
    EXPECT_EQ(reads, before + 1);
    EXPECT_EQ(driver->wanted()->assets->largeImage, "https://tiles/103_2.jpg");
    EXPECT_EQ(driver->wanted()->assets->largeText, "Midnight Ahri");

    // Another language asks again; the same one never does.
    source.locale = QStringLiteral("hu_HU");
    hub.markChanged();
    advance(250ms);
    source.locale = QStringLiteral("en_US");
    hub.markChanged();
    advance(250ms);
    // One ask for each language: the return to en_US finds the detail from before.
    EXPECT_EQ(asks, 2);
}

TEST_F(PresenceTest, ABrawlGameStopsThePollAndShowsNothing) {
    source.phase = QStringLiteral("InProgress");
    source.matchMode = client::ChampSelect::ModeKind::other;
    make();
    driver->start();
    advance(250ms);
    EXPECT_EQ(driver->availability(), QStringLiteral("chat"));
    ASSERT_TRUE(driver->wanted());
    source.gameMode = QStringLiteral("BRAWL");
    hub.markChanged();
    advance(250ms);
    // A game mode that is not shown ends the poll as well, so the availability is forgotten and
    // not kept from before the game.
    EXPECT_FALSE(driver->availability());
    EXPECT_FALSE(driver->wanted());
    const std::size_t asks = asked;
    advance(20s);
    EXPECT_EQ(asked, asks);
}

TEST_F(PresenceTest, ClientTimeRestartsWhenPresenceIsSwitchedOnAgain) {
    make();
    driver->start();
    advance(10s);
    // The time of the first update with the client running, at 0 s; it has to stay the same
    // through the 10 s that follow.
    EXPECT_EQ(driver->times().clientSince, Date{700000000});
    source.presenceOn = false;
    hub.markChanged();
    advance(10s);
    EXPECT_FALSE(driver->times().clientSince);
    EXPECT_FALSE(driver->availability());
    const std::size_t asks = asked;
    advance(10s);
    EXPECT_EQ(asked, asks);  // no poll while off
    source.presenceOn = true;
    hub.markChanged();
    advance(250ms);
    // 10 s on, 10 s off and 10 s more put the second start at 30 s. The client ran all along, but
    // the shown time counts from the moment presence came back on.
    EXPECT_EQ(driver->times().clientSince, Date{700000030});
    EXPECT_EQ(driver->availability(), QStringLiteral("chat"));
}

}  // namespace
}  // namespace tovlin::discord
