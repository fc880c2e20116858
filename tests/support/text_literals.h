// Short spellings of the QString literals tests build from plain char text.
#pragma once

#include <QString>

namespace tovlin::test {

// UTF-8 text.
inline QString q(const char* text) { return QString::fromUtf8(text); }
// Latin-1 text, byte for character.
inline QString latin1(const char* text) { return QString::fromLatin1(text); }

}  // namespace tovlin::test
