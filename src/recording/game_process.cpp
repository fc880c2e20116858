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

bool processRuns(const QString& name) {
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric) continue;
        const QString folder = QStringLiteral("/proc/") + entry;
        const QByteArray arguments = readSmall(folder + QStringLiteral("/cmdline"));
        const QString program = QString::fromUtf8(arguments.left(arguments.indexOf('\0')));
        const QString last = program.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        if (!last.isEmpty() && last.compare(name, Qt::CaseInsensitive) == 0) return true;
        const QString comm = QString::fromUtf8(readSmall(folder + QStringLiteral("/comm"))).trimmed();
        // The kernel keeps 15 characters of the short name.
        if (name.size() <= 15 && !comm.isEmpty() && comm.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

bool GameProcessWatch::running() {
    const Clock::TimePoint now = m_clock.now();
    if (!m_checked || now - *m_checked >= std::chrono::seconds(1)) {
        m_running = processRuns(m_name);
        m_checked = now;
    }
    return m_running;
}

}  // namespace tovlin::recording
