// The typed decoders of the watched client paths: the champion-select session, the lobby, the
// gameflow session and the ready check (the phase stays text).
#pragma once

#include "client/lcu_events.h"

#include <vector>

namespace tovlin::LCUEvents {

// (path, decoder) for the four payload paths.
[[nodiscard]] std::vector<Watched> payloadDecoders();

// Puts them into the watched table; once at start-up, on the main thread.
void installPayloadDecoders();

}  // namespace tovlin::LCUEvents
