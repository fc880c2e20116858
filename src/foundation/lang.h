// The two interface languages.
#pragma once

#include "foundation/json_record.h"

namespace tovlin {

enum class Lang { hu, en };

}  // namespace tovlin

TOVLIN_ENUM_WORDS(tovlin::Lang, {tovlin::Lang::hu, "hu"}, {tovlin::Lang::en, "en"});
