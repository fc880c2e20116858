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
#include <vector>

namespace tovlin::http {

namespace {

constexpr int maxRedirects = 5;
constexpr qint64 readBuffer = 256 * 1024;  // bytes the network thread reads ahead of us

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

// Aborts a reply still running. One that already failed is ending on its own (its finish is on
// its way from the network thread), and aborting it would report a second error.
void abortIfRunning(QNetworkReply* reply) {
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError) reply->abort();
}

// Owns a reply for the coroutine: aborted when still running, deleted later either way. The
// manager may already have deleted it (application shut down). Only the coroutine's own
// handlers are cut: the reply's connections to the network thread must stay, or an abort never
// reaches it and the stalled connection stays open, holding one of the host's few channels,
// until the peer ends the exchange.
class ReplyOwner {
public:
    explicit ReplyOwner(QNetworkReply* reply) : m_reply(reply) {}
    ReplyOwner(const ReplyOwner&) = delete;
    ReplyOwner& operator=(const ReplyOwner&) = delete;
    ~ReplyOwner() {
        for (const QMetaObject::Connection& c : m_handlers) QObject::disconnect(c);
        if (!m_reply) return;
        // Whoever awaited the reply is done or gone: nothing may resume it.
        QObject::disconnect(m_reply, &QNetworkReply::finished, nullptr, nullptr);
        abortIfRunning(m_reply);
        m_reply->deleteLater();
    }

    void handle(QMetaObject::Connection c) { m_handlers.push_back(std::move(c)); }

private:
    QPointer<QNetworkReply> m_reply;
    std::vector<QMetaObject::Connection> m_handlers;
};

// Why the transport itself ended a reply, when it did.
struct Verdict {
    std::optional<TransportError::Kind> kind;
    QString reason;
    QByteArray body;  // taken as it arrives, so the network thread never holds more than a buffer
};

void stop(QNetworkReply* reply, Verdict& verdict, TransportError::Kind kind, QString reason) {
    if (verdict.kind) return;
    verdict.kind = kind;
    verdict.reason = std::move(reason);
    abortIfRunning(reply);
}

// Reads what the reply holds straight onto the end of `body`, without a buffer of its own.
void takeAvailable(QNetworkReply* reply, QByteArray& body) {
    for (qint64 available = reply->bytesAvailable(); available > 0; available = reply->bytesAvailable()) {
        const qsizetype at = body.size();
        body.resize(at + available);
        const qint64 got = reply->read(body.data() + at, available);
        body.resize(at + std::max<qint64>(got, 0));
        if (got <= 0) return;
    }
}

QString bytesText(qint64 bytes) { return QString::number(bytes) + QStringLiteral(" bytes"); }

QString msText(std::chrono::milliseconds ms) { return QString::number(ms.count()) + QStringLiteral(" ms"); }

// Watches a running reply against the request's limits.
void guard(QNetworkReply* reply, const Request& request, std::chrono::milliseconds left,
           const std::shared_ptr<Verdict>& verdict, ReplyOwner& owner) {
    const qint64 cap = request.maxBytes;
    const auto overCap = [reply, cap, verdict](qint64 bytes) {
        if (bytes > cap)
            stop(reply, *verdict, TransportError::Kind::tooLarge,
                 QStringLiteral("reply larger than ") + bytesText(cap));
    };
    owner.handle(QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, verdict, overCap] {
        const QVariant header = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!header.isValid()) return;
        const qint64 length = header.toLongLong();
        overCap(length);
        // An announced body within the cap goes into one buffer of its size, never regrown.
        if (!verdict->kind && length > 0 && verdict->body.isEmpty()) verdict->body.reserve(length);
    }));
    owner.handle(QObject::connect(reply, &QIODevice::readyRead, reply, [reply, verdict, overCap] {
        takeAvailable(reply, verdict->body);
        overCap(verdict->body.size());
    }));

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    owner.handle(QObject::connect(deadline, &QTimer::timeout, reply, [reply, verdict, limit = request.deadline] {
        stop(reply, *verdict, TransportError::Kind::deadline, QStringLiteral("no whole reply within ") + msText(limit));
    }));
    deadline->start(std::max(left, std::chrono::milliseconds(1)));

    if (request.tls && request.tls->accept) {
        owner.handle(QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                                      [reply, accept = request.tls->accept](const QList<QSslError>& errors) {
                                          if (accept(reply->url().host(), errors)) reply->ignoreSslErrors(errors);
                                      }));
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
    // Redirects are followed by `send` itself, one checked hop at a time.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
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

