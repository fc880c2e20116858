// Who may start the shell child: only the shell application that ships this program inside
// its own folder, with no other instance of the program running.
//
// Install layout: this program's folder lies in "<shell>/Contents/Helpers/", and the text
// file "<shell>/Contents/shell-executable" names the shell's executable by a path relative
// to "<shell>/Contents" (first line; no "..", not absolute).
#pragma once

#include "app/single_instance_lock.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace tovlin::app {

// The parent's executable, read once at start from /proc (a later read could name another
// process once the parent is gone and its id is reused). Nothing when it cannot be read.
[[nodiscard]] std::optional<QString> parentExecutable();

// Whether the parent is the shell whose Contents/Helpers folder holds `programFolder`; both
// sides are compared with symbolic links resolved.
[[nodiscard]] bool parentIsShell(const std::optional<QString>& parentPath, const QString& programFolder);

// The process ids, other than `self` and `parent`, running the executable `program`.
[[nodiscard]] std::vector<pid_t> otherInstances(const QString& program, pid_t self, pid_t parent,
                                                const QString& procRoot = QStringLiteral("/proc"));

struct AdmissionFacts {
    QStringList arguments;
    bool parentIsShell = false;
    std::vector<pid_t> otherInstances;
    // Waits up to 15 s in the program; why the lock file is unusable goes into the text.
    std::function<LockHold(QString* unusable)> takeLock;
};

struct Refusal {
    QString reason;  // the text after "--shell-child: "
    int status = lockHeldStatus;
    bool operator==(const Refusal&) const = default;
};

// Why the shell child is refused, or nothing when admitted (the lock is then held). Checked in
// order: the arguments, the parent, another instance, the lock. A lock file that cannot be
// used is "lock file unusable: <why>" with its own status.
[[nodiscard]] std::optional<Refusal> shellChildAdmission(const AdmissionFacts& facts);
// Its reason alone.
[[nodiscard]] std::optional<QString> shellChildRefusal(const AdmissionFacts& facts);

// The facts of this process: the parent read now, this program's folder, the other
// instances, and the lock at lockPath() waited for up to 15 s and then held for good.
[[nodiscard]] AdmissionFacts processFacts(const QStringList& arguments);

// The refusal's line for standard error: "--shell-child: <reason>" and a line feed.
[[nodiscard]] QByteArray refusalLine(const QString& reason);

}  // namespace tovlin::app
