#include "app/command_line.h"

#include <QRegularExpression>

namespace tovlin::app {

std::int64_t eventSeconds(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
    if (!number.match(text).hasMatch()) return 60;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, 10);
    return ok ? value : 60;  // too large for an integer: not a number either
}

Mode modeFor(const QStringList& a) {
    const qsizetype n = a.size();
    if (n < 2) return WindowedMode{};
    const QString& first = a.at(1);
    if (first == QLatin1String("--probe")) return ProbeMode{};
    if (first == QLatin1String("--events")) return EventsMode{n == 2 ? 60 : eventSeconds(a.at(2))};
    if (first == QLatin1String("--preview")) return PreviewMode{};
    if (first.startsWith(QLatin1Char('-'))) return UsageError{};
    return WindowedMode{};
}

QString usageText() {
    return QStringLiteral("usage: tovlin [--probe | --events [seconds] | --preview <scene>]");
}

}  // namespace tovlin::app
