// The one client of OP.GG's data service, an MCP server: one shared session, numbered
// JSON-RPC requests, tool results as text. Lives on the main thread, which serialises its
// state; several calls may be in flight at once.
#pragma once

#include "foundation/date.h"
#include "foundation/disk_cache.h"
#include "foundation/json_record.h"
#include "foundation/shared_task.h"
#include "opgg/http_transport.h"
#include "opgg/opgg_error.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace tovlin::opgg {

struct Session {
    QByteArray id;
    QByteArray version;
};

class OPGGClient : public QObject {
public:
    using Now = std::function<Date()>;

    static constexpr const char* protocolVersion = "2025-06-18";

    // OP.GG's public MCP endpoint; TOVLIN_OPGG_URL replaces it for the whole process.
    [[nodiscard]] static QUrl defaultEndpoint();

    OPGGClient(std::optional<DiskCache> disk, QUrl endpoint = defaultEndpoint(), Transport send = {}, Now now = {});

    // The shared session; callers waiting on one opening share its outcome.
    QCoro::Task<Session> session();

    // The tool's result text. `quiet` keeps reply bodies and error details out of the log
    // (calls that carry players' names).
    QCoro::Task<QString> callTool(QString name, json::Json arguments, bool quiet);

    [[nodiscard]] const std::optional<DiskCache>& disk() const { return m_disk; }
    [[nodiscard]] Date now() const { return m_now(); }
    [[nodiscard]] const QUrl& endpoint() const { return m_endpoint; }

private:
    QCoro::Task<HttpResponse> post(const json::Json& message, const std::optional<Session>& session);
    QCoro::Task<Session> openSession();
    QCoro::Task<std::pair<Session, SharedTask<Session>>> currentSession();
    void dropSession(const SharedTask<Session>& used);

    std::optional<DiskCache> m_disk;
    QUrl m_endpoint;
    Transport m_send;
    Now m_now;
    std::optional<SharedTask<Session>> m_session;
    std::int64_t m_nextId = 1;
};

}  // namespace tovlin::opgg
