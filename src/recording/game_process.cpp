/*
 * Finds out whether a named process runs by walking the numeric folders of /proc. processRuns
 * reads the names of one pid after another and stops at the first that namedAs accepts.
 * GameProcessWatch keeps the last answer with its time, so frequent callers don't repeat the walk.
 */
#include "recording/game_process.h"

#include <QDir>
#include <QFile>

#include <chrono>

namespace tovlin::recording {

namespace {

QByteArray readSmall(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(4096);
}

}  // namespace

ProcessNames processNames(qint64 pid) {
    if (pid <= 0) return {};
    const QString folder = QStringLiteral("/proc/") + QString::number(pid);
    const QByteArray arguments = readSmall(folder + QStringLiteral("/cmdline"));
    const QString first = QString::fromUtf8(arguments.left(arguments.indexOf('\0')));
    // Cutting at both separators handles Windows paths: "Z:\games\a.exe" has no "/", so the second
    // cut yields "a.exe".
    return {first.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1),
            QString::fromUtf8(readSmall(folder + QStringLiteral("/comm"))).trimmed()};
}

bool namedAs(const ProcessNames& names, const QString& name) {
    // An empty name would otherwise equal the empty names of a process that has gone.
    if (name.isEmpty()) return false;
    if (names.program.compare(name, Qt::CaseInsensitive) == 0) return true;
    // The kernel keeps 15 characters of the short name.
    return name.size() <= 15 && names.shortName.compare(name, Qt::CaseInsensitive) == 0;
}

bool processRuns(const QString& name) {
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (numeric && namedAs(processNames(pid), name)) return true;
    }
    return false;
}

bool GameProcessWatch::running() {
    const Clock::TimePoint now = m_clock.now();
    // An unset m_checked forces the first look.
    if (!m_checked || now - *m_checked >= std::chrono::seconds(1)) {
        m_running = processRuns(m_name);
        m_checked = now;
    }
    return m_running;
}

}  // namespace tovlin::recording
