// A stand-in for the Claude Code command-line tool: a shell script in a private folder that
// saves its arguments (NUL-separated), environment, working folder and standard input, then
// runs a scripted body (print result lines, ignore SIGTERM, sleep, spawn a helper, ...).
#pragma once

#include "support/temp_dir.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tovlin::test {

class FakeClaude {
public:
    // `body` is shell text run after the input was saved (unless `readInput` is false).
    explicit FakeClaude(const QString& body, bool readInput = true);

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] QStringList arguments() const;  // as the child received them
    [[nodiscard]] QStringList environment() const;  // NAME=value lines
    [[nodiscard]] QString workingFolder() const;
    [[nodiscard]] QByteArray input() const;
    [[nodiscard]] QString file(const QString& name) const { return m_dir.file(name); }

    // Shell text that prints each line to standard output.
    [[nodiscard]] static QString printLines(const QStringList& lines);

private:
    TempDir m_dir;
    QString m_path;
};

// Whether a process id is gone (or only a zombie).
[[nodiscard]] bool processGone(qint64 pid);

}  // namespace tovlin::test
