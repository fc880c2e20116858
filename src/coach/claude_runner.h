// Runs the Claude Code command-line tool as a child process: one non-interactive run, one JSON
// input line, streamed JSON out. The child gets its own process group so that a stop ends it
// and everything it started.
#pragma once

#include "coach/review.h"
#include "foundation/cancel.h"
#include "foundation/clock.h"
#include "foundation/lang.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace tovlin::coach {

// The executable's places, in search order: ~/.local/bin, Homebrew, /usr/local/bin.
[[nodiscard]] QStringList claudeCandidates();
// The first candidate that is an executable file; evaluated on every call.
[[nodiscard]] std::optional<QString> claudeExecutable(const QStringList& candidates = claudeCandidates());

// The 18 arguments; no system prompt means the review prompt of the language.
[[nodiscard]] QStringList claudeArguments(Lang lang, const json::Json& schema,
                                          const std::optional<QString>& systemPrompt = std::nullopt);

// The content of the input message: the text alone without frames, else a list of parts.
[[nodiscard]] json::Json messageContent(const QString& text, const std::vector<Frame>& frames);
// The input line, a line feed at its end.
[[nodiscard]] QByteArray userMessage(const QString& text, const std::vector<Frame>& frames);

// Whether a variable of the program's environment goes to the child.
[[nodiscard]] bool keepsEnvironmentVariable(const QString& name);

// The first non-empty line, cut to 200 user-perceived characters; empty when there is none.
[[nodiscard]] QString firstLine(const QString& text);

// The private working folder of every run (inside the caches folder, mode 0700).
[[nodiscard]] QString coachFolder();

struct RunLimits {
    std::chrono::milliseconds limit = std::chrono::seconds(300);  // then the watchdog stops the child
    std::chrono::milliseconds grace = std::chrono::seconds(5);    // from the terminate request to the kill
    std::size_t streamCap = std::size_t{32} * 1024 * 1024;        // bytes per output stream
    Clock* clock = nullptr;                                       // the system clock when unset
};

// The child's standard output, possibly empty. Throws Failure when it wrote nothing there but
// something on standard error; throws std::runtime_error when the folder or the launch fails
// and OperationCancelled when `token` was cancelled before the launch. A stream over the cap
// ends the child and gives empty output.
QCoro::Task<QByteArray> runClaude(QString executable, QStringList arguments, QByteArray input, QString tag,
                                  RunLimits limits = {}, CancelToken token = {});

// Ask every running child with the tag (or all) to stop: its group gets SIGTERM, then SIGKILL
// after the grace period.
void terminateProcesses(const QString& tag);
void terminateAllProcesses();
// The end of every run at quit, before the process exits: SIGTERM to each child's group, up to
// `grace` for the groups to end, then SIGKILL to what is left. Turns the event loop meanwhile,
// so each run ends (its output discarded by its caller) and no run stays suspended. Returns
// once every run and every process of the groups is gone, or after `grace` and 2 s more.
// Main thread only.
void endAllProcesses(std::chrono::milliseconds grace = std::chrono::seconds(1));
// How many runs are registered under the tag (for the stop tests and diagnostics).
[[nodiscard]] int runningProcesses(const QString& tag);

class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("cancelled") {}
};

}  // namespace tovlin::coach
