// Event sessions on the real socket against the loopback stand-in.
#include "client/lcu_socket.h"

#include "support/caught.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/fake_league_client.h"
#include "support/log_capture.h"
#include "support/websocket_frames.h"

#include <QNetworkReply>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace tovlin::client {
namespace {

using namespace std::chrono_literals;
using test::FakeLeagueClient;

// Runs one session in the background; the test drives the fake meanwhile.
struct Background {
    std::vector<LCUEvents::Event> events;
    int calls = 0;                       // handler calls
    std::shared_ptr<Completion> hold;   // while unset, the handler waits on it
    std::optional<LCUSocket::Result> result;
    bool opened = false;
    CancelToken token;
    std::optional<QCoro::Task<>> task;

    void start(int port, std::optional<QString> password, Clock::Duration pingInterval,
               LCUSocket::Options options = {}) {
        task.emplace(run(*this, port, std::move(password), pingInterval, options));
    }

    // The session's pings and the socket's pong time-out both follow options.clock.
    static QCoro::Task<> run(Background& self, int port, std::optional<QString> password, Clock::Duration interval,
                             LCUSocket::Options options) {
        auto socket = LCUSocket::open(port, password, options);
        self.result = co_await LCUSocket::subscribe(
            *socket, interval,
            [&self]() -> QCoro::Task<> {
                self.opened = true;
                co_return;
            },
            [&self](std::vector<LCUEvents::Event> batch) -> QCoro::Task<> {
                ++self.calls;
                for (auto& e : batch) self.events.push_back(std::move(e));
                if (const auto hold = self.hold) co_await *hold;
            },
            self.token, *options.clock);
    }

    bool finished() { return test::spinUntil([&] { return result.has_value(); }); }
};

TEST(EventSession, EventsArriveInOrder) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    test::LogCapture log;
    Background session;
    session.start(fake.port(), fake.password(), 30s);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1; }));
    ASSERT_TRUE(test::spinUntil([&] { return session.opened; }));
    EXPECT_EQ(fake.received(), QList<QString>{QStringLiteral(R"([5,"OnJsonApiEvent"])")});
    EXPECT_TRUE(log.contains("LCU events: subscribed"));
    const auto upgrade = fake.requests().back();
    EXPECT_EQ(upgrade.header("Authorization"), "Basic cmlvdDp0ZXN0LXBhc3N3b3JkLTQy");
    EXPECT_EQ(upgrade.header("Sec-WebSocket-Protocol"), "wamp");

    fake.sendEvent(LCUEvents::phasePath, QStringLiteral("Update"), "\"ChampSelect\"");
    // Handed over before the next phase comes, so neither phase replaces the other.
    ASSERT_TRUE(test::spinUntil([&] { return session.events.size() == 1; }));
    fake.sendText("[5,\"OnJsonApiEvent\"]");
    fake.sendText("not json at all");
    fake.sendEvent(QStringLiteral("/lol-lobby/v2/lobby/members"), QStringLiteral("Update"), "[]");
    fake.sendEvent(LCUEvents::champSelectPath, QStringLiteral("Update"), R"({"localPlayerCellId":2})");
    fake.sendEvent(LCUEvents::lobbyPath, QStringLiteral("Delete"), R"({"members":[]})");
    fake.sendEvent(LCUEvents::gameflowSessionPath, QStringLiteral("Update"), R"({"phase":"ChampSelect"})");
    fake.sendBinary(R"([8,"OnJsonApiEvent",{"uri":"/lol-matchmaking/v1/ready-check","eventType":"Update","data":{"state":"InProgress"}}])");
    fake.sendEvent(LCUEvents::phasePath, QStringLiteral("Update"), "\"InProgress\"");
    ASSERT_TRUE(test::spinUntil([&] { return session.events.size() == 6; }));

    std::vector<QString> paths;
    for (const auto& e : session.events) paths.push_back(e.path);
    EXPECT_EQ(paths, (std::vector<QString>{LCUEvents::phasePath, LCUEvents::champSelectPath, LCUEvents::lobbyPath,
                                           LCUEvents::gameflowSessionPath, LCUEvents::readyCheckPath, LCUEvents::phasePath}));
    EXPECT_EQ(*session.events[0].as<QString>(), QStringLiteral("ChampSelect"));
    // Not a whole session: its data do not decode, and the event says where.
    ASSERT_TRUE(session.events[1].error());
    EXPECT_EQ(session.events[1].error()->path(), "$.myTeam");
    EXPECT_TRUE(session.events[2].deleted());
    ASSERT_TRUE(session.events[3].as<GameflowSession>());
    EXPECT_EQ(session.events[3].as<GameflowSession>()->phase, QStringLiteral("ChampSelect"));
    ASSERT_TRUE(session.events[4].as<ReadyCheck>());
    EXPECT_EQ(session.events[4].as<ReadyCheck>()->state, QStringLiteral("InProgress"));
    EXPECT_EQ(*session.events[5].as<QString>(), QStringLiteral("InProgress"));

    session.token.cancel();
    ASSERT_TRUE(session.finished());
    EXPECT_TRUE(session.result->subscribed);
    EXPECT_EQ(session.result->code, 0);
    ASSERT_TRUE(test::spinUntil([&] { return !fake.closeCodesReceived().empty(); }));
    EXPECT_EQ(fake.closeCodesReceived().front(), 1001);
}

