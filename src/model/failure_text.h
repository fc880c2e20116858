// The text a caught failure shows the user.
#pragma once

#include <QString>

#include <exception>

namespace tovlin::model {

// The League client's description of its error, else the exception's own text.
[[nodiscard]] QString failureText(const std::exception_ptr& failure);

}  // namespace tovlin::model
