// Where the League client's lockfile lives on each platform.
#include "client/lockfile.h"

#include <QDir>

#ifdef Q_OS_MACOS
#include <csignal>
#endif

namespace tovlin::client {

QStringList lockfileCandidates() {
    const QString explicitPath = qEnvironmentVariable("TOVLIN_LOCKFILE");
    if (!explicitPath.isEmpty()) return {explicitPath};
#ifdef Q_OS_MACOS
    return {QStringLiteral("/Applications/League of Legends.app/Contents/LoL/lockfile")};
#else
    // The client runs under Wine: a Lutris prefix, WINEPREFIX, or the default prefix.
    const QString install = QStringLiteral("/drive_c/Riot Games/League of Legends/lockfile");
    const QString home = QDir::homePath();
    QStringList candidates{home + QStringLiteral("/Games/league-of-legends") + install};
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty()) candidates << prefix + install;
    candidates << home + QStringLiteral("/.wine") + install;
    return candidates;
#endif
}

bool lockfileProcessAlive(std::int32_t pid) {
#ifdef Q_OS_MACOS
    return ::kill(pid, 0) == 0;
#else
    Q_UNUSED(pid);
    return true;
#endif
}

}  // namespace tovlin::client
