// A stand-in for the League client on loopback: HTTPS on 127.0.0.1 (a free port) with test
// certificates, scripted REST routes behind Basic authentication, a journal of every request,
// and the WAMP event WebSocket on the same port. It writes a lockfile for itself.
//
//   test::FakeLeagueClient fake;             // trusts the test root process-wide
//   ASSERT_TRUE(fake.start());
//   fake.route("GET", "/lol-gameflow/v1/gameflow-phase", test::HttpAnswer::json("\"Lobby\""));
//   LCUClient client{fake.port(), fake.password(), LCUClient::leagueTimeout};
//
// With no password (the Live Client Data stand-in) requests are not checked for authorization.
#pragma once

#include "support/http_server.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslServer>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QSslSocket;

namespace tovlin::test {

class FakeLeagueClient : public QObject {
public:
    // Which certificate the server shows.
    enum class Certificate {
        local,      // chained to the test root, for 127.0.0.1
        otherHost,  // chained to the test root, named other-host.example
        otherCa,    // for 127.0.0.1, chained to a root nobody trusts
    };

    struct Options {
        std::optional<QString> password = QStringLiteral("test-password-42");
        Certificate certificate = Certificate::local;
    };

    FakeLeagueClient();
    explicit FakeLeagueClient(Options options);
    ~FakeLeagueClient() override;

    // Listens on 127.0.0.1 at a free port and writes the lockfile.
    [[nodiscard]] bool start();
    [[nodiscard]] int port() const;
    [[nodiscard]] const std::optional<QString>& password() const { return m_options.password; }
    // "LeagueClient:<pid>:<port>:<password>:https" in the fake's own temporary folder.
    [[nodiscard]] QString lockfilePath() const;

    // The test root (PEM) and pointing TOVLIN_CLIENT_CA at it when unset; the constructor
    // calls this, so the program's pinned trust takes the test root in test processes.
    [[nodiscard]] static QString testRootPath();
    static void trustTestRoot();

    // REST routes, matched on method and exact target (query included), answered with the
    // loopback vocabulary (http_server.h, misbehaving modes included). Unrouted requests get
    // 404 with a JSON error body. A later route for the same key replaces the earlier one.
    using Handler = std::function<HttpAnswer(const HttpRequestSeen&)>;
    void route(const QByteArray& method, const QByteArray& path, HttpAnswer reply);
    void route(const QByteArray& method, const QByteArray& path, Handler handler);

    // Every request in arrival order, WebSocket upgrades included.
    [[nodiscard]] const std::vector<HttpRequestSeen>& requests() const { return m_requests; }
    [[nodiscard]] std::vector<HttpRequestSeen> requestsTo(const QByteArray& path) const;
    void clearRequests() { m_requests.clear(); }
    // Open REST connections whose answer is still pending (silent, delayed or in pieces).
    [[nodiscard]] int heldConnections() const;
    // Body bytes written in REST answers.
    [[nodiscard]] qint64 bodyBytesSent() const { return m_sent->body; }

    // Event socket.
    [[nodiscard]] int sessionCount() const;       // open WebSocket sessions
    [[nodiscard]] int subscriptionCount() const;  // sessions that sent [5,"OnJsonApiEvent"]
    [[nodiscard]] const QList<QString>& received() const { return m_received; }  // client texts
    [[nodiscard]] int pingsReceived() const { return m_pings; }
    [[nodiscard]] const std::vector<int>& closeCodesReceived() const { return m_closeCodes; }
    void setAnswerPings(bool answer) { m_answerPings = answer; }
    // Answers WebSocket upgrades with 403 (the REST routes keep answering).
    void setRefuseUpgrades(bool refuse) { m_refuseUpgrades = refuse; }

    // To every open session: an EVENT `[8,"OnJsonApiEvent",{"data":…,"eventType":…,"uri":…}]`
    // (no "data" key when `data` is nothing; `data` is JSON text), any text, or binary.
    void sendEvent(const QString& uri, const QString& eventType, const std::optional<QByteArray>& data);
    void sendText(const QByteArray& text);
    void sendBinary(const QByteArray& bytes);
    // Bytes as they are, framed or not (a frame's head alone, a payload in pieces).
    void sendRaw(const QByteArray& bytes);
    // Ends every session with a close frame, or cuts the connections without one.
    void closeSessions(int code, const QByteArray& reason = {});
    void dropSessions();

private:
    struct Connection;

    void accept();
    void onReadable(Connection& c);
    bool takeRequest(Connection& c);
    void handleRequest(Connection& c, HttpRequestSeen request);
    void upgrade(Connection& c, const HttpRequestSeen& request);
    void respond(Connection& c, const HttpAnswer& reply, bool close);
    void readFrames(Connection& c);
    void onMessage(Connection& c, int opcode, const QByteArray& payload);
    void sendToSessions(int opcode, const QByteArray& payload);
    void forget(QSslSocket* socket);

    Options m_options;
    QSslServer m_server;
    QTemporaryDir m_dir;
    std::map<std::pair<QByteArray, QByteArray>, Handler> m_routes;
    std::vector<HttpRequestSeen> m_requests;
    std::shared_ptr<SentBytes> m_sent = std::make_shared<SentBytes>();
    std::map<QSslSocket*, std::unique_ptr<Connection>> m_connections;
    QList<QString> m_received;
    std::vector<int> m_closeCodes;
    int m_pings = 0;
    bool m_answerPings = true;
    bool m_refuseUpgrades = false;
};

}  // namespace tovlin::test
