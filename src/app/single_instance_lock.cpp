#include "app/single_instance_lock.h"

#include "foundation/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace tovlin::app {

QString lockPath() { return paths::caches() + QStringLiteral("/shell-child.lock"); }

HeldLock& HeldLock::operator=(HeldLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

HeldLock::~HeldLock() {
    if (m_fd >= 0) ::close(m_fd);
}

LockWaiting LockWaiting::system() {
    return LockWaiting{[] { return std::chrono::steady_clock::now(); },
                       [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); }};
}

std::optional<HeldLock> takeLock(const QString& path, std::chrono::milliseconds wait, const LockWaiting& waiting) {
    (void)QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;
    HeldLock lock(fd);
    const auto deadline = waiting.now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
        if (waiting.now() >= deadline) return std::nullopt;
        waiting.pause(lockRetryStep);
    }
}

bool holdLockForProcess(const QString& path, std::chrono::milliseconds wait) {
    auto lock = takeLock(path, wait);
    if (!lock) return false;
    // Held until the process ends: the descriptor is left open on purpose.
    static std::optional<HeldLock>* kept = new std::optional<HeldLock>();
    *kept = std::move(lock);
    return true;
}

}  // namespace tovlin::app
