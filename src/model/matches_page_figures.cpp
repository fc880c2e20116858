// The figures the profile page draws from the recent games, memoised on the games' revision:
// the main positions, the counted and per-lane champions, the season card, the matches tab's
// filtered games with their trends and champions, and the LP chart's series and summary.
#include "model/matches_page.h"

#include "model/champion_pool.h"
#include "model/main_positions.h"
#include "model/match_filters.h"

namespace tovlin::model {

namespace {

constexpr std::size_t trendGames = 30;

}  // namespace

MatchesPage::Figures& MatchesPage::figures() const {
    const std::uint64_t revision = m_reads.gamesRevision();
    if (m_figures.revision != revision) {
        m_figures = Figures();
        m_figures.revision = revision;
    }
    return m_figures;
}

const std::vector<QString>& MatchesPage::mainPositions() const {
    Figures& f = figures();
    if (!f.mains) f.mains = model::mainPositions(recentGames());
    return *f.mains;
}

const std::vector<records::MatchStats::Champion>& MatchesPage::countedChampions() const {
    Figures& f = figures();
    if (!f.counted) {
        std::vector<const client::RecentGame*> counted;
        for (const client::RecentGame& game : recentGames())
            if (records::MatchStats::isCounted(game)) counted.push_back(&game);
        f.counted = records::MatchStats::championStats(counted);
    }
    return *f.counted;
}

const std::vector<records::MatchStats::Champion>& MatchesPage::laneChampions(const QString& lane) const {
    Figures& f = figures();
    auto it = f.lanes.find(lane);
    if (it == f.lanes.end()) it = f.lanes.emplace(lane, poolChampions(recentGames(), lane)).first;
    return it->second;
}

const std::optional<records::MatchStats::Season>& MatchesPage::season(const QTimeZone& zone) const {
    Figures& f = figures();
    if (f.seasonZone != zone) {
        f.season = records::MatchStats::season(recentGames(), zone);
        f.seasonZone = zone;
    }
    return f.season;
}

const MatchFigures& MatchesPage::matchFigures() const {
    Figures& f = figures();
    const MatchesView& view = m_view.get();
    Figures::MatchKey key{view.queue, view.position, view.lossesOnly, view.champion, m_only.get()};
    if (f.matchKey != key) {
        MatchFigures out;
        for (const client::RecentGame& game : recentGames())
            if (passesMatchFilters(game, view)) out.games.push_back(game);
        // All queues together leave ARAM out of the trends.
        out.trend = records::MatchStats::points(
            recentGamesWithoutAram(out.games, view.queue != MatchesView::QueueFilter::all), trendGames);
        out.champions = records::MatchStats::championStats(out.games);
        f.matches = std::move(out);
        f.matchKey = std::move(key);
    }
    return f.matches;
}

const std::vector<client::RecentGame>& MatchesPage::filteredGames() const { return matchFigures().games; }

const LPSeries& MatchesPage::lpSeries() const {
    Figures& f = figures();
    if (f.lpRevision != m_lpRevision) {
        f.lp = model::lpSeries(m_view->lp, recentGames());
        f.lpRevision = m_lpRevision;
        f.summaryDay.reset();
    }
    return f.lp;
}

const records::MatchStats::LPSummary& MatchesPage::lpSummary(Date now, const QTimeZone& zone) const {
    const LPSeries& series = lpSeries();
    Figures& f = m_figures;
    // The summary counts by calendar day: it stays while today is the same day in the same zone.
    std::pair<QDate, QTimeZone> day{now.toDateTime().toTimeZone(zone).date(), zone};
    if (f.summaryDay != day) {
        f.summary = records::MatchStats::summarizeLP(series.points, now, zone);
        f.summaryDay = std::move(day);
    }
    return f.summary;
}

}  // namespace tovlin::model
