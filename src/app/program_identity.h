// What the program says of itself: its name, its version and the third-party notices it ships.
#pragma once

#include <QString>

namespace tovlin::app {

// The version the build declares ("0.1.0").
[[nodiscard]] QString programVersion();

// Gives the application its name and version; run once the application object exists.
void declareProgram();

// The notices file of the libraries the program links: the installed one
// (share/doc/tovlin beside the program's bin folder) when present, else the one in this build's
// source tree; empty when neither exists.
[[nodiscard]] QString findNoticesFile(const QString& programFolder);

}  // namespace tovlin::app
