/*
 * Turns the data of one scout card into short texts in the user's language. Each builder leaves
 * out the parts the card has no data for, and those returning an optional give none when nothing
 * is left, so a caller can drop the line instead of showing an empty one. playerMatchesTierText
 * takes its games part from gamesCountShort, and tagView takes its verdict from tagIsGood.
 */
#include "shell/builders/scout_texts.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "shell/builders/shell_texts.h"

#include <QLocale>

namespace tovlin::shell {

using L10n::Key;

namespace {

// "Gold II", or the tier alone without a division; none without a tier.
std::optional<QString> standing(const opgg::LeagueEntry& entry, Lang lang) {
    if (!entry.tier || entry.tier->isEmpty()) return std::nullopt;
    QString text = L10n::tierName(*entry.tier, lang);
    if (entry.rank && !entry.rank->isEmpty()) text += QLatin1Char(' ') + *entry.rank;
    return text;
}

}  // namespace

QString decimalText(int digits, Lang lang, double value) {
    // Both locales are built once and then shared by later calls. With one digit, 3.46 becomes 3.5
    // in English and 3,5 in Hungarian.
    static const QLocale en(QLocale::English, QLocale::UnitedStates);
    static const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
    return (lang == Lang::hu ? hu : en).toString(value, 'f', digits);
}

std::optional<QString> gamesCountShort(Lang lang, const scouting::PlayerCard& card) {
    if (!card.profile || !card.championId) return std::nullopt;
    for (const auto& entry : card.profile->champions) {
        if (entry.id != *card.championId) continue;
        // The first entry for the champion decides. Zero games would make the rate below a
        // division by zero, so that entry gives none; 24 wins in 42 games give 0.571, shown as
        // 57%.
        if (entry.games <= 0) return std::nullopt;
        const double rate = static_cast<double>(entry.wins) / static_cast<double>(entry.games);
        return L10n::text(L10n::byCount(Key::gamesCount, entry.games), lang, {L10n::number(entry.games, lang)}) + QLatin1Char(' ') +
               L10n::percent(rate, 0, lang);
    }
    return std::nullopt;
}

std::optional<QString> playerMatchesTierText(Lang lang, bool shortForm, bool withGames,
                                             const scouting::PlayerCard& card) {
    QStringList parts;
    if (card.rank)
        if (std::optional<QString> rank = standing(*card.rank, lang)) {
            // The short form without games is the bare rank, so nothing more needs collecting.
            // Without a rank the same form falls through to an empty list and gives none.
            if (shortForm && !withGames) return rank;
            if (!shortForm && card.rank->wins && card.rank->losses) {
                const std::int64_t games = *card.rank->wins + *card.rank->losses;
                // Guards the division when both counts are 0: the rank then stands alone. With 60
                // wins and 40 losses it gains the rate 60% and the total 100 in brackets.
                if (games >= 1)
                    *rank += QStringLiteral(" · ") +
                             L10n::percent(static_cast<double>(*card.rank->wins) / static_cast<double>(games), 0, lang) +
                             QStringLiteral(" (") + QString::number(games) + QLatin1Char(')');
            }
            parts.append(*rank);
        }
    if (withGames)
        if (const auto games = gamesCountShort(lang, card)) parts.append(*games);
    if (!shortForm && card.profile && card.profile->matchesTier)
        if (const auto tier = standing(*card.profile->matchesTier, lang))
            parts.append(L10n::text(Key::playerMatchesTier, lang, {*tier}));
    if (parts.isEmpty()) return std::nullopt;
    return dotJoined(parts);
}

bool tagIsGood(const scouting::players::Tag& tag) {
    using Kind = scouting::players::Tag::Kind;
    switch (tag.kind) {
    case Kind::mainBanned: return false;
    case Kind::met:  // more won than lost with and against the player
        // Doubling the wins avoids a fraction and asks for a strict majority: 3 wins in 5 games
        // give 6 > 5 and are good, 2 in 4 give 4 > 4 and are not, nor are no games at all.
        return 2 * (tag.met.withWins + tag.met.againstWins) > tag.met.with + tag.met.against;
    case Kind::pro:
    case Kind::otp:
    case Kind::hotStreak:
    case Kind::highWinRate:
    case Kind::greatWith: return true;
    }
    return false;
}

view::Tag tagView(const scouting::players::Tag& tag, Lang lang) {
    return view::Tag{wire(scouting::players::tagText(tag, lang)), tagIsGood(tag),
                     wire(scouting::PlayerCard::spokenTag(tag, lang))};
}

std::optional<QString> junglerLine(Lang lang, const scouting::PlayerCard& card) {
    const auto stats = scouting::players::junglerStats(card);
    // The result is an optional within an optional: an empty outer one means no line for this
    // card, an empty inner one means the card qualifies but has too few games, which gets a text
    // of its own.
    if (!stats) return std::nullopt;
    if (!*stats) return L10n::text(Key::junglerNotEnough, lang);
    const scouting::players::JunglerStats& s = **stats;
    return L10n::text(Key::junglerLine, lang,
                      {decimalText(1, lang, s.enemyJungleMonsters), decimalText(0, lang, s.jungleCS10),
                       L10n::percent(s.invadeGames, 0, lang), decimalText(1, lang, s.firstCrab),
                       L10n::text(L10n::byCount(Key::gamesCount, s.games), lang, {L10n::number(s.games, lang)})});
}

}  // namespace tovlin::shell
