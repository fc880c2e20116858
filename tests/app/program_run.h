// Runs the built `tovlin` program as a child process while this process's event loop keeps
// turning (so loopback stand-ins in the test can answer it), with private folders.
#pragma once

#include "support/coro_test.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

namespace tovlin::test {

// The built program's absolute path.
[[nodiscard]] QString programPath();

struct ProgramRun {
    int exitCode = -1;
    bool finished = false;
    QByteArray out;
    QByteArray err;
};

// `environment` adds to (or replaces in) a copy of this process's environment; HOME and the
// XDG folders always point into a temporary folder.
[[nodiscard]] ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment = {},
                                    std::chrono::milliseconds watchdog = hangGuard);

}  // namespace tovlin::test
