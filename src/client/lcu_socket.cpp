#include "client/lcu_socket.h"

#include "client/lcu_client.h"
#include "client/local_trust.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWebSocket>

#include <QCoroWebSocket>

namespace tovlin::client {

// One ping in flight: the pong, the socket's failure or the caller's cancel wakes it.
struct LCUSocket::PingWait {
    CancelToken wake;
    bool answered = false;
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
    ws->setMaxAllowedIncomingFrameSize(maxMessageSize);
    ws->setMaxAllowedIncomingMessageSize(maxMessageSize);

    QObject::connect(ws, &QWebSocket::connected, ws, [this] {
        m_open = true;
        wake();
    });
    QObject::connect(ws, &QWebSocket::textMessageReceived, ws, [this](const QString& message) { keep(message); });
    QObject::connect(ws, &QWebSocket::binaryMessageReceived, ws, [this](const QByteArray& message) {
        keep(QString::fromUtf8(message));
    });
    QObject::connect(ws, &QWebSocket::pong, ws, [this](quint64, const QByteArray&) {
        if (!m_ping) return;
        const auto waiting = std::exchange(m_ping, nullptr);
        waiting->answered = true;
        waiting->wake.cancel();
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
    // The socket asks for the subprotocols named in this header.
    request.setRawHeader(QByteArrayLiteral("Sec-WebSocket-Protocol"), QByteArrayLiteral("wamp"));
    m_handshake.replace(TaskHandle::start(QStringLiteral("event socket handshake"), [this, request](TaskContext context) {
        return handshake(request, std::move(context));
    }));
}

QCoro::Task<> LCUSocket::handshake(QNetworkRequest request, TaskContext context) {
    auto socket = qCoro(m_socket.get());
    auto opening = socket.open(request, m_options.handshakeTimeout);
    const bool opened = co_await std::move(opening);
    if (!context.alive()) co_return;  // this socket is gone
    // A refusal or a lost connection has reported its error; only the time-out is left.
    if (opened || m_open || m_failure || m_socketError >= 0) co_return;
    fail(QNetworkReply::TimeoutError, "League client event socket: handshake timed out");
    m_socket->abort();
}

void LCUSocket::keep(QString message) {
    if (m_failure) return;
    const qsizetype bytes = message.size() * static_cast<qsizetype>(sizeof(QChar));
    if (m_inboxBytes + bytes > m_options.inboxBytes) {
        m_inbox.clear();
        m_inboxBytes = 0;
        fail(QWebSocketProtocol::CloseCodeTooMuchData, "League client event socket: too many messages unread");
        m_socket->close(QWebSocketProtocol::CloseCodeTooMuchData);
        return;
    }
    m_inboxBytes += bytes;
    m_inbox.push_back(std::move(message));
    wake();
}

void LCUSocket::fail(int code, const std::string& what) {
    if (!m_failure) m_failure.emplace(code, what);
    if (m_ping) std::exchange(m_ping, nullptr)->wake.cancel();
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
        m_inboxBytes -= message.size() * static_cast<qsizetype>(sizeof(QChar));
        co_return message;
    }
    if (m_failure) throw *m_failure;
    throw EventSocketCancelled();
}

QCoro::Task<> LCUSocket::ping(CancelToken token) {
    if (m_failure) throw *m_failure;
    auto waiting = std::make_shared<PingWait>();
    m_ping = waiting;
    const auto outer = token.onCancel([wake = waiting->wake]() mutable { wake.cancel(); });
    m_socket->ping();
    const bool timedOut = co_await sleepFor(m_options.pongTimeout, waiting->wake, *m_options.clock);
    token.removeCallback(outer);
    if (waiting->answered) co_return;
    if (m_ping == waiting) m_ping.reset();
    if (timedOut) {
        // Failed first, so that the receive side reports the same time-out.
        fail(QNetworkReply::TimeoutError, "League client event socket: no pong in time");
        m_socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    }
    if (m_failure) throw *m_failure;
    throw EventSocketCancelled();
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

}  // namespace tovlin::client
