// "--shell-child" run as a process: refused outside its shell; started by a stand-in shell
// (a copied command interpreter in the install layout) it serves until SIGTERM or the end
// of its input, and a second one is refused. "--serve" runs beside it regardless.
#include "program_run.h"
#include "serve_process.h"
#include "served_snapshots.h"
#include "shell_layout.h"

#include "app/single_instance_lock.h"
#include "support/coro_test.h"
#include "support/fake_league_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace tovlin::app {
namespace {

using tovlin::test::FakeLeagueClient;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using tovlin::test::ShellLayout;
using tovlin::test::childOf;

// The set starts empty, so it holds just what is inserted here. Static data and OP.GG point at
// port 1 of the loopback address, so requests to them fail instead of reaching the network. The
// caches folder also decides where the lock lives, so tests with different folders cannot block
// one another, while processes given the same one compete.
QProcessEnvironment clientEnvironment(const FakeLeagueClient& fake, const QString& caches) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("TOVLIN_LOCKFILE"), fake.lockfilePath());
    env.insert(QStringLiteral("TOVLIN_CLIENT_CA"), FakeLeagueClient::testRootPath());
    env.insert(QStringLiteral("TOVLIN_DDRAGON_ROOT"), QStringLiteral("http://127.0.0.1:1/"));
    env.insert(QStringLiteral("TOVLIN_OPGG_URL"), QStringLiteral("http://127.0.0.1:1/mcp"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), caches);
    return env;
}

TEST(ShellChildMode, RefusedWhenNotStartedByItsShell) {
    // Both argument lists end with the same status, and the message tells them apart: a lone
    // "--shell-child" is refused for its parent, one with "extra" for the argument, whoever
    // started it.
    for (const QStringList& arguments : {QStringList{QStringLiteral("--shell-child")},
                                         QStringList{QStringLiteral("--shell-child"), QStringLiteral("extra")}}) {
        const auto run = tovlin::test::runProgram(arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, lockHeldStatus);
        const QByteArray expected = arguments.size() == 1 ? "--shell-child: not started by its shell\n"
                                                          : "--shell-child: takes no other argument\n";
        EXPECT_EQ(run.err, expected);
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(ShellChildMode, ServesForItsShellAndEndsOnSigtermOrEndOfInput) {
    ShellLayout layout;
    ASSERT_TRUE(layout.ready());
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    // The body is a JSON string, quotes included. A client in the lobby has no ready check, which
    // is what makes the "accept" command further down one to refuse.
    fake.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"Lobby\""));
    QTemporaryDir caches;
    const auto env = clientEnvironment(fake, caches.path());

    // The process started here is the interpreter, and the program runs as its child. So
    // child.pid() is the interpreter's id, while output, input and exit status pass through it.
    ServeProcess child(layout.childArguments(), env, layout.shell());
    ASSERT_TRUE(child.started());
    // Waiting for the first snapshot puts this child past its start-up. Without it the second one
    // could win the race for the lock and the wrong process would be refused.
    ASSERT_TRUE(child.nextLineStarting("{\"snapshot\":")) << child.errors().toStdString();

    // A second shell child while the first runs: refused at once.
    ServeProcess second(layout.childArguments(), env, layout.shell());
    EXPECT_EQ(second.waitForExit(), lockHeldStatus);
    EXPECT_EQ(second.errors(), QByteArray("--shell-child: another Tovlin is running\n"));

    // The headless server takes no lock and starts anyway.
    ServeProcess serve({QStringLiteral("--serve")}, env);
    EXPECT_TRUE(serve.nextLineStarting("{\"snapshot\":"));
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);

    // The shell's commands reach it: refused commands are answered.
    child.writeLine(R"({"t":"command","do":"accept"})");
    EXPECT_TRUE(child.nextLineStarting(R"({"message":"accept: no ready check to accept","t":"error"})"));

    // The signal has to go to the program and not to the interpreter, whose id is the one
    // child.pid() gives. A program killed by an unhandled SIGTERM would make the interpreter
    // report 128 + 15 = 143, so the 0 below shows that it ended by itself.
    const auto pid = childOf(child.pid());
    ASSERT_TRUE(pid);
    ASSERT_EQ(::kill(*pid, SIGTERM), 0);
    EXPECT_EQ(child.waitForExit(), 0) << "ended by SIGTERM through the quit path: " << child.errors().toStdString();

    // Once it is gone, a new one may start; the end of its input ends it.
    ServeProcess next(layout.childArguments(), env, layout.shell());
    // The environment is the same as the first child's, so a snapshot here also shows that the
    // lock was given up when that process ended.
    ASSERT_TRUE(next.nextLineStarting("{\"snapshot\":")) << next.errors().toStdString();
    next.closeInput();
    EXPECT_EQ(next.waitForExit(), 0) << next.errors().toStdString();
}

