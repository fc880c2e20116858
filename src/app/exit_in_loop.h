// An exit() while the event loop still runs: the X connection lost makes the platform plugin,
// or Xlib on whatever thread noticed it (the render thread), call exit(1). The static objects
// would then be torn down while the loop, the render thread and the pools still use them.
#pragma once

namespace tovlin::app {

// While one lives, an exit() from any thread writes the log and ends the process at once with
// its status, without the exit handlers and static destructors after this point. Made on the
// main thread around the event loop; its end restores the ordinary exit.
class ExitInLoopGuard {
public:
    ExitInLoopGuard();
    ~ExitInLoopGuard();
    ExitInLoopGuard(const ExitInLoopGuard&) = delete;
    ExitInLoopGuard& operator=(const ExitInLoopGuard&) = delete;
};

}  // namespace tovlin::app
