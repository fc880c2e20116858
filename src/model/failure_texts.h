// The texts the model logs for a failed client request, and the one shape of that line.
#pragma once

#include <QString>

#include <exception>

namespace tovlin::model {

// The failure's own description (the client's status text for an error status).
[[nodiscard]] QString failureText(const std::exception& error);
// The same for a caught failure of any kind.
[[nodiscard]] QString failureText(const std::exception_ptr& failure);
// "HTTP " and the status for an error status of the client, else the failure's description.
[[nodiscard]] QString statusOrFailureText(const std::exception& error);

// Logs "<what> failed: <reason>".
void logFailure(const QString& what, const QString& reason);
// Logs "<what> failed: " and the failure's text.
void logFailure(const QString& what, const std::exception& error);
void logFailure(const QString& what, const std::exception_ptr& failure);

}  // namespace tovlin::model
