// The LP chart's stored records, read again whenever a new record was kept or the account
// changed, and the profile page's progress tab: which position it shows, the key its computed progress is
// kept for, the challenge it suggests, and the computation itself.
#include "model/matches_page.h"

#include "coach/challenge_rules.h"
#include "coach/rating_progress.h"
#include "records/match_stats.h"
#include "records/rating.h"

namespace tovlin::model {

namespace {

// Decides when the LP records and the progress are out of date, by comparing text keys with those
// kept in the view. `followLPKey` reads the records again when `lpKey` changes; `matchesPageKey`
// adds the lane and newest game to that key, and `follow` starts `computeProgress` when the result
// differs. The progress it stores in the view is what `challengeOffer` draws its suggestion from.
constexpr int progressWindow = 20;
const QString aramLane = QStringLiteral("aram");

}  // namespace

QString MatchesPage::lpKey() const {
    QString who;
    // With 3 records kept and the puuid "abc" the key is "3|abc"; without a profile it is "3|".
    if (const std::optional<client::Profile>& p = m_reads.profile()) who = p->puuid ? *p->puuid : p->name;
    return QString::number(m_reads.lpKept()) + QLatin1Char('|') + who;
}

void MatchesPage::followLPKey() {
    const QString key = lpKey();
    if (m_view->lpAt == key) return;
    std::vector<records::store::LP> records = storedLPPoints();
    m_view.mutate([&](MatchesView& v) {
        v.lp = std::move(records);
        // The key is stored even when no records were found, so an empty history is not read again
        // until the key changes.
        v.lpAt = key;
    });
}

QString MatchesPage::shownProgressLane() const {
    if (const std::optional<QString>& chosen = m_view->progressLane) return *chosen;
    const std::vector<QString>& mains = mainPositions();
    return mains.empty() ? QStringLiteral("adc") : mains.front();
}

// For "adc" with no games, no profile and 3 records kept this gives "adc/0/3|".
QString MatchesPage::matchesPageKey() const {
    return shownProgressLane() + QLatin1Char('/') + QString::number(newestGameId()) + QLatin1Char('/') + lpKey();
}

// The two can differ while a new lane is being computed: after a switch from ARAM to "adc" the
// kept progress is still ARAM's, and no challenge may be drawn from it.
bool MatchesPage::progressIsAram() const {
    if (shownProgressLane() == aramLane) return true;
    const std::optional<ProgressKept>& kept = m_view->progress;
    return kept && kept->lane == aramLane;
}

bool MatchesPage::progressShown() const {
    return m_reads.page() == view::Page::profile && !m_reads.unsupported() && !m_reads.lookupShown() &&
           m_reads.profile().has_value() && m_reads.profileTab() == ProfileTab::progress;
}

bool MatchesPage::challengeRunning() const {
    return m_reads.challenge().has_value() && !coach::isDecided(m_reads.challengeResults());
}

std::optional<std::pair<records::Rating::Area, std::int64_t>> MatchesPage::challengeOffer() const {
    if (challengeRunning() || progressIsAram()) return std::nullopt;
    const std::optional<ProgressKept>& kept = m_view->progress;
    if (!kept) return std::nullopt;
    // The progress's focus areas go along in their own order as the preferred ones.
    std::vector<records::Rating::Area> preferred;
    for (const records::Rating::Progress::Focus& focus : kept->progress.focus) preferred.push_back(focus.area);
    const auto [area, median] = coach::weakestArea(kept->progress.scores, preferred);
    if (!area) return std::nullopt;
    return std::pair{*area, median};
}

QCoro::Task<> MatchesPage::computeProgress(QString position, TaskContext context) {
    const QPointer<MatchesPage> alive(this);
    QCoro::Task<std::vector<records::MatchDetail>> load = m_reads.loadPositionGames(position, progressWindow);
    const std::vector<records::MatchDetail> details = co_await std::move(load);
    // `follow` cancels this task when another key takes over; storing its result then could
    // overwrite the newer lane's progress.
    if (!alive || !context.alive()) co_return;
    const bool aram = position == aramLane;
    ProgressKept kept;
    kept.lane = position;
    // Counts the games that were loaded, so 7 stored games give 7, not the 20 asked for.
    kept.count = static_cast<std::int64_t>(details.size());
    kept.progress = records::Rating::recentProgress(details, aram);
    // ARAM progress keeps its matchups at their default.
    if (!aram) kept.matchups = records::MatchStats::matchups(details);
    m_view.mutate([&](MatchesView& v) { v.progress = std::move(kept); });
}

}  // namespace tovlin::model