TEST(EventSession, LargeEventsPassWhole) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    Background session;
    session.start(fake.port(), fake.password(), 30s);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1; }));
    const QByteArray big = "{\"phase\":\"" + QByteArray(3 * 1024 * 1024, 'x') + "\"}";
    fake.sendEvent(LCUEvents::gameflowSessionPath, QStringLiteral("Update"), big);
    ASSERT_TRUE(test::spinUntil([&] { return session.events.size() == 1; }));
    ASSERT_TRUE(session.events[0].as<GameflowSession>());
    EXPECT_EQ(session.events[0].as<GameflowSession>()->phase->size(), 3 * 1024 * 1024);
    session.token.cancel();
    ASSERT_TRUE(session.finished());
    EXPECT_EQ(session.result->code, 0);
}

// A socket that counts the messages taken from it.
class Counted final : public EventSocket {
public:
    explicit Counted(std::unique_ptr<EventSocket> inner) : m_inner(std::move(inner)) {}
    int taken = 0;

    QCoro::Task<> send(QString text) override { co_await m_inner->send(std::move(text)); }
    QCoro::Task<QString> receive(CancelToken token) override {
        QString message = co_await m_inner->receive(token);
        ++taken;
        co_return message;
    }
    QCoro::Task<> ping(CancelToken token) override { co_await m_inner->ping(token); }
    void cancel() override { m_inner->cancel(); }

private:
    std::unique_ptr<EventSocket> m_inner;
};

QCoro::Task<> serve(EventSocket& socket, Background& self) {
    self.result = co_await LCUSocket::subscribe(
        socket, 30s, [&self]() -> QCoro::Task<> {
            self.opened = true;
            co_return;
        },
        [&self](std::vector<LCUEvents::Event> batch) -> QCoro::Task<> {
            ++self.calls;
            for (auto& e : batch) self.events.push_back(std::move(e));
            if (const auto hold = self.hold) co_await *hold;
        },
        self.token);
}

