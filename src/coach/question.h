// A question to the coach held to a fixed size, and the small summaries the ask facts use.
#pragma once

#include "coach/game_input.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tovlin::coach {

inline constexpr int questionCharacters = 300;
inline constexpr int questionBytes = 1200;

// The first 300 user-perceived characters, then whole characters off the end until the UTF-8
// form is at most 1200 bytes.
[[nodiscard]] QString clipQuestion(const QString& text);
// Trimmed and clipped; none when nothing is left.
[[nodiscard]] std::optional<QString> cleanQuestion(const QString& text);
// "n games, w won, l lost, k with a death before 10:00"
[[nodiscard]] QString totalsLine(const std::vector<Game>& games);
[[nodiscard]] std::map<int, std::vector<Game>> byChampion(const std::vector<Game>& games);

}  // namespace tovlin::coach
