/*
 * Opens one MCP session over HTTP, shares it among concurrent tool calls and replaces it when the
 * service rejects it. callTool gets the session from currentSession, which starts openSession if
 * no opening is stored, then posts its message and has resultText read the reply. m_session holds
 * the shared task, whether still running or finished. Since the object may be destroyed while a
 * coroutine waits, aliveness is checked after a wait before members are used again.
 */
#include "opgg/mcp_session.h"

#include "foundation/log.h"
#include "opgg/mcp_reply.h"
#include "opgg/owner_guard.h"

namespace tovlin::opgg {
namespace {

// Header values echoed back to the service must be plain tokens, never arbitrary bytes.
bool plainToken(const QByteArray& value) {
    // An empty value fails as well, so a blank session id ends in noSession.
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
         {{"protocolVersion", McpSession::protocolVersion},
          {"capabilities", json::Json::object()},
          {"clientInfo", {{"name", "tovlin"}, {"version", "0.1"}}}}},
    };
}

// A JSON-RPC notification has no id, so no reply message belongs to it.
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

// A variable set to an empty string counts as unset.
QUrl McpSession::defaultEndpoint() {
    const QString override = qEnvironmentVariable("TOVLIN_OPGG_URL");
    return QUrl(override.isEmpty() ? QStringLiteral("https://mcp-api.op.gg/mcp") : override);
}

McpSession::McpSession(QUrl endpoint, http::Transport send, QObject* parent)
    : QObject(parent), m_endpoint(std::move(endpoint)), m_send(send ? std::move(send) : networkTransport()) {}

// Both parameters are references, so await the task in the expression that creates it: temporaries
// such as initializeMessage(id) die at its end. The status is left to the caller.
QCoro::Task<http::Reply> McpSession::post(const json::Json& message, const std::optional<SessionIds>& session) {
    http::Request request;
    request.method = QByteArrayLiteral("POST");
    request.url = m_endpoint;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json, text/event-stream"}};
    if (session) {
        request.headers.emplace_back("Mcp-Session-Id", session->id);
        request.headers.emplace_back("MCP-Protocol-Version", session->version);
    }
    request.body = QByteArray::fromStdString(json::dump(message));
    co_return co_await m_send(std::move(request));
}

QCoro::Task<SessionIds> McpSession::openSession() {
    const TaskContext context = ownerContext(this);
    const std::int64_t id = m_nextId++;
    const http::Reply reply = co_await post(initializeMessage(id), std::nullopt);
    ensureAlive(context);
    if (reply.status < 200 || reply.status > 299) throw OPGGError::http(reply.status);
    // The session id comes from the header; the body only settles the protocol version.
    const QByteArray sessionId = reply.header("mcp-session-id");
    if (!plainToken(sessionId)) throw OPGGError::noSession();
    SessionIds session;
    session.id = sessionId;
    session.version = protocolVersion;
    // If the service names another version in plain characters, later requests carry that one;
    // otherwise ours stays.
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
    // Awaited before the session is handed out, so tool calls start only after this post has
    // ended.
    try {
        (void)co_await post(initializedNotification(), session);
    } catch (...) {
        // The notification's outcome does not matter.
    }
    // Needed again because the handler above swallows every exception, whatever the state of the
    // owner.
    ensureAlive(context);
    co_return session;
}

// Returns the task along with the ids, so that a caller can later tell dropSession which session
// it used.
QCoro::Task<std::pair<SessionIds, SharedTask<SessionIds>>> McpSession::currentSession() {
    const TaskContext context = ownerContext(this);
    // Stored before the first wait, so a second caller arriving meanwhile joins this opening.
    if (!m_session) m_session = SharedTask<SessionIds>::start([this] { return openSession(); });
    // A copy of the handle, because m_session may be reset or replaced during the wait.
    const SharedTask<SessionIds> task = *m_session;
    try {
        SessionIds s = co_await task.result();
        ensureAlive(context);
        co_return std::pair{std::move(s), task};
    } catch (const OwnerGone&) {
        throw;
    } catch (...) {
        if (!context.alive()) throw OwnerGone();
        // A failed opening must not stay stored, or later calls would receive the same old error.
        dropSession(task);
        throw;
    }
}

QCoro::Task<SessionIds> McpSession::session() { co_return (co_await currentSession()).first; }

// If two calls on session A both get 404, the first drops A and opens B. The second still names A,
// which no longer matches, so B survives and is reused.
void McpSession::dropSession(const SharedTask<SessionIds>& used) {
    if (m_session && *m_session == used) m_session.reset();
}

QCoro::Task<QString> McpSession::callTool(QString name, json::Json arguments, bool quiet) {
    const TaskContext context = ownerContext(this);
    const std::int64_t id = m_nextId++;
    // Built once and sent again on a retry, so `id` still matches the reply that resultText looks
    // for.
    const json::Json call = toolCallMessage(id, name, std::move(arguments));
    auto [session, task] = co_await currentSession();
    http::Reply reply = co_await post(call, session);
    ensureAlive(context);
    // Both statuses are taken as a rejected session and lead to one retry on a new one; a second
    // failure falls through to the status check below.
    if (reply.status == 400 || reply.status == 404) {
        if (reply.status == 400) {
            QString line = QStringLiteral("OP.GG ") + name + QStringLiteral(": HTTP 400");
            if (!quiet) line += QLatin1Char(' ') + QString::fromUtf8(reply.body.left(500));
            log(line);
        }
        dropSession(task);
        auto [again, _] = co_await currentSession();
        reply = co_await post(call, again);
        ensureAlive(context);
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
