// The event task against the League client stand-in's WAMP socket: the open handler's reads,
// pushed-first reads, fresh marks, re-reads after writes, the socket lines and the hand-over
// between the socket and the poll.
#include "model_rig.h"

#include "foundation/task.h"
#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "support/client_paths.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/websocket_frames.h"

#include <QFile>

#include <memory>

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using namespace std::chrono_literals;
using test::ModelRig;
namespace routes = tovlin::test::routes;
using EventsSeam = test::ClientConnectionSeam;

QByteArray eventsCapture(const QString& relative) {
    QFile file(tovlin::test::sharedDataPath(QStringLiteral("captures/") + relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The "data" of a captured WAMP event, as JSON text.
QByteArray eventData(const QString& relative) {
    const QByteArray text = eventsCapture(relative);
    const auto parsed = json::parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    return parsed ? QByteArray::fromStdString(parsed->at("data").dump()) : QByteArray();
}

QByteArray champSelectSession() {
    return eventData(QStringLiteral("lcu-champselect/lcu_wamp_event_champselect_session_draft_banpick_2026.json"));
}

// The five followed paths answer as in champion select; the ready check is gone (404).
void routeChampSelect(ModelRig& rig) {
    rig.setPhase(phases::champSelect);
    rig.answer(routes::champSelectSession, champSelectSession());
    rig.answer(routes::lobby, eventsCapture(QStringLiteral("lcu-other/lcu_lobby_v2_lobby_normal430_pre-riotid.json")));
    rig.answer(routes::gameflowSession, eventsCapture(QStringLiteral("lcu-other/lcu_gameflow_session_normal430_endofgame_cn_2024-02.json")));
    rig.answer(routes::readyCheck, R"({"errorCode":"RPC_ERROR","httpStatus":404,"message":"Not attached to a matchmaking queue."})",
               404);
    rig.answer(routes::region, R"({"locale":"en_GB","region":"EUW"})");
    rig.answer("/lol-summoner/v1/current-summoner", R"({"gameName":"Ahri Main","tagLine":"EUW","puuid":"p-1"})");
}

int restReadsOfFollowed(const ModelRig& rig) {
    int n = 0;
    for (const QByteArray& path : {routes::phase, routes::champSelectSession, routes::lobby, routes::gameflowSession, routes::readyCheck})
        n += rig.requestsTo(path);
    return n;
}

int upgrades(const ModelRig& rig) {
    int n = 0;
    for (const auto& r : rig.client->requests()) n += r.header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
    return n;
}

// Starts the model's loop and waits until its socket session is open, the profile is loaded
// and the ticks they asked for are over.
void openSession(TovlinModel& m) {
    m.connection().startPolling();
    ASSERT_TRUE(tovlin::test::spinUntil(
        [&] { return m.connection().pushed().has_value() && m.gameflow().profile().has_value() && !test::profileTaskOf(m).isRunning() && !m.connection().ticking(); }));
}

template <class T>
std::optional<T> read(TovlinModel& m, const QByteArray& path) {
    return tovlin::test::runTask(m.connection().readPushedFirst<T>(*m.connection().client(), QString::fromUtf8(path)));
}

template <class T>
std::exception_ptr readFailure(TovlinModel& m, const QByteArray& path) {
    std::exception_ptr failure;
    auto task = [](TovlinModel& model, QString p, std::exception_ptr& out) -> QCoro::Task<> {
        try {
            co_await model.connection().readPushedFirst<T>(*model.connection().client(), p);
        } catch (...) {
            out = std::current_exception();
        }
    }(m, QString::fromUtf8(path), failure);
    EXPECT_TRUE(tovlin::test::runTask(std::move(task)));
    return failure;
}

bool isNotFound(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const client::LCUError& e) {
        return e.isHttp(404);
    } catch (...) {
    }
    return false;
}

// A tick shows as the presence recomputed: no phase of these tests gives "game over".
void markTicks(TovlinModel& m) { test::presenceOf(m).set(Presence::gameOver); }
bool ticked(const TovlinModel& m) { return m.gameflow().presence() != Presence::gameOver; }

TEST(EventStream, TheOpenHandlerKeepsTheFiveValuesAndTheReadsUseThem) {
    ModelRig rig;
    routeChampSelect(rig);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    openSession(m);
    EXPECT_TRUE(log.contains("LCU events: subscribed"));
    // The first tick, before the socket, read the phase, the gameflow session (directly, as a
    // new champion select does) and the champion-select session; the open handler read all five.
    for (const QByteArray& path : {routes::phase, routes::champSelectSession, routes::lobby, routes::gameflowSession, routes::readyCheck}) {
        const bool tickRead = path == routes::phase || path == routes::champSelectSession || path == routes::gameflowSession;
        EXPECT_EQ(rig.requestsTo(path), tickRead ? 2 : 1) << path.toStdString();
    }
    ASSERT_EQ(m.connection().pushed()->size(), 5u);
    // The tick after the open synced the champion select and took its fresh mark.
    EXPECT_EQ(EventsSeam::pushedFresh(m.connection()).size(), 4u);
    EXPECT_FALSE(EventsSeam::pushedFresh(m.connection()).count(QString::fromUtf8(routes::champSelectSession)));
    EXPECT_FALSE(EventsSeam::poll(m.connection()).isRunning());
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.connection().region() == QStringLiteral("EUW"); }));

    // Pushed-first: no REST read of a followed path from here on, not even by the poll.
    rig.client->clearRequests();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(tovlin::test::runTask(m.connection().requestTick()));
    rig.advance(5s);
    tovlin::test::drainEvents();
    EXPECT_EQ(read<QString>(m, routes::phase), phases::champSelect);
    const auto session = read<client::ChampSelectSnapshot>(m, routes::champSelectSession);
    ASSERT_TRUE(session.has_value());
    EXPECT_FALSE(session->myTeam.empty());
    const auto lobby = read<std::optional<client::Lobby>>(m, routes::lobby);
    ASSERT_TRUE(lobby.has_value() && lobby->has_value());
    const auto gameflow = read<std::optional<client::GameflowSession>>(m, routes::gameflowSession);
    ASSERT_TRUE(gameflow.has_value() && gameflow->has_value());
    EXPECT_TRUE(isNotFound(readFailure<client::ReadyCheck>(m, routes::readyCheck)));
    EXPECT_EQ(restReadsOfFollowed(rig), 0);
    EXPECT_EQ(rig.requestsTo(routes::region), 0);

    // A path read as another type than its own is an unexpected answer.
    const auto wrong = readFailure<client::ReadyCheck>(m, routes::phase);
    ASSERT_TRUE(wrong);
    try {
        std::rethrow_exception(wrong);
    } catch (const client::LCUError& e) {
        EXPECT_EQ(e.kind(), client::LCUError::Kind::badResponse);
    } catch (...) {
        ADD_FAILURE() << "another failure";
    }
}

