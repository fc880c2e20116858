// A stand-in shell's install layout for "--shell-child": <root>/Shell/Contents/
// {shell-executable, MacOS/shell, Helpers/Tovlin/tovlin}, the program beside a command
// interpreter that starts it as its child.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include <sys/types.h>

namespace tovlin::test {

class ShellLayout {
public:
    ShellLayout();
    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] const QString& shell() const { return m_shell; }
    // The interpreter's arguments that run the program as its child (not in its place).
    [[nodiscard]] QStringList childArguments(const QString& extra = {}) const;

private:
    QTemporaryDir m_root;
    QString m_shell, m_program;
    bool m_ready = false;
};

// The program's process id: the only child of the interpreter.
[[nodiscard]] std::optional<pid_t> childOf(qint64 parent);

}  // namespace tovlin::test
