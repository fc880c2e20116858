// The profile page's progress tab: which position it shows, the key its computed progress is
// kept for, the challenge it suggests, and the computation itself.
#include "model/tovlin_model.h"

#include "coach/challenge_rules.h"
#include "coach/rating_progress.h"
#include "model/coach.h"
#include "model/main_positions.h"
#include "records/match_stats.h"
#include "records/rating.h"

namespace tovlin::model {

namespace {

// Decides what the profile's progress tab shows and computes it. A lane chosen in matchesView wins
// over the first main position, and the resulting lane is part of the page's key. computeProgress
// loads one position's games, condenses them into a ProgressKept and stores that in matchesView,
// where challengeOffer and progressIsAram read it back. The kept result can therefore belong to an
// earlier lane than the one shown.
constexpr int progressWindow = 20;
const QString aramLane = QStringLiteral("aram");

}  // namespace

QString TovlinModel::shownProgressLane() const {
    if (const std::optional<QString>& chosen = matchesView->progressLane) return *chosen;
    const std::vector<QString> mains = mainPositions(recentGames());
    return mains.empty() ? QStringLiteral("adc") : mains.front();
}

QString TovlinModel::matchesPageKey() const {
    return shownProgressLane() + QLatin1Char('/') + QString::number(newestGameId()) + QLatin1Char('/') + lpKey();
}

// Both the shown and the kept lane count: after a switch from ARAM to adc the kept result is still
// ARAM's until a new one replaces it, and challengeOffer must not draw on its scores.
bool TovlinModel::progressIsAram() const {
    if (shownProgressLane() == aramLane) return true;
    const std::optional<ProgressKept>& kept = matchesView->progress;
    return kept && kept->lane == aramLane;
}

bool TovlinModel::progressShown() const {
    return page.get() == view::Page::profile && current().unsupported.get() != true && !lookup->has_value() &&
           profile->has_value() && profileTab.get() == ProfileTab::progress;
}

bool TovlinModel::challengeRunning() const {
    return m_coach->challenge().has_value() && !coach::isDecided(m_coach->challengeResults());
}

std::optional<std::pair<records::Rating::Area, std::int64_t>> TovlinModel::challengeOffer() const {
    if (challengeRunning() || progressIsAram()) return std::nullopt;
    const std::optional<ProgressKept>& kept = matchesView->progress;
    if (!kept) return std::nullopt;
    std::vector<records::Rating::Area> preferred;
    for (const records::Rating::Progress::Focus& focus : kept->progress.focus) preferred.push_back(focus.area);
    const auto [area, median] = coach::weakestArea(kept->progress.scores, preferred);
    if (!area) return std::nullopt;
    return std::pair{*area, median};
}

QCoro::Task<> TovlinModel::computeProgress(QString position, TaskContext context) {
    const ModelGuard alive(this);
    QCoro::Task<std::vector<records::MatchDetail>> load = loadPositionGames(position, progressWindow);
    const std::vector<records::MatchDetail> details = co_await std::move(load);
    // The model may be gone when the load returns, so alive is tested before a member is touched.
    // A cancelled task leaves the earlier result standing.
    if (!alive || !context.alive()) co_return;
    const bool aram = position == aramLane;
    ProgressKept kept;
    kept.lane = position;
    kept.count = static_cast<std::int64_t>(details.size());
    kept.progress = records::Rating::recentProgress(details, aram);
    // For ARAM the matchups keep their default value.
    if (!aram) kept.matchups = records::MatchStats::matchups(details);
    matchesView.mutate([&](MatchesView& v) { v.progress = std::move(kept); });
}

}  // namespace tovlin::model
