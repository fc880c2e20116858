// The two interface languages.
#pragma once

#include "foundation/json_record.h"

namespace tovlin {

enum class Lang { hu, en };

}  // namespace tovlin

TOVLIN_ENUM_WORDS(tovlin::Lang, {tovlin::Lang::hu, "hu"}, {tovlin::Lang::en, "en"});

namespace tovlin {

// "hu" or "en", as keys write the language.
[[nodiscard]] inline QString langWord(Lang lang) { return QString::fromUtf8(json::enumWord(lang)); }

}  // namespace tovlin
