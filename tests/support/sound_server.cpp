/*
 * Runs a PulseAudio process of its own with its files in a temporary folder, and points this
 * process at it through PULSE_SERVER. The constructor reports trouble through problem() and leaves
 * running() false; the destructor puts the variable back and ends the process.
 */
#include "support/sound_server.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace tovlin::test {

namespace {

QString program() { return QStandardPaths::findExecutable(QStringLiteral("pulseaudio")); }

}  // namespace

bool SoundServer::installed() { return !program().isEmpty(); }

// The old value is saved first, so the destructor can restore it however early the constructor
// returns.
SoundServer::SoundServer() : m_serverBefore(qgetenv("PULSE_SERVER")) {
    const QString pulseaudio = program();
    if (pulseaudio.isEmpty() || !m_dir.isValid()) {
        m_problem = QStringLiteral("pulseaudio is not installed");
        return;
    }
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home, runtime and configuration folders all lead into the temporary one, which keeps the
    // user's own sound setup out of the run.
    environment.insert(QStringLiteral("HOME"), m_dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
    environment.remove(QStringLiteral("DISPLAY"));
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(pulseaudio);
    // No default script is loaded, and the server stays in the foreground as our child and does
    // not exit when idle.
    m_process.setArguments({QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                            QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                            QStringLiteral("--load=module-null-sink sink_name=tone"),
                            QStringLiteral("--load=module-sine sink=tone frequency=440"),
                            // Last, so that the socket appears once the tone plays.
                            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        m_problem = QStringLiteral("pulseaudio did not start: ") + m_process.errorString();
        return;
    }
    const QDeadlineTimer deadline(10000);
    // Ends when the socket appears, after ten seconds, or as soon as the process dies, so a failed
    // start does not use up the full wait.
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() && m_process.state() == QProcess::Running)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket)) {
        m_problem = QStringLiteral("pulseaudio gave no socket: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
        return;
    }
    // Changed only once the socket exists, so a failed start leaves the variable as it was.
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toLocal8Bit());
    m_running = true;
}

SoundServer::~SoundServer() {
    // qgetenv gives an empty value for an unset variable, so empty means unset again here.
    if (m_serverBefore.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", m_serverBefore);
    // Also the way out when the constructor never got a process started.
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

}  // namespace tovlin::test
