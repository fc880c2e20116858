/*
 * Checks who may run as the shell's child: the order of the refusals, the test for the parent, the
 * search for other instances and the facts read from the live process. The refusal order is tested
 * with made-up facts and a counting lock function, so no real lock is taken there. The parent test
 * works on a shell laid out in a temporary folder, and the instance search on a forked copy of
 * this process.
 */
#include "app/shell_child_admission.h"

#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tovlin::app {
namespace {

TEST(ShellChildAdmission, RefusalsInTheirOrder) {
    const QStringList two{QStringLiteral("tovlin"), QStringLiteral("--shell-child")};
    const QStringList three = two + QStringList{QStringLiteral("x")};
    // Counts calls of the lock function, which shows that a refusal decided earlier leaves the
    // lock untouched.
    int lockTries = 0;
    const auto lockFree = [&](QString*) { return ++lockTries, LockHold::held; };
    const auto lockHeld = [&](QString*) { return ++lockTries, LockHold::elsewhere; };
    // The text written to `why` ends up in the reason, after "lock file unusable: ".
    const auto lockUnusable = [&](QString* why) {
        *why = QStringLiteral("/c/Tovlin/shell-child.lock is a folder");
        return ++lockTries, LockHold::unusable;
    };
    struct Case {
        const char* name;
        AdmissionFacts facts;
        std::optional<QString> reason;
        int lockTries;
        // The expected status unless a row gives its own, as the unusable lock does. It is not
        // compared for the admitted row, which has no refusal.
        int status = lockHeldStatus;
    };
    // Rows break several conditions at once to show which one wins. The first has an extra
    // argument, a wrong parent, another instance 42 and a held lock, yet the argument is the
    // reason given and the lock count stays 0.
    const std::vector<Case> cases = {
        {"extra argument before all else", {three, false, {42}, lockHeld}, QStringLiteral("takes no other argument"), 0},
        {"started from a terminal", {two, false, {}, lockFree}, QStringLiteral("not started by its shell"), 0},
        {"another instance, no wait for the lock", {two, true, {42}, lockFree},
         QStringLiteral("another Tovlin is running"), 0},
        {"lock held", {two, true, {}, lockHeld}, QStringLiteral("another --shell-child is running"), 1},
        {"lock file unusable", {two, true, {}, lockUnusable},
         QStringLiteral("lock file unusable: /c/Tovlin/shell-child.lock is a folder"), 1, lockUnusableStatus},
        {"admitted", {two, true, {}, lockFree}, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        lockTries = 0;
        EXPECT_EQ(shellChildRefusal(c.facts), c.reason) << c.name;
        // Set back again because shellChildRefusal above may have tried the lock too; the count
        // below must belong to shellChildAdmission alone.
        lockTries = 0;
        const auto refusal = shellChildAdmission(c.facts);
        EXPECT_EQ(lockTries, c.lockTries) << c.name;
        if (refusal) {
            EXPECT_EQ(refusal->status, c.status) << c.name;
        }
    }
}

// A shell installed in a temporary folder: <shell>/Contents/{shell-executable, bin/shell,
// Helpers/Tovlin/}.
struct InstalledShell {
    // Must stay the first member: the paths below are built from it in declaration order, and the
    // folder has to exist before the constructor fills it.
    tovlin::test::TempDir dir;
    QString shell = dir.file(QStringLiteral("Shell"));
    QString program = shell + QStringLiteral("/Contents/Helpers/Tovlin");
    QString executable = shell + QStringLiteral("/Contents/bin/shell");

    // `manifest` is the content of shell-executable, a path relative to Contents. The default
    // names the file created here, so the default shell is a valid one.
    explicit InstalledShell(const QByteArray& manifest = "bin/shell\n") {
        EXPECT_TRUE(QDir().mkpath(program));
        EXPECT_TRUE(QDir().mkpath(shell + QStringLiteral("/Contents/bin")));
        write(executable, "#!/bin/sh\n");
        QFile(executable).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        write(shell + QStringLiteral("/Contents/shell-executable"), manifest);
    }
    // A separate void function because ASSERT_TRUE returns from the function it stands in, which a
    // constructor does not allow.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST(ShellChildAdmission, ParentMustBeTheEnclosingShell) {
    InstalledShell shell;
    const QString link = shell.dir.file(QStringLiteral("link-to-shell"));
    ASSERT_TRUE(QFile::link(shell.executable, link));
    EXPECT_TRUE(parentIsShell(shell.executable, shell.program));
    EXPECT_TRUE(parentIsShell(link, shell.program)) << "links resolved on both sides";
    EXPECT_TRUE(parentIsShell(shell.executable, shell.program + QStringLiteral("/"))) << "a trailing slash";
    EXPECT_FALSE(parentIsShell(std::nullopt, shell.program));
    EXPECT_FALSE(parentIsShell(QStringLiteral("/bin/sh"), shell.program)) << "a command interpreter";
    EXPECT_FALSE(parentIsShell(shell.executable, shell.shell + QStringLiteral("/Contents/Tovlin")))
        << "not inside Helpers";

    // The manifest decides, and may not point outside the shell.
    for (const QByteArray& manifest : {QByteArray("../../bin/sh\n"), QByteArray("/bin/sh\n"), QByteArray(""),
                                       QByteArray("bin/missing\n")}) {
        // The executable is real and in its usual place each time, so the manifest alone causes
        // the refusal: a path climbing out, an absolute one, an empty file and a name that does
        // not exist.
        InstalledShell other(manifest);
        EXPECT_FALSE(parentIsShell(other.executable, other.program)) << manifest.constData();
    }
}

TEST(ShellChildAdmission, OtherInstancesAreFoundBesideSelfAndParent) {
    // Other runs of this test program (ctest runs several at once) count too, so the checks
    // look for this process and its forked child only.
    const QString self = QCoreApplication::applicationFilePath();
    // Looks for one pid instead of comparing the whole list, which may hold unrelated runs.
    const auto has = [](const std::vector<pid_t>& pids, pid_t pid) {
        return std::find(pids.begin(), pids.end(), pid) != pids.end();
    };
    EXPECT_FALSE(has(otherInstances(self, ::getpid(), ::getppid()), ::getpid()));
    // A forked child runs the same executable, as a second instance would.
    const pid_t child = ::fork();
    // A failed fork gives -1, and kill(-1, SIGKILL) below would signal every process this user may
    // signal, so the test must stop here.
    ASSERT_GE(child, 0);
    // The child stays in pause() until it is killed. Should a signal handler return, _exit ends it
    // without running the test program's exit handlers or the rest of the test.
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    EXPECT_TRUE(has(otherInstances(self, ::getpid(), ::getppid()), child));
    // The same child is passed as the parent this time, and that alone takes it off the list.
    EXPECT_FALSE(has(otherInstances(self, ::getpid(), child), child)) << "the parent is not another instance";
    EXPECT_FALSE(has(otherInstances(QStringLiteral("/bin/sh"), ::getpid(), ::getppid()), child));
    ::kill(child, SIGKILL);
    (void)::waitpid(child, nullptr, 0);
}

TEST(ShellChildAdmission, ThisTestProcessIsNotStartedByTheShell) {
    // Whatever started the tests is no shell enclosing this program, and the refusal comes
    // before the lock is tried.
    const auto facts = processFacts({QStringLiteral("tovlin"), QStringLiteral("--shell-child")});
    EXPECT_FALSE(facts.parentIsShell);
    const auto reason = shellChildRefusal(facts);
    // Guards the dereference below, as an admitted process would have no reason to print.
    ASSERT_TRUE(reason);
    EXPECT_EQ(refusalLine(*reason), QByteArray("--shell-child: not started by its shell\n"));
}

TEST(ShellChildAdmission, ParentExecutableReadOnce) {
    // This test's parent is whatever started it; it has an executable.
    const auto parent = parentExecutable();
    // Needed before the path is read; the result is empty when the parent's executable cannot be
    // told.
    ASSERT_TRUE(parent);
    EXPECT_TRUE(QFileInfo(*parent).isAbsolute());
}

}  // namespace
}  // namespace tovlin::app
