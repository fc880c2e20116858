/*
 * Plays the client's server side on the Qt event loop, with no thread of its own. Each accepted
 * socket gets a Connection, whose buffer onReadable() fills and takeRequest() empties one request
 * at a time; handleRequest() journals the request, checks the password and answers from the route
 * table. An accepted upgrade turns the same connection into a WebSocket session, read by
 * readFrames() and written to by the send methods. Because everything runs on events, a test must
 * keep the event loop turning for answers to come.
 */
#include "support/fake_league_client.h"

#include "support/fixtures.h"
#include "support/websocket_frames.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

namespace tovlin::test {

namespace {

// How much a client may send without ending its headers before the connection is aborted.
constexpr qsizetype headerLimit = 64 * 1024;

QByteArray errorBody(int status, const QByteArray& message) {
    return "{\"errorCode\":\"RPC_ERROR\",\"httpStatus\":" + QByteArray::number(status) + ",\"message\":\"" + message + "\"}";
}

QString certificateName(FakeLeagueClient::Certificate c) {
    switch (c) {
    case FakeLeagueClient::Certificate::local: return QStringLiteral("leaf-127");
    case FakeLeagueClient::Certificate::otherHost: return QStringLiteral("leaf-other-host");
    case FakeLeagueClient::Certificate::otherCa: return QStringLiteral("leaf-other-ca");
    }
    return {};
}

}  // namespace

// One client's connection, first HTTP and, after an upgrade, WebSocket. It is owned by
// m_connections and lives until forget() erases it, so code that runs later must look it up again
// by socket.
struct FakeLeagueClient::Connection {
    QPointer<QSslSocket> socket;
    // Bytes not yet parsed, shared by both protocols, so frames that follow an upgrade request
    // closely are kept.
    QByteArray buffer;
    bool busy = false;  // a delayed or silent answer is pending
    bool websocket = false;
    // The message's opcode, taken from its first fragment, since continuation frames don't carry
    // it.
    int fragmentOpcode = 0;
    QByteArray fragments;
    bool subscribed = false;
    // Once set, the session no longer counts as open and gets no more events.
    bool closeSent = false;
};

QString FakeLeagueClient::testRootPath() { return fixturePath(QStringLiteral("tls/test-root.pem")); }

void FakeLeagueClient::trustTestRoot() {
    if (qEnvironmentVariableIsEmpty("TOVLIN_CLIENT_CA")) qputenv("TOVLIN_CLIENT_CA", testRootPath().toUtf8());
}

FakeLeagueClient::FakeLeagueClient() : FakeLeagueClient(Options{}) {}

FakeLeagueClient::FakeLeagueClient(Options options) : m_options(std::move(options)) {
    trustTestRoot();
    const QString name = certificateName(m_options.certificate);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(fixture(QStringLiteral("tls/") + name + QStringLiteral(".pem"))));
    config.setPrivateKey(QSslKey(fixture(QStringLiteral("tls/") + name + QStringLiteral(".key")), QSsl::Rsa));
    // Clients need no certificate of their own; the password identifies them.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(config);
    // QSslServer queues a socket as pending once its TLS handshake is done, so accept() meets
    // encrypted connections.
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &FakeLeagueClient::accept);
}

FakeLeagueClient::~FakeLeagueClient() {
    m_server.close();
    for (auto& [socket, connection] : m_connections)
        if (connection->socket) {
            // abort() emits disconnected(), which must not reach an object that is being
            // destroyed.
            connection->socket->disconnect(this);
            connection->socket->abort();
            connection->socket->deleteLater();
        }
}

bool FakeLeagueClient::start() {
    // Port 0 lets the system choose, so port() is known only after this call and the lockfile has
    // to be written after it.
    if (!m_server.listen(QHostAddress::LocalHost, 0)) return false;
    QFile lockfile(lockfilePath());
    if (!lockfile.open(QIODevice::WriteOnly)) return false;
    lockfile.write("LeagueClient:" + QByteArray::number(QCoreApplication::applicationPid()) + ':' +
                   QByteArray::number(port()) + ':' + m_options.password.value_or(QString()).toUtf8() + ":https");
    return true;
}

