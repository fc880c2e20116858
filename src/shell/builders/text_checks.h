// Small checks on texts from the shell: sizes, characters and number forms.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::shell {

// The most Unicode scalars one champion note takes from the shell.
inline constexpr qsizetype noteMostScalars = 2000;
// Unicode scalars (code points) of the text.
[[nodiscard]] qsizetype scalarCount(const QString& text);
// Whether any scalar is a control character (general category Cc); a written text's line feeds
// and tabs may be let through.
[[nodiscard]] bool hasControl(const QString& text, bool lineFeedAllowed = false, bool tabAllowed = false);
// A media id: exactly 32 lower-case hexadecimal digits.
[[nodiscard]] bool isMediaId(const QString& text);
// The decimal form of a 64-bit integer: digits with one optional leading sign, nothing else.
[[nodiscard]] std::optional<std::int64_t> integerText(const std::optional<QString>& text);
// The text without spaces, tabs and other horizontal white space at either end.
[[nodiscard]] QString trimmedHorizontally(const QString& text);
// A folder path from the shell: at most 4096 bytes in UTF-8 and no control character.
[[nodiscard]] bool isCheckedFolderPath(const QString& path);

}  // namespace tovlin::shell
