/*
 * Builds the season tab from the statistics the matches page keeps for a year. seasonCard sets the
 * headings first and returns early with an empty text when there is no season; otherwise it fills
 * in months, best month, streak, lanes and champions. The first champion in the list also becomes
 * the highlighted one through seasonTop. Shares and win rates are fractions from wins or games,
 * with the divisor held at 1 or more so that zero games give 0.
 */
#include "shell/builders/season_card.h"

#include "foundation/formatters.h"
#include "model/coach.h"
#include "model/matches_page.h"
#include "model/tovlin_model.h"
#include "records/match_summaries.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/player_band.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"

#include <QDate>
#include <QLocale>

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

view::Season::Month seasonMonth(const records::MatchStats::Season::Month& month, const QLocale& locale, Lang lang) {
    view::Season::Month out;
    // QLocale knows the months 1 to 12 only; for any other number the name stays unset while the
    // record is still shown.
    if (month.month >= 1 && month.month <= 12)
        out.name = wire(locale.monthName(static_cast<int>(month.month), QLocale::ShortFormat));
    out.wins = month.wins;
    out.losses = month.losses;
    out.text = wire(Key::record, lang, {month.wins, month.losses});
    return out;
}

QString seasonTitleText(std::int64_t year, Lang lang) { return L10n::text(Key::seasonTitle, lang, {QString::number(year)}); }

}  // namespace

// The losses are whatever is left of the games after the wins, so 42 games with 24 wins read as 18
// lost. Wins must therefore not exceed games.
QString seasonRecordText(std::int64_t games, std::int64_t wins, Lang lang) {
    return L10n::text(L10n::byCount(Key::gamesCount, games), lang, {L10n::number(games, lang)}) + QStringLiteral(" \u00b7 ") +
           L10n::text(Key::record, lang, {wins, games - wins});
}

view::Season::Top seasonTop(const model::TovlinModel& model, const records::MatchStats::Champion& champion) {
    const Lang lang = langOf(model);
    view::Season::Top out;
    out.label = wire(Key::seasonTop, lang);
    out.champion = champOf(model, champion.id);
    out.record = wire(seasonRecordText(champion.games, champion.wins, lang));
    const double rate = static_cast<double>(champion.wins) / static_cast<double>(std::max<std::int64_t>(champion.games, 1));
    out.stats = {{wire(Key::winRate, lang), wire(L10n::percent(rate, 1, lang))},
                 {"KDA", wire(oneDecimalText(champion.kda, lang))}};
    out.art = splashArt(model, champion.id);
    return out;
}

view::Season seasonCard(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const QTimeZone& zone = model.coach().dayZone();
    const Date now = model.functions.now ? model.functions.now() : Date::now();
    const std::optional<records::MatchStats::Season>& season = model.matchesPage().season(zone);
    view::Season out;
    // The year is taken in the coach's day zone, not in UTC: at 23:30 UTC on 31 December a zone
    // one hour ahead is already in the next year. This title serves the empty tab and is replaced
    // below by the season's own year.
    out.title = wire(seasonTitleText(now.toDateTime().toTimeZone(zone).date().year(), lang));
    out.sub = wire(Key::seasonSub, lang);
    out.monthsTitle = wire(Key::seasonMonths, lang);
    out.bestTitle = wire(Key::seasonBest, lang);
    out.lanesTitle = wire(Key::seasonLanes, lang);
    out.championsTitle = wire(Key::seasonChampions, lang);
    if (!season) {
        out.empty = wire(Key::seasonEmpty, lang);
        return out;
    }
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    out.title = wire(seasonTitleText(season->year, lang));
    for (const records::MatchStats::Season::Month& month : season->months)
        out.months.push_back(seasonMonth(month, locale, lang));
    if (season->best) {
        out.best = seasonMonth(*season->best, locale, lang);
        // The best month's wins over its decided games, as a fraction: 15 wins and 5 losses give
        // 0.75.
        out.bestShare = static_cast<double>(season->best->wins) /
                        static_cast<double>(std::max<std::int64_t>(season->best->wins + season->best->losses, 1));
    }
    out.streak = wire(Key::seasonStreak, lang, {season->streak});
    std::int64_t total = 0;
    // The lanes need their sum before the first row can be made, hence two passes. Shares are
    // relative to the games listed under lanes, not to the season's games: 30 and 10 games give
    // 0.75 and 0.25.
    for (const records::MatchStats::Season::Lane& lane : season->lanes) total += lane.games;
    for (const records::MatchStats::Season::Lane& lane : season->lanes) {
        view::Season::Lane row;
        row.title = wire(L10n::laneName(lane.lane, lang));
        row.share = static_cast<double>(lane.games) / static_cast<double>(std::max<std::int64_t>(total, 1));
        row.text = wire(L10n::percent(row.share, 0, lang));
        row.games = wire(L10n::byCount(Key::gamesCount, lane.games), lang, {L10n::number(lane.games, lang)});
        out.lanes.push_back(std::move(row));
    }
    std::int64_t place = 0;
    for (const records::MatchStats::Champion& champion : season->champions) {
        view::Season::Card card;
        // Places start at 1 and follow the order of the list, which is taken as it comes and not
        // sorted here.
        card.place = ++place;
        card.champion = champOf(model, champion.id);
        card.record = wire(seasonRecordText(champion.games, champion.wins, lang));
        card.art = splashArt(model, champion.id);
        out.champions.push_back(std::move(card));
    }
    // Relies on that same order: the highlighted champion is the one in first place. The check
    // matters because front() on an empty list is undefined.
    if (!season->champions.empty()) out.top = seasonTop(model, season->champions.front());
    return out;
}

}  // namespace tovlin::shell
