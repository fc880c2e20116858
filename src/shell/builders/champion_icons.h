// The icon address texts of the installed data's champions, each made once per install.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// None for a champion the data does not have. Valid until the next call.
[[nodiscard]] const std::optional<std::string>& championIconText(const model::TovlinModel& model,
                                                                 std::int64_t championId);

}  // namespace tovlin::shell
