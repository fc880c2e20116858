// What the command-line tools share: where their lines go and how a failure is named.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace tovlin::app {

// Takes one message (it may span lines); the sink adds the final line feed. The program's
// sink is printLine (standard output); tests collect the messages.
using Print = std::function<void(const QString& text)>;

// The readable description of a caught failure.
[[nodiscard]] QString failureDescription(const std::exception_ptr& failure);
// The short name of a caught failure's type ("OPGGError", "StaticDataError", ...).
[[nodiscard]] QString failureTypeName(const std::exception_ptr& failure);

}  // namespace tovlin::app
