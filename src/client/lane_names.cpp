#include "client/lane_names.h"

namespace tovlin {

QString normalizedPosition(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("top")) return lane::top;
    if (n == QLatin1String("jungle")) return lane::jungle;
    if (n == QLatin1String("middle") || n == QLatin1String("mid")) return lane::mid;
    if (n == QLatin1String("bottom") || n == QLatin1String("adc")) return lane::adc;
    if (n == QLatin1String("utility") || n == QLatin1String("support")) return lane::support;
    return lane::all;
}

}  // namespace tovlin
