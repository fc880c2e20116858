/*
 * Turns dates and second counts into what a running clock shows. Countdowns tick from
 * alignedStart, secondsLeft gives the number at each tick, and ringFill scales it by the length
 * from phaseTotal.
 */
#include "ui/clock_texts.h"

#include "client/champ_select_snapshot.h"

#include <algorithm>
#include <cmath>

namespace tovlin::ui {

QString clockText(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(0, seconds);
    const std::int64_t rest = s % 60;
    // Minutes run on past an hour: 3725 gives "62:05".
    return QString::number(s / 60) + QLatin1Char(':') + (rest < 10 ? QStringLiteral("0") : QString()) +
           QString::number(rest);
}

std::int64_t secondsLeft(Date deadline, Date shown) {
    // With 10 or 10.5 seconds to go this gives 9, so 0 shows from just under two seconds before
    // the deadline.
    const double left = std::floor((deadline.sinceReference - shown.sinceReference) - 1.0);
    return left <= 0 ? 0 : static_cast<std::int64_t>(left);
}

Date alignedStart(Date deadline, Date now) {
    const double ahead = std::max(0.0, deadline.sinceReference - now.sinceReference);
    // Deadline 100 at 92.3 gives 92, at most a second before now.
    return Date{deadline.sinceReference - std::ceil(ahead)};
}

std::int64_t secondsSince(Date since, Date shown) {
    const double passed = std::trunc(shown.sinceReference - since.sinceReference);
    return passed <= 0 ? 0 : static_cast<std::int64_t>(passed);
}

std::optional<double> ringFill(std::int64_t left, std::optional<double> total) {
    if (!total || !(*total > 1.0)) return std::nullopt;
    // Divides by one less because secondsLeft starts there: a 30-second phase opens at 29, a full
    // ring.
    return std::min(1.0, static_cast<double>(std::max<std::int64_t>(0, left)) / (*total - 1.0));
}

int ringNumberPointSize(double ringSize) { return ringSize >= 44 ? 15 : 12; }

std::optional<double> phaseTotal(const client::ChampSelectSnapshot& session) {
    if (!session.timer) return std::nullopt;
    const auto& timer = *session.timer;
    if (timer.isInfinite.value_or(false) || !timer.totalTimeInPhase || *timer.totalTimeInPhase < 1)
        return std::nullopt;
    return static_cast<double>(*timer.totalTimeInPhase) / 1000.0;
}

}  // namespace tovlin::ui
