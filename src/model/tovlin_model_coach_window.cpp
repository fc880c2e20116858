// The coach window: the position the coach shows, its newest counted games with details, the
// stored overviews, and the making of a due overview after each refresh.
#include "model/tovlin_model.h"

#include "coach/overview_text.h"
#include "coach/patterns.h"
#include "model/coach_games.h"
#include "model/phase_groups.h"
#include "records/match_stats.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {
namespace {

// Loads the games of a position and keeps the coach's window and overviews up to date. openCoach
// may start a download, then awaits refreshCoachWindow, which reads up to windowLimit games,
// builds and saves an overview when one is due, and publishes the result if the position is still
// the shown one. It may end by starting an overview run. The other loaders pick their rows in
// different ways and pass them to the same reader, readCoachGames.
constexpr int windowLimit = 20;

bool busyPhase(const QString& phase) { return phase == phases::champSelect || phases::isGamePhase(phase); }

}  // namespace

// A position that has been set wins; the count below is only the fallback.
QString TovlinModel::coachPositionOrDefault() const {
    if (coachPosition.get()) return *coachPosition.get();
    // The most played position over the counted games; the first seen wins a tie.
    std::vector<std::pair<QString, int>> counts;
    for (const client::RecentGame& g : coachRecentGames()) {
        // Practice games, games without a queue and queues that are not counted have no say in the
        // default.
        if (g.practice || !g.queueId || !records::MatchStats::countedQueues().contains(*g.queueId)) continue;
        if (g.position.isEmpty() || g.position == QLatin1String("all")) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == g.position; });
        if (it == counts.end())
            counts.emplace_back(g.position, 1);
        else
            ++it->second;
    }
    // The stable sort keeps equal counts in the order seen. With adc 3, mid 5 and top 5, seen in
    // that order, mid comes first.
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts.empty() ? QStringLiteral("adc") : counts.front().first;
}

QCoro::Task<> TovlinModel::openCoach(QString position) {
    const ModelGuard alive(this);
    // Placed before the refresh, which makes no overview while coachFetch shows a running download
    // for the position.
    if (clientRunning.get() && !preview && !coachFetched.contains(coachFetchKey(position))) fetchCoachGames(position);
    co_await refreshCoachWindow(position);
    if (!alive) co_return;
    // Must follow the refresh, which can itself set coachNew for the position now being opened.
    dismissNewOverview(position);
}

void TovlinModel::dismissNewOverview(const QString& position) {
    if (coachNew.get() && coachNew.get()->position == position) coachNew.set(std::nullopt);
}

QCoro::Task<std::vector<coach::Game>> TovlinModel::loadWindowGames(QString position, int limit) {
    const ModelGuard alive(this);
    if (!m_matchStore) co_return std::vector<coach::Game>{};
    std::vector<client::RecentGame> rows = coach::positionGames(coachRecentGames(), position);
    std::vector<coach::Game> games =
        co_await readCoachGames(*m_matchStore, std::move(rows), currentAccount().value_or(QString()), limit);
    co_return games;
}

namespace {

std::vector<records::MatchDetail> detailsOf(const std::vector<coach::Game>& games) {
    std::vector<records::MatchDetail> details;
    for (const coach::Game& g : games) details.push_back(g.detail);
    return details;
}

}  // namespace

// The aram value is not matched as a position: its rows come from aramRecentGames instead of the
// position filter.
QCoro::Task<std::vector<records::MatchDetail>> TovlinModel::loadPositionGames(QString position, int limit) {
    const ModelGuard alive(this);
    if (position != QLatin1String("aram")) {
        const std::vector<coach::Game> games = co_await loadWindowGames(position, limit);
        co_return detailsOf(games);
    }
    if (!m_matchStore) co_return std::vector<records::MatchDetail>{};
    const std::vector<coach::Game> games = co_await readCoachGames(
        *m_matchStore, aramRecentGames(coachRecentGames()), currentAccount().value_or(QString()), limit);
    co_return detailsOf(games);
}

QCoro::Task<std::vector<records::MatchDetail>> TovlinModel::loadCoachGamesAround(client::RecentGame game, int limit) {
    const ModelGuard alive(this);
    if (!m_matchStore) co_return std::vector<records::MatchDetail>{};
    const std::vector<coach::Game> games = co_await readCoachGames(
        *m_matchStore, similarGamesAfter(game, coachRecentGames()), currentAccount().value_or(QString()), limit);
    co_return detailsOf(games);
}

QCoro::Task<> TovlinModel::refreshCoachWindow(QString position) {
    const ModelGuard alive(this);
    if (busyPhase(phase.get()) || !m_matchStore) co_return;
    const std::optional<QString> account = currentAccount();
    if (!account) co_return;
    // Compared after each co_await below, so that games read before an erasure are not shown or
    // saved after it.
    const int generation = erasures;
    std::vector<coach::Game> games = co_await loadWindowGames(position, windowLimit);
    if (!alive || erasures != generation) co_return;
    std::vector<coach::Overview> overviews = m_matchStore->overviews<coach::Overview>(*account, position);
    // While the position's download runs its games are still coming in, so no overview is made
    // from them yet.
    const bool downloading = coachFetch.get() && coachFetch.get()->position == position && !coachFetch.get()->end;
    if (!downloading) {
        std::vector<long long> ids;
        // A game without an id takes part in the due test as 0.
        for (const coach::Game& g : games) ids.push_back(g.row.gameId.value_or(0));
        const std::optional<coach::Overview> newest =
            overviews.empty() ? std::nullopt : std::optional<coach::Overview>(overviews.front());
        if (coach::overviewDue(newest, ids, functions.now())) {
            coach::Overview made = coach::buildOverview(games, *account, position, functions.now());
            // The overview is shown either way; a refused write marks it as not saved.
            if (m_matchStore->hasDatabase()) {
                // Awaited: the overview run below reads it back from the store.
                StoreWrite write = [made](const records::MatchStore& store) { return store.saveOverview(made); };
                const bool saved = co_await tryStoreWrite(std::move(write), timing.storeTries, generation, TaskContext());
                // The write was awaited, so the model and the erasure count have to be tested
                // again before any member is used.
                if (!alive || erasures != generation) co_return;
                noteOverviewWrite(made, saved);
            }
            // Goes to the front because the list is newest first and the code below takes its
            // front as the newest.
            overviews.insert(overviews.begin(), made);
            coachNew.set(made);
        }
    }
    std::map<Date, std::vector<bool>> look = co_await coachLookBack(overviews, *m_matchStore);
    if (!alive || erasures != generation) co_return;
    // Copied out here because the list is moved away below.
    const std::optional<coach::Overview> first =
        overviews.empty() ? std::nullopt : std::optional<coach::Overview>(overviews.front());
    const bool unworded = !first || !first->words;
    // The shown position may have changed during the awaits, and its state must not be overwritten
    // with another position's games.
    if (position == coachPositionOrDefault()) {
        coachOverviews.set(std::move(overviews));
        coachWindow = std::move(games);
        coachLook.set(std::move(look));
    }
    // Only an overview that is still announced as new and has no words is worded unasked. If both
    // sides are empty the test also holds, but runCoachOverview then returns because nothing is
    // stored.
    if (coachNew.get() == first && unworded && m_settings.coach() == coach::Engine::apple && m_settings.coachAuto() &&
        functions.appleOverview)
        runCoachOverview(position);
}

}  // namespace tovlin::model
