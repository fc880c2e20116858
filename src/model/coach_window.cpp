// The coach window: the position the coach shows, its newest counted games with details, the
// stored overviews with the ones whose write still waits, and the making of a due overview
// after each refresh.
#include "model/coach.h"

#include "coach/overview_text.h"
#include "coach/patterns.h"
#include "model/coach_engine.h"
#include "model/phase_groups.h"
#include "records/match_stats.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {
namespace {

// The most games loaded for a window, and so the most an overview is built from.
constexpr int windowLimit = 20;

// Words, writer and usage are left out, so a worded overview still matches its earlier unworded
// copy and replaces it.
bool sameOverview(const coach::Overview& a, const coach::Overview& b) {
    return a.made == b.made && a.position == b.position && a.account == b.account;
}

}  // namespace

// A chosen position wins over the count, and "adc" stands in when no counted game has a usable
// position.
QString Coach::coachPositionOrDefault() const {
    if (m_position.get()) return *m_position.get();
    // The most played position over the counted games; the first seen wins a tie.
    std::vector<std::pair<QString, int>> counts;
    for (const client::RecentGame& g : m_reads.recentGames()) {
        if (!records::MatchStats::isCounted(g)) continue;
        if (g.position.isEmpty() || g.position == QLatin1String("all")) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == g.position; });
        if (it == counts.end())
            counts.emplace_back(g.position, 1);
        else
            ++it->second;
    }
    // The tie rule rests on the stable sort: with two positions at 3 games each, a plain sort
    // could put the later one first.
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts.empty() ? QStringLiteral("adc") : counts.front().first;
}

void Coach::choosePosition(const QString& position) { m_position.set(position); }

QCoro::Task<> Coach::openCoach(QString position) {
    const QPointer<Coach> alive(this);
    // A position whose key is already in m_fetched is not downloaded again by opening the page.
    if (m_reads.clientRunning() && !m_reads.preview() && !m_fetched.contains(coachFetchKey(position)))
        fetchCoachGames(position);
    co_await refreshCoachWindow(position);
    if (!alive) co_return;
    // Comes after the refresh, because the refresh may itself mark a new overview for the position
    // that is just being opened.
    dismissNewOverview(position);
}

void Coach::dismissNewOverview(const QString& position) {
    if (m_newOverview.get() && m_newOverview.get()->position == position) m_newOverview.set(std::nullopt);
}

// Merges the store's rows with the overviews whose write has not finished, so a caller sees a kept
// overview at once. Without a store only the waiting ones are given.
std::vector<coach::Overview> Coach::storedOverviews(const QString& account, const QString& position) const {
    std::vector<coach::Overview> list;
    if (m_services.store) list = m_services.store->overviews<coach::Overview>(account, position);
    for (const coach::Overview& waiting : m_waiting) {
        if (waiting.account != account || waiting.position != position) continue;
        const auto same = std::find_if(list.begin(), list.end(),
                                       [&](const coach::Overview& o) { return sameOverview(o, waiting); });
        // The waiting copy is the later one, for example with words the stored row does not have
        // yet.
        if (same != list.end()) {
            *same = waiting;
            continue;
        }
        // Keeps the list newest first, provided the store gives it so: with 30 and 10 stored, a
        // waiting 20 goes before the 10. Without an older one it goes to the end.
        const auto later = std::find_if(list.begin(), list.end(),
                                        [&](const coach::Overview& o) { return o.made < waiting.made; });
        list.insert(later, waiting);
    }
    return list;
}

// Holds one waiting entry per overview; a later keep replaces the earlier one.
void Coach::keptOverview(const coach::Overview& overview) {
    const auto same = std::find_if(m_waiting.begin(), m_waiting.end(),
                                   [&](const coach::Overview& o) { return sameOverview(o, overview); });
    if (same != m_waiting.end())
        *same = overview;
    else
        m_waiting.push_back(overview);
}

// Runs for a refused write as well: the entry goes either way, and from then on storedOverviews
// gives what the store holds.
void Coach::overviewWritten(const coach::Overview& overview, bool saved) {
    // A later keep of the same overview still waits for its own write.
    std::erase(m_waiting, overview);
    m_reads.noteOverviewWrite(overview, saved);
}

