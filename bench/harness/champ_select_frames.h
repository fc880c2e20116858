// The frames of a steady champion select, made from the League client's captured event of the
// ban-and-pick phase: the same session each time, an ally's hover moving from champion to
// champion and the timer running on, as the client pushes them while the player waits.
#pragma once

#include "foundation/json_record.h"

#include <QByteArray>

namespace tovlin::bench {

// The captured event `{data, eventType, uri}` of the session; null when the capture is missing.
[[nodiscard]] json::Json capturedChampSelectEvent();

// The session of `event` as the REST answer of its path.
[[nodiscard]] QByteArray sessionBody(const json::Json& event);

// The whole WAMP frame `[8,"OnJsonApiEvent",…]` of step `step` of the steady select: each step
// differs from the one before in the ally's hover; the phase's end stays where it is.
[[nodiscard]] QByteArray steadyFrame(const json::Json& event, int step);

}  // namespace tovlin::bench
