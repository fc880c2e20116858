#include "shell/profile_texts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

using L10n::Key;

std::optional<Key> queueNameKey(std::optional<std::int64_t> queueId) {
    if (!queueId) return std::nullopt;
    switch (*queueId) {
    case 420: return Key::queueSolo;
    case 440: return Key::queueFlex;
    case 400: return Key::queueDraft;
    case 430: return Key::queueBlind;
    case 490: return Key::queueQuick;
    case 480: return Key::queueSwift;
    case 450: return Key::queueAram;
    case 830: case 840: case 850: case 870: case 880: case 890: return Key::queueCoop;
    case 900: case 1010: case 1900: return Key::queueUrf;
    case 0: return Key::queueCustom;
    default: return Key::queueOther;
    }
}

QString perMinuteText(std::int64_t value, std::int64_t seconds, Lang lang) {
    const double minutes = std::max(static_cast<double>(seconds) / 60.0, 1.0);
    return oneDecimalText(static_cast<double>(value) / minutes, lang);
}

QString oneDecimalText(double value, Lang lang) {
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    return locale.toString(std::isfinite(value) ? value : 0.0, 'f', 1);
}

}  // namespace tovlin::shell
