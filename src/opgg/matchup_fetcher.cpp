/*
 * Fetches a matchup guide through the cache and lets callers asking for the same key at the same
 * time wait on one running task. The task is listed in m_running until the first waiter resumes
 * and removes it.
 */
#include "opgg/matchup_fetcher.h"

namespace tovlin::opgg {
namespace {

json::Json matchupArguments(const QString& champion, const QString& opponent, const QString& position) {
    return json::Json{{"my_champion", champion.toStdString()},
                      {"opponent_champion", opponent.toStdString()},
                      {"position", position.toStdString()},
                      {"lang", "en_US"}};
}

}  // namespace

QCoro::Task<Matchup> MatchupFetcher::matchupGuide(ChampionKey champion, ChampionKey opponent, QString position) {
    const TaskContext context = ownerContext(this);
    // Order matters: swapping champion and opponent gives another key and its own request.
    const QString key = champion.text() + QLatin1Char('|') + opponent.text() + QLatin1Char('|') + position;
    SharedTask<Matchup> task;
    if (auto it = m_running.find(key); it != m_running.end()) {
        task = it->second;
    } else {
        json::Json args = matchupArguments(champion.text(), opponent.text(), position);
        task = SharedTask<Matchup>::start([&cache = m_cache, args] {
            return cache.call<Matchup>(matchupTool, args, true, &parseMatchup, std::chrono::seconds(86400));
        });
        m_running.insert_or_assign(key, task);
    }
    // The failure is held back so that the entry is removed on both outcomes before it is thrown
    // on.
    std::exception_ptr error;
    std::optional<Matchup> guide;
    try {
        guide = co_await task.result();
    } catch (...) {
        error = std::current_exception();
    }
    // Must come before m_running is touched again after the wait.
    ensureAlive(context);
    // Another caller may have started a new task under this key meanwhile; comparing tasks leaves
    // that one listed.
    if (auto it = m_running.find(key); it != m_running.end() && it->second == task) m_running.erase(it);
    if (error) std::rethrow_exception(error);
    co_return std::move(*guide);
}

}  // namespace tovlin::opgg
