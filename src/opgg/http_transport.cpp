/*
 * Wraps a transport so that each request is capped before sending: a 60 s timeout becomes 30 s,
 * while 5 s stays 5 s.
 */
#include "opgg/http_transport.h"

#include <algorithm>

namespace tovlin::opgg {

http::Transport networkTransport(http::Transport transport) {
    return [transport = std::move(transport)](http::Request request) {
        request.timeout = std::min(request.timeout, timeout);
        request.deadline = std::min(request.deadline, deadline);
        request.maxBytes = std::min(request.maxBytes, maxReplyBytes);
        // Set outright, whatever the request asked for.
        request.redirects = http::Redirects::none;
        return transport(std::move(request));
    };
}

}  // namespace tovlin::opgg
