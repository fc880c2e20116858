// The windowed program: "tovlin" without arguments (the real client, settings and games
// stored) and "tovlin --preview <scene>" (the scene's model), each in the main window with the
// menu-bar item when the desktop shows one. Closing the window then hides it; without a
// menu-bar item closing quits, so no invisible program is left behind.
#pragma once

#include <QStringList>

namespace tovlin::app {

// Runs the windowed mode the arguments ask for, whose preview scene, if any, was checked
// already; the process's exit status.
[[nodiscard]] int runWindowed(const QStringList& arguments);

}  // namespace tovlin::app
