// Plain text from a Data Dragon style description: line breaks kept, markup dropped,
// character references decoded, blanks tidied.
#pragma once

#include <QString>

namespace tovlin::opgg {

[[nodiscard]] QString cleanDescription(const QString& text);

}  // namespace tovlin::opgg