TEST(EventStream, EventsReplaceKeptValuesAndADeleteReadsAsNotFound) {
    ModelRig rig;
    routeChampSelect(rig);
    TovlinModel& m = rig.model();
    openSession(m);
    markTicks(m);

    rig.client->sendEvent(QString::fromUtf8(routes::lobby), QStringLiteral("Delete"), std::nullopt);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m); }));
    EXPECT_TRUE(isNotFound(readFailure<std::optional<client::Lobby>>(m, routes::lobby)));

    markTicks(m);
    rig.client->sendEvent(QString::fromUtf8(routes::readyCheck), QStringLiteral("Update"),
                          R"({"state":"InProgress","playerResponse":"None","timer":3})");
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m); }));
    const auto check = read<client::ReadyCheck>(m, routes::readyCheck);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->state, QStringLiteral("InProgress"));

    // Data that do not decode are kept as the failure of that path alone.
    markTicks(m);
    rig.client->sendEvent(QString::fromUtf8(routes::readyCheck), QStringLiteral("Update"), R"({"timer":"soon"})");
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m); }));
    const auto broken = readFailure<client::ReadyCheck>(m, routes::readyCheck);
    ASSERT_TRUE(broken);
    EXPECT_THROW(std::rethrow_exception(broken), json::DecodeError);
    EXPECT_EQ(read<QString>(m, routes::phase), phases::champSelect);

    // A path that differs from a followed one only by a trailing slash is not followed.
    markTicks(m);
    rig.client->sendEvent(QStringLiteral("/lol-lobby/v2/lobby/"), QStringLiteral("Update"), "{}");
    rig.client->sendEvent(QString::fromUtf8(routes::phase), QStringLiteral("Update"), R"("InProgress")");
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m); }));
    EXPECT_FALSE(m.connection().pushed()->contains(QStringLiteral("/lol-lobby/v2/lobby/")));
    EXPECT_EQ(read<QString>(m, routes::phase), phases::inProgress);
    EXPECT_EQ(restReadsOfFollowed(rig), 3 + 5);  // only the first tick's and the open handler's
}

