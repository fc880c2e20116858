// The built program in one of its headless modes, talked to as a shell would: lines written
// to its standard input, lines read from its standard output, while this process's event loop
// keeps turning for the stand-ins.
#pragma once

#include "program_run.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

namespace tovlin::test {

class ServeProcess {
public:
    // In place of the pipes: standard input and output opened from these paths (named pipes the
    // test holds), standard error discarded.
    struct Files {
        QString input;
        QString output;
    };

    // HOME and the XDG folders point into a private folder, as for runProgram.
    explicit ServeProcess(const QStringList& arguments, const QProcessEnvironment& environment = {},
                          const QString& program = programPath(),
                          const std::optional<Files>& files = std::nullopt);
    ~ServeProcess();

    [[nodiscard]] bool started() const { return m_started; }
    void write(const QByteArray& bytes);
    void writeLine(const QByteArray& line) { write(line + '\n'); }
    void closeInput();

    // The next line written, without its line feed; nothing when none came in time.
    [[nodiscard]] std::optional<QByteArray> nextLine(std::chrono::milliseconds within = hangGuard);
    // The next line that starts with `prefix`, skipping others.
    [[nodiscard]] std::optional<QByteArray> nextLineStarting(const QByteArray& prefix,
                                                             std::chrono::milliseconds within = hangGuard);
    // Waits for the end; the exit status, or nothing when it did not end in time.
    [[nodiscard]] std::optional<int> waitForExit(std::chrono::milliseconds within = hangGuard);
    [[nodiscard]] qint64 pid() const { return m_process.processId(); }
    [[nodiscard]] QByteArray errors() { return m_process.readAllStandardError(); }
    [[nodiscard]] const QString& home() const { return m_homePath; }
    // The lock file of the shell child inside this run's private folders.
    [[nodiscard]] QString lockPath() const { return m_homePath + QStringLiteral("/xdg_cache_home/Tovlin/shell-child.lock"); }

private:
    QTemporaryDir m_home;
    QString m_homePath;
    QProcess m_process;
    QByteArray m_buffer;
    bool m_started = false;
};

}  // namespace tovlin::test