// A fresh run under a permissive umask: the log, the store, the settings and the lock are the
// user's alone, and so are their folders.
TEST(ShellChildMode, AFreshRunKeepsItsFilesToItsUser) {
    // Files usually asked for as 0666 and folders as 0777 come out as 0644 and 0755 under 022, and
    // as 0664 and 0775 under 002. The 0600 and 0700 expected below therefore cannot come from the
    // umask. Each pass has its own home, so nothing is left over from the one before.
    for (const mode_t mask : {mode_t{022}, mode_t{002}}) {
        ShellLayout layout;
        ASSERT_TRUE(layout.ready());
        FakeLeagueClient fake;
        ASSERT_TRUE(fake.start());
        fake.route("GET", "/lol-gameflow/v1/gameflow-phase", HttpAnswer::json("\"Lobby\""));
        QTemporaryDir home;
        auto env = clientEnvironment(fake, home.path() + QStringLiteral("/cache"));
        // The folder is the variable's name in lower case, so XDG_DATA_HOME becomes
        // <home>/xdg_data_home. The paths checked below rely on this.
        for (const char* xdg : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
            env.insert(QString::fromLatin1(xdg), home.path() + QLatin1Char('/') + QString::fromLatin1(xdg).toLower());
        // A process inherits the umask it is started under, so the mask is set just around the
        // start and then put back, which leaves the test's own files unaffected.
        const mode_t before = ::umask(mask);
        ServeProcess child(layout.childArguments(), env, layout.shell());
        ::umask(before);
        ASSERT_TRUE(child.nextLineStarting("{\"snapshot\":")) << child.errors().toStdString();
        // Changing a setting makes the program write its settings file. The command is handled in
        // another process, so the test waits for the file to appear before it closes the input.
        tovlin::test::sendCommand(child, {{"do", "setting"}, {"key", "optItems"}, {"on", false}});
        const QString config = home.path() + QStringLiteral("/xdg_config_home/Tovlin");
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !QDir(config).entryList({QStringLiteral("*.plist")}).isEmpty(); }));
        child.closeInput();
        EXPECT_EQ(child.waitForExit(), 0);

        const QString data = home.path() + QStringLiteral("/xdg_data_home/Tovlin");
        const QString state = home.path() + QStringLiteral("/xdg_state_home/Tovlin");
        const QString cache = home.path() + QStringLiteral("/cache/Tovlin");
        const struct {
            QString path;
            mode_t mode;
        } cases[] = {
            {data, 0700},
            {data + QStringLiteral("/tovlin.sqlite"), 0600},
            {config, 0700},
            {config + QLatin1Char('/') + QDir(config).entryList({QStringLiteral("*.plist")}).value(0), 0600},
            {state, 0700},
            {state + QStringLiteral("/tovlin.log"), 0600},
            {cache, 0700},
            {cache + QStringLiteral("/shell-child.lock"), 0600},
        };
        for (const auto& c : cases) {
            struct stat info {};
            // lstat looks at the entry itself, so a symbolic link would be judged by its own mode
            // and not by its target's.
            ASSERT_EQ(::lstat(QFile::encodeName(c.path).constData(), &info), 0) << c.path.toStdString();
            // The mask 07777 drops the file type but keeps the setuid, setgid and sticky bits, so
            // a stray one of those fails the comparison too.
            EXPECT_EQ(info.st_mode & 07777, c.mode) << c.path.toStdString() << " under umask 0" << std::oct << mask;
        }
    }
}

TEST(ShellChildMode, ALockPathThatIsAFolderIsSaidAsSuch) {
    ShellLayout layout;
    ASSERT_TRUE(layout.ready());
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    QTemporaryDir caches;
    const QString lock = caches.path() + QStringLiteral("/Tovlin/shell-child.lock");
    // mkpath makes the last part of the path a folder as well, so the lock file's name is already
    // taken by a folder when the program starts.
    ASSERT_TRUE(QDir().mkpath(lock));
    ServeProcess child(layout.childArguments(), clientEnvironment(fake, caches.path()), layout.shell());
    EXPECT_EQ(child.waitForExit(), lockUnusableStatus);
    EXPECT_EQ(child.errors(), (QStringLiteral("--shell-child: lock file unusable: ") + lock +
                               QStringLiteral(" is a folder\n")).toUtf8());
}

TEST(ShellChildMode, TheServerStartsWhileTheLockIsHeld) {
    QTemporaryDir caches;
    FakeLeagueClient fake;
    ASSERT_TRUE(fake.start());
    // The test process is the holder here, on the path the program derives from XDG_CACHE_HOME.
    // The lock lasts as long as `held`, which outlives the server below.
    const auto held = takeLock(caches.path() + QStringLiteral("/Tovlin/shell-child.lock"), std::chrono::milliseconds(0));
    ASSERT_TRUE(held);
    ServeProcess serve({QStringLiteral("--serve")}, clientEnvironment(fake, caches.path()));
    EXPECT_TRUE(serve.nextLineStarting("{\"snapshot\":"));
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0) << serve.errors().toStdString();
}

}  // namespace
}  // namespace tovlin::app