TEST(EventStream, AnUnreadRegionIsAskedForAgainOnlyAfterTheRetryDelay) {
    ModelRig rig;
    routeChampSelect(rig);
    rig.answer(routes::region, R"({"errorCode":"RPC_ERROR","httpStatus":404,"message":"No region"})", 404);
    TovlinModel& m = rig.model();
    openSession(m);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !EventsSeam::regionRead(m.connection()).isRunning() && EventsSeam::regionFailedAt(m.connection()).has_value(); }));
    const int first = rig.requestsTo(routes::region);
    EXPECT_GE(first, 1);

    const auto pushTimer = [&](int timer) {
        markTicks(m);
        rig.client->sendEvent(QString::fromUtf8(routes::readyCheck), QStringLiteral("Update"),
                              R"({"state":"InProgress","timer":)" + QByteArray::number(timer) + "}");
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m) && !m.connection().ticking() && !EventsSeam::regionRead(m.connection()).isRunning(); }));
    };
    for (int i = 0; i < 5; ++i) pushTimer(i);
    EXPECT_EQ(rig.requestsTo(routes::region), first);

    rig.advance(m.timing.retryDelay);
    pushTimer(5);
    EXPECT_EQ(rig.requestsTo(routes::region), first + 1);
    pushTimer(6);
    EXPECT_EQ(rig.requestsTo(routes::region), first + 1);
    EXPECT_FALSE(m.connection().region().has_value());

    // Once the client gives it, the region is kept and read no more.
    rig.answer(routes::region, R"({"locale":"en_GB","region":"EUW"})");
    rig.advance(m.timing.retryDelay);
    pushTimer(7);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.connection().region() == QStringLiteral("EUW"); }));
    pushTimer(8);
    EXPECT_EQ(rig.requestsTo(routes::region), first + 2);
}

TEST(EventStream, AFollowedPathWithoutAnEntryIsFetchedOnceAndKept) {
    ModelRig rig;
    routeChampSelect(rig);
    TovlinModel& m = rig.model();
    openSession(m);
    EventsSeam::pushed(m.connection())->erase(QString::fromUtf8(routes::gameflowSession));
    const int before = rig.requestsTo(routes::gameflowSession);
    ASSERT_TRUE(read<std::optional<client::GameflowSession>>(m, routes::gameflowSession).has_value());
    ASSERT_TRUE(read<std::optional<client::GameflowSession>>(m, routes::gameflowSession).has_value());
    EXPECT_EQ(rig.requestsTo(routes::gameflowSession), before + 1);

    // A fetch that fails otherwise keeps nothing and reads as an unexpected answer.
    EventsSeam::pushed(m.connection())->erase(QString::fromUtf8(routes::lobby));
    rig.answer(routes::lobby, R"({"message":"busy"})", 503);
    const auto failure = readFailure<std::optional<client::Lobby>>(m, routes::lobby);
    ASSERT_TRUE(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const client::LCUError& e) {
        EXPECT_EQ(e.kind(), client::LCUError::Kind::badResponse);
    } catch (...) {
        ADD_FAILURE() << "another failure";
    }
    EXPECT_FALSE(m.connection().pushed()->contains(QString::fromUtf8(routes::lobby)));
}

// The stand-in's answer to the first request of `path` while `held` is false, kept back once
// it came until the fake clock has moved a second; `held` shows it waits.
QCoro::Task<http::Reply> heldBackAnswer(http::Request request, QByteArray path, tovlin::test::FakeClock* clock,
                                        std::shared_ptr<bool> held) {
    const bool hold = !*held && request.url.path().toUtf8() == path;
    http::Reply reply = co_await client::LCUClient::defaultTransport(std::move(request));
    if (hold) {
        *held = true;
        const bool waited = co_await sleepFor(1s, CancelToken{}, *clock);
        (void)waited;
    }
    co_return reply;
}

