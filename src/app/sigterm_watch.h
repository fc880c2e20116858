// SIGTERM as a call on the main thread: the handler only writes one byte into a pipe, which the
// event loop reads.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace tovlin::app {

// From now on each SIGTERM calls `onTerm` on the main thread, in the event loop's next turn
// after the signal, while the returned notifier lives; none when the signal cannot be caught.
[[nodiscard]] std::unique_ptr<QSocketNotifier> watchSigterm(QObject* context, std::function<void()> onTerm);

}  // namespace tovlin::app
