#include "gamedata/fetch.h"

#include "gamedata/static_data_error.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace tovlin::gamedata {

namespace {

QNetworkAccessManager& sharedManager() {
    // Lives as long as the application, so no request outlives it.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

QCoro::Task<FetchReply> get(QUrl url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(60'000);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(sharedManager().get(request),
                                                                  [](QNetworkReply* r) { r->deleteLater(); });
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError && !status.isValid())
        throw StaticDataError(StaticDataError::Kind::transport,
                              url.toString(QUrl::RemoveUserInfo) + QStringLiteral(": ") + reply->errorString());
    FetchReply out;
    out.body = reply->readAll();
    if (status.isValid()) out.status = status.toInt();
    co_return out;
}

}  // namespace

Fetch defaultFetch() { return [](QUrl url) { return get(std::move(url)); }; }

}  // namespace tovlin::gamedata
