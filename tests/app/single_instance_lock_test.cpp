/*
 * Tests how the single-instance lock is taken, waited for and refused, and what is reported when
 * its file cannot be used. The locks are real ones on files in a temporary folder, and a rival
 * holder is a second open description in the same process. Where waiting matters, the clock and
 * the pause are replaced by scripted ones, so a wait of 15 seconds passes at once and its pauses
 * can be counted.
 */
#include "app/single_instance_lock.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;

// An open description of its own holding the lock, as another process would.
int holdElsewhere(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0600);
    EXPECT_GE(fd, 0);
    // flock ties a lock to the open description and not to the process, so this one conflicts with
    // takeLock although both run here. LOCK_NB makes a lock that is already held fail at once
    // instead of hanging the test. The caller releases it by closing the descriptor.
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
}

// Time moves by the pauses; `onPause` runs at each one.
struct ScriptedWaiting {
    std::chrono::steady_clock::time_point now{};
    int pauses = 0;
    std::function<void(int)> onPause;
    // The functions handed out refer to this object, so it must outlive the takeLock call that
    // uses them.
    LockWaiting waiting() {
        return LockWaiting{[this] { return now; },
                           [this](std::chrono::milliseconds d) {
                               EXPECT_EQ(d, lockRetryStep);
                               now += d;
                               ++pauses;
                               if (onPause) onPause(pauses);
                           }};
    }
};

TEST(SingleInstanceLock, TakenInAFreshFolderWithPrivateMode) {
    tovlin::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("caches/Tovlin/shell-child.lock"));
    // Neither "caches" nor "Tovlin" exists yet, so taking the lock has to create the folders as
    // well as the file.
    auto lock = takeLock(path, 0ms);
    ASSERT_TRUE(lock);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Without close-on-exec, a program started by the holder would inherit the descriptor and keep
    // the lock alive after the holder closed it.
    EXPECT_NE(::fcntl(lock->fd(), F_GETFD) & FD_CLOEXEC, 0);
    EXPECT_FALSE(takeLock(path, 0ms)) << "a second holder is refused while the first lives";
    lock.reset();
    EXPECT_TRUE(takeLock(path, 0ms)) << "the lock ends with its descriptor";
}

TEST(SingleInstanceLock, WaitsForAHolderThatLeaves) {
    tovlin::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("shell-child.lock"));
    struct Case {
        const char* name;
        std::chrono::milliseconds wait;
        int releaseAtPause;  // 0: never
        bool taken;
        int pauses;
    };
    // The pauses follow from a retry step of 100 ms: a holder that leaves at pause 30 has stayed 3
    // s, and the next attempt succeeds. One that never leaves uses up 15000 / 100 = 150 pauses.
    // With no wait there is one attempt and no pause.
    const Case cases[] = {
        {"zero wait: one attempt", 0ms, 0, false, 0},
        {"holder leaves after 3 s", 15000ms, 30, true, 30},
        {"holder stays past 15 s", 15000ms, 0, false, 150},
    };
    for (const auto& c : cases) {
        int other = holdElsewhere(path);
        ScriptedWaiting script;
        script.onPause = [&](int n) {
            if (n == c.releaseAtPause) {
                ::close(other);
                // takeLock may be given the same descriptor number for its own file, so the closed
                // one is forgotten here and the clean-up below cannot close the lock's descriptor.
                other = -1;
            }
        };
        const auto lock = takeLock(path, c.wait, script.waiting());
        EXPECT_EQ(lock.has_value(), c.taken) << c.name;
        EXPECT_EQ(script.pauses, c.pauses) << c.name;
        if (other >= 0) ::close(other);
    }
}

TEST(SingleInstanceLock, AFileThatCannotBeOpenedCountsAsHeld) {
    tovlin::test::TempDir dir;
    const QString plain = dir.file(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Its folder would be a regular file: neither created nor opened, whoever runs the test.
    EXPECT_FALSE(takeLock(plain + QStringLiteral("/shell-child.lock"), 0ms));
}

TEST(SingleInstanceLock, AnUnusableLockFileSaysWhy) {
    tovlin::test::TempDir dir;
    const QString plain = dir.file(QStringLiteral("plain"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = dir.file(QStringLiteral("folder/shell-child.lock"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString dangling = dir.file(QStringLiteral("dangling/shell-child.lock"));
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("dangling"))));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("dangling/gone/nowhere")), dangling));
    // Unlike the link above, this one's target folder exists, so an ordinary open with O_CREAT
    // would follow the link and create "target". The check after the loop relies on that
    // difference.
    const QString danglingHere = dir.file(QStringLiteral("here/shell-child.lock"));
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("here"))));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("here/target")), danglingHere));
    const QString underFile = plain + QStringLiteral("/shell-child.lock");
    struct Case {
        const char* name;
        QString path;
        QString why;
    };
    const Case cases[] = {
        {"a folder", folder, folder + QStringLiteral(" is a folder")},
        {"a link whose folder is gone", dangling, dangling + QStringLiteral(" is a link to nothing")},
        {"a link to a file not made yet", danglingHere, danglingHere + QStringLiteral(" is a link to nothing")},
        {"its folder is a file", underFile, underFile + QStringLiteral(" cannot be opened: Not a directory")},
    };
    for (const auto& c : cases) {
        QString why;
        EXPECT_FALSE(takeLock(c.path, 0ms, LockWaiting::system(), &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
        // Cleared so that a text left by takeLock cannot pass for one from holdLockForProcess.
        why.clear();
        EXPECT_EQ(holdLockForProcess(c.path, 0ms, &why), LockHold::unusable) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("here/target")))) << "nothing made through the link";

    // A lock another process holds is not unusable.
    const QString held = dir.file(QStringLiteral("held.lock"));
    const int other = holdElsewhere(held);
    QString why;
    // The two outcomes must stay apart: a held lock gives `elsewhere` and no reason, while a path
    // that cannot be locked gives `unusable` and a text.
    EXPECT_EQ(holdLockForProcess(held, 0ms, &why), LockHold::elsewhere);
    EXPECT_TRUE(why.isEmpty());
    ::close(other);
}

TEST(SingleInstanceLock, LivesInTheCachesFolder) {
    EXPECT_TRUE(lockPath().endsWith(QStringLiteral("/Tovlin/shell-child.lock")));
}

}  // namespace
}  // namespace tovlin::app
