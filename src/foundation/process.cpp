/*
 * Sets SIGPIPE to ignored at most once, even when threads call together.
 */
#include "foundation/process.h"

#include <csignal>
#include <mutex>

namespace tovlin {

void ignoreSigpipe() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

}  // namespace tovlin