TEST(EventSession, ABurstWhileTheHandlerIsBusyIsHandedOverAsTheNewestEventOfEachPath) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    Counted socket(LCUSocket::open(fake.port(), fake.password()));
    Background session;
    session.hold = std::make_shared<Completion>();
    auto task = serve(socket, session);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1 && session.opened; }));

    fake.sendEvent(LCUEvents::lobbyPath, QStringLiteral("Delete"), std::nullopt);
    ASSERT_TRUE(test::spinUntil([&] { return session.calls == 1; }));  // and held there
    constexpr int pairs = 3000;
    for (int i = 0; i < pairs; ++i) {
        fake.sendEvent(LCUEvents::phasePath, QStringLiteral("Update"),
                       i % 2 ? QByteArray("\"ChampSelect\"") : QByteArray("\"ReadyCheck\""));
        fake.sendEvent(LCUEvents::readyCheckPath, QStringLiteral("Update"),
                       R"({"state":"InProgress","timer":)" + QByteArray::number(i) + '}');
        fake.sendText("not an event");
    }
    fake.sendEvent(LCUEvents::phasePath, QStringLiteral("Update"), "\"InProgress\"");
    ASSERT_TRUE(test::spinUntil([&] { return socket.taken == 1 + 3 * pairs + 1; }, 30s));
    EXPECT_EQ(session.calls, 1);

    session.hold->set();
    session.hold.reset();
    ASSERT_TRUE(test::spinUntil([&] { return session.calls == 2; }));
    test::drainEvents();
    EXPECT_EQ(session.calls, 2);
    ASSERT_EQ(session.events.size(), 3u);
    // The phase came again after the last ready check, so it comes last.
    EXPECT_EQ(session.events[1].path, LCUEvents::readyCheckPath);
    ASSERT_TRUE(session.events[1].as<ReadyCheck>());
    EXPECT_EQ(session.events[1].as<ReadyCheck>()->timer, std::optional<double>(pairs - 1));
    EXPECT_EQ(session.events[2].path, LCUEvents::phasePath);
    EXPECT_EQ(*session.events[2].as<QString>(), QStringLiteral("InProgress"));

    session.token.cancel();
    ASSERT_TRUE(session.finished());
    EXPECT_EQ(session.result->code, 0);
}

TEST(EventSession, AFrameOverTheCapEndsTheSessionBeforeItsPayloadAndTheNextSessionWorks) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    Background session;
    session.start(fake.port(), fake.password(), 30s);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1 && session.opened; }));
    fake.sendEvent(LCUEvents::phasePath, QStringLiteral("Update"), "\"Lobby\"");
    ASSERT_TRUE(test::spinUntil([&] { return session.events.size() == 1; }));

    // Only the head and a little of the payload are ever sent: the socket must not wait for the rest.
    constexpr quint64 overCap = 16 * 1024 * 1024 + 1;
    fake.sendRaw(test::websocket::frameHeader(test::websocket::text, overCap) + QByteArray(1024, ' '));
    ASSERT_TRUE(session.finished());
    EXPECT_TRUE(session.result->subscribed);
    EXPECT_EQ(session.result->code, 1009);
    EXPECT_EQ(session.events.size(), 1u);

    Background next;
    next.start(fake.port(), fake.password(), 30s);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1 && next.opened; }));
    fake.sendEvent(LCUEvents::phasePath, QStringLiteral("Update"), "\"ChampSelect\"");
    ASSERT_TRUE(test::spinUntil([&] { return next.events.size() == 1; }));
    EXPECT_EQ(*next.events[0].as<QString>(), QStringLiteral("ChampSelect"));
    next.token.cancel();
    ASSERT_TRUE(next.finished());
}

TEST(EventSession, UnreadMessagesPastTheInboxBoundFailTheSocket) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    auto socket = LCUSocket::open(fake.port(), fake.password(), LCUSocket::Options{.inboxBytes = 64 * 1024});
    ASSERT_TRUE(test::runTask(socket->send(QStringLiteral(R"([5,"OnJsonApiEvent"])"))));
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1; }));
    // Nobody reads: about 100 KiB of text waits before the socket gives up.
    for (int i = 0; i < 50; ++i)
        fake.sendEvent(LCUEvents::lobbyPath, QStringLiteral("Update"), '"' + QByteArray(1000, 'x') + '"');
    ASSERT_TRUE(test::spinUntil([&] { return !fake.closeCodesReceived().empty(); }));
    EXPECT_EQ(fake.closeCodesReceived().front(), 1009);
    const auto failure = test::thrownBy<EventSocketError>(socket->receive({}));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), 1009);
}

