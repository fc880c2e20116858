// The coach's game download: the missing details of the position's newest 20 counted games,
// paging further back through the client's history while the stored list has too few.
#include "model/coach.h"

#include "client/profile.h"
#include "coach/patterns.h"
#include "foundation/l10n.h"
#include "foundation/off_main.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {
namespace {

constexpr std::size_t windowSize = 20;
// Applies to the games of all positions before the filter: if the newest 100 hold 8 for this
// position, the window has 8 ids.
constexpr std::size_t newestLimit = 100;
constexpr std::int64_t pageSize = 20;
// With pages of 20 the starts run 20, 40, 60, 80; the next, 100, is past this bound and ends the
// paging.
constexpr std::int64_t lastPageStart = 99;
constexpr int failuresToGiveUp = 3;

}  // namespace

// Joins account and position, so account A and mid give "A/mid" and a switch of account starts
// with keys of its own.
QString Coach::coachFetchKey(const QString& position) const {
    return m_reads.currentAccount().value_or(QString()) + QLatin1Char('/') + position;
}

std::vector<std::int64_t> Coach::coachWindowIds(const QString& position) const {
    const std::vector<client::RecentGame>& all = m_reads.recentGames();
    const std::vector<client::RecentGame> games(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), newestLimit)));
    std::vector<std::int64_t> ids;
    const std::vector<client::RecentGame> counted = coach::positionGames(games, position);
    for (std::size_t i = 0; i < counted.size() && i < windowSize; ++i)
        if (counted[i].gameId) ids.push_back(*counted[i].gameId);
    return ids;
}

void Coach::fetchCoachGames(const QString& position) {
    if (m_fetchTask.isRunning()) {
        // One download runs at a time. A request for another position waits in m_pending, where a
        // later one replaces it; a repeat of the running position is ignored.
        if (!m_fetch.get() || m_fetch.get()->position != position) m_pending = position;
        return;
    }
    if (phases::isBusyPhase(m_reads.phase())) return;
    if (!m_services.client || !m_services.store) return;
    if (!m_reads.currentAccount()) return;
    // Marked at the start, not at success, so a download that ends partial still counts as
    // fetched. stopWork takes the mark back from an unfinished one.
    m_fetched.insert(coachFetchKey(position));
    const int generation = m_reads.erasures();
    m_fetchTask.replace(TaskHandle::start(
        QStringLiteral("coach-download"), this,
        [this, position, client = *m_services.client, store = *m_services.store,
         generation](TaskContext context) -> QCoro::Task<> {
            return downloadThenNext(position, client, store, generation, std::move(context));
        }));
}

void Coach::stopFetch() { m_fetchTask.cancel(); }

void Coach::stopWork() {
    // No end is recorded yet, so the download was cut short; without its key the position can be
    // fetched again.
    if (m_fetch.get() && !m_fetch.get()->end) m_fetched.erase(coachFetchKey(m_fetch.get()->position));
    // Cleared before the cancel, so the ending download does not go on to a position that was
    // waiting.
    m_pending.reset();
    TaskHandle(m_fetchTask.task()).cancel();  // the slot keeps the cancelled task
    stopCoachOverview();
    stopCoachAsk();
}

QCoro::Task<> Coach::downloadThenNext(QString position, client::LCUClient client, records::MatchStore store,
                                      int generation, TaskContext context) {
    const QPointer<Coach> alive(this);
    co_await downloadCoachGames(std::move(position), std::move(client), std::move(store), generation, context);
    if (!alive) co_return;
    // A stopped download no longer owns the slot (it is empty or holds the next download).
    if (context.alive()) m_fetchTask.cancel();
    if (m_pending) {
        const QString next = *m_pending;
        m_pending.reset();
        if (!m_fetched.contains(coachFetchKey(next))) fetchCoachGames(next);
    }
}

