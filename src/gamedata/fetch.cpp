/*
 * Wraps an HTTP transport as a Fetch that puts the same limits on each request and turns transport
 * errors into StaticDataError; a reply of any status is handed on as it came.
 */
#include "gamedata/fetch.h"

#include "gamedata/static_data_error.h"

namespace tovlin::gamedata {

namespace {

// The parameters are taken by value because the coroutine can outlive the call: its frame keeps
// its own transport while it waits.
QCoro::Task<http::Reply> get(http::Transport transport, FetchLimits limits, QUrl url) {
    http::Request request;
    request.url = url;
    request.timeout = limits.timeout;
    request.deadline = limits.deadline;
    request.maxBytes = limits.maxBytes;
    request.redirects = http::Redirects::sameOrigin;
    try {
        co_return co_await transport(std::move(request));
    } catch (const http::TransportError& e) {
        const auto kind = e.kind() == http::TransportError::Kind::notHttp ? StaticDataError::Kind::badServerResponse
                                                                          : StaticDataError::Kind::transport;
        throw StaticDataError(kind, e.message());
    }
}

}  // namespace

Fetch defaultFetch(FetchLimits limits, http::Transport transport) {
    return [limits, transport = std::move(transport)](QUrl url) { return get(transport, limits, std::move(url)); };
}

}  // namespace tovlin::gamedata
