// The client connection on its own, over the League client stand-in and a read interface of
// plain fields: a failing phase step and the tick's one repeat, a read that began before the
// event session opened again, and a region read under way while events come.
#include "model/client_connection.h"
#include "model/client_connection_seam.h"
#include "model/feature_services.h"

#include "client/lcu_socket.h"
#include "foundation/http_transport.h"
#include "support/caught.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;
using AloneSeam = test::ClientConnectionSeam;
namespace routes = tovlin::test::routes;

// The model's part of a tick as plain fields: the phases it was given, and how many of the next
// steps fail.
class ConnectionReadsStandIn final : public ClientConnectionReads {
public:
    [[nodiscard]] QString phase() const override { return phaseNow; }
    QCoro::Task<> phaseRead(QString next, client::LCUClient) override {
        phaseReads.push_back(next);
        if (failures > 0) {
            --failures;
            throw std::runtime_error("the phase step failed");
        }
        co_return;
    }
    void updatePresence() override {}
    void clientGone() override {}

    QString phaseNow;
    std::vector<QString> phaseReads;
    int failures = 0;
};

// The stand-in's answer to the first request of `path`, kept back once it came until the fake
// clock has moved `hold`; `held` shows it waits.
QCoro::Task<http::Reply> answerAfterHold(http::Request request, QByteArray path, Clock::Duration hold,
                                         tovlin::test::FakeClock* clock, std::shared_ptr<bool> held) {
    const bool keep = !*held && request.url.path().toUtf8() == path;
    http::Reply reply = co_await client::LCUClient::defaultTransport(std::move(request));
    if (keep) {
        *held = true;
        const bool waited = co_await sleepFor(hold, CancelToken{}, *clock);
        (void)waited;
    }
    co_return reply;
}

struct ConnectionAlone : test::FeatureServices {
    explicit ConnectionAlone(tovlin::test::FakeLeagueClient::Options options = {}) : league(options) {
        EXPECT_TRUE(league.start());
        answer(routes::phase, R"("ChampSelect")");
        answer(routes::champSelectSession, R"({"localPlayerCellId":0,"myTeam":[],"theirTeam":[],"actions":[]})");
        answer(routes::lobby, R"({"members":[]})");
        answer(routes::gameflowSession, R"({"phase":"ChampSelect"})");
        answer(routes::readyCheck, R"({"state":"InProgress","timer":1})");
        answer(routes::region, R"({"locale":"en_GB","region":"EUW"})");
        functions.eventSocket = [](const client::LCUClient& c) -> std::unique_ptr<client::EventSocket> {
            return client::LCUSocket::open(c.port, c.password);
        };
    }

    void answer(const QByteArray& path, const QByteArray& json) {
        league.route("GET", path, tovlin::test::HttpAnswer::json(json));
    }
    [[nodiscard]] client::LCUClient found() const {
        return client::LCUClient{league.port(), league.password(), client::LCUClient::leagueTimeout};
    }
    // The discovered client's first answer of `path` waits until the fake clock moved `hold`.
    void holdFirst(const QByteArray& path, Clock::Duration hold) {
        holding = [this, path, hold, held = heldBack](http::Request request) {
            return answerAfterHold(std::move(request), path, hold, &clock, held);
        };
    }
    // Polls until the event session is open and its first tick is over.
    void openSession() {
        connection.startPolling();
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return connection.pushed().has_value() && !connection.ticking(); }));
    }
    [[nodiscard]] std::optional<double> keptTimer() const {
        if (!connection.pushed()) return std::nullopt;
        const auto entry = connection.pushed()->find(QString::fromUtf8(routes::readyCheck));
        if (entry == connection.pushed()->end()) return std::nullopt;
        const auto* check = std::get_if<client::ReadyCheck>(&entry->second);
        return check ? check->timer : std::nullopt;
    }

    tovlin::test::FakeLeagueClient league;
    std::shared_ptr<bool> heldBack = std::make_shared<bool>(false);
    http::Transport holding;
    ModelFunctions functions;
    ConnectionReadsStandIn reads;
    ClientConnection connection{hub, clockPointer, timing, functions,
                                [this]() -> std::optional<client::LCUClient> {
                                    client::LCUClient c = found();
                                    if (holding) c.transport = holding;
                                    return c;
                                },
                                reads};
};

// A program on the lockfile's port with a certificate of another authority is refused and said
// to be so, not taken for a client that is off; the client proper clears it.
TEST(ClientConnectionAlone, APeerTheRootRefusesIsToldApartFromAClientThatIsOff) {
    using Certificate = tovlin::test::FakeLeagueClient::Certificate;
    struct Case {
        const char* name;
        Certificate certificate;
        bool refused;
        bool running;
    };
    const Case cases[] = {
        {"the client's own certificate", Certificate::local, false, true},
        {"another authority's certificate", Certificate::otherCa, true, false},
    };
    for (const Case& c : cases) {
        ConnectionAlone a({.certificate = c.certificate});
        for (int tick = 0; tick < 4; ++tick) ASSERT_TRUE(tovlin::test::runTask(a.connection.requestTick())) << c.name;
        EXPECT_EQ(a.connection.peerRefused(), c.refused) << c.name;
        EXPECT_EQ(a.connection.running(), c.running) << c.name;
        EXPECT_EQ(a.reads.phaseReads.empty(), c.refused) << c.name;
    }
}

