#include "client/lcu_client.h"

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
    const QUrl url(QStringLiteral("https://127.0.0.1:") + QString::number(client.port) + path, QUrl::StrictMode);
    if (!url.isValid() || url.host() != QLatin1String("127.0.0.1") || url.port() != client.port)
        throw LCUTransportError(QNetworkReply::ProtocolInvalidOperationError,
                                QStringLiteral("League client: malformed request path"));

    HttpRequest prepared;
    prepared.method = std::move(method);
    prepared.request.setUrl(url);
    prepared.request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    prepared.request.setTransferTimeout(static_cast<int>(client.timeout * 1000.0));
    if (client.password)
        prepared.request.setRawHeader(QByteArrayLiteral("Authorization"), basicAuthorization(*client.password));
    prepared.request.setRawHeader(QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json"));
    if (body) {
        prepared.request.setRawHeader(QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json"));
        prepared.body = std::move(body);
    }

    const auto& transport = client.transport ? client.transport : LCUClient::Transport(LCUClient::defaultTransport);
    const HttpReply reply = co_await transport(std::move(prepared));
    if (!reply.status) throw LCUError::badResponse();
    const int status = *reply.status;
    if (status >= 200 && status <= 299) co_return reply.body;
    throw LCUError::http(status, QString::fromUtf8(reply.body));
}

}  // namespace

QByteArray basicAuthorization(const QString& password) {
    return QByteArrayLiteral("Basic ") + (QByteArrayLiteral("riot:") + password.toUtf8()).toBase64();
}

QCoro::Task<QByteArray> LCUClient::request(QByteArray method, QString path, std::optional<QByteArray> body) const {
    // The coroutine works on a copy, so the caller's value may go away while it runs.
    return send(*this, std::move(method), std::move(path), std::move(body));
}

}  // namespace tovlin::client