int FakeLeagueClient::port() const { return m_server.serverPort(); }

QString FakeLeagueClient::lockfilePath() const { return m_dir.filePath(QStringLiteral("lockfile")); }

void FakeLeagueClient::route(const QByteArray& method, const QByteArray& path, HttpAnswer reply) {
    // Wrapped in a handler, so the route table holds one kind of entry for fixed and computed
    // answers.
    route(method, path, Handler([reply](const HttpRequestSeen&) { return reply; }));
}

void FakeLeagueClient::route(const QByteArray& method, const QByteArray& path, Handler handler) {
    m_routes[{method, path}] = std::move(handler);
}

std::vector<HttpRequestSeen> FakeLeagueClient::requestsTo(const QByteArray& path) const {
    std::vector<HttpRequestSeen> out;
    for (const auto& r : m_requests)
        if (r.target == path) out.push_back(r);
    return out;
}

void FakeLeagueClient::accept() {
    // Takes all waiting connections, as one signal may find several in the queue.
    while (QTcpSocket* pending = m_server.nextPendingConnection()) {
        auto* socket = qobject_cast<QSslSocket*>(pending);
        if (!socket) {
            pending->deleteLater();
            continue;
        }
        // Each write leaves at once: otherwise the kernel holds a small event frame back until
        // the model acknowledges the one before (up to 40 ms of real time), while the tests'
        // fake clock runs seconds ahead and gives up waiting for it.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        Connection& c = *connection;
        m_connections[socket] = std::move(connection);
        connect(socket, &QSslSocket::readyRead, this, [this, &c] { onReadable(c); });
        // Queued: a socket can disconnect while the fake walks its connections.
        connect(socket, &QSslSocket::disconnected, this, [this, socket] { forget(socket); }, Qt::QueuedConnection);
        // Bytes that came before readyRead was connected may bring no further signal, so they are
        // read now.
        if (socket->bytesAvailable() > 0) onReadable(c);
    }
}

void FakeLeagueClient::forget(QSslSocket* socket) {
    socket->deleteLater();
    m_connections.erase(socket);
}

void FakeLeagueClient::onReadable(Connection& c) {
    if (!c.socket) return;
    c.buffer += c.socket->readAll();
    if (c.websocket) {
        readFrames(c);
        return;
    }
    // A client may send several requests without waiting. They are taken in order until an answer
    // is pending or the connection is upgraded; the rest stays in the buffer.
    while (!c.busy && !c.websocket && takeRequest(c)) {
    }
    // Frames that arrived together with the upgrade request are handled at once, without waiting
    // for more bytes.
    if (c.websocket) readFrames(c);
}

// Parses one whole HTTP/1.1 request off the buffer and handles it; false while incomplete.
bool FakeLeagueClient::takeRequest(Connection& c) {
    const qsizetype end = c.buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (c.buffer.size() > headerLimit) c.socket->abort();
        return false;
    }
    auto request = parseHttpRequest(c.buffer);
    // The headers are whole but the request is not, as when its body is still arriving.
    if (!request) return false;
    if (request->method.isEmpty() || request->target.isEmpty()) {
        c.socket->abort();
        return false;
    }
    handleRequest(c, std::move(*request));
    return true;
}

