// What the process was asked to be, read once from its arguments.
#pragma once

#include "app/tool_arguments.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>

namespace tovlin::app {

struct ProbeMode {};
struct EventsMode {
    std::int64_t seconds = 60;
};
struct TestMode {
    BuildPrintoutArguments arguments;
};
struct PlayerMode {
    PlayerLookupArguments arguments;
};
struct OtpMode {
    OneTrickArguments arguments;
};
struct CoachCheckMode {};
struct ShellChildMode {};  // "--shell-child": admitted by its own checks
struct ServeMode {};       // "--serve": the arguments from "--serve" on are its own
struct PreviewMode {};   // "--preview …": checked by the preview code
struct WindowedMode {};  // no tool asked for: the interface (not in this build)
struct UsageError {};    // an option no mode knows

using Mode = std::variant<TestMode, ProbeMode, EventsMode, PlayerMode, OtpMode, CoachCheckMode, ShellChildMode, ServeMode, PreviewMode, WindowedMode,
                          UsageError>;

[[nodiscard]] Mode modeFor(const QStringList& arguments);

// The events tool's duration: the whole text as a base-10 integer with one optional sign,
// else 60.
[[nodiscard]] std::int64_t eventSeconds(const QString& text);

// One line for standard error with a usage error.
[[nodiscard]] QString usageText();

// Writes the text and a line feed to standard error.
void printError(const QString& text);

inline constexpr int usageStatus = 64;

}  // namespace tovlin::app