namespace {

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// One exchange, no redirect followed, with `left` of the deadline.
QCoro::Task<Reply> once(Request request, std::chrono::milliseconds left) {
    const QNetworkRequest r = prepared(request);
    QNetworkAccessManager& manager = networkManager();
    QNetworkReply* raw = request.body ? manager.sendCustomRequest(r, request.method, *request.body)
                                      : manager.sendCustomRequest(r, request.method);
    ReplyOwner owner(raw);
    raw->setReadBufferSize(readBuffer);
    const QPointer<QNetworkReply> reply(raw);
    auto verdict = std::make_shared<Verdict>();
    guard(raw, request, left, verdict, owner);
    co_await raw;

    const QString where = shownUrl(request.url) + QStringLiteral(": ");
    if (!reply) throw TransportError(TransportError::Kind::connection, QNetworkReply::OperationCanceledError,
                                     where + QStringLiteral("the network was shut down"));
    const auto seen = reply->error();
    if (verdict->kind) throw TransportError(*verdict->kind, networkErrorOf(*verdict->kind, seen), where + verdict->reason);
    if (seen == QNetworkReply::TooManyRedirectsError || seen == QNetworkReply::InsecureRedirectError)
        throw TransportError(TransportError::Kind::redirect, seen, where + reply->errorString());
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
    takeAvailable(reply.data(), verdict->body);
    if (verdict->body.size() > request.maxBytes)
        throw TransportError(TransportError::Kind::tooLarge, QNetworkReply::UnknownContentError,
                             where + QStringLiteral("reply larger than ") + bytesText(request.maxBytes));
    out.body = std::move(verdict->body);
    co_return out;
}

}  // namespace

QCoro::Task<Reply> send(Request request) {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const QUrl origin = request.url;
    for (int hop = 0;; ++hop) {
        const auto left = request.deadline - duration_cast<milliseconds>(steady_clock::now() - start);
        Reply reply = co_await once(request, left);
        const QByteArray location = reply.header("location");
        if (request.redirects == Redirects::none || !isRedirect(reply.status) || location.isEmpty()) co_return reply;
        const QUrl target = request.url.resolved(QUrl::fromEncoded(location));
        const QString where = shownUrl(origin) + QStringLiteral(": ");
        if (!sameOrigin(origin, target))
            throw TransportError(TransportError::Kind::redirect, QNetworkReply::InsecureRedirectError,
                                 where + QStringLiteral("redirect to another origin refused (") + shownUrl(target) +
                                     QLatin1Char(')'));
        if (hop >= maxRedirects)
            throw TransportError(TransportError::Kind::redirect, QNetworkReply::TooManyRedirectsError,
                                 where + QStringLiteral("too many redirects"));
        request.url = target;
        if (reply.status == 303 || ((reply.status == 301 || reply.status == 302) && request.method != "HEAD")) {
            request.method = QByteArrayLiteral("GET");
            request.body.reset();
        }
    }
}

Transport networkTransport() { return [](Request request) { return send(std::move(request)); }; }

void abortRunning() {
    QNetworkAccessManager* manager = sharedManager().data();
    if (!manager) return;
    for (QNetworkReply* reply : manager->findChildren<QNetworkReply*>())
        abortIfRunning(reply);
}

}  // namespace tovlin::http
