/*
 * Formats numbers through QLocale, with perMinuteText handing its quotient to oneDecimalText.
 */
#include "shell/profile_texts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

QString perMinuteText(std::int64_t value, std::int64_t seconds, Lang lang) {
    // 300 in 90 seconds is 300 / 1.5, so 200.0; zero seconds divides by 1.
    const double minutes = std::max(static_cast<double>(seconds) / 60.0, 1.0);
    return oneDecimalText(static_cast<double>(value) / minutes, lang);
}

QString oneDecimalText(double value, Lang lang) {
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    // NaN and infinity print as zero.
    return locale.toString(std::isfinite(value) ? value : 0.0, 'f', 1);
}

}  // namespace tovlin::shell
