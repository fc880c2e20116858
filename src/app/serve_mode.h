// "--serve": the model and the shell protocol on standard input and output, without lock,
// admission or native parts; settings in memory, no games stored.
#pragma once

#include "shell/protocol/serve_loop.h"

#include <QStringList>

#include <chrono>

namespace tovlin::app {

// How long a mode's end waits for its started tasks to end, once their owners are gone.
inline constexpr std::chrono::milliseconds exitWindDown{500};

// What both headless modes hand the shell loop: the command dispatch and the snapshot.
[[nodiscard]] shell::ServeLoop::Parts serveParts();

// The arguments from "--serve" on; the process's exit status (64 for a refused preview, 0
// when standard input has ended).
[[nodiscard]] int runServe(const QStringList& arguments);

}  // namespace tovlin::app
