/*
 * Turns numbers of games into short localized texts, with each division guarded so that zero
 * games, zero deaths or a very short game still give a finite result. The per-minute value and the
 * KDA go through the same one-decimal formatter, so they share its locale and rounding.
 */
#include "shell/builders/profile_texts.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

QString perMinuteText(std::int64_t value, std::int64_t seconds, Lang lang) {
    // At least one minute: 9 in 90 seconds gives 6.0, while 5 in 30 seconds gives 5.0 and not
    // 10.0.
    const double minutes = std::max(static_cast<double>(seconds) / 60.0, 1.0);
    return oneDecimalText(static_cast<double>(value) / minutes, lang);
}

QString oneDecimalText(double value, Lang lang) {
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    // NaN and infinity are written as 0.0, so neither reaches the page as a word.
    return locale.toString(std::isfinite(value) ? value : 0.0, 'f', 1);
}

QString recordText(std::int64_t games, std::int64_t wins, Lang lang) {
    // The small-sample branch also keeps zero games away from the division. Three wins in five
    // games give 60 percent.
    const QString rate = games < 5 ? L10n::text(L10n::Key::recordFew, lang)
                                   : L10n::percent(static_cast<double>(wins) / static_cast<double>(games), 0, lang);
    return L10n::text(L10n::byCount(L10n::Key::gamesCount, games), lang, {L10n::number(games, lang)}) + QStringLiteral(" \u00b7 ") + rate;
}

std::optional<QString> areaFocusText(records::Rating::Area area, Lang lang) {
    using Area = records::Rating::Area;
    // No default label, so a compiler can warn when a new area is not handled; the return after
    // the switch covers values outside the enumeration.
    switch (area) {
    case Area::laning: return L10n::text(L10n::Key::focusLaning, lang);
    case Area::farming: return L10n::text(L10n::Key::focusFarming, lang);
    case Area::survival: return L10n::text(L10n::Key::focusSurvival, lang);
    case Area::vision: return L10n::text(L10n::Key::focusVision, lang);
    case Area::objectives: return L10n::text(L10n::Key::focusObjectives, lang);
    case Area::fighting:
    case Area::damage: return std::nullopt;
    }
    return std::nullopt;
}

QString championGamesLine(const opgg::OPGGProfile::Champion& champion, Lang lang) {
    const double rate = champion.games < 1 ? 0.0 : static_cast<double>(champion.wins) / static_cast<double>(champion.games);
    // Ten kills and five assists without a death give 15.0, the same as with one death.
    const double kda = (static_cast<double>(champion.kills) + static_cast<double>(champion.assists)) /
                       static_cast<double>(std::max<std::int64_t>(champion.deaths, 1));
    return L10n::text(L10n::byCount(L10n::Key::lookupChampLine, champion.games), lang,
                      {champion.games, L10n::percent(rate, 0, lang), oneDecimalText(kda, lang)});
}

}  // namespace tovlin::shell
