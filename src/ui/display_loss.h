// The X display going away under a running window (the server ended, the session closed).
// Xlib then calls its I/O error handler on whatever thread noticed it, usually the render
// thread, whose exit() would tear the static objects down under the main thread.
#pragma once

namespace tovlin::ui {

// On the X platform, after the application has opened its display: a lost connection logs one
// line and ends the process at once with status 1. Elsewhere it does nothing.
void endAtOnceWhenTheDisplayGoes();

}  // namespace tovlin::ui