http::Transport holdingBack(ModelRig& rig, const QByteArray& path, std::shared_ptr<bool> held) {
    return [clock = &rig.clock, path, held](http::Request request) {
        return heldBackAnswer(std::move(request), path, clock, held);
    };
}

std::optional<double> keptTimer(const TovlinModel& m) {
    if (!m.connection().pushed()) return std::nullopt;
    const auto entry = m.connection().pushed()->find(QString::fromUtf8(routes::readyCheck));
    if (entry == m.connection().pushed()->end()) return std::nullopt;
    const auto* check = std::get_if<client::ReadyCheck>(&entry->second);
    return check ? check->timer : std::nullopt;
}

TEST(EventStream, AReadsAnswerNeverReplacesAValuePushedWhileTheReadWasUnderWay) {
    ModelRig rig;
    routeChampSelect(rig);
    rig.answer(routes::readyCheck, R"({"state":"InProgress","timer":1})");
    TovlinModel& m = rig.model();
    openSession(m);
    const QString path = QString::fromUtf8(routes::readyCheck);
    const auto pushTimer = [&](int timer) {
        rig.client->sendEvent(path, QStringLiteral("Update"),
                              R"({"state":"InProgress","timer":)" + QByteArray::number(timer) + "}");
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return keptTimer(m) == std::optional<double>(timer) && !m.connection().ticking(); }));
    };

    // The first read of a path not kept yet.
    EventsSeam::pushed(m.connection())->erase(path);
    auto held = std::make_shared<bool>(false);
    client::LCUClient slow = *m.connection().client();
    slow.transport = holdingBack(rig, routes::readyCheck, held);
    auto reading = m.connection().readPushedFirst<client::ReadyCheck>(slow, path);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return *held; }));
    pushTimer(7);
    rig.advance(1s);
    const auto answer = tovlin::test::runTask(std::move(reading));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->timer, std::optional<double>(7));
    EXPECT_EQ(read<client::ReadyCheck>(m, routes::readyCheck)->timer, std::optional<double>(7));

    // The re-read after the program's own write.
    rig.answer(routes::readyCheck, R"({"state":"InProgress","timer":2})");
    *held = false;
    test::clientOf(m)->transport = holdingBack(rig, routes::readyCheck, held);
    m.connection().refetchPushed(path);
    rig.advance(m.timing.refetchGap);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return *held; }));
    pushTimer(8);
    markTicks(m);
    rig.advance(1s);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m) && !m.connection().ticking(); }));
    EXPECT_EQ(read<client::ReadyCheck>(m, routes::readyCheck)->timer, std::optional<double>(8));

    // With nothing pushed meanwhile, the re-read's answer is kept.
    markTicks(m);
    rig.advance(m.timing.refetchGap);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m) && !m.connection().ticking(); }));
    EXPECT_EQ(read<client::ReadyCheck>(m, routes::readyCheck)->timer, std::optional<double>(2));
}

TEST(EventStream, TakeFreshIsTrueOncePerArrivedValue) {
    ModelRig rig;
    routeChampSelect(rig);
    TovlinModel& m = rig.model();
    const QString path = QString::fromUtf8(routes::champSelectSession);
    // Polling: always fresh.
    EXPECT_TRUE(m.connection().takeFresh(path));
    EXPECT_TRUE(m.connection().takeFresh(path));

    openSession(m);
    // The sync of the tick after the open took the champion select's mark; nothing reads the
    // lobby in champion select, so its mark waits.
    EXPECT_FALSE(m.connection().takeFresh(path));
    const QString lobby = QString::fromUtf8(routes::lobby);
    EXPECT_TRUE(m.connection().takeFresh(lobby));
    EXPECT_FALSE(m.connection().takeFresh(lobby));
    EXPECT_TRUE(m.connection().takeFresh(QStringLiteral("/lol-lobby/v2/lobby/members")));  // not followed

    markTicks(m);
    rig.client->sendEvent(lobby, QStringLiteral("Update"),
                          eventsCapture(QStringLiteral("lcu-other/lcu_lobby_v2_lobby_normal430_pre-riotid.json")));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m); }));
    EXPECT_TRUE(m.connection().takeFresh(lobby));
    EXPECT_FALSE(m.connection().takeFresh(lobby));

    // storePushed keeps nothing without a value or without a session.
    EventsSeam::storePushed(m.connection(), path, std::nullopt);
    EXPECT_FALSE(m.connection().takeFresh(path));
    EventsSeam::pushed(m.connection()).reset();
    EventsSeam::storePushed(m.connection(), path, client::LCUEvents::Value{client::LCUEvents::Deleted{}});
    EXPECT_FALSE(m.connection().pushed().has_value());
}

