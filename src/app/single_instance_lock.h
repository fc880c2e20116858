// The lock that lets only one of the windowed application and the shell child run for the
// user: an exclusive flock on "shell-child.lock" in the caches folder, held until the process
// ends.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace tovlin::app {

// The exit status when the lock is held elsewhere or the shell child is refused.
inline constexpr int lockHeldStatus = 75;
// The exit status when the lock file cannot be used at all (a folder, a dangling link, a file
// that cannot be opened): no other process holds it, and waiting would not help.
inline constexpr int lockUnusableStatus = 73;

// "<caches>/shell-child.lock"; the caches folder is the program's own ("Tovlin").
[[nodiscard]] QString lockPath();

// An open descriptor holding the lock; closing it (destruction) ends the lock. Move-only.
class HeldLock {
public:
    explicit HeldLock(int fd) : m_fd(fd) {}
    HeldLock(HeldLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    HeldLock& operator=(HeldLock&& other) noexcept;
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock();
    [[nodiscard]] int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

// How the lock waits between tries: the time now, and a pause of the retry step (100 ms).
struct LockWaiting {
    std::function<std::chrono::steady_clock::time_point()> now;
    std::function<void(std::chrono::milliseconds)> pause;
    static LockWaiting system();
};

inline constexpr std::chrono::milliseconds lockRetryStep{100};

// Creates the folder (0700; a failure is ignored), opens the file (0600, closed on exec) and
// tries the lock, again every retry step until `wait` has passed; with a zero wait exactly once.
// Nothing when the file cannot be opened or the lock stays held elsewhere; when it cannot be
// opened, `unusable` (if given) gets why, as in "lock file unusable: <why>".
[[nodiscard]] std::optional<HeldLock> takeLock(const QString& path, std::chrono::milliseconds wait,
                                               const LockWaiting& waiting = LockWaiting::system(),
                                               QString* unusable = nullptr);

// Why the lock file at `path` cannot be opened, from the open's errno and what stands there:
// "<path> is a folder", "<path> is a link to nothing", "<path> cannot be opened: <error>".
[[nodiscard]] QString lockFileProblem(const QString& path, int error);

enum class LockHold { held, elsewhere, unusable };

// Takes the lock for the rest of the process (the descriptor is never closed); `elsewhere`
// when another process holds it, `unusable` (with why in `unusable`) when the file cannot be
// opened.
[[nodiscard]] LockHold holdLockForProcess(const QString& path, std::chrono::milliseconds wait,
                                          QString* unusable = nullptr);

}  // namespace tovlin::app