// Alternates two steps until an end is set: read the missing details of the window, then, if the
// window is still short, merge an older page of history and look again. Progress goes out through
// m_fetch, and the window is refreshed at the end even after a stop.
QCoro::Task<> Coach::downloadCoachGames(QString position, client::LCUClient client, records::MatchStore store,
                                        int generation, TaskContext context) {
    const QPointer<Coach> alive(this);
    std::set<std::int64_t> stored;
    if (const auto ids = store.detailGameIds()) stored.insert(ids->begin(), ids->end());
    int have = 0;
    for (const std::int64_t id : coachWindowIds(position))
        if (stored.contains(id)) ++have;
    // With 14 of the window's games already stored, 6 are needed. The count aims at a full window,
    // even if the list does not hold that many games yet.
    const int needed = static_cast<int>(windowSize) - have;
    int done = 0;
    int failed = 0;
    int streak = 0;
    m_fetch.set(CoachFetch{position, 0, needed, 0, std::nullopt});
    m_said.set(std::nullopt);
    int clientCount = m_reads.profile() ? static_cast<int>(m_reads.profile()->games.size()) : 0;
    // Each id is asked for once per download. Without this a failed game would be missing again on
    // the next pass and the loop would never reach the paging.
    std::set<std::int64_t> tried;
    // A changed count means this run belongs to data that has been erased; it then leaves without
    // writing its state.
    const auto erased = [&] { return m_reads.erasures() != generation; };
    const auto cancelled = [&] { return !context.alive(); };
    const auto progress = [&] { m_fetch.set(CoachFetch{position, done, needed, failed, std::nullopt}); };
    CoachFetch::End end;

    for (;;) {
        // Built anew on each pass, because a merged page can bring further games into the window.
        std::vector<std::int64_t> missing;
        for (const std::int64_t id : coachWindowIds(position))
            if (!stored.contains(id) && !tried.contains(id)) missing.push_back(id);
        bool ended = false;
        for (const std::int64_t id : missing) {
            if (cancelled() || phases::isBusyPhase(m_reads.phase()) || erased()) {
                end.kind = CoachFetch::End::Kind::stopped;
                ended = true;
                break;
            }
            tried.insert(id);
            const DetailTexts result = co_await m_reads.readGameDetail(id, client);
            if (!alive || erased()) co_return;
            // The phase can turn busy during the read; the loop then stops before it counts this
            // result.
            if (phases::isBusyPhase(m_reads.phase())) {
                end.kind = CoachFetch::End::Kind::stopped;
                ended = true;
                break;
            }
            if (result && result->second) {
                ++done;
                stored.insert(id);
                streak = 0;
                progress();
                continue;
            }
            ++failed;
            progress();
            // The streak counts failures in a row, and a success resets it. The first waits one
            // backoff, the second two, and the third gives up without waiting.
            if (streak + 1 >= failuresToGiveUp) {
                end.kind = CoachFetch::End::Kind::partial;
                ended = true;
                break;
            }
            const bool slept =
                co_await sleepFor(m_services.timing.coachBackoff * (streak + 1), context.token(), *m_services.clock);
            (void)slept;  // a stop is seen at the next check
            if (!alive || erased()) co_return;
            ++streak;
        }
        if (ended) break;
        // Games were tried in this pass, so look again; only a pass with nothing left to try goes
        // on to the checks below.
        if (!missing.empty()) continue;
        if (coachWindowIds(position).size() >= windowSize) {
            // The window is full, but a game that failed earlier in this download leaves it
            // partial.
            end.kind = failed > 0 ? CoachFetch::End::Kind::partial : CoachFetch::End::Kind::done;
            break;
        }
        // Older games from the client.
        const std::vector<client::RecentGame> recent = m_reads.recentGames();
        std::set<std::int64_t> known;
        for (const client::RecentGame& g : recent) known.insert(g.gameId.value_or(0));
        const std::optional<QString> account = m_reads.currentAccount();
        bool paged = false;
        if (recent.size() < newestLimit && account) {
            const std::optional<int> next = m_reads.historyNext(*account);
            // The first page starts at 20 unless an earlier download for this account got further
            // and left its next start.
            const std::int64_t start = next ? *next : pageSize;
            if (start <= lastPageStart) {
                std::optional<std::vector<client::RecentGame>> older;
                // A failed request counts as a page without games, which ends the download below
                // instead of throwing out of the task.
                try {
                    older = co_await client::Profile::historyPage(client, start, start + pageSize);
                } catch (...) {
                    older.reset();
                }
                if (!alive || erased()) co_return;
                // A page must bring at least one unknown game. Otherwise the merge would add
                // nothing and the loop would have no reason to go on.
                const bool fresh = older && std::any_of(older->begin(), older->end(), [&](const client::RecentGame& g) {
                                       return !known.contains(g.gameId.value_or(0));
                                   });
                if (fresh && !cancelled()) {
                    m_reads.setHistoryNext(*account, static_cast<int>(start + pageSize));
                    // Adds only the new games: 20 in the profile and a page of 20 with 3 already
                    // known make 37. The total goes into the olderNot end.
                    clientCount += static_cast<int>(std::count_if(older->begin(), older->end(), [&](const client::RecentGame& g) {
                        return !known.contains(g.gameId.value_or(0));
                    }));
                    auto merge = [store, games = *older, owner = *account] { return store.mergedRecentGames(games, owner); };
                    // The merge works on the store away from the main thread, with its own copies
                    // of the store, games and account; the result is set back here.
                    std::vector<client::RecentGame> merged = co_await offMain(std::move(merge));
                    if (!alive || erased()) co_return;
                    m_reads.setStoredMatches(std::move(merged));
                    paged = true;
                }
            }
        }
        if (paged) continue;
        if (cancelled() || phases::isBusyPhase(m_reads.phase()))
            end.kind = CoachFetch::End::Kind::stopped;
        else
            end = CoachFetch::End{CoachFetch::End::Kind::olderNot, clientCount};
        break;
    }

    if (erased()) co_return;
    m_fetch.set(CoachFetch{position, done, needed, failed, end});
    // A stopped download says nothing, nor does one that ends while another page is open.
    if (end.kind != CoachFetch::End::Kind::stopped && m_reads.page() == view::Page::coach)
        m_said.set(L10n::text(L10n::byCount(L10n::Key::coachFetchDone, done), m_services.settings.lang(), {done}));
    co_await refreshCoachWindow(position);
}

}  // namespace tovlin::model