TEST(EventStream, RefetchReadsTwiceHalfASecondApartEachFollowedByATick) {
    ModelRig rig;
    routeChampSelect(rig);
    TovlinModel& m = rig.model();
    const QString path = QString::fromUtf8(routes::readyCheck);

    // Not while polling, and never for a path that is not followed.
    m.connection().refetchPushed(path);
    openSession(m);
    m.connection().refetchPushed(QStringLiteral("/lol-matchmaking/v1/search"));
    rig.client->clearRequests();
    rig.advance(2s);
    tovlin::test::drainEvents();
    // The draft's own reads (the champions' client data) may come meanwhile; no re-read does.
    EXPECT_EQ(rig.requestsTo(routes::readyCheck), 0);
    EXPECT_EQ(rig.requestsTo("/lol-matchmaking/v1/search"), 0);

    rig.answer(routes::readyCheck, R"({"state":"InProgress","playerResponse":"Accepted","timer":4})");
    EventsSeam::pushedFresh(m.connection()).clear();
    markTicks(m);
    m.connection().refetchPushed(path);
    rig.advance(499ms);
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(routes::readyCheck), 0);
    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m); }));
    EXPECT_EQ(rig.requestsTo(routes::readyCheck), 1);
    EXPECT_TRUE(m.connection().takeFresh(path));
    EXPECT_EQ(read<client::ReadyCheck>(m, routes::readyCheck)->playerResponse, QStringLiteral("Accepted"));

    markTicks(m);
    rig.advance(499ms);
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(routes::readyCheck), 1);
    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m); }));
    EXPECT_EQ(rig.requestsTo(routes::readyCheck), 2);
    rig.advance(5s);
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(routes::readyCheck), 2);  // two rounds only
}

TEST(EventStream, EveryAnsweredPingTicks) {
    ModelRig rig;
    routeChampSelect(rig);
    TovlinModel& m = rig.model();
    openSession(m);
    markTicks(m);
    rig.advance(29s);
    tovlin::test::drainEvents();
    EXPECT_FALSE(ticked(m));
    rig.advance(1s);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m); }));
    EXPECT_EQ(rig.client->pingsReceived(), 1);
}

TEST(EventStream, TheSocketLinesAndThePollAroundASession) {
    ModelRig rig;
    routeChampSelect(rig);
    rig.client->setRefuseUpgrades(true);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    m.connection().startPolling();
    const std::string refused = "LCU events: no socket, the poll alone (";
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return log.startingWith(refused).size() == 1; }));
    EXPECT_TRUE(EventsSeam::eventsRefusedLogged(m.connection()));
    EXPECT_TRUE(EventsSeam::poll(m.connection()).isRunning());
    EXPECT_FALSE(m.connection().pushed().has_value());

    // Refused again after the retry wait: no second line.
    rig.advance(5s);
    // Refused and waiting again: the poll's pause and the retry wait are both pending.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return upgrades(rig) == 2 && rig.clock.pendingTimers() >= 2; }));
    EXPECT_EQ(log.startingWith(refused).size(), 1u);

    // A session opens and the client ends it: the closed line, no values kept, the poll back.
    rig.client->setRefuseUpgrades(false);
    rig.advance(5s);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.connection().pushed().has_value() && !m.connection().ticking(); }));
    EXPECT_FALSE(EventsSeam::poll(m.connection()).isRunning());
    rig.client->closeSessions(4001, "restarting");
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return log.contains("LCU events: closed (4001)"); }));
    EXPECT_FALSE(m.connection().pushed().has_value());
    EXPECT_TRUE(EventsSeam::pushedFresh(m.connection()).empty());
    EXPECT_TRUE(EventsSeam::poll(m.connection()).isRunning());
    EXPECT_FALSE(EventsSeam::eventsRefusedLogged(m.connection()));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.connection().ticking(); }));
    const int phaseReads = rig.requestsTo(routes::phase);
    rig.advance(1s);  // the poll's pause (the model's phase is still empty): the tick asks the client
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.requestsTo(routes::phase) > phaseReads; }));

    // The next refusal logs the line again.
    rig.client->setRefuseUpgrades(true);
    rig.advance(5s);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return log.startingWith(refused).size() == 2; }));
    EXPECT_TRUE(m.connection().running());
}

