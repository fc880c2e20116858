// A stand-in for the Claude Code command-line tool: a shell script in a private folder that
// saves its arguments (NUL-separated), environment, working folder and standard input, then
// runs a scripted body (print result lines, ignore SIGTERM, sleep, spawn a helper, ...).
#pragma once

#include "support/temp_dir.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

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

// HOME set to a private folder for the lifetime of the object, with the fake tool as
// ~/.local/bin/claude (or without any tool there).
class ClaudeAtHome {
public:
    explicit ClaudeAtHome(const QString& body);
    struct Empty {};
    explicit ClaudeAtHome(Empty);
    ~ClaudeAtHome();
    ClaudeAtHome(const ClaudeAtHome&) = delete;
    ClaudeAtHome& operator=(const ClaudeAtHome&) = delete;

    // Only with a tool.
    [[nodiscard]] const FakeClaude& fake() const { return *m_fake; }

private:
    QByteArray m_oldHome;
    TempDir m_home;
    std::optional<FakeClaude> m_fake;
};

// Whether a process id is gone (or only a zombie).
[[nodiscard]] bool processGone(qint64 pid);

}  // namespace tovlin::test
