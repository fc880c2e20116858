/*
 * Joins the lane name, the win rate and a measure of how often the champion is played into one
 * line in the given language; without a meta entry a single text naming the lane takes its place.
 */
#include "model/meta_texts.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"

#include <QStringList>

namespace tovlin::model {

QString joinedLocalized(const std::optional<opgg::MetaChampion>& meta, const QString& lane, Lang lang) {
    const QString laneName = L10n::laneName(lane, lang);
    if (!meta) return L10n::text(L10n::Key::rareRole, lang, {laneName});
    const QString count =
        meta->games < 1000
            ? L10n::text(L10n::byCount(L10n::Key::gamesCount, meta->games), lang, {L10n::number(meta->games, lang)})
            : L10n::text(L10n::Key::pickRateShort, lang, {L10n::percent(meta->pickRate, 0, lang)});
    return QStringList{laneName, L10n::percent(meta->winRate, 1, lang), count}.join(QStringLiteral(" \u00B7 "));
}

}  // namespace tovlin::model
