/*
 * Runs the built program as a child process in a temporary home folder and hands back its exit
 * code and output.
 */
#include "program_run.h"

#include "support/coro_test.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tovlin::test {

QString programPath() { return QStringLiteral(TOVLIN_PROGRAM); }

ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                      std::chrono::milliseconds watchdog) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // XDG_DATA_HOME, for one, becomes xdg_data_home inside the temporary home, which is deleted on
    // return.
    for (const char* xdg : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"})
        env.insert(QString::fromLatin1(xdg), home.path() + QLatin1Char('/') + QString::fromLatin1(xdg).toLower());
    env.remove(QStringLiteral("TOVLIN_LOCKFILE"));
    // Comes last so that the caller's values win, even for the variable just removed.
    for (const auto& key : environment.keys()) env.insert(key, environment.value(key));

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(programPath(), arguments);
    ProgramRun run;
    if (!process.waitForStarted(5000)) return run;
    run.finished = spinUntil([&] { return process.state() == QProcess::NotRunning; }, watchdog);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(2000);
    }
    // After a kill this is no real exit code, so callers have to look at finished first.
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

}  // namespace tovlin::test
