// The one way OP.GG requests leave the program: the kit's transport (foundation/
// http_transport.h) under OP.GG's limits. Injectable, so tests and the preview can answer
// from fixtures.
#pragma once

#include "foundation/http_transport.h"

#include <chrono>

namespace tovlin::opgg {

// OP.GG's limits; a request may ask for less, never more. No redirect is followed: a 3xx is
// the answer (an HTTP error to the client), so no header reaches another address.
inline constexpr std::chrono::milliseconds timeout{30'000};
inline constexpr std::chrono::milliseconds deadline{30'000};
inline constexpr qint64 maxReplyBytes = 8 * 1024 * 1024;

// Sends through `transport` (the kit's network by default) within OP.GG's limits.
[[nodiscard]] http::Transport networkTransport(http::Transport transport = http::networkTransport());

}  // namespace tovlin::opgg
