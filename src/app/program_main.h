// The program's entry, shared by its two executables: `tovlin` (every mode without a window;
// a windowed mode starts the window program in its place) and `tovlin-window` (every mode, the
// windowed ones with Qt's widget and Quick libraries, which `tovlin` never loads).
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace tovlin::app {

// The windowed modes, given by the window program.
struct WindowedProgram {
    std::unique_ptr<QCoreApplication> (*makeApplication)(int& argc, char** argv);
    int (*run)(const QStringList& arguments);
};

// The window program's file name, beside `tovlin`.
inline constexpr char windowProgramName[] = "tovlin-window";

// Runs the mode the command line asks for and returns the exit status. Without `windowed`, a
// windowed mode replaces the process with the window program beside this one.
[[nodiscard]] int programMain(int argc, char** argv, const WindowedProgram* windowed);

}  // namespace tovlin::app