TEST(EventStream, AClosedSessionWithTheClientGoneDropsIt) {
    ModelRig rig;
    routeChampSelect(rig);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    openSession(m);
    rig.removeLockfile();  // the client quits: its lockfile goes, its answers fail, its socket closes
    rig.answer(routes::phase, R"({"message":"shutting down"})", 503);
    rig.client->closeSessions(1000);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !EventsSeam::events(m.connection()).isRunning() && !m.connection().ticking(); }));
    EXPECT_FALSE(m.connection().client().has_value());
    EXPECT_EQ(EventsSeam::missed(m.connection()), 0);
    EXPECT_FALSE(m.connection().running());
    EXPECT_EQ(log.count("client running: false"), 1);
    EXPECT_TRUE(EventsSeam::poll(m.connection()).isRunning());
}

TEST(EventStream, ASocketFactoryThatGivesNoneIsRetriedSilently) {
    ModelRig rig;
    routeChampSelect(rig);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    int asked = 0;
    m.functions.eventSocket = [&asked](const client::LCUClient&) -> std::unique_ptr<client::EventSocket> {
        ++asked;
        return nullptr;
    };
    m.connection().startPolling();
    EXPECT_EQ(asked, 1);
    rig.advance(4999ms);
    tovlin::test::drainEvents();
    EXPECT_EQ(asked, 1);
    rig.advance(1ms);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return asked == 2; }));
    EXPECT_TRUE(log.startingWith("LCU events").empty());
    EXPECT_TRUE(EventsSeam::poll(m.connection()).isRunning());
}

TEST(EventStream, AClientWithoutAPasswordOpensNoSocket) {
    ModelRig rig({.withClient = false});
    tovlin::test::FakeLeagueClient open({.password = std::nullopt});
    ASSERT_TRUE(open.start());
    open.route("GET", routes::phase, tovlin::test::HttpAnswer::json(R"("Lobby")"));
    tovlin::test::LogCapture log;
    const int port = open.port();
    TovlinModel m(*rig.settings, *rig.opgg, rig.staticData.dragon,
                  [port]() -> std::optional<client::LCUClient> {
                      return client::LCUClient{port, std::nullopt, client::LCUClient::leagueTimeout};
                  },
                  records::LiveClient::atPort(1), std::nullopt);
    m.clock = &rig.clock;
    m.connection().startPolling();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.connection().running() && !m.connection().ticking(); }));
    EXPECT_FALSE(EventsSeam::events(m.connection()).isRunning());
    rig.advance(1s);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return open.requestsTo(routes::phase).size() == 2; }));
    for (const auto& r : open.requests()) EXPECT_TRUE(r.header("Upgrade").isEmpty());
    EXPECT_TRUE(log.startingWith("LCU events").empty());
}

TEST(EventStream, AClientRestartedOnAnotherPortIsFollowedAtOnce) {
    ModelRig rig;
    const QString copy = rig.dir.file(QStringLiteral("lockfile"));
    ASSERT_TRUE(QFile::copy(rig.client->lockfilePath(), copy));
    rig.lockfile = copy;
    routeChampSelect(rig);
    tovlin::test::LogCapture log;
    TovlinModel& m = rig.model();
    openSession(m);

    auto next = std::make_unique<tovlin::test::FakeLeagueClient>(
        tovlin::test::FakeLeagueClient::Options{.password = QStringLiteral("second-password")});
    ASSERT_TRUE(next->start());
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(next->lockfilePath(), copy));
    rig.client = std::move(next);  // the old client is gone with its socket
    routeChampSelect(rig);
    const int port = rig.client->port();

    // The ended session finds the new client and subscribes there without the retry wait.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.client->subscriptionCount() == 1 && m.connection().pushed().has_value(); }));
    EXPECT_EQ(m.connection().client()->port, port);
    EXPECT_EQ(log.count("client found on port " + std::to_string(port)), 1);
    EXPECT_FALSE(log.contains("client running: false"));
    EXPECT_TRUE(m.connection().running());
}

