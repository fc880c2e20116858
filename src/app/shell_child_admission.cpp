/*
 * Decides whether this process may run as the shell child. processFacts collects what the system
 * says about the parent, the other processes and the lock, and shellChildAdmission judges those
 * facts in order. The lock is passed as a function, so it is not touched until the other checks
 * have passed.
 */
#include "app/shell_child_admission.h"

#include "app/program_main.h"
#include "app/single_instance_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <set>
#include <utility>

namespace tovlin::app {
namespace {

std::optional<QString> linkTarget(const QByteArray& link) {
    char buffer[4096];
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    // Covers both an error (-1) and an empty result. readlink adds no terminating zero, so the
    // string is built from the length.
    if (n < 1) return std::nullopt;
    return QString::fromUtf8(buffer, static_cast<qsizetype>(n));
}

// The shell's executable named by its manifest, or nothing.
std::optional<QString> shellExecutable(const QString& contents) {
    QFile manifest(contents + QStringLiteral("/shell-executable"));
    if (!manifest.open(QIODevice::ReadOnly)) return std::nullopt;
    const QString relative = QString::fromUtf8(manifest.read(4096)).section(QLatin1Char('\n'), 0, 0).trimmed();
    // The path is split so that ".." counts only as a whole component: "../x" is refused, "a..b/x"
    // is not.
    if (relative.isEmpty() || QDir::isAbsolutePath(relative) ||
        relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return std::nullopt;
    const QFileInfo executable(contents + QLatin1Char('/') + relative);
    if (!executable.isFile() || !executable.isExecutable()) return std::nullopt;
    return executable.canonicalFilePath();
}

}  // namespace

std::optional<QString> parentExecutable() {
    return linkTarget(QByteArray("/proc/") + QByteArray::number(::getppid()) + QByteArray("/exe"));
}

bool parentIsShell(const std::optional<QString>& parentPath, const QString& programFolder) {
    if (!parentPath) return false;
    // absolutePath() gives the parent folder: for "/s/Contents/Helpers/bin", inner is
    // "/s/Contents/Helpers" and outer is "/s/Contents", where the manifest is looked for.
    const QString inner = QFileInfo(QDir::cleanPath(programFolder)).absolutePath();
    const QString outer = QFileInfo(inner).absolutePath();
    if (QFileInfo(inner).fileName() != QLatin1String("Helpers") || QFileInfo(outer).fileName() != QLatin1String("Contents"))
        return false;
    const auto shell = shellExecutable(outer);
    if (!shell) return false;
    // canonicalFilePath() is empty for a file that no longer exists, so a parent whose executable
    // is gone is not accepted.
    const QString parent = QFileInfo(*parentPath).canonicalFilePath();
    return !parent.isEmpty() && parent == *shell;
}

std::vector<pid_t> otherInstances(const QString& program, pid_t self, pid_t parent, const QString& procRoot) {
    std::vector<pid_t> found;
    const QString own = QFileInfo(program).canonicalFilePath();
    // Without this return, an executable that resolves to nothing would equal the empty path and
    // count as another instance.
    if (own.isEmpty()) return found;
    const QStringList entries = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const pid_t pid = static_cast<pid_t>(entry.toLong(&ok));
        // /proc also holds folders that are not processes, such as "sys"; their names do not
        // convert to a number and are passed over.
        if (!ok || pid == self || pid == parent) continue;
        // A process that ended after the listing, or whose link cannot be read, gives no target
        // and is not counted.
        const auto exe = linkTarget(QFile::encodeName(procRoot + QLatin1Char('/') + entry + QStringLiteral("/exe")));
        if (exe && QFileInfo(*exe).canonicalFilePath() == own) found.push_back(pid);
    }
    return found;
}

std::optional<Refusal> shellChildAdmission(const AdmissionFacts& facts) {
    // Two entries are the program's name and the mode's own option.
    if (facts.arguments.size() != 2) return Refusal{QStringLiteral("takes no other argument")};
    if (!facts.parentIsShell) return Refusal{QStringLiteral("not started by its shell")};
    if (!facts.otherInstances.empty()) return Refusal{QStringLiteral("another Tovlin is running")};
    QString unusable;
    // This comes last because it may wait and, on success, keeps the lock. A missing function
    // counts as a lock held elsewhere, so it leads to a refusal.
    const LockHold hold = facts.takeLock ? facts.takeLock(&unusable) : LockHold::elsewhere;
    if (hold == LockHold::unusable)
        return Refusal{QStringLiteral("lock file unusable: ") + unusable, lockUnusableStatus};
    if (hold != LockHold::held) return Refusal{QStringLiteral("another --shell-child is running")};
    return std::nullopt;
}

std::optional<QString> shellChildRefusal(const AdmissionFacts& facts) {
    const auto refusal = shellChildAdmission(facts);
    return refusal ? std::optional<QString>(refusal->reason) : std::nullopt;
}

AdmissionFacts processFacts(const QStringList& arguments) {
    const auto parent = parentExecutable();
    // Either of the program's two executables is another Tovlin.
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // This process's own path is often one of the two names below; the set keeps it once, so the
    // same process id is not found twice.
    std::set<QString> programs{QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()};
    for (const QString& name : {QStringLiteral("tovlin"), QString::fromLatin1(windowProgramName)})
        if (const QString path = QFileInfo(folder + name).canonicalFilePath(); !path.isEmpty()) programs.insert(path);
    std::vector<pid_t> others;
    for (const QString& program : programs) {
        const std::vector<pid_t> found = otherInstances(program, ::getpid(), ::getppid());
        others.insert(others.end(), found.begin(), found.end());
    }
    // Nothing is locked here; the lambda does that when shellChildAdmission calls it.
    return AdmissionFacts{arguments, parentIsShell(parent, QCoreApplication::applicationDirPath()), std::move(others),
                          [](QString* unusable) { return holdLockForProcess(lockPath(), std::chrono::seconds(15), unusable); }};
}

QByteArray refusalLine(const QString& reason) {
    return (QStringLiteral("--shell-child: ") + reason + QLatin1Char('\n')).toUtf8();
}

}  // namespace tovlin::app
