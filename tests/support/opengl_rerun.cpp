/*
 * Starts this same executable as a child with a one-case filter on a virtual display, and sorts
 * the outcome into skipped, failed or passed. The checks run in that order, and the first that
 * applies returns, so at most one outcome is set.
 */
#include "support/opengl_rerun.h"

#include "support/virtual_display.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace tovlin::test {

OpenGlRerun rerunUnderOpenGl(const char* marker, const QString& filter, const QString& screen,
                             const std::map<QString, QString>& extra, int timeoutMs) {
    OpenGlRerun result;
    if (!VirtualDisplay::installed()) {
        result.skipped = "Xvfb is not installed (scripts/setup.sh installs it)";
        return result;
    }
    // Lives until the function returns, so the display outlasts the child drawn on it.
    VirtualDisplay display(screen);
    if (!display.running()) {
        result.failed = display.problem().toStdString();
        return result;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("rhi"));
    environment.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    environment.insert(QString::fromLatin1(marker), QStringLiteral("1"));
    // Inserted after the fixed settings, so `extra` can replace any of them, but before the
    // sanitizer options are read.
    for (const auto& [name, value] : extra) environment.insert(name, value);
    // Under the sanitizers the OpenGL driver's own allocations at exit are not this program's leaks.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // Appended to what is there: "halt_on_error=1" becomes "halt_on_error=1:detect_leaks=0".
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer.isEmpty() ? QStringLiteral("detect_leaks=0") : sanitizer + QStringLiteral(":detect_leaks=0"));

    QProcess run;
    run.setProcessEnvironment(environment);
    // Error output joins standard output, so the searches below see the driver's messages as well
    // as the test results.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!run.waitForStarted(10000)) {
        result.failed = "the run did not start";
        return result;
    }
    if (!run.waitForFinished(timeoutMs)) {
        // Killed and waited for, so that the output up to the hang can be read and reported.
        run.kill();
        run.waitForFinished(5000);
        result.output = run.readAll();
        result.failed = "the run did not end in time";
        return result;
    }
    result.output = run.readAll();
    // Looked for before the result: a case without OpenGL counts as skipped even if the child
    // reported a failure.
    if (result.output.contains("Failed to create RHI") || result.output.contains("Could not initialize GLX") ||
        result.output.contains("failed to create OpenGL context")) {
        result.skipped = "no OpenGL on the virtual display";
        return result;
    }
    if (result.output.contains("[  SKIPPED ] 1 test")) {
        result.skipped = result.output.toStdString();
        return result;
    }
    // The exit code alone would not do: a filter that matches no case can also exit with 0, but
    // prints no single passed test.
    result.passed = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                    result.output.contains("[  PASSED  ] 1 test");
    return result;
}

}  // namespace tovlin::test
