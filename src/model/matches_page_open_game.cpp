// The game opened in the match list: its stored detail, loaded once per opening, and the
// client's replay state of it, followed while the client downloads or checks the replay.
#include "model/matches_page.h"

#include "client/replay_requests.h"

#include <algorithm>

namespace tovlin::model {

namespace {

// The states in which the client is still working on the replay.
bool replayBusy(const std::optional<client::ReplayState>& state) {
    return state && state->state &&
           (*state->state == QLatin1String("downloading") || *state->state == QLatin1String("checking"));
}

}  // namespace

void MatchesPage::openMatch(std::int64_t gameId) {
    if (m_view->open == gameId) {
        m_view.mutate([](MatchesView& v) { v.open.reset(); });
        return;
    }
    m_view.mutate([&](MatchesView& v) {
        v.open = gameId;
        v.detail.reset();
        v.failed = false;
        v.replay.reset();
    });
    m_view.mutate([](MatchesView& v) {
        v.detailTab = MatchesView::DetailTab::overview;
        v.extras.reset();
    });
    const std::vector<client::RecentGame> games = recentGames();
    const auto row = std::find_if(games.begin(), games.end(),
                                  [&](const client::RecentGame& g) { return g.gameId == gameId; });
    if (row == games.end()) return;
    TaskHandle::start(QStringLiteral("open-detail"), this, [this, row = *row, gameId](TaskContext) {
        return loadOpenDetail(row, gameId);
    });
}

QCoro::Task<> MatchesPage::loadOpenDetail(client::RecentGame row, std::int64_t gameId) {
    const QPointer<MatchesPage> alive(this);
    std::optional<records::MatchDetail> detail;
    try {
        auto load = loadGameDetail(std::move(row));  // pitfall: co_await temporary
        detail = co_await std::move(load);
    } catch (const std::exception&) {
        detail.reset();  // a read that failed counts as no stored detail
    }
    if (!alive || m_view->open != gameId) co_return;
    m_view.mutate([&](MatchesView& v) {
        v.failed = !detail;
        v.detail = std::move(detail);
    });
    followReplay(gameId);
}

void MatchesPage::followReplay(std::int64_t gameId) {
    if (m_view->open != gameId) return;
    // One loop at a time: a client that stays busy is asked once a second, however often
    // the replay was asked for.
    m_replayRefresh.replace(TaskHandle::start(QStringLiteral("replay-refresh"), this, [this, gameId](TaskContext context) {
        return pollReplay(gameId, context);
    }));
}

QCoro::Task<> MatchesPage::pollReplay(std::int64_t gameId, TaskContext context) {
    const QPointer<MatchesPage> alive(this);
    // A client that stays in one state for a minute is asked less and less often.
    constexpr Clock::Duration sameStateFor{60000};
    constexpr Clock::Duration longestWait{30000};
    std::optional<client::ReplayState> seen;
    Clock::TimePoint seenSince = m_services.clock->now();
    Clock::Duration wait = m_services.timing.replayRefresh;
    while (m_view->open == gameId) {
        std::optional<client::ReplayState> state;
        if (m_services.client) {
            const client::LCUClient client = *m_services.client;
            try {
                auto read = client::ReplayRequests::metadata(client, gameId);
                state = co_await std::move(read);
            } catch (const std::exception&) {
                state.reset();  // no state: no offer, and the loop ends
            }
            if (!alive || !context.alive()) co_return;
        }
        if (m_view->open != gameId) co_return;
        if (m_view->replay != state) m_view.mutate([&](MatchesView& v) { v.replay = state; });
        if (!replayBusy(state)) co_return;
        const Clock::TimePoint now = m_services.clock->now();
        if (state != seen) {
            seen = state;
            seenSince = now;
            wait = m_services.timing.replayRefresh;
        } else if (now - seenSince >= sameStateFor) {
            wait = std::min(wait * 2, longestWait);
        }
        const bool waited = co_await sleepFor(wait, context.token(), *m_services.clock);
        if (!alive || !waited || !context.alive()) co_return;
    }
}

bool MatchesPage::replayOffered(bool watch) const {
    const std::optional<client::ReplayState>& replay = m_view->replay;
    if (!replay || !replay->state) return false;
    const QString& state = *replay->state;
    if (watch) return state == QLatin1String("watch");
    return state == QLatin1String("download") || state == QLatin1String("retryDownload");
}

void MatchesPage::startReplay(bool watch) {
    const std::optional<std::int64_t> gameId = m_view->open;
    if (!gameId) return;
    TaskHandle::start(QStringLiteral("replay-action"), this, [this, id = *gameId, watch](TaskContext context) {
        return replayActionTask(id, watch, context);
    });
}

QCoro::Task<> MatchesPage::replayActionTask(std::int64_t gameId, bool watch, TaskContext context) {
    const QPointer<MatchesPage> alive(this);
    auto ask = m_reads.playReplay(gameId, watch);  // pitfall: co_await temporary
    co_await std::move(ask);
    if (!alive) co_return;
    // A pause cut short still reads the state: it is what the next snapshot shows.
    const bool paused = co_await sleepFor(m_services.timing.replayAfterAsk, context.token(), *m_services.clock);
    static_cast<void>(paused);
    if (!alive) co_return;
    followReplay(gameId);
}

std::optional<QString> MatchesPage::openGameNoteKey(const QString& field) const {
    const std::optional<records::MatchDetail>& detail = m_view->detail;
    if (!detail) return std::nullopt;
    const auto own = std::find_if(detail->lines.begin(), detail->lines.end(),
                                  [](const records::MatchDetail::Line& l) { return l.me; });
    if (own == detail->lines.end()) return std::nullopt;
    const QString champion = QString::number(own->championId);
    if (field == QLatin1String("champion")) return champion;
    if (field != QLatin1String("matchup") || !detail->opponent) return std::nullopt;
    const auto opponent = std::find_if(detail->lines.begin(), detail->lines.end(),
                                       [&](const records::MatchDetail::Line& l) { return l.id == *detail->opponent; });
    if (opponent == detail->lines.end()) return std::nullopt;
    return champion + QLatin1Char('-') + QString::number(opponent->championId);
}

}  // namespace tovlin::model
