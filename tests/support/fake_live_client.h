// A stand-in for the running game's Live Client Data interface on loopback: the League client
// stand-in's HTTPS (test root, 127.0.0.1, a free port) without a password, serving the four
// endpoints. The event log is a script: each event shows once the game clock has reached its
// time, so a test moves the clock and reads again.
//
//   test::FakeLiveClient game;
//   ASSERT_TRUE(game.start());
//   game.addEvent(R"({"EventName":"DragonKill","EventTime":400,"KillerName":"A#1"})");
//   game.setGameTime(500);
//   LiveClient live = LiveClient::atPort(game.port());
#pragma once

#include "support/fake_league_client.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::test {

class FakeLiveClient {
public:
    FakeLiveClient();

    // The client timeout for reads a test expects answered: the game's own two seconds can
    // pass before four TLS handshakes end on a loaded machine.
    static constexpr std::chrono::seconds answeringTimeout{8};
    // A client of this stand-in (a records::LiveClient) with that timeout.
    template <class Live>
    [[nodiscard]] static Live answering(Live live) {
        live.client.timeout = answeringTimeout;
        return live;
    }

    [[nodiscard]] bool start();
    [[nodiscard]] int port() const { return m_server.port(); }
    // Requests received, to check for example that none carried an authorization.
    [[nodiscard]] const std::vector<HttpRequestSeen>& requests() const { return m_server.requests(); }
    [[nodiscard]] int heldConnections() const { return m_server.heldConnections(); }

    void setActive(QByteArray json) { m_active = std::move(json); }
    void setPlayers(QByteArray json) { m_players = std::move(json); }
    void setGameMode(QString mode) { m_mode = std::move(mode); }
    // Moves the game clock; the event data then holds the events up to this time.
    void setGameTime(double seconds) { m_time = seconds; }
    // One event object of the log, with its "EventTime".
    void addEvent(const QByteArray& json);
    void clearEvents() { m_events.clear(); }

    // Replaces the scripted answer of one endpoint ("activeplayer", "playerlist", "eventdata",
    // "gamestats") with a fixed one (an error status, silence, a broken body); nothing
    // goes back to the script.
    void override(const QByteArray& endpoint, std::optional<HttpAnswer> reply);

private:
    [[nodiscard]] HttpAnswer answer(const QByteArray& endpoint) const;

    FakeLeagueClient m_server;
    QByteArray m_active = R"({"level":1,"abilities":{"Q":{"abilityLevel":0},"W":{"abilityLevel":0},)"
                          R"("E":{"abilityLevel":0},"R":{"abilityLevel":0}},"riotId":"Me#EUW"})";
    QByteArray m_players = "[]";
    QString m_mode = QStringLiteral("CLASSIC");
    double m_time = 0;
    std::vector<std::pair<double, QByteArray>> m_events;
    std::map<QByteArray, HttpAnswer> m_overrides;
};

}  // namespace tovlin::test
