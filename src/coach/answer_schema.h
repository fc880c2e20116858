// The pieces of the JSON schemas the coach's answers are asked in.
#pragma once

#include "foundation/json_record.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tovlin::coach {

enum class OtherFields { refused, allowed };

// An object schema with every field required, "required" listing them in the given order;
// `refused` adds "additionalProperties": false.
[[nodiscard]] json::Json objectSchema(const std::vector<std::pair<std::string, json::Json>>& fields,
                                      OtherFields other);
// Every field required (in ascending name order), no other allowed.
[[nodiscard]] json::Json objectSchema(const std::map<std::string, json::Json>& properties);
// {"type": "string"}.
[[nodiscard]] json::Json stringSchema();
// {"type": "array", "items": items}.
[[nodiscard]] json::Json arraySchema(json::Json items);

}  // namespace tovlin::coach
