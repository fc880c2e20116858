/*
 * Formats seconds as clock text; the fractional overload feeds the whole-second one.
 */
#include "shell/builders/minute_clock.h"

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

QString minuteClock(std::int64_t seconds) {
    const std::int64_t whole = std::max<std::int64_t>(seconds, 0);
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

QString minuteClock(double seconds) {
    // Clamping first keeps the integer cast within range; 125.9 becomes 2:05.
    const double whole = std::isfinite(seconds) ? std::trunc(std::clamp(seconds, 0.0, 1e9)) : 0.0;
    return minuteClock(static_cast<std::int64_t>(whole));
}

}  // namespace tovlin::shell
