/*
 * Builds a temporary install folder in which a copied bash plays the shell, and finds the process
 * that this bash starts. The constructor puts the program, the interpreter and the manifest in
 * place and keeps the outcome in one flag, which callers check before they use the paths. The
 * arguments are then passed to the interpreter, and the lookup takes the process id of that
 * running interpreter.
 */
#include "shell_layout.h"

#include "program_run.h"

#include "support/coro_test.h"

#include <unistd.h>

namespace tovlin::test {

// The folder is made beside the program, which normally keeps both on one file system, as a hard
// link requires.
ShellLayout::ShellLayout()
    : m_root(QFileInfo(programPath()).absolutePath() + QStringLiteral("/shell-XXXXXX")) {
    const QString contents = m_root.path() + QStringLiteral("/Shell/Contents");
    QDir().mkpath(contents + QStringLiteral("/MacOS"));
    QDir().mkpath(contents + QStringLiteral("/Helpers/Tovlin"));
    m_shell = contents + QStringLiteral("/MacOS/shell");
    m_program = contents + QStringLiteral("/Helpers/Tovlin/tovlin");
    // A hard link keeps the test fast; a copy where the folders are apart.
    m_ready = (::link(programPath().toUtf8().constData(), m_program.toUtf8().constData()) == 0 ||
               QFile::copy(programPath(), m_program)) &&
              QFile::copy(QStringLiteral("/bin/bash"), m_shell) &&
              QFile::setPermissions(m_shell, QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    QFile manifest(contents + QStringLiteral("/shell-executable"));
    m_ready = m_ready && manifest.open(QIODevice::WriteOnly) && manifest.write("MacOS/shell\n") > 0;
}

// The trailing "exit $?" gives the interpreter something left to do, so it cannot replace itself
// with the program, and it hands on the program's exit status.
QStringList ShellLayout::childArguments(const QString& extra) const {
    return {QStringLiteral("-c"), QStringLiteral("'%1' --shell-child %2; exit $?").arg(m_program, extra)};
}

std::optional<pid_t> childOf(qint64 parent) {
    std::optional<pid_t> found;
    (void)spinUntil(
        [&] {
            // Linux lists the children that the process's main thread started here, separated by
            // spaces. An empty list means the interpreter has not started the program yet, so the
            // lookup tries again for up to five seconds and then returns nothing.
            QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
            if (!children.open(QIODevice::ReadOnly)) return false;
            const QByteArray text = children.readAll().trimmed();
            if (text.isEmpty()) return false;
            found = static_cast<pid_t>(text.split(' ').front().toLong());
            return true;
        },
        std::chrono::seconds(5));
    return found;
}

}  // namespace tovlin::test
