// The texts the model logs for a failed client request.
#pragma once

#include <QString>

#include <exception>

namespace tovlin::model {

// The failure's own description (the client's status text for an error status).
[[nodiscard]] QString failureText(const std::exception& error);
// "HTTP " and the status for an error status of the client, else the failure's description.
[[nodiscard]] QString statusOrFailureText(const std::exception& error);

}  // namespace tovlin::model
