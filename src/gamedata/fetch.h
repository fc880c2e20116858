// The transport of the static-data readers: one GET of a static file, answered with the
// kit's reply (any status).
#pragma once

#include "foundation/http_transport.h"

#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>

namespace tovlin::gamedata {

// May throw StaticDataError: transport when the request fails, badServerResponse when the
// answer is not HTTP.
using Fetch = std::function<QCoro::Task<http::Reply>(QUrl)>;

// The limits of one static file.
struct FetchLimits {
    std::chrono::milliseconds timeout{60'000};   // longest silence
    std::chrono::milliseconds deadline{60'000};  // the whole file
    qint64 maxBytes = 32 * 1024 * 1024;
};

// GETs through `transport` (the kit's network by default) always from the origin (no HTTP
// cache), within `limits`, following only redirects that stay on the same origin.
[[nodiscard]] Fetch defaultFetch(FetchLimits limits = {}, http::Transport transport = http::networkTransport());

}  // namespace tovlin::gamedata
