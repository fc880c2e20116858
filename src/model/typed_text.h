// Text the player typed, as the model's lookups read it.
#pragma once

#include <QString>

namespace tovlin::model {

// The text without spaces and tabs at either end; line breaks stay.
[[nodiscard]] QString trimmedBlanks(const QString& text);

}  // namespace tovlin::model
