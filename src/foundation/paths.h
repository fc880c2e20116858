// The program's own folders: Application Support, Caches, Logs and settings, each "Tovlin".
// On macOS the Library folders; on Linux the XDG data, cache, state and config folders.
#pragma once

#include <QString>

namespace tovlin::paths {

[[nodiscard]] QString applicationSupport();  // the database lives here
[[nodiscard]] QString caches();              // disk caches, lock file, icons
[[nodiscard]] QString logs();                // tovlin.log
[[nodiscard]] QString settings();            // the settings files (Linux)

// Puts every folder under `root` (data/, cache/, state/, config/), for tests; an empty root
// returns to the platform folders.
void setRootOverride(const QString& root);

}  // namespace tovlin::paths
