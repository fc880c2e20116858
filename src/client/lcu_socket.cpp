#include "client/lcu_socket.h"

#include "client/lcu_client.h"
#include "client/local_trust.h"
#include "foundation/task.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>

namespace tovlin {

struct LCUSocket::PingWait {
    enum class Outcome { waiting, pong, timedOut, failed };
    Outcome outcome = Outcome::waiting;
    Completion done;
};

namespace {

void deleteSocket(QWebSocket* socket) {
    if (!socket) return;
    socket->disconnect();
    socket->abort();
    socket->deleteLater();
}

// The socket's error in the numbering of the REST transport's failures (never 0).
int networkError(int socketError) {
    switch (static_cast<QAbstractSocket::SocketError>(socketError)) {
    case QAbstractSocket::ConnectionRefusedError: return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError: return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError: return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError: return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError: return QNetworkReply::SslHandshakeFailedError;
    default: return QNetworkReply::UnknownNetworkError;
    }
}

}  // namespace

LCUSocket::LCUSocket(Options options) : m_options(options), m_socket(nullptr, deleteSocket) {}

LCUSocket::~LCUSocket() = default;

std::unique_ptr<LCUSocket> LCUSocket::open(int port, const std::optional<QString>& password) {
    return open(port, password, Options{});
}

std::unique_ptr<LCUSocket> LCUSocket::open(int port, const std::optional<QString>& password, Options options) {
    std::unique_ptr<LCUSocket> socket(new LCUSocket(options));
    socket->start(port, password);
    return socket;
}

void LCUSocket::start(int port, const std::optional<QString>& password) {
    m_socket.reset(new QWebSocket());
    QWebSocket* ws = m_socket.get();
    ws->setProxy(QNetworkProxy::NoProxy);
    ws->setMaxAllowedIncomingMessageSize(maxMessageSize);

    QObject::connect(ws, &QWebSocket::connected, ws, [this] {
        m_open = true;
        wake();
    });
    QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [this](const QString& message) {
        m_inbox.push_back(message);
        wake();
    });
    QObject::connect(ws, &QWebSocket::binaryMessageReceived, ws, [this](const QByteArray& message) {
        m_inbox.push_back(QString::fromUtf8(message));
        wake();
    });
    QObject::connect(ws, &QWebSocket::pong, ws, [this](quint64, const QByteArray&) {
        if (!m_ping) return;
        m_ping->outcome = PingWait::Outcome::pong;
        m_ping->done.set();
        m_ping.reset();
    });
    QObject::connect(ws, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), ws, [this](QAbstractSocket::SocketError error) {
        if (m_socketError < 0) m_socketError = static_cast<int>(error);
    });
    QObject::connect(ws, &QWebSocket::disconnected, ws, [this, ws] {
        // A close code the client chose says more than the socket error that follows it.
        const int close = static_cast<int>(ws->closeCode());
        const bool chosen = close != QWebSocketProtocol::CloseCodeNormal &&
                            close != QWebSocketProtocol::CloseCodeAbnormalDisconnection &&
                            close != QWebSocketProtocol::CloseCodeMissingStatusCode;
        const int code = chosen ? close : networkError(m_socketError);
        fail(code, "League client event socket closed (" + std::to_string(code) + ")");
    });

    const QString host = QStringLiteral("127.0.0.1");
    if (!LocalTrust::apply(ws, host)) {
        fail(QNetworkReply::SslHandshakeFailedError, "League client event socket: no trusted root");
        return;
    }
    QNetworkRequest request(QUrl(QStringLiteral("wss://") + host + QLatin1Char(':') + QString::number(port) + QLatin1Char('/')));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    if (password) request.setRawHeader(QByteArrayLiteral("Authorization"), basicAuthorization(*password));
    QWebSocketHandshakeOptions handshake;
    handshake.setSubprotocols({QStringLiteral("wamp")});
    ws->open(request, handshake);
    QTimer::singleShot(m_options.handshakeTimeout, ws, [this] {
        if (m_open || m_failure) return;
        fail(QNetworkReply::TimeoutError, "League client event socket: handshake timed out");
        m_socket->abort();
    });
}

void LCUSocket::fail(int code, const std::string& what) {
    if (!m_failure) m_failure.emplace(code, what);
    if (m_ping) {
        m_ping->outcome = PingWait::Outcome::failed;
        m_ping->done.set();
        m_ping.reset();
    }
    wake();
}

void LCUSocket::wake() {
    for (const auto& waiter : std::exchange(m_waiters, {})) waiter->set();
}

QCoro::Task<> LCUSocket::wait(CancelToken token) {
    auto news = std::make_shared<Completion>();
    m_waiters.push_back(news);
    const auto id = token.onCancel([news] { news->set(); });
    co_await *news;
    token.removeCallback(id);
}

QCoro::Task<> LCUSocket::send(QString text) {
    const CancelToken never;
    while (!m_open && !m_failure) co_await wait(never);
    if (m_failure) throw *m_failure;
    const QByteArray utf8 = text.toUtf8();
    if (m_socket->sendTextMessage(text) < utf8.size())
        throw EventSocketError(QNetworkReply::UnknownNetworkError, "League client event socket: send failed");
}

QCoro::Task<QString> LCUSocket::receive(CancelToken token) {
    while (m_inbox.empty() && !m_failure && !token.isCancelled()) co_await wait(token);
    if (!m_inbox.empty()) {
        QString message = std::move(m_inbox.front());
        m_inbox.pop_front();
        co_return message;
    }
    if (m_failure) throw *m_failure;
    throw EventSocketCancelled();
}

QCoro::Task<> LCUSocket::ping(CancelToken token) {
    if (m_failure) throw *m_failure;
    auto waiting = std::make_shared<PingWait>();
    m_ping = waiting;
    m_socket->ping();
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this, waiting] {
        if (waiting->outcome != PingWait::Outcome::waiting) return;
        waiting->outcome = PingWait::Outcome::timedOut;
        if (m_ping == waiting) m_ping.reset();
        // Failed first, so that the receive side reports the same time-out.
        fail(QNetworkReply::TimeoutError, "League client event socket: no pong in time");
        m_socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        waiting->done.set();
    });
    timer.start(m_options.pongTimeout);
    const auto id = token.onCancel([waiting] { waiting->done.set(); });
    co_await waiting->done;
    token.removeCallback(id);
    timer.stop();
    switch (waiting->outcome) {
    case PingWait::Outcome::pong: co_return;
    case PingWait::Outcome::timedOut:
    case PingWait::Outcome::failed: throw *m_failure;
    case PingWait::Outcome::waiting:
        if (m_ping == waiting) m_ping.reset();
        throw EventSocketCancelled();
    }
}

std::optional<QString> LCUSocket::subprotocol() const {
    if (!m_open || !m_socket || m_socket->subprotocol().isEmpty()) return std::nullopt;
    return m_socket->subprotocol();
}

void LCUSocket::cancel() {
    if (!m_socket) return;
    if (m_open)
        m_socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    else
        m_socket->abort();
}

}  // namespace tovlin
