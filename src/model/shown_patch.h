// The patch the program shows: the season label of the loaded static data's version.
#pragma once

#include <QString>

#include <optional>

namespace tovlin::model {

class TovlinModel;

// None while the static data has no version ("15.24.1" shows as "25.24").
[[nodiscard]] std::optional<QString> shownPatch(const TovlinModel& model);

}  // namespace tovlin::model
