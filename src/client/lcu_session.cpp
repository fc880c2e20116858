#include "client/lcu_session.h"

#include "client/lcu_client.h"
#include "client/local_trust.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <memory>

namespace tovlin::client {

QNetworkAccessManager& lcuSession() {
    static QNetworkAccessManager* session = [] {
        auto* manager = new QNetworkAccessManager();  // lives until the process ends
        manager->setProxy(QNetworkProxy::NoProxy);
        manager->setTransferTimeout(5000);
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        return manager;
    }();
    return *session;
}

QCoro::Task<HttpReply> LCUClient::defaultTransport(HttpRequest request) {
    // The pinned trust is for 127.0.0.1 alone; without a root nothing there is trusted.
    const bool local = request.request.url().host() == QLatin1String("127.0.0.1");
    if (local && !LocalTrust::apply(request.request))
        throw LCUTransportError(QNetworkReply::SslHandshakeFailedError,
                                QStringLiteral("League client: no trusted root certificate"));
    QNetworkAccessManager& session = lcuSession();
    QNetworkReply* raw = request.body ? session.sendCustomRequest(request.request, request.method, *request.body)
                                      : session.sendCustomRequest(request.request, request.method);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(raw, [](QNetworkReply* r) { r->deleteLater(); });
    if (local) LocalTrust::watch(raw);
    co_await raw;

    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (raw->error() != QNetworkReply::NoError) throw LCUTransportError(raw->error(), raw->errorString());
        co_return HttpReply{std::nullopt, raw->readAll()};
    }
    co_return HttpReply{status.toInt(), raw->readAll()};
}

}  // namespace tovlin::client
