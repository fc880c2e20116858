/*
 * Assembles the matches page: filter bar, game rows, the opened game, recording states, trends and
 * champion chips. The rows, trends and chips draw on the same figures of the matches page, so they
 * describe one selection of games. matchesList fills the parts that need no trend first and
 * returns early when there is none. trend and championChip build single pieces and depend on
 * nothing but their arguments.
 */
#include "shell/builders/matches_list.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/game_figures.h"
#include "model/matches_page.h"
#include "model/recordings.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/match_row.h"
#include "shell/builders/open_game.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/recording_records.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <QLocale>

namespace tovlin::shell {

using L10n::Key;
using Queue = model::MatchesView::QueueFilter;

namespace {

// The latest ten games are compared with the ten before them.
constexpr std::size_t trendWindow = 10;
constexpr std::size_t listChips = 5;
// Below this a change would print as 0.0 next to an arrow, so it is not shown.
constexpr double smallestChange = 0.05;

struct QueueWord {
    Queue queue;
    const char* key;
    Key title;
};

// The order here is the order of the filter buttons. A filter value missing from this table would
// have no button and would leave the selected key unset in filterBar.
constexpr std::array<QueueWord, 5> queueWords{{
    {Queue::all, "all", Key::filterAll},
    {Queue::solo, "solo", Key::queueSolo},
    {Queue::flex, "flex", Key::queueFlex},
    {Queue::normal, "normal", Key::filterNormal},
    {Queue::aram, "aram", Key::queueAram},
}};

// Mean over `from` up to but not including `to`. An empty range gives 0. The caller must keep `to`
// within the values and not below `from`, as the indexes are unsigned and unchecked.
double meanOf(const std::vector<double>& values, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += values[i];
    return sum / static_cast<double>(std::max<std::size_t>(to - from, 1));
}

view::MatchFilters filterBar(const model::TovlinModel& model, const model::MatchesView& view, std::size_t count) {
    const Lang lang = langOf(model);
    view::MatchFilters out;
    for (const QueueWord& word : queueWords) {
        out.queues.push_back({word.key, wire(word.title, lang)});
        if (word.queue == view.queue) out.queue = word.key;
    }
    out.positionTitle = wire(Key::filterPosition, lang);
    // The same id is the fallback for the selected position below, so the two must stay equal.
    out.positions.push_back({"all", wire(Key::filterAllPositions, lang)});
    for (const QString& lane : league::lane::order) out.positions.push_back({wire(lane), wire(L10n::laneName(lane, lang))});
    out.position = view.position ? wire(*view.position) : std::string("all");
    out.losses = wire(Key::filterLosses, lang);
    out.lossesOnly = view.lossesOnly;
    // The count goes in twice: once to pick the wording for that number, once as the number shown.
    out.count = wire(L10n::byCount(Key::filterCount, static_cast<std::int64_t>(count)), lang, {static_cast<std::int64_t>(count)});
    if (view.champion) out.champion = champOf(model, *view.champion);
    // Set only while the page is limited to a chosen set of games; it shows the size of that set.
    if (const auto& only = model.matchesPage().only())
        out.coach = wire(Key::coachMatchesOnly, lang, {static_cast<std::int64_t>(only->size())});
    return out;
}

}  // namespace

view::Trend trend(const QString& title, const std::vector<double>& values, bool higherIsBetter, Lang lang) {
    view::Trend out;
    out.title = wire(title);
    // The values must come newest first, as the front of the list is taken as now. With fewer than
    // ten the mean covers what is there, and with none it reads as zero.
    const std::size_t recent = std::min(values.size(), trendWindow);
    const double now = meanOf(values, 0, recent);
    out.now = wire(oneDecimalText(now, lang));
    // Needs twenty values, so that both windows are full and the second mean stays in range. Means
    // of 7.2 now and 6.8 before give a rise of 0.4.
    if (values.size() >= 2 * trendWindow) {
        const double difference = now - meanOf(values, trendWindow, 2 * trendWindow);
        if (std::abs(difference) >= smallestChange) {
            const bool rise = difference > 0;
            out.change = wire((rise ? QStringLiteral("\u25b2 ") : QStringLiteral("\u25bc ")) +
                              oneDecimalText(std::abs(difference), lang));
            // A change is good when its direction is the wanted one. Deaths falling from 6 to 5
            // are no rise, and higher is not better, so the two match and it is good.
            out.good = rise == higherIsBetter;
        }
    }
    out.values = values;
    out.help = wire(Key::trendHelp, lang);
    return out;
}

view::Chip championChip(const model::TovlinModel& model, const records::MatchStats::Champion& champion,
                        std::optional<std::int64_t> filtered) {
    const Lang lang = langOf(model);
    view::Chip chip;
    chip.champion = champOf(model, champion.id);
    chip.games = wire(L10n::byCount(Key::filterCount, champion.games), lang, {champion.games});
    // A champion with no games gets a share of 0 instead of a division by zero.
    const double share = static_cast<double>(champion.wins) / static_cast<double>(std::max<std::int64_t>(champion.games, 1));
    chip.rate = wire(L10n::percent(share, 0, lang));
    // Decided on the exact share, not on the rounded text: 5 of 10 counts, while 124 of 250 is
    // 0.496 and does not.
    chip.win = share >= 0.5;
    // The help's KDA in the system's locale, whatever the interface language.
    const double kda = std::isfinite(champion.kda) ? champion.kda : 0.0;
    chip.help = wire(model.staticData().championName(champion.id) + QStringLiteral(" \u00b7 KDA ") +
                     QLocale::system().toString(kda, 'f', 1));
    // Without a champion filter the comparison with an empty optional is false, so the chip is
    // off.
    chip.on = filtered == champion.id;
    return chip;
}

view::Matches matchesList(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::MatchesPage& page = model.matchesPage();
    const model::MatchesView& view = page.view();
    const model::MatchFigures& figures = page.matchFigures();
    const std::vector<client::RecentGame>& games = figures.games;
    view::Matches out;
    out.filters = filterBar(model, view, games.size());

    // Fetched once before the loop and then searched by game id, so the rows do not each ask for
    // it again.
    const std::map<std::int64_t, recording::Saved> recordings = model.recordings().recordingsByGame();
    for (const client::RecentGame& game : games) {
        // Passing no value lets the row decide from the page's opened game whether it is open. A
        // game without an id cannot be matched to a recording, so its `recording` stays unset.
        view::MatchRow row = matchRow(model, game, std::nullopt);
        if (game.gameId)
            if (const auto it = recordings.find(*game.gameId); it != recordings.end())
                row.recording = recordingRow(model, it->second);
        out.rows.push_back(std::move(row));
    }
    // Looks at the stored games, not the filtered ones: a filter that leaves no rows still gets
    // the normal hint.
    out.hint = wire(page.recentGames().empty() ? Key::matchesEmpty : Key::matchesHint, lang);
    out.open = openGameOf(model);
    out.pick = wire(Key::matchesPick, lang);
    out.player = playerState(model);
    out.full = recordingsFull(model);
    out.loose = looseRecordings(model);

    // What is set above must stay ahead of this return, since it is wanted without a trend too.
    // Without one, the trends, the champions title and the chips stay unset.
    if (figures.trend.empty()) return out;
    std::vector<double> cs, deaths, kda;
    for (const records::MatchStats::Point& point : figures.trend) {
        cs.push_back(point.csPerMin);
        deaths.push_back(static_cast<double>(point.deaths));
        kda.push_back(point.kda);
    }
    // Deaths are the one series where lower is better. The three lists come from the same points,
    // so equal indexes mean the same game.
    out.trends = {trend(L10n::text(Key::trendCS, lang), cs, true, lang),
                  trend(L10n::text(Key::trendDeaths, lang), deaths, false, lang),
                  trend(QStringLiteral("KDA"), kda, true, lang)};
    out.championsTitle = wire(Key::championsTitle, lang);
    const std::vector<records::MatchStats::Champion>& stats = figures.champions;
    // Takes the first five in the order of the figures. A filtered champion further down gets no
    // chip here but is still named in the filter bar.
    for (std::size_t i = 0; i < stats.size() && i < listChips; ++i)
        out.champions.push_back(championChip(model, stats[i], view.champion));
    return out;
}

}  // namespace tovlin::shell
