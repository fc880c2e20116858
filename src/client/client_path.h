// Pieces of request paths to the League client: numbers in decimal, and any text as one
// percent-encoded path segment, so no value can change which endpoint a request reaches.
#pragma once

#include <QString>

#include <cstdint>

namespace tovlin::client::clientPath {

[[nodiscard]] inline QString number(std::int64_t value) { return QString::number(value); }
[[nodiscard]] QString segment(const QString& text);

}  // namespace tovlin::client::clientPath
