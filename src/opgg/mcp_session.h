// The session with OP.GG's data service, an MCP server: one shared opening, numbered JSON-RPC
// requests, tool results as text. Lives on the main thread, which serialises its state;
// several calls may be in flight at once.
#pragma once

#include "foundation/json_record.h"
#include "foundation/shared_task.h"
#include "opgg/http_transport.h"
#include "opgg/opgg_error.h"

#include <QObject>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <utility>

namespace tovlin::opgg {

// What every request on an opened session carries.
struct SessionIds {
    QByteArray id;
    QByteArray version;
};

class McpSession : public QObject {
public:
    static constexpr const char* protocolVersion = "2025-06-18";

    // OP.GG's public MCP endpoint; TOVLIN_OPGG_URL replaces it for the whole process.
    [[nodiscard]] static QUrl defaultEndpoint();

    explicit McpSession(QUrl endpoint = defaultEndpoint(), http::Transport send = {}, QObject* parent = nullptr);

    // The shared session; callers waiting on one opening share its outcome.
    QCoro::Task<SessionIds> session();

    // The tool's result text. `quiet` keeps reply bodies and error details out of the log
    // (calls that carry players' names). Ends with `OwnerGone` when the session is destroyed
    // during the call.
    QCoro::Task<QString> callTool(QString name, json::Json arguments, bool quiet);

    [[nodiscard]] const QUrl& endpoint() const { return m_endpoint; }

private:
    QCoro::Task<http::Reply> post(const json::Json& message, const std::optional<SessionIds>& session);
    QCoro::Task<SessionIds> openSession();
    QCoro::Task<std::pair<SessionIds, SharedTask<SessionIds>>> currentSession();
    void dropSession(const SharedTask<SessionIds>& used);

    QUrl m_endpoint;
    http::Transport m_send;
    std::optional<SharedTask<SessionIds>> m_session;
    std::int64_t m_nextId = 1;
};

}  // namespace tovlin::opgg
