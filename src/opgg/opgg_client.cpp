#include "opgg/opgg_client.h"

#include "foundation/log.h"
#include "opgg/cache_key.h"
#include "opgg/mcp_reply.h"

#include <QFile>

namespace tovlin::opgg {
namespace {

// Header values echoed back to the service must be plain tokens, never arbitrary bytes.
bool plainToken(const QByteArray& value) {
    if (value.isEmpty() || value.size() > 256) return false;
    for (char c : value) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        QByteArrayView("-._~+/=:").contains(c);
        if (!ok) return false;
    }
    return true;
}

// Messages are built outside the coroutines (GCC 12 miscompiles braced lists inside them).
json::Json initializeMessage(std::int64_t id) {
    return {
        {"jsonrpc", "2.0"},
        {"id", id},
        {"method", "initialize"},
        {"params",
         {{"protocolVersion", OPGGClient::protocolVersion},
          {"capabilities", json::Json::object()},
          {"clientInfo", {{"name", "tovlin"}, {"version", "0.1"}}}}},
    };
}

json::Json initializedNotification() { return {{"jsonrpc", "2.0"}, {"method", "notifications/initialized"}}; }

json::Json toolCallMessage(std::int64_t id, const QString& name, json::Json arguments) {
    return {
        {"jsonrpc", "2.0"},
        {"id", id},
        {"method", "tools/call"},
        {"params", {{"name", name.toStdString()}, {"arguments", std::move(arguments)}}},
    };
}

}  // namespace

QUrl OPGGClient::defaultEndpoint() {
    const QString override = qEnvironmentVariable("TOVLIN_OPGG_URL");
    return QUrl(override.isEmpty() ? QStringLiteral("https://mcp-api.op.gg/mcp") : override);
}

OPGGClient::OPGGClient(std::optional<DiskCache> disk, QUrl endpoint, Transport send, Now now)
    : m_disk(std::move(disk)),
      m_endpoint(std::move(endpoint)),
      m_send(send ? std::move(send) : networkTransport()),
      m_now(now ? std::move(now) : Now([] { return Date::now(); })) {}

QCoro::Task<HttpResponse> OPGGClient::post(const json::Json& message, const std::optional<Session>& session) {
    HttpRequest request;
    request.url = m_endpoint;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json, text/event-stream"}};
    if (session) {
        request.headers.emplace_back("Mcp-Session-Id", session->id);
        request.headers.emplace_back("MCP-Protocol-Version", session->version);
    }
    request.body = QByteArray::fromStdString(json::dump(message));
    co_return co_await m_send(std::move(request));
}

QCoro::Task<Session> OPGGClient::openSession() {
    const std::int64_t id = m_nextId++;
    const HttpResponse reply = co_await post(initializeMessage(id), std::nullopt);
    if (reply.status < 200 || reply.status > 299) throw OPGGError::http(reply.status);
    const QByteArray sessionId = reply.header("mcp-session-id");
    if (!plainToken(sessionId)) throw OPGGError::noSession();
    Session session;
    session.id = sessionId;
    session.version = protocolVersion;
    if (const auto message = replyMessage(reply.body, reply.header("content-type"), id)) {
        auto r = message->find("result");
        if (r != message->end() && r->is_object()) {
            auto v = r->find("protocolVersion");
            if (v != r->end() && v->is_string()) {
                const QByteArray version = QByteArray::fromStdString(v->get<std::string>());
                if (plainToken(version)) session.version = version;
            }
        }
    }
    try {
        (void)co_await post(initializedNotification(), session);
    } catch (...) {
        // The notification's outcome does not matter.
    }
    co_return session;
}

QCoro::Task<std::pair<Session, SharedTask<Session>>> OPGGClient::currentSession() {
    if (!m_session) m_session = SharedTask<Session>::start([this] { return openSession(); });
    const SharedTask<Session> task = *m_session;
    try {
        Session s = co_await task.result();
        co_return std::pair{std::move(s), task};
    } catch (...) {
        dropSession(task);
        throw;
    }
}

QCoro::Task<Session> OPGGClient::session() { co_return (co_await currentSession()).first; }

void OPGGClient::dropSession(const SharedTask<Session>& used) {
    if (m_session && *m_session == used) m_session.reset();
}

QCoro::Task<QString> OPGGClient::callTool(QString name, json::Json arguments, bool quiet) {
    const std::int64_t id = m_nextId++;
    const json::Json call = toolCallMessage(id, name, std::move(arguments));
    auto [session, task] = co_await currentSession();
    HttpResponse reply = co_await post(call, session);
    if (reply.status == 400 || reply.status == 404) {
        if (reply.status == 400) {
            QString line = QStringLiteral("OP.GG ") + name + QStringLiteral(": HTTP 400");
            if (!quiet) line += QLatin1Char(' ') + QString::fromUtf8(reply.body.left(500));
            log(line);
        }
        dropSession(task);
        auto [again, _] = co_await currentSession();
        reply = co_await post(call, again);
    }
    if (reply.status < 200 || reply.status > 299) throw OPGGError::http(reply.status);
    try {
        co_return resultText(reply.body, reply.header("content-type"), id);
    } catch (const OPGGError& e) {
        log(QStringLiteral("OP.GG ") + name + QStringLiteral(": ") + (quiet ? QStringLiteral("no answer") : e.description()));
        throw;
    }
}

}  // namespace tovlin::opgg

namespace tovlin::opgg {

void OPGGClient::setPatch(const QString& patch) {
    std::optional<QString> next;
    if (validPatch(patch)) next = patch;
    if (next != m_patch) forgetPatchCaches();
    m_patch = std::move(next);
}

std::optional<QString> OPGGClient::diskPath(const QString& name, const json::Json& arguments) const {
    if (!m_patch) return std::nullopt;
    return *m_patch + QLatin1Char('/') + cacheKey(name, arguments) + QStringLiteral(".txt");
}

std::optional<QString> OPGGClient::readCopy(const QString& path) const {
    if (!m_disk || !m_disk->modified(path)) return std::nullopt;
    const auto bytes = m_disk->read(path);
    if (!bytes) return std::nullopt;
    return QString::fromUtf8(*bytes);
}

std::optional<Date> OPGGClient::copyDate(const QString& path) const {
    if (!m_disk) return std::nullopt;
    const auto when = m_disk->modified(path);
    if (!when) return std::nullopt;
    return Date::fromDateTime(*when);
}

void OPGGClient::writeCopy(const QString& path, const QString& text) const {
    if (m_disk) m_disk->write(text.toUtf8(), path);
}

void OPGGClient::queueStale(StaleEntry entry) {
    m_stale.push_back(std::move(entry));
    if (!m_reviving.isRunning())
        m_reviving = TaskHandle::start(QStringLiteral("opgg-revive"), this, [this](TaskContext) -> QCoro::Task<> {
            return revive();
        });
}

QCoro::Task<> OPGGClient::revive() {
    QPointer<OPGGClient> self(this);
    while (self && !m_stale.empty()) {
        StaleEntry entry = std::move(m_stale.back());  // the most recently queued first
        m_stale.pop_back();
        try {
            const QString text = co_await callTool(entry.name, entry.arguments, false);
            if (!self) co_return;
            if (entry.check(text))
                writeCopy(entry.path, text);
            else
                m_failed.insert(entry.path);
        } catch (...) {
            if (!self) co_return;
            m_failed.insert(entry.path);
        }
        forgetAfterRefresh(entry.name, entry.arguments);
        m_revalidating.erase(entry.path);
        if (m_refreshed) m_refreshed();
    }
}


}  // namespace tovlin::opgg
