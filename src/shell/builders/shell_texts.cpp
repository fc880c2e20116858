#include "shell/builders/shell_texts.h"

#include "foundation/bidi_isolation.h"
#include "foundation/checked_number.h"
#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

namespace tovlin::shell {

Lang langOf(const model::TovlinModel& model) { return model.settings().lang(); }

std::optional<std::string> wire(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    return text->toStdString();
}

std::optional<std::string> urlText(const std::optional<QUrl>& url) {
    if (!url || url->isEmpty() || url->isRelative()) return std::nullopt;
    return url->toString(QUrl::FullyEncoded).toStdString();
}

std::optional<std::int64_t> wholeSeconds(double seconds) { return roundedInteger<std::int64_t>(seconds); }

QString dotJoined(const QStringList& parts) {
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty()) kept.append(isolated(part));
    return kept.join(QStringLiteral(" · "));
}

QString riotIdShown(const QString& riotId) {
    const qsizetype hash = riotId.indexOf(QLatin1Char('#'));
    if (hash < 0) return isolated(riotId);
    return isolated(riotId.left(hash)) + QLatin1Char('#') + isolated(riotId.mid(hash + 1));
}

QString shortLaneName(const QString& lane, Lang lang) {
    if (lane == league::lane::jungle) return L10n::text(L10n::Key::posJungleShort, lang);
    if (lane == league::lane::support) return L10n::text(L10n::Key::posSupportShort, lang);
    return L10n::laneName(lane, lang);
}

}  // namespace tovlin::shell
