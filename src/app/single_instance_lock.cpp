/*
 * Keeps a second process out with an exclusive flock on a file in the caches folder. takeLock
 * opens the file and retries until a deadline, and HeldLock owns the descriptor, whose closing
 * releases the lock. holdLockForProcess turns the result into one of three answers and keeps a
 * lock it gained.
 */
#include "app/single_instance_lock.h"

#include "foundation/paths.h"
#include "foundation/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tovlin::app {

QString lockPath() { return paths::caches() + QStringLiteral("/shell-child.lock"); }

HeldLock& HeldLock::operator=(HeldLock&& other) noexcept {
    if (this != &other) {
        // The old descriptor is closed first, or its lock would stay held with no owner. The
        // source is left at -1, so its destructor closes nothing.
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

HeldLock::~HeldLock() {
    if (m_fd >= 0) ::close(m_fd);
}

LockWaiting LockWaiting::system() {
    // The steady clock does not follow changes of the system time, so these cannot stretch or
    // shorten the wait.
    return LockWaiting{[] { return std::chrono::steady_clock::now(); },
                       [](std::chrono::milliseconds d) { std::this_thread::sleep_for(d); }};
}

QString lockFileProblem(const QString& path, int error) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return path + QStringLiteral(" is a folder");
        // lstat described the link itself; this stat overwrites info with the link's target, which
        // the folder check below then looks at.
        if (S_ISLNK(info.st_mode) && ::stat(native.constData(), &info) != 0)
            return path + QStringLiteral(" is a link to nothing");
        if (S_ISDIR(info.st_mode)) return path + QStringLiteral(" is a link to a folder");
    }
    return path + QStringLiteral(" cannot be opened: ") + QString::fromLocal8Bit(std::strerror(error));
}

std::optional<HeldLock> takeLock(const QString& path, std::chrono::milliseconds wait, const LockWaiting& waiting,
                                 QString* unusable) {
    (void)files::makePrivateFolder(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    // Opening a link to nothing would create a file wherever it points.
    struct stat info {};
    if (::lstat(native.constData(), &info) == 0 && S_ISLNK(info.st_mode) && ::stat(native.constData(), &info) != 0) {
        if (unusable) *unusable = lockFileProblem(path, ENOENT);
        return std::nullopt;
    }
    int fd = -1;
    do {
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (unusable) *unusable = lockFileProblem(path, errno);
        return std::nullopt;
    }
    // From here the lock owns the descriptor, so giving up at the deadline also closes it.
    HeldLock lock(fd);
    const auto deadline = waiting.now() + wait;
    for (;;) {
        // Tried before the clock is checked, so a wait of zero still makes one attempt. Running
        // out of time leaves `unusable` untouched.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return lock;
        if (waiting.now() >= deadline) return std::nullopt;
        waiting.pause(lockRetryStep);
    }
}

LockHold holdLockForProcess(const QString& path, std::chrono::milliseconds wait, QString* unusable) {
    QString problem;
    auto lock = takeLock(path, wait, LockWaiting::system(), &problem);
    if (!lock) {
        // takeLock writes a problem only when the file could not be opened, so an empty text means
        // the wait ran out.
        if (problem.isEmpty()) return LockHold::elsewhere;
        if (unusable) *unusable = problem;
        return LockHold::unusable;
    }
    // Held until the process ends: the descriptor is left open on purpose.
    static std::optional<HeldLock>* kept = new std::optional<HeldLock>();
    *kept = std::move(lock);
    return LockHold::held;
}

}  // namespace tovlin::app
