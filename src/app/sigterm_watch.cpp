/*
 * Carries SIGTERM from the signal handler to the event loop through one pipe shared by the whole
 * process. The handler writes to it, and the notifier made by watchSigterm reads it and schedules
 * the callback.
 */
#include "app/sigterm_watch.h"

#include <QTimer>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tovlin::app {

namespace {

// The self-pipe of SIGTERM: the handler only writes one byte, the main thread reads it.
std::array<int, 2> sigtermPipe{-1, -1};

void onSigterm(int) {
    // write() may change errno, and the interrupted code may be about to read it.
    const int saved = errno;
    const char byte = 1;
    (void)!::write(sigtermPipe[1], &byte, 1);
    errno = saved;
}

bool installSigtermPipe() {
    if (sigtermPipe[0] >= 0) return true;
    // Non-blocking at both ends: a full pipe cannot hang the handler, and the read loop stops once
    // the pipe is empty.
    if (::pipe2(sigtermPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction action {};
    action.sa_handler = &onSigterm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0;
}

}  // namespace

std::unique_ptr<QSocketNotifier> watchSigterm(QObject* context, std::function<void()> onTerm) {
    if (!installSigtermPipe()) return nullptr;
    auto notifier = std::make_unique<QSocketNotifier>(sigtermPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, context, [context, onTerm = std::move(onTerm)] {
        char buffer[16];
        // Signals that arrived together are drained together and lead to one call.
        while (::read(sigtermPipe[0], buffer, sizeof buffer) > 0) {
        }
        QTimer::singleShot(0, context, onTerm);
    });
    return notifier;
}

}  // namespace tovlin::app
