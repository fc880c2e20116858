#include "app/exit_in_loop.h"

#include "foundation/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <unistd.h>

namespace tovlin::app {
namespace {

std::atomic<int> guards{0};

void endAtOnce(int status) {
    if (guards.load() == 0) return;
    logging::flush();
    std::fflush(nullptr);
    ::_exit(status);
}

#if defined(__GLIBC__)
void onExit(int status, void*) { endAtOnce(status); }
#else
void onExit() { endAtOnce(1); }  // the status is not told here
#endif

// Registered at the first guard: it runs before the handlers and destructors registered
// earlier, which are then never run.
void registerOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        (void)::on_exit(&onExit, nullptr);
#else
        (void)std::atexit(&onExit);
#endif
    });
}

}  // namespace

ExitInLoopGuard::ExitInLoopGuard() {
    registerOnce();
    guards.fetch_add(1);
}

ExitInLoopGuard::~ExitInLoopGuard() { guards.fetch_sub(1); }

}  // namespace tovlin::app
