// The one way OP.GG requests leave the program: a POST with headers, body and time-out,
// answered with status, headers and body. Injectable, so tests and the preview can answer
// from fixtures.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tovlin::opgg {

struct HttpRequest {
    QUrl url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds timeout{30000};
};

struct HttpResponse {
    int status = -1;                             // -1: not an HTTP response
    std::map<QByteArray, QByteArray> headers;    // names lower-cased
    QByteArray body;

    [[nodiscard]] QByteArray header(const QByteArray& name) const {
        auto it = headers.find(name.toLower());
        return it == headers.end() ? QByteArray() : it->second;
    }
};

// No connection, a time-out, a TLS failure: the request never got an HTTP answer.
struct TransportError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Transport = std::function<QCoro::Task<HttpResponse>(HttpRequest)>;

// POST through one process-wide network manager that keeps nothing on disk and caches no
// responses.
[[nodiscard]] Transport networkTransport();

}  // namespace tovlin::opgg
