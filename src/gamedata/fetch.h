// The transport of the static-data readers: one GET, the body and the HTTP status.
#pragma once

#include <QByteArray>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace tovlin::gamedata {

struct FetchReply {
    QByteArray body;
    std::optional<int> status;  // none when the answer is not an HTTP response
};

// May throw StaticDataError (transport) when the request fails.
using Fetch = std::function<QCoro::Task<FetchReply>(QUrl)>;

// One HTTP GET through the program's shared network manager (main thread), always from the
// origin (no HTTP cache), with a 60 s timeout.
[[nodiscard]] Fetch defaultFetch();

}  // namespace tovlin::gamedata