void FakeLeagueClient::handleRequest(Connection& c, HttpRequestSeen request) {
    // Journaled before the password check, so tests see refused requests too.
    m_requests.push_back(request);
    const bool authorized =
        !m_options.password ||
        request.header("Authorization") ==
            "Basic " + ("riot:" + m_options.password->toUtf8()).toBase64();
    const bool close = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
    if (!authorized) {
        respond(c, HttpAnswer::json(errorBody(401, "Unauthorized"), 401), true);
        return;
    }
    // Comes after the password check, so an upgrade needs the same credentials as a REST request.
    // Its target is not compared with the routes.
    if (request.header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
        if (m_refuseUpgrades) {
            respond(c, HttpAnswer::json(errorBody(403, "WebSocket refused"), 403), true);
            return;
        }
        upgrade(c, request);
        return;
    }
    const auto route = m_routes.find({request.method, request.target});
    const HttpAnswer reply = route == m_routes.end()
                                 ? HttpAnswer::json(errorBody(404, "No route " + request.method + ' ' + request.target), 404)
                                 : route->second(request);
    if (reply.silent) {
        // Nothing clears this for a silent answer: the connection stays held, and later requests
        // on it wait unread.
        c.busy = true;
        return;
    }
    if (reply.delayMs > 0 || reply.dripMs > 0 || reply.streamBytes > 0 || reply.cut) {
        // Later or in pieces: the next request waits until this answer is out.
        c.busy = true;
        QPointer<QSslSocket> socket = c.socket;
        writeHttpAnswer(socket.data(), reply, close, m_sent, [this, socket] {
            // The connection may be gone by the time the answer is out, so it is looked up again
            // and the reference c is not captured.
            const auto it = m_connections.find(socket.data());
            if (!socket || it == m_connections.end()) return;
            Connection& conn = *it->second;
            conn.busy = false;
            // Requests that came in meanwhile are already buffered and would raise no new signal.
            onReadable(conn);
        });
        return;
    }
    respond(c, reply, close);
}

void FakeLeagueClient::respond(Connection& c, const HttpAnswer& reply, bool close) {
    if (!c.socket) return;
    writeHttpAnswer(c.socket.data(), reply, close, m_sent);
}

void FakeLeagueClient::upgrade(Connection& c, const HttpRequestSeen& request) {
    const QByteArray key = request.header("Sec-WebSocket-Key");
    const QList<QByteArray> protocols = request.header("Sec-WebSocket-Protocol").split(',');
    bool wamp = false;
    // A client may offer several protocols: "other, wamp" splits into "other" and " wamp", and
    // trimming makes the second match.
    for (const QByteArray& p : protocols) wamp = wamp || p.trimmed() == "wamp";
    if (key.isEmpty() || !wamp) {
        respond(c, HttpAnswer::json(errorBody(400, "WebSocket upgrade needs a key and the wamp protocol"), 400), true);
        return;
    }
    c.socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: " +
                    websocket::acceptKey(key) + "\r\nSec-WebSocket-Protocol: wamp\r\n\r\n");
    c.websocket = true;
}

void FakeLeagueClient::readFrames(Connection& c) {
    while (c.socket) {
        auto frame = websocket::takeFrame(c.buffer);
        // An incomplete frame stays in the buffer until onReadable() adds more bytes.
        if (!frame) return;
        switch (frame->opcode) {
        case websocket::ping:
            ++m_pings;
            if (m_answerPings) c.socket->write(websocket::frame(websocket::pong, frame->payload));
            break;
        case websocket::pong: break;
        case websocket::close: {
            const auto& p = frame->payload;
            // The code is two bytes, high byte first: 0x03 0xE8 gives 3 * 256 + 232 = 1000.
            // Without the casts a byte such as 0xE8 could turn negative. A payload too short for a
            // code is recorded as 1005, the protocol's number for no status received.
            m_closeCodes.push_back(p.size() >= 2 ? (static_cast<quint8>(p[0]) << 8) | static_cast<quint8>(p[1]) : 1005);
            // If this side closed first, the client's frame is the reply and gets no second one.
            if (!c.closeSent) c.socket->write(websocket::closeFrame(m_closeCodes.back()));
            c.closeSent = true;
            c.socket->disconnectFromHost();
            return;
        }
        case websocket::continuation:
            c.fragments += frame->payload;
            // The exchange hands over the joined payload and leaves the store empty for the next
            // message. Pings between fragments have their own case and don't disturb it.
            if (frame->fin) onMessage(c, c.fragmentOpcode, std::exchange(c.fragments, {}));
            break;
        default:
            if (frame->fin) {
                onMessage(c, frame->opcode, frame->payload);
            } else {
                c.fragmentOpcode = frame->opcode;
                c.fragments = frame->payload;
            }
        }
    }
}

