/*
 * Fills the profile's overview tab from the matches page: the first counted champions, the first
 * recent games and the LP block. playedLine writes one champion's line and measures its games
 * against those of the first champion in the list. Whether the recent games always show is settled
 * last, from the finished parts.
 */
#include "shell/builders/overview_tab.h"

#include "foundation/formatters.h"
#include "model/matches_page.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/lp_chart.h"
#include "shell/builders/match_row.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

constexpr std::size_t overviewPlayed = 5;
constexpr std::size_t overviewRecent = 5;

}  // namespace

view::Played playedLine(const model::TovlinModel& model, const records::MatchStats::Champion& champion,
                        std::int64_t firstGames) {
    const Lang lang = langOf(model);
    view::Played out;
    out.champion = champOf(model, champion.id);
    // Both counts are cast first, since whole numbers would divide to 0 or 1; 7 wins in 10 games
    // give 0.7. The lower bound of 1 avoids a division by zero.
    const double rate = static_cast<double>(champion.wins) / static_cast<double>(std::max<std::int64_t>(champion.games, 1));
    out.line = wire(L10n::byCount(Key::lookupChampLine, champion.games), lang,
                    {champion.games, L10n::percent(rate, 0, lang), oneDecimalText(champion.kda, lang)});
    // With 8 games for the first champion, one with 4 gets 0.5. The share stays within 1 only if
    // no later champion has more games than the first.
    out.share = static_cast<double>(champion.games) / static_cast<double>(std::max<std::int64_t>(firstGames, 1));
    return out;
}

view::Overview overviewTab(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const std::vector<client::RecentGame>& games = model.matchesPage().recentGames();
    const std::vector<records::MatchStats::Champion>& stats = model.matchesPage().countedChampions();
    view::Overview out;
    out.playedTitle = wire(Key::playedTitle, lang);
    // stats.front() is read only inside the loop, so an empty list never reaches it.
    for (std::size_t i = 0; i < stats.size() && i < overviewPlayed; ++i)
        out.played.push_back(playedLine(model, stats[i], stats.front().games));
    if (out.played.empty()) out.playedEmpty = wire(Key::playedEmpty, lang);
    out.recent.title = wire(Key::recentTitle, lang);
    for (std::size_t i = 0; i < games.size() && i < overviewRecent; ++i)
        out.recent.rows.push_back(matchRow(model, games[i], false));
    out.lp = lpBlock(model);
    // Has to follow the played and LP parts, because it is set only when both came out empty and
    // there is at least one recent game.
    out.recentAlways = out.played.empty() && out.lp.empty.has_value() && !games.empty();
    return out;
}

}  // namespace tovlin::shell