TEST(EventStream, TheModelGoingAwayEndsItsTasks) {
    ModelRig rig;
    routeChampSelect(rig);
    TovlinModel& m = rig.model();
    openSession(m);
    m.connection().refetchPushed(QString::fromUtf8(routes::readyCheck));
    rig.dropModel();
    rig.advance(1s);
    rig.advance(30s);
    tovlin::test::spinUntil([] { return false; }, 100ms);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return rig.client->sessionCount() == 0; }));
}

// Requests to the REST routes, the socket's upgrades left out.
int restReads(const ModelRig& rig) { return static_cast<int>(rig.client->requests().size()) - upgrades(rig); }

QByteArray phaseText(const QString& phase) { return '"' + phase.toUtf8() + '"'; }

TEST(EventStream, ABurstOnTwoPathsSettlesOnTheNewestValuesWithoutAReadPerEvent) {
    ModelRig rig;
    routeChampSelect(rig);
    TovlinModel& m = rig.model();
    openSession(m);

    // What one tick reads when the phase moves to the ready check and back.
    rig.client->clearRequests();
    int oneTick = 0;
    for (const QString& phase : {phases::readyCheck, phases::champSelect}) {
        markTicks(m);
        rig.client->sendEvent(QString::fromUtf8(routes::phase), QStringLiteral("Update"), phaseText(phase));
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return ticked(m) && !m.connection().ticking() && m.gameflow().phase() == phase; }));
        oneTick = std::max(oneTick, restReads(rig));
        rig.client->clearRequests();
    }

    constexpr int pairs = 3000;
    QByteArray burst;
    for (int i = 0; i < pairs; ++i) {
        const QString phase = i % 2 ? phases::champSelect : phases::readyCheck;
        burst += tovlin::test::websocket::frame(
            tovlin::test::websocket::text, R"([8,"OnJsonApiEvent",{"data":)" + phaseText(phase) + R"(,"eventType":"Update","uri":")" +
                                       routes::phase + R"("}])");
        burst += tovlin::test::websocket::frame(tovlin::test::websocket::text,
                                        R"([8,"OnJsonApiEvent",{"data":{"state":"InProgress","timer":)" +
                                            QByteArray::number(i) + R"(},"eventType":"Update","uri":")" + routes::readyCheck +
                                            R"("}])");
    }
    burst += tovlin::test::websocket::frame(tovlin::test::websocket::text, R"([8,"OnJsonApiEvent",{"data":"ReadyCheck","eventType":"Update","uri":")" +
                                                               routes::phase + R"("}])");
    rig.client->sendRaw(burst);
    // The socket hands the burst over in batches, so a batch may end on a ready-check phase
    // before the last ready check: settled is the last timer under the last phase.
    const auto kept = [&]<class T>(const QByteArray& path) -> const T* {
        const auto entry = m.connection().pushed()->find(QString::fromUtf8(path));
        if (entry == m.connection().pushed()->end()) return nullptr;
        return std::get_if<T>(&entry->second);
    };
    const auto settled = [&] {
        if (m.connection().ticking() || !m.connection().pushed()) return false;
        const auto* phase = kept.operator()<QString>(routes::phase);
        const auto* check = kept.operator()<client::ReadyCheck>(routes::readyCheck);
        return phase && *phase == phases::readyCheck && m.gameflow().phase() == phases::readyCheck && check &&
               check->timer == std::optional<double>(pairs - 1);
    };
    ASSERT_TRUE(tovlin::test::spinUntil(settled, 30s));
    tovlin::test::drainEvents();
    // Each batch the socket hands over may take its tick; the reads stay those of a few ticks,
    // however many events the burst holds.
    EXPECT_LE(restReads(rig), 4 * oneTick);
    const auto check = read<client::ReadyCheck>(m, routes::readyCheck);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->timer, std::optional<double>(pairs - 1));
}

}  // namespace
}  // namespace tovlin::model