TEST(EventSession, PingsKeepItOpenAndAMissingPongEndsIt) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    test::FakeClock clock;
    Background session;
    session.start(fake.port(), fake.password(), 30s, LCUSocket::Options{.pongTimeout = 10s, .clock = &clock});
    ASSERT_TRUE(test::spinUntil([&] { return session.opened; }));
    for (int ping = 1; ping <= 3; ++ping) {
        clock.advance(30s);
        ASSERT_TRUE(test::spinUntil([&] { return fake.pingsReceived() == ping; }));
        // The pong ends the wait before its time-out, and the next ping is one interval away.
        ASSERT_TRUE(test::spinUntil([&] { return clock.nextDue() == clock.now() + 30s; }));
    }
    EXPECT_FALSE(session.result);

    fake.setAnswerPings(false);
    clock.advance(30s);
    ASSERT_TRUE(test::spinUntil([&] { return fake.pingsReceived() == 4; }));
    clock.advance(9s);
    test::spinUntil([&] { return session.result.has_value(); }, 100ms);
    EXPECT_FALSE(session.result);  // still inside the pong time-out
    clock.advance(1s);
    ASSERT_TRUE(session.finished());
    EXPECT_TRUE(session.result->subscribed);
    EXPECT_EQ(session.result->code, static_cast<int>(QNetworkReply::TimeoutError));
    ASSERT_TRUE(test::spinUntil([&] { return !fake.closeCodesReceived().empty(); }));
    EXPECT_EQ(fake.closeCodesReceived().front(), 1001);
}

// A session that counts its ping handler's calls (and throws from it when `fail`).
QCoro::Task<> pingSession(LCUSocket& socket, test::FakeClock& clock, int& count, const bool& fail,
                          std::optional<LCUSocket::Result>& out) {
    LCUSocket::OnPing onPing = [&count, &fail]() -> QCoro::Task<> {
        ++count;
        if (fail) throw std::runtime_error("tick failed");
        co_return;
    };
    // pitfall: co_await temporary
    auto session = LCUSocket::subscribe(socket, 30s, nullptr, nullptr, {}, clock, std::move(onPing));
    out = co_await std::move(session);
}

TEST(EventSession, ThePingHandlerFollowsEveryAnsweredPing) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    test::FakeClock clock;
    test::LogCapture log;
    auto socket = LCUSocket::open(fake.port(), fake.password(), LCUSocket::Options{.pongTimeout = 10s, .clock = &clock});
    int pinged = 0;
    bool throwOnPing = false;
    std::optional<LCUSocket::Result> result;
    auto task = pingSession(*socket, clock, pinged, throwOnPing, result);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1; }));
    ASSERT_TRUE(test::spinUntil([&] { return clock.pendingTimers() > 0; }));
    EXPECT_EQ(pinged, 0);  // nothing before the first ping
    for (int ping = 1; ping <= 2; ++ping) {
        clock.advance(30s);
        ASSERT_TRUE(test::spinUntil([&] { return pinged == ping; }));
    }

    // No pong: the session ends without a handler call.
    fake.setAnswerPings(false);
    clock.advance(30s);
    ASSERT_TRUE(test::spinUntil([&] { return fake.pingsReceived() == 3; }));
    clock.advance(10s);
    ASSERT_TRUE(test::spinUntil([&] { return result.has_value(); }));
    EXPECT_EQ(pinged, 2);
    EXPECT_EQ(result->code, static_cast<int>(QNetworkReply::TimeoutError));

    // A handler that throws ends the session like a throwing event handler.
    auto second = LCUSocket::open(fake.port(), fake.password(), LCUSocket::Options{.pongTimeout = 10s, .clock = &clock});
    fake.setAnswerPings(true);
    throwOnPing = true;
    result.reset();
    auto again = pingSession(*second, clock, pinged, throwOnPing, result);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1; }));
    ASSERT_TRUE(test::spinUntil([&] { return clock.pendingTimers() > 0; }));
    clock.advance(30s);
    ASSERT_TRUE(test::spinUntil([&] { return result.has_value(); }));
    EXPECT_EQ(pinged, 3);
    EXPECT_TRUE(result->subscribed);
    EXPECT_EQ(result->code, -1);
    EXPECT_TRUE(log.contains("LCU events: ping handler failed: tick failed"));
}