// Without a database nothing is kept waiting. Otherwise the entry is made before the write is
// queued, so a read in between already finds it.
void Coach::keepOverview(const coach::Overview& overview) {
    if (!m_services.store || !m_services.store->hasDatabase()) return;
    keptOverview(overview);
    // The write has its own copy of the overview, and the guarded pointer covers an answer that
    // comes after the coach is gone.
    m_reads.writeToStore([overview](const records::MatchStore& store) { return store.saveOverview(overview); },
                         [alive = QPointer<Coach>(this), overview](bool saved) {
                             if (alive) alive->overviewWritten(overview, saved);
                         });
}

// The counter rises for each kept game, while only a counted one can change a window.
QCoro::Task<> Coach::gameKept(client::RecentGame row) {
    m_keptGames.set(m_keptGames.get() + 1);
    if (records::MatchStats::isCounted(row)) co_await refreshCoachWindow(row.position);
}

// Loads the position's games, makes an overview if one is due, and publishes the result. After
// each wait it checks again that the coach lives and that no erase-all came between, since the
// data in hand would then be out of date.
QCoro::Task<> Coach::refreshCoachWindow(QString position) {
    const QPointer<Coach> alive(this);
    if (phases::isBusyPhase(m_reads.phase()) || !m_services.store) co_return;
    const std::optional<QString> account = m_reads.currentAccount();
    if (!account) co_return;
    const int generation = m_reads.erasures();
    std::vector<coach::Game> games = co_await m_reads.loadWindowGames(position, windowLimit);
    if (!alive || m_reads.erasures() != generation) co_return;
    std::vector<coach::Overview> overviews = storedOverviews(*account, position);
    // While a download for this position runs, more games are still coming, so no overview is made
    // from a partial window.
    const bool downloading = m_fetch.get() && m_fetch.get()->position == position && !m_fetch.get()->end;
    if (!downloading) {
        std::vector<long long> ids;
        // A game without an id is listed as 0, so the ids match the games in number and order.
        for (const coach::Game& g : games) ids.push_back(g.row.gameId.value_or(0));
        const std::optional<coach::Overview> newest =
            overviews.empty() ? std::nullopt : std::optional<coach::Overview>(overviews.front());
        const Date now = m_reads.functions().now();
        if (coach::overviewDue(newest, ids, now)) {
            coach::Overview made = coach::buildOverview(games, *account, position, now);
            // The overview is shown either way; a refused write marks it as not saved.
            if (m_services.store->hasDatabase()) {
                // Awaited: what the page shows next is read back from the store.
                keptOverview(made);
                // By now the overview is in the waiting list, so storedOverviews finds it during
                // the tries.
                CoachReads::StoreWrite write = [made](const records::MatchStore& store) {
                    return store.saveOverview(made);
                };
                const bool saved = co_await m_reads.tryStoreWrite(std::move(write), m_services.timing.storeTries, generation);
                if (!alive || m_reads.erasures() != generation) co_return;
                overviewWritten(made, saved);
            }
            // The list was read before the overview was made, so it has to be added here, at the
            // front as the newest.
            overviews.insert(overviews.begin(), made);
            m_newOverview.set(made);
        }
    }
    std::map<Date, std::vector<bool>> look = co_await coachLookBack(overviews, *m_services.store);
    if (!alive || m_reads.erasures() != generation) co_return;
    // Copied before the list is moved away below; the checks at the end still need it.
    const std::optional<coach::Overview> first =
        overviews.empty() ? std::nullopt : std::optional<coach::Overview>(overviews.front());
    const bool unworded = !first || !first->words;
    // Another position may have been chosen during the waits; its page must not get this window.
    // Overviews, games and look-back are set together, so they belong to the same position.
    if (position == coachPositionOrDefault()) {
        m_overviews.set(std::move(overviews));
        m_window = std::move(games);
        m_lookBack.set(std::move(look));
    }
    // Wording starts by itself only for the overview marked as new, while it has no words and the
    // settings allow it. With no overview at all both sides are empty and equal, and
    // runCoachOverview then returns on its empty list.
    if (m_newOverview.get() == first && unworded &&
        coachWorksAlone(m_services.settings, m_reads.functions(), CoachWork::overview))
        runCoachOverview(position);
}

}  // namespace tovlin::model
