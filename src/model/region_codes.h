// The region codes the player lookup accepts, and the reading of a typed region.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tovlin::model {

// The accepted codes, in the order the lookup offers them.
inline constexpr std::array<const char*, 15> regionCodes = {"EUNE", "EUW", "NA",  "KR", "JP", "BR", "LAN", "LAS",
                                                           "OCE",  "RU",  "TR", "ME", "SEA", "TW", "VN"};

// The code of a typed region: upper-cased, blanks around it trimmed, a server number at the
// end dropped ("euw1" is "EUW"), "SG", "EUN" and "OC" read as "SEA", "EUNE" and "OCE".
// Nothing for a text that names no accepted code.
[[nodiscard]] std::optional<QString> normalizedRegion(const QString& typed);

}  // namespace tovlin::model
