// The program's fixed reverse-domain identifier: the name of its settings domain.
#pragma once

#include <QString>

namespace tovlin {

[[nodiscard]] inline QString applicationIdentifier() { return QStringLiteral("app.tovlin.Tovlin"); }

}  // namespace tovlin
