// The static-data locale of an interface language.
#pragma once

#include "foundation/lang.h"

#include <QString>

namespace tovlin::model {

// "hu_HU" for Hungarian, "en_US" otherwise.
[[nodiscard]] inline QString dataLocale(Lang lang) {
    return lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US");
}

}  // namespace tovlin::model
