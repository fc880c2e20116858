// Names of the disk copies of OP.GG answers: tool name, "-", and the FNV-1a hash of the
// arguments as compact JSON with sorted keys.
#pragma once

#include "foundation/json_record.h"

#include <QString>

namespace tovlin::opgg {

[[nodiscard]] std::uint64_t fnv1a64(std::string_view bytes);
[[nodiscard]] QString cacheKey(const QString& tool, const json::Json& arguments);

// A static-data version usable as a folder name: digits separated by dots.
[[nodiscard]] bool validPatch(const QString& patch);

}  // namespace tovlin::opgg