TEST(ClientConnectionAlone, RequestsDuringATickRepeatItOnceAndAFailedStepFreesTheNext) {
    struct Case {
        const char* name;
        int failures;
        std::size_t stepsOfTheFirst;  // the tick and its repeat, unless the step failed
    };
    const Case cases[] = {{"the step passes", 0, 2}, {"the step fails", 1, 1}};
    for (const Case& c : cases) {
        ConnectionAlone a;
        a.reads.failures = c.failures;
        // The first tick waits for its phase read: the requests only ask it to go again.
        auto first = tovlin::test::caught(a.connection.requestTick());
        ASSERT_TRUE(a.connection.ticking()) << c.name;
        for (int i = 0; i < 3; ++i) {
            auto again = a.connection.requestTick();  // returns at once
            (void)again;
        }
        const auto outcome = tovlin::test::runTask(std::move(first));
        ASSERT_TRUE(outcome.has_value()) << c.name;
        EXPECT_EQ(static_cast<bool>(*outcome), c.failures > 0) << c.name;
        EXPECT_EQ(a.reads.phaseReads.size(), c.stepsOfTheFirst) << c.name;
        EXPECT_FALSE(a.connection.ticking()) << c.name;

        // Whatever the last tick did, the next request runs one.
        ASSERT_TRUE(tovlin::test::runTask(a.connection.requestTick())) << c.name;
        EXPECT_EQ(a.reads.phaseReads.size(), c.stepsOfTheFirst + 1) << c.name;
        EXPECT_EQ(a.reads.phaseReads.back(), QStringLiteral("ChampSelect")) << c.name;
    }
}

TEST(ClientConnectionAlone, AReadBegunBeforeTheSessionOpenedAgainKeepsTheNewSessionsValue) {
    struct Case {
        const char* name;
        bool reopened;  // the client ended the session during the read and a new one opened
        double kept;
    };
    const Case cases[] = {{"nothing came meanwhile", false, 1}, {"a new session opened meanwhile", true, 2}};
    for (const Case& c : cases) {
        ConnectionAlone a;
        a.openSession();
        const QString path = QString::fromUtf8(routes::readyCheck);
        AloneSeam::pushed(a.connection)->erase(path);
        a.holdFirst(routes::readyCheck, 10s);
        const client::LCUClient slow = *a.connection.discover()();
        auto reading = a.connection.readPushedFirst<client::ReadyCheck>(slow, path);
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return *a.heldBack; })) << c.name;

        if (c.reopened) {
            a.answer(routes::readyCheck, R"({"state":"InProgress","timer":2})");
            a.league.closeSessions(4001, "restarting");
            ASSERT_TRUE(tovlin::test::spinUntil([&] { return !a.connection.pushed().has_value(); })) << c.name;
            a.clock.advance(a.timing.eventRetry);
            ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.keptTimer() == 2.0 && !a.connection.ticking(); }))
                << c.name;
        }
        a.clock.advance(10s);
        const auto answer = tovlin::test::runTask(std::move(reading));
        ASSERT_TRUE(answer.has_value()) << c.name;
        EXPECT_EQ(answer->timer, std::optional<double>(c.kept)) << c.name;
        EXPECT_EQ(a.keptTimer(), std::optional<double>(c.kept)) << c.name;
    }
}

TEST(ClientConnectionAlone, ARegionReadUnderWayIsNotStartedAgainByTheEventsMeanwhile) {
    ConnectionAlone a;
    // No phase yet: no tick reads the region itself, only the event session asks for it.
    a.answer(routes::phase, R"("")");
    a.holdFirst(routes::region, 1s);
    a.openSession();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return *a.heldBack; }));
    ASSERT_FALSE(a.connection.region().has_value());
    for (int timer = 2; timer < 5; ++timer) {
        a.league.sendEvent(QString::fromUtf8(routes::readyCheck), QStringLiteral("Update"),
                           R"({"state":"InProgress","timer":)" + QByteArray::number(timer) + "}");
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.keptTimer() == timer && !a.connection.ticking(); }));
    }
    EXPECT_EQ(a.league.requestsTo(routes::region).size(), 1u);

    a.clock.advance(1s);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return a.connection.region() == QStringLiteral("EUW"); }));
    EXPECT_FALSE(AloneSeam::regionFailedAt(a.connection).has_value());
    EXPECT_EQ(a.league.requestsTo(routes::region).size(), 1u);
}

}  // namespace
}  // namespace tovlin::model
