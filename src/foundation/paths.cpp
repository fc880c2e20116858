/*
 * Works out a folder path on each call by passing a Kind to one helper, which checks the root
 * override first and falls back to the platform's folders. The override is shared state behind one
 * mutex, so it can be changed while other threads ask for paths. Nothing here creates a folder.
 */
#include "foundation/paths.h"

#include <QDir>
#include <QStandardPaths>

#include <mutex>

namespace tovlin::paths {
namespace {

std::mutex& guard() {
    static std::mutex m;
    return m;
}

QString& overrideRoot() {
    static QString root;
    return root;
}

QString homeFolder() { return QDir::homePath(); }

// An unset, empty or relative value gives the fallback: XDG_CACHE_HOME=cache yields /.cache under
// the home folder.
QString xdg(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() || QDir::isRelativePath(value) ? homeFolder() + fallback : value;
}

// The order matters: the values index the names array in folder().
enum class Kind { Data, Cache, State, Config };

QString folder(Kind kind) {
    std::lock_guard lock(guard());
    const QString& root = overrideRoot();
    if (!root.isEmpty()) {
        static const char* const names[] = {"data", "cache", "state", "config"};
        // A root of /tmp/t gives /tmp/t/cache/Tovlin for Kind::Cache.
        return root + QLatin1Char('/') + QLatin1String(names[static_cast<int>(kind)]) +
               QLatin1String("/Tovlin");
    }
#ifdef Q_OS_MACOS
    const QString library = homeFolder() + QLatin1String("/Library");
    switch (kind) {
    case Kind::Data: return library + QLatin1String("/Application Support/Tovlin");
    case Kind::Cache: return library + QLatin1String("/Caches/Tovlin");
    case Kind::State: return library + QLatin1String("/Logs/Tovlin");
    case Kind::Config: return library + QLatin1String("/Preferences");
    }
#else
    switch (kind) {
    case Kind::Data: return xdg("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QLatin1String("/Tovlin");
    case Kind::Cache: return xdg("XDG_CACHE_HOME", QStringLiteral("/.cache")) + QLatin1String("/Tovlin");
    case Kind::State: return xdg("XDG_STATE_HOME", QStringLiteral("/.local/state")) + QLatin1String("/Tovlin");
    case Kind::Config: return xdg("XDG_CONFIG_HOME", QStringLiteral("/.config")) + QLatin1String("/Tovlin");
    }
#endif
    return {};
}

}  // namespace

QString applicationSupport() { return folder(Kind::Data); }
QString caches() { return folder(Kind::Cache); }
QString logs() { return folder(Kind::State); }
QString settings() { return folder(Kind::Config); }

// Affects later calls only; a path already returned keeps its old root.
void setRootOverride(const QString& root) {
    std::lock_guard lock(guard());
    overrideRoot() = root;
}

}  // namespace tovlin::paths
