// Text cut by characters as the user sees them (grapheme clusters), never inside one.
#pragma once

#include <QString>

namespace tovlin {

// The first `count` user-perceived characters of `text`.
[[nodiscard]] QString firstCharacters(const QString& text, qsizetype count);
[[nodiscard]] qsizetype characterCount(const QString& text);

}  // namespace tovlin
