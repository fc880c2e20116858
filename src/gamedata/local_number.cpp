/*
 * Formats numbers with QLocale for the interface language, then trims the text by hand. Lists go
 * through the same single-number routine.
 */
#include "gamedata/local_number.h"

#include <algorithm>

namespace tovlin::gamedata {

QLocale numberLocale(Lang lang) {
    return lang == Lang::hu ? QLocale(QLocale::Hungarian, QLocale::Hungary) : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString localNumberText(Lang lang, double value, int minFraction, int maxFraction) {
    const QLocale locale = numberLocale(lang);
    QString text = locale.toString(value, 'f', maxFraction);
    const QString point = locale.decimalPoint();
    const qsizetype at = text.lastIndexOf(point);
    // Without a fraction part the zeros belong to the number itself (100) and must stay.
    if (at >= 0 && maxFraction > 0) {
        const qsizetype keep = at + point.size() + minFraction;
        while (text.size() > keep && text.endsWith(QLatin1Char('0'))) text.chop(1);
        // With no minimum, 3 goes from "3.000" to "3." and then loses the separator too.
        if (text.size() == at + point.size()) text.chop(point.size());
    }
    // A tiny negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0".
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

QString localNumberList(const std::vector<double>& values, Lang lang) {
    if (values.empty()) return {};
    if (std::all_of(values.begin(), values.end(), [&](double v) { return v == values.front(); }))
        return localNumberText(lang, values.front(), 0, 3);
    QStringList parts;
    for (double v : values) parts.push_back(localNumberText(lang, v, 0, 3));
    return parts.join(QLatin1Char('/'));
}

}  // namespace tovlin::gamedata
