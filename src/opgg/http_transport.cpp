#include "opgg/http_transport.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace tovlin::opgg {
namespace {

QNetworkAccessManager& manager() {
    // Lives for the whole process, so no reply outlives it.
    static auto* nam = [] {
        auto* m = new QNetworkAccessManager();
        m->setCache(nullptr);
        return m;
    }();
    return *nam;
}

QCoro::Task<HttpResponse> post(HttpRequest request) {
    QNetworkRequest r(request.url);
    for (const auto& [name, value] : request.headers) r.setRawHeader(name, value);
    r.setTransferTimeout(static_cast<int>(request.timeout.count()));
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    std::unique_ptr<QNetworkReply> reply(manager().post(r, request.body));
    co_await reply.get();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) throw TransportError(reply->errorString().toStdString());
    HttpResponse out;
    out.status = status.toInt();
    for (const auto& [name, value] : reply->rawHeaderPairs()) out.headers[name.toLower()] = value;
    out.body = reply->readAll();
    co_return out;
}

}  // namespace

Transport networkTransport() { return [](HttpRequest request) { return post(std::move(request)); }; }

}  // namespace tovlin::opgg
