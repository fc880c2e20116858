// The system's lane vocabulary: top, jungle, mid, adc, support, and "all" for any lane.
#pragma once

#include <QString>

namespace tovlin::lane {

inline const QString top = QStringLiteral("top");
inline const QString jungle = QStringLiteral("jungle");
inline const QString mid = QStringLiteral("mid");
inline const QString adc = QStringLiteral("adc");
inline const QString support = QStringLiteral("support");
inline const QString all = QStringLiteral("all");

}  // namespace tovlin::lane

namespace tovlin {

// Any position or lane name (client, OP.GG, ours) as one of the five lanes, or "all".
[[nodiscard]] QString normalizedPosition(const QString& name);

}  // namespace tovlin
