#include "gamedata/item_stats.h"

#include <QRegularExpression>

namespace tovlin::gamedata::DamageProfile {

Stats parseItemStats(const QString& description) {
    static const QRegularExpression block = [] {
        QRegularExpression r(QStringLiteral("<stats>(.*?)<\\/stats>"), QRegularExpression::DotMatchesEverythingOption);
        r.optimize();
        return r;
    }();
    static const QRegularExpression entry = [] {
        QRegularExpression r(QStringLiteral("<attention>\\s*([\\d.]+)\\s*(%?)\\s*<\\/attention>([^<]*)"));
        r.optimize();
        return r;
    }();
    Stats stats;
    const auto found = block.match(description);
    if (!found.hasMatch()) return stats;
    const QString inner = found.captured(1);
    auto it = entry.globalMatch(inner);
    while (it.hasNext()) {
        const auto m = it.next();
        bool ok = false;
        const double value = m.capturedView(1).toDouble(&ok);
        if (!ok) continue;
        const bool percent = !m.capturedView(2).isEmpty();
        QString name = m.captured(3);
        name.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
        qsizetype b = 0, e = name.size();
        while (b < e && (name[b] == QLatin1Char(' ') || name[b] == QLatin1Char('\t'))) ++b;
        while (e > b && (name[e - 1] == QLatin1Char(' ') || name[e - 1] == QLatin1Char('\t'))) --e;
        name = name.mid(b, e - b).toLower();
        if (!percent) {
            if (name == QLatin1String("armor")) stats.armor += value;
            else if (name == QLatin1String("magic resist")) stats.mr += value;
            else if (name == QLatin1String("lethality")) stats.lethality += value;
            else if (name == QLatin1String("magic penetration")) stats.magicPen += value;
        } else {
            if (name == QLatin1String("armor penetration")) stats.armorPenPct += value;
            else if (name == QLatin1String("magic penetration")) stats.magicPenPct += value;
        }
    }
    return stats;
}

}  // namespace tovlin::gamedata::DamageProfile
