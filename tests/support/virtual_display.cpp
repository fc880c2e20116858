/*
 * Launches Xvfb and learns from its standard output which display it took. The constructor reports
 * failure through m_problem instead of throwing, and sets m_name only once a number has been
 * parsed, so a non-empty name is what marks a started server. The destructor ends the process.
 */
#include "support/virtual_display.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace tovlin::test {

namespace {

QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

}  // namespace

bool VirtualDisplay::installed() { return !program().isEmpty(); }

VirtualDisplay::VirtualDisplay(const QString& screen) {
    const QString xvfb = program();
    if (xvfb.isEmpty()) {
        m_problem = QStringLiteral("Xvfb is not installed");
        return;
    }
    // -displayfd: Xvfb takes the first free display number and writes it on standard output.
    m_process.setProgram(xvfb);
    m_process.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), screen, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                            QStringLiteral("-noreset")});
    // Keeps standard error out of the bytes parsed as the number, and readable on its own for the
    // problem text.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        m_problem = QStringLiteral("Xvfb did not start: ") + m_process.errorString();
        return;
    }
    QByteArray out;
    const QDeadlineTimer deadline(10000);
    // The number may arrive in pieces, so output is gathered until its newline; an Xvfb that exits
    // early ends the wait before the ten seconds are up.
    while (!out.contains('\n') && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    if (!ok) {
        m_problem = QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(m_process.readAllStandardError());
        return;
    }
    m_name = QLatin1Char(':') + QString::number(number);
}

VirtualDisplay::~VirtualDisplay() {
    // Also the case where Xvfb was missing or failed to start.
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

}  // namespace tovlin::test