void FakeLeagueClient::onMessage(Connection& c, int opcode, const QByteArray& payload) {
    if (opcode != websocket::text) return;
    m_received.append(QString::fromUtf8(payload));
    // Compared byte for byte, so the same JSON with spaces does not subscribe. A repeated
    // subscription still counts once.
    if (payload == R"([5,"OnJsonApiEvent"])" && !c.subscribed) {
        c.subscribed = true;
    }
}

// The socket's state matters because forget() is queued: a connection that has ended stays in the
// map until the event loop runs.
int FakeLeagueClient::heldConnections() const {
    int n = 0;
    for (const auto& [socket, c] : m_connections)
        n += c->busy && c->socket && c->socket->state() == QAbstractSocket::ConnectedState;
    return n;
}

int FakeLeagueClient::sessionCount() const {
    int n = 0;
    for (const auto& [socket, c] : m_connections) n += c->websocket && !c->closeSent && c->socket;
    return n;
}

int FakeLeagueClient::subscriptionCount() const {
    int n = 0;
    for (const auto& [socket, c] : m_connections) n += c->subscribed && !c->closeSent && c->socket;
    return n;
}

void FakeLeagueClient::sendToSessions(int opcode, const QByteArray& payload) {
    for (auto& [socket, c] : m_connections)
        if (c->websocket && !c->closeSent && c->socket) c->socket->write(websocket::frame(opcode, payload));
}

void FakeLeagueClient::sendEvent(const QString& uri, const QString& eventType, const std::optional<QByteArray>& data) {
    // For uri "/a", type "Update" and data "1" the text sent is
    // [8,"OnJsonApiEvent",{"data":1,"eventType":"Update","uri":"/a"}]. Nothing is escaped, so the
    // arguments must already fit into JSON.
    QByteArray body = "{";
    if (data) body += "\"data\":" + *data + ',';
    body += "\"eventType\":\"" + eventType.toUtf8() + "\",\"uri\":\"" + uri.toUtf8() + "\"}";
    sendText("[8,\"OnJsonApiEvent\"," + body + ']');
}

void FakeLeagueClient::sendText(const QByteArray& text) { sendToSessions(websocket::text, text); }

void FakeLeagueClient::sendBinary(const QByteArray& bytes) { sendToSessions(websocket::binary, bytes); }

void FakeLeagueClient::sendRaw(const QByteArray& bytes) {
    for (auto& [socket, c] : m_connections)
        if (c->websocket && !c->closeSent && c->socket) c->socket->write(bytes);
}

void FakeLeagueClient::closeSessions(int code, const QByteArray& reason) {
    for (auto& [socket, c] : m_connections) {
        if (!c->websocket || c->closeSent || !c->socket) continue;
        c->socket->write(websocket::closeFrame(code, reason));
        c->closeSent = true;
        // Unlike abort(), this lets the bytes already written go out first, so the close frame
        // reaches the client.
        c->socket->disconnectFromHost();
    }
}

void FakeLeagueClient::dropSessions() {
    for (auto& [socket, c] : m_connections)
        if (c->websocket && c->socket) {
            // Sessions that are already closing are cut as well. The disconnected signal from
            // abort() is queued, so forget() cannot erase entries while this loop walks the map.
            c->closeSent = true;
            c->socket->abort();
        }
}

}  // namespace tovlin::test
