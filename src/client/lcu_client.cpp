/*
 * Carries requests to the League client over HTTPS on the local machine. `LCUClient::request`
 * passes a copy of the client to `send`, which checks the path, fills in limits and headers, and
 * awaits the transport. The default transport sets up the local TLS trust before the request goes
 * out. The caller gets the body of a 2xx answer; other outcomes arrive as exceptions.
 */
#include "client/lcu_client.h"

#include "client/local_trust.h"

#include <QNetworkReply>
#include <QUrl>

namespace tovlin::client {

namespace {

QCoro::Task<QByteArray> send(LCUClient client, QByteArray method, QString path, std::optional<QByteArray> body) {
    // Paths are built by the callers from fixed words and numbers; anything that would not
    // stay a path on 127.0.0.1 fails here as a request failure.
    if (!path.startsWith(QLatin1Char('/')))
        throw LCUTransportError(QNetworkReply::ProtocolInvalidOperationError,
                                QStringLiteral("League client: request path must begin with \"/\""));
    // The path follows the port directly, so its leading slash is what ends the number: "1/x"
    // after port 5000 would read as 50001. Strict mode makes a malformed path an invalid URL
    // instead of repairing it.
    const QUrl url(QStringLiteral("https://127.0.0.1:") + QString::number(client.port) + path, QUrl::StrictMode);
    if (!url.isValid() || url.host() != QLatin1String("127.0.0.1") || url.port() != client.port)
        throw LCUTransportError(QNetworkReply::ProtocolInvalidOperationError,
                                QStringLiteral("League client: malformed request path"));

    http::Request prepared;
    prepared.method = std::move(method);
    prepared.url = url;
    prepared.timeout = client.timeout;
    prepared.deadline = client.deadline;
    prepared.maxBytes = client.maxBytes;
    // A 3xx answer is not followed; it fails the status check below like other answers outside
    // 2xx.
    prepared.redirects = http::Redirects::none;
    if (client.password)
        prepared.headers.emplace_back(QByteArrayLiteral("Authorization"), basicAuthorization(*client.password));
    prepared.headers.emplace_back(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json"));
    // A body that is present but empty still gets the content type; only an absent one goes
    // without.
    if (body) {
        prepared.headers.emplace_back(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
        prepared.body = std::move(body);
    }

    // A transport set on the client replaces the default one entirely, including its TLS set-up.
    const http::Transport transport = client.transport ? client.transport : http::Transport(LCUClient::defaultTransport);
    http::Reply reply;
    try {
        reply = co_await transport(std::move(prepared));
    } catch (const http::TransportError& e) {
        // An answer that is not HTTP is reported like an impossible status; other transport
        // failures keep their network error code.
        if (e.kind() == http::TransportError::Kind::notHttp) throw LCUError::badResponse();
        throw LCUTransportError(e.networkError(), QStringLiteral("League client: ") + e.message());
    }
    const int status = reply.status;
    if (status < 100 || status > 599) throw LCUError::badResponse();
    if (status >= 200 && status <= 299) co_return reply.body;
    // The body goes into the error as text, with invalid UTF-8 replaced, so the client's own
    // explanation is kept.
    throw LCUError::http(status, QString::fromUtf8(reply.body));
}

}  // namespace

// Gives the complete header value. The user name is always "riot"; the password is encoded as
// UTF-8 before Base64.
QByteArray basicAuthorization(const QString& password) {
    return QByteArrayLiteral("Basic ") + (QByteArrayLiteral("riot:") + password.toUtf8()).toBase64();
}

// Not a coroutine itself, so a missing root throws at the call, before there is a task to await.
// Requests to other hosts pass on with their TLS settings unchanged.
QCoro::Task<http::Reply> LCUClient::defaultTransport(http::Request request) {
    // The pinned trust is for 127.0.0.1 alone; without a root nothing there is trusted.
    if (request.url.host() == QLatin1String("127.0.0.1")) {
        request.tls = LocalTrust::tls(request.url.host());
        if (!request.tls)
            throw LCUTransportError(QNetworkReply::SslHandshakeFailedError,
                                    QStringLiteral("League client: no trusted root certificate"));
    }
    return http::send(std::move(request));
}

QCoro::Task<QByteArray> LCUClient::request(QByteArray method, QString path, std::optional<QByteArray> body) const {
    // The coroutine works on a copy, so the caller's value may go away while it runs.
    return send(*this, std::move(method), std::move(path), std::move(body));
}

}  // namespace tovlin::client
