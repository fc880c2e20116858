// The texts the model logs for a failed client request.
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

}  // namespace tovlin::model
