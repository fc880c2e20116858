#include "foundation/http_transport.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>

namespace tovlin::http {

namespace {

constexpr int maxRedirects = 5;

// Loopback peers are reached directly; others as the application's proxy settings say.
class LoopbackDirect : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.url().host();
        const QHostAddress address(host);
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            (!address.isNull() && address.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return QNetworkProxyFactory::proxyForQuery(query);
    }
};

// Takes no cookie, so no peer's cookie reaches another one.
class NoCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// Owns a reply for the coroutine: aborted when still running, deleted later either way. The
// manager may already have deleted it (application shut down).
class ReplyOwner {
public:
    explicit ReplyOwner(QNetworkReply* reply) : m_reply(reply) {}
    ReplyOwner(const ReplyOwner&) = delete;
    ReplyOwner& operator=(const ReplyOwner&) = delete;
    ~ReplyOwner() {
        if (!m_reply) return;
        m_reply->disconnect();
        if (m_reply->isRunning()) m_reply->abort();
        m_reply->deleteLater();
    }

private:
    QPointer<QNetworkReply> m_reply;
};

// Why the transport itself ended a reply, when it did.
struct Verdict {
    std::optional<TransportError::Kind> kind;
    QString reason;
};

void stop(QNetworkReply* reply, Verdict& verdict, TransportError::Kind kind, QString reason) {
    if (verdict.kind) return;
    verdict.kind = kind;
    verdict.reason = std::move(reason);
    reply->abort();
}

QString bytesText(qint64 bytes) { return QString::number(bytes) + QStringLiteral(" bytes"); }

QString msText(std::chrono::milliseconds ms) { return QString::number(ms.count()) + QStringLiteral(" ms"); }

// Watches a running reply against the request's limits.
void guard(QNetworkReply* reply, const Request& request, const std::shared_ptr<Verdict>& verdict) {
    const qint64 cap = request.maxBytes;
    const auto overCap = [reply, cap, verdict](qint64 bytes) {
        if (bytes > cap)
            stop(reply, *verdict, TransportError::Kind::tooLarge,
                 QStringLiteral("reply larger than ") + bytesText(cap));
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, overCap] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid()) overCap(length.toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [overCap](qint64 received, qint64) { overCap(received); });
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, overCap] { overCap(reply->bytesAvailable()); });

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, verdict, limit = request.deadline] {
        stop(reply, *verdict, TransportError::Kind::deadline, QStringLiteral("no whole reply within ") + msText(limit));
    });
    deadline->start(request.deadline);

    if (request.redirects == Redirects::sameOrigin) {
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, verdict, from = request.url](const QUrl& to) {
            if (sameOrigin(from, from.resolved(to)))
                Q_EMIT reply->redirectAllowed();
            else
                stop(reply, *verdict, TransportError::Kind::redirect,
                     QStringLiteral("redirect to another origin refused (") + shownUrl(from.resolved(to)) +
                         QLatin1Char(')'));
        });
    }
    if (request.tls && request.tls->accept) {
        QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                         [reply, accept = request.tls->accept](const QList<QSslError>& errors) {
                             if (accept(reply->url().host(), errors)) reply->ignoreSslErrors(errors);
                         });
    }
}

TransportError::Kind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::OperationCanceledError:  // the transfer time-out aborts this way
    case QNetworkReply::TimeoutError: return TransportError::Kind::timeout;
    case QNetworkReply::SslHandshakeFailedError: return TransportError::Kind::tls;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError: return TransportError::Kind::redirect;
    default: return TransportError::Kind::connection;
    }
}

int networkErrorOf(TransportError::Kind kind, QNetworkReply::NetworkError seen) {
    switch (kind) {
    case TransportError::Kind::deadline: return QNetworkReply::TimeoutError;
    case TransportError::Kind::tooLarge: return QNetworkReply::UnknownContentError;
    case TransportError::Kind::redirect: return QNetworkReply::InsecureRedirectError;
    default: return seen;
    }
}

QNetworkRequest prepared(const Request& request) {
    QNetworkRequest r(request.url);
    for (const auto& [name, value] : request.headers) r.setRawHeader(name, value);
    r.setTransferTimeout(static_cast<int>(request.timeout.count()));
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, request.redirects == Redirects::none
                                                                 ? QNetworkRequest::ManualRedirectPolicy
                                                                 : QNetworkRequest::UserVerifiedRedirectPolicy);
    r.setMaximumRedirectsAllowed(maxRedirects);
    if (request.tls) r.setSslConfiguration(request.tls->configuration);
    return r;
}

QPointer<QNetworkAccessManager>& sharedManager() {
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

// Runs first in the application object's destructor. The manager's network thread closes its
// pooled connections as it ends, and closing a TLS socket looks up the TLS backend, which
// connects to the application object: done later (the manager a child of the application, or
// never deleted and its thread torn down at exit), that connect meets an application already
// gone ("QObject::connect(QObject, Unknown): invalid nullptr parameter").
void closeNetwork() { delete sharedManager().data(); }

}  // namespace

QNetworkAccessManager& networkManager() {
    QPointer<QNetworkAccessManager>& manager = sharedManager();
    if (!manager) {
        Q_ASSERT(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread());
        manager = new QNetworkAccessManager;
        qAddPostRoutine(closeNetwork);
        manager->setCache(nullptr);
        manager->setCookieJar(new NoCookies(manager));
        manager->setProxyFactory(new LoopbackDirect);
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }
    return *manager;
}

QCoro::Task<Reply> send(Request request) {
    const QNetworkRequest r = prepared(request);
    QNetworkAccessManager& manager = networkManager();
    QNetworkReply* raw = request.body ? manager.sendCustomRequest(r, request.method, *request.body)
                                      : manager.sendCustomRequest(r, request.method);
    const ReplyOwner owner(raw);
    const QPointer<QNetworkReply> reply(raw);
    auto verdict = std::make_shared<Verdict>();
    guard(raw, request, verdict);
    co_await raw;

    const QString where = shownUrl(request.url) + QStringLiteral(": ");
    if (!reply) throw TransportError(TransportError::Kind::connection, QNetworkReply::OperationCanceledError,
                                     where + QStringLiteral("the network was shut down"));
    const auto seen = reply->error();
    if (verdict->kind) throw TransportError(*verdict->kind, networkErrorOf(*verdict->kind, seen), where + verdict->reason);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (seen == QNetworkReply::NoError)
            throw TransportError(TransportError::Kind::notHttp, QNetworkReply::ProtocolFailure,
                                 where + QStringLiteral("the answer is not HTTP"));
        const auto kind = kindOf(seen);
        const QString reason = kind == TransportError::Kind::timeout
                                   ? QStringLiteral("no data for ") + msText(request.timeout)
                                   : reply->errorString();
        throw TransportError(kind, seen, where + reason);
    }
    Reply out;
    out.status = status.toInt();
    for (const auto& [name, value] : reply->rawHeaderPairs()) out.headers[name.toLower()] = value;
    if (reply->bytesAvailable() > request.maxBytes)
        throw TransportError(TransportError::Kind::tooLarge, QNetworkReply::UnknownContentError,
                             where + QStringLiteral("reply larger than ") + bytesText(request.maxBytes));
    out.body = reply->readAll();
    co_return out;
}

Transport networkTransport() { return [](Request request) { return send(std::move(request)); }; }

}  // namespace tovlin::http
