// One connection to the League client's local REST interface (or the game's Live Client Data
// interface, which speaks the same way without a password): authenticated HTTPS requests to
// 127.0.0.1 under the pinned trust, and typed reads.
#pragma once

#include "client/lcu_error.h"
#include "foundation/http_transport.h"
#include "foundation/json_record.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <optional>
#include <utility>

namespace tovlin::client {

// A plain value, one per discovered client; copy it freely. Never print or log it: it holds
// the client's password.
struct LCUClient {
    // Client records read through `get`, defined with the other client records.
    struct Me;
    struct InventorySkin;

    static constexpr std::chrono::milliseconds leagueTimeout{5000};  // a discovered League client
    static constexpr std::chrono::milliseconds liveTimeout{2000};    // the Live Client Data client
    static constexpr std::chrono::milliseconds leagueDeadline{5000};  // a whole exchange, either client
    // Largest reply bodies, far above the real ones: a champion-select session is 7 to 20 KB
    // (timelines and match history run larger); all four Live Client Data answers of a whole
    // game together about 70 KB.
    static constexpr qint64 leagueMaxBytes = 16 * 1024 * 1024;
    static constexpr qint64 liveMaxBytes = 4 * 1024 * 1024;
    static constexpr int livePort = 2999;  // the game's Live Client Data interface

    int port = 0;
    std::optional<QString> password;
    std::chrono::milliseconds timeout = leagueTimeout;  // silence before a request gives up
    // Sends a request (no redirect followed); throws its own failure. The default one maps the
    // kit's TransportError to LCUTransportError.
    http::Transport transport = defaultTransport;
    std::chrono::milliseconds deadline = leagueDeadline;  // the whole exchange, however it trickles
    qint64 maxBytes = leagueMaxBytes;                     // largest reply body

    // The running League client found through its lockfile, or nothing. Synchronous: one small
    // file read (and on macOS one process probe).
    [[nodiscard]] static std::optional<LCUClient> discover();

    // Sends `method` to "https://127.0.0.1:<port>" + `path` ("/..." with an optional query,
    // used as it stands) with the body as JSON when given. Gives the body bytes of a 2xx
    // answer (empty for 204). Throws LCUError::http for any other status, LCUError::badResponse
    // for an answer that is not HTTP, or the transport's failure unchanged (LCUTransportError
    // for a time-out, a passed deadline or size cap, a refused connection or certificate, or
    // a malformed path).
    [[nodiscard]] QCoro::Task<QByteArray> request(QByteArray method, QString path,
                                                  std::optional<QByteArray> body = std::nullopt) const;

    // GET `path`, the reply decoded strictly as T (json_record.h). A top-level JSON string
    // decodes as text; for an optional T a JSON null gives nothing. Throws the request's
    // failures or json::DecodeError (an empty reply is not JSON, for plain and optional T).
    template <class T>
    [[nodiscard]] QCoro::Task<T> get(QString path) const {
        return getAs<T>(*this, std::move(path));
    }

    // The kit's network transport under the pinned trust (local_trust.h) for 127.0.0.1.
    [[nodiscard]] static QCoro::Task<http::Reply> defaultTransport(http::Request request);

    // Port, password and limits; the transport is not compared.
    friend bool operator==(const LCUClient& a, const LCUClient& b) {
        return a.port == b.port && a.password == b.password && a.timeout == b.timeout &&
               a.deadline == b.deadline && a.maxBytes == b.maxBytes;
    }

private:
    template <class T>
    static QCoro::Task<T> getAs(LCUClient client, QString path) {
        const QByteArray bytes = co_await client.request(QByteArrayLiteral("GET"), std::move(path));
        co_return json::decodeBytes<T>(bytes);
    }
};

// "Basic " + base64("riot:" + password), the header both the requests and the event socket send.
[[nodiscard]] QByteArray basicAuthorization(const QString& password);

}  // namespace tovlin::client