TEST(EventSession, TheClientEndingTheSession) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    Background closed;
    closed.start(fake.port(), fake.password(), 30s);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1; }));
    fake.closeSessions(4001, "restarting");
    ASSERT_TRUE(closed.finished());
    EXPECT_TRUE(closed.result->subscribed);
    EXPECT_EQ(closed.result->code, 4001);

    Background dropped;
    dropped.start(fake.port(), fake.password(), 30s);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1; }));
    fake.dropSessions();
    ASSERT_TRUE(dropped.finished());
    EXPECT_TRUE(dropped.result->subscribed);
    EXPECT_NE(dropped.result->code, 0);
}

TEST(EventSession, AThrowingHandlerEndsTheSession) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    test::LogCapture log;
    auto socket = LCUSocket::open(fake.port(), fake.password());
    std::optional<LCUSocket::Result> result;
    auto task = [](LCUSocket& s, std::optional<LCUSocket::Result>& out) -> QCoro::Task<> {
        out = co_await LCUSocket::subscribe(s, 30s, nullptr, [](std::vector<LCUEvents::Event>) -> QCoro::Task<> {
            throw std::runtime_error("boom");
            co_return;
        });
    }(*socket, result);
    ASSERT_TRUE(test::spinUntil([&] { return fake.subscriptionCount() == 1; }));
    fake.sendEvent(LCUEvents::phasePath, QStringLiteral("Update"), "\"Lobby\"");
    ASSERT_TRUE(test::spinUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->subscribed);
    EXPECT_EQ(result->code, -1);
    EXPECT_TRUE(log.contains("LCU events: event handler failed: boom"));
}

TEST(EventSession, RefusedHandshakes) {
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    Background wrongPassword;
    wrongPassword.start(fake.port(), QStringLiteral("wrong"), 30s);
    ASSERT_TRUE(wrongPassword.finished());
    EXPECT_FALSE(wrongPassword.result->subscribed);
    EXPECT_NE(wrongPassword.result->code, 0);
    EXPECT_FALSE(wrongPassword.opened);

    FakeLeagueClient impostor({.certificate = FakeLeagueClient::Certificate::otherCa});
    ASSERT_TRUE(impostor.start());
    Background refused;
    refused.start(impostor.port(), impostor.password(), 30s);
    ASSERT_TRUE(refused.finished());
    EXPECT_FALSE(refused.result->subscribed);
    EXPECT_EQ(refused.result->code, static_cast<int>(QNetworkReply::SslHandshakeFailedError));
    EXPECT_TRUE(impostor.requests().empty());  // the password never reached it

    int closedPort = 0;
    {
        FakeLeagueClient gone;
        ASSERT_TRUE(gone.start());
        closedPort = gone.port();
    }
    Background nobody;
    nobody.start(closedPort, QStringLiteral("pw"), 30s);
    ASSERT_TRUE(nobody.finished());
    EXPECT_FALSE(nobody.result->subscribed);
}

TEST(EventSession, AHandshakeThatNeverEndsTimesOut) {
    // Takes the connection and never says a word.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    Background session;
    session.start(mute.serverPort(), QStringLiteral("pw"), 30s, LCUSocket::Options{.handshakeTimeout = 200ms});
    ASSERT_TRUE(session.finished());
    EXPECT_FALSE(session.result->subscribed);
    EXPECT_EQ(session.result->code, static_cast<int>(QNetworkReply::TimeoutError));
}

TEST(EventSession, ASocketGoneDuringItsHandshake) {
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    auto socket = LCUSocket::open(mute.serverPort(), QStringLiteral("pw"), LCUSocket::Options{.handshakeTimeout = 100ms});
    test::spinUntil([] { return false; }, 20ms);
    socket.reset();
    test::spinUntil([] { return false; }, 300ms);  // the handshake's wait ends after its owner
}

}  // namespace
}  // namespace tovlin::client
