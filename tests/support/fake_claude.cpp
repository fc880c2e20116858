#include "support/fake_claude.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <csignal>

namespace tovlin::test {

namespace {
QString quoted(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}
}  // namespace

FakeClaude::FakeClaude(const QString& body, bool readInput) {
    const QString dir = quoted(m_dir.path());
    QString script = QStringLiteral("#!/bin/sh\n");
    script += QStringLiteral("d=%1\n").arg(dir);
    script += QStringLiteral("printf '%s\\0' \"$@\" > \"$d/args\"\n");
    script += QStringLiteral("env > \"$d/env\"\n");
    script += QStringLiteral("pwd > \"$d/cwd\"\n");
    script += QStringLiteral("echo $$ > \"$d/pid\"\n");
    if (readInput) script += QStringLiteral("cat > \"$d/stdin\"\n");
    script += body + QLatin1Char('\n');
    m_path = m_dir.write(QStringLiteral("bin/claude"), script.toUtf8());
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList FakeClaude::arguments() const {
    QByteArray bytes = readAll(m_dir.file(QStringLiteral("args")));
    if (bytes.endsWith('\0')) bytes.chop(1);
    QStringList out;
    for (const QByteArray& piece : bytes.split('\0')) out << QString::fromUtf8(piece);
    return out;
}

QStringList FakeClaude::environment() const {
    return QString::fromUtf8(readAll(m_dir.file(QStringLiteral("env")))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString FakeClaude::workingFolder() const {
    return QString::fromUtf8(readAll(m_dir.file(QStringLiteral("cwd")))).trimmed();
}

QByteArray FakeClaude::input() const { return readAll(m_dir.file(QStringLiteral("stdin"))); }

ClaudeAtHome::ClaudeAtHome(const QString& body) : m_oldHome(qgetenv("HOME")), m_fake(std::in_place, body) {
    QDir().mkpath(m_home.file(QStringLiteral(".local/bin")));
    QFile::link(m_fake->path(), m_home.file(QStringLiteral(".local/bin/claude")));
    qputenv("HOME", m_home.path().toUtf8());
}

ClaudeAtHome::ClaudeAtHome(Empty) : m_oldHome(qgetenv("HOME")) { qputenv("HOME", m_home.path().toUtf8()); }

ClaudeAtHome::~ClaudeAtHome() { qputenv("HOME", m_oldHome); }

QString FakeClaude::printLines(const QStringList& lines) {
    QString out;
    for (const QString& line : lines) out += QStringLiteral("printf '%s\\n' ") + quoted(line) + QLatin1Char('\n');
    return out;
}

bool processGone(qint64 pid) {
    if (pid <= 0) return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray text = stat.readAll();
    const auto close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && text.at(close + 2) == 'Z';
}

}  // namespace tovlin::test
