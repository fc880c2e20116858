// The model's part of each tick: the profile loads it starts, the phase and the session reads;
// and what the model forgets when the client stops.
#include "model/tovlin_model.h"

#include "foundation/off_main.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/matches_page.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/stored_games.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace {

// The end of a profile task: unless it was cancelled (replaced), it empties its slot so that
// the next tick may start a new load. The slot's cancel does that; nothing of the task waits
// afterwards. True when the task was still wanted.
bool endProfileTask(TaskSlot& slot, const TaskContext& context) {
    if (!context.alive()) return false;
    slot.cancel();
    return true;
}

}  // namespace

QCoro::Task<> TovlinModel::tickPhase(QString next, client::LCUClient client) {
    const auto startProfileTask = [this, client] {
        m_gameflow->profileTask().replace(
            TaskHandle::start(QStringLiteral("profile"), this, [this, client](TaskContext context) -> QCoro::Task<> {
                const ModelGuard alive(this);
                co_await loadProfile(client, context);
                if (!alive) co_return;
                const bool wanted = endProfileTask(m_gameflow->profileTask(), context);
                if (m_connection->pushed() && wanted) co_await m_connection->requestTick();
            }));
    };
    if (!m_gameflow->profile().has_value() && !m_gameflow->profileTask().isRunning())
        startProfileTask();
    else if (next != m_gameflow->phase() && (next == phases::endOfGame || next == phases::lobby))
        startProfileTask();

    if (next != m_gameflow->phase()) phaseChanged(next);

    if (next == phases::endOfGame && matchesPage().pendingGame().has_value() && !m_gameflow->profileTask().isRunning() &&
        m_gameflow->endReloads() <= 5 && m_gameflow->profile().has_value()) {
        const std::int64_t open = *matchesPage().pendingGame();
        const auto& games = m_gameflow->profile()->games;
        const bool known = std::any_of(games.begin(), games.end(), [open](const client::RecentGame& g) {
            return g.gameId == open;
        });
        if (!known) {
            m_gameflow->countEndReload();
            m_gameflow->profileTask().replace(TaskHandle::start(
                QStringLiteral("profile"), this, [this, client](TaskContext context) -> QCoro::Task<> {
                    const ModelGuard alive(this);
                    co_await reloadProfileAfterGame(client, context);
                    if (!alive) co_return;
                    const bool wanted = endProfileTask(m_gameflow->profileTask(), context);
                    if (m_connection->pushed() && wanted) co_await m_connection->requestTick();
                }));
        }
    }

    co_await readForPhase(next, client);
}

void TovlinModel::clientStopped() {
    const bool inGame = phases::isGamePhase(m_gameflow->phase());
    m_gameflow->setProfile(std::nullopt);
    m_lobbyPlan->clientGone();
    m_gameflow->dropReadyCheck();
    m_pickBuild->clientGone();
    // A client restart during a game keeps the game's state.
    if (!inGame) forgetClientSession();
}

QCoro::Task<> TovlinModel::loadProfile(client::LCUClient client, TaskContext context) {
    const ModelGuard alive(this);
    Clock& steady = *clock;
    const Clock::TimePoint began = steady.now();
    std::optional<client::Profile> loaded = co_await client::Profile::load(client);
    if (!alive) co_return;
    if (!loaded) {
        // The next load starts `profileRetry` after this one began: a read that timed out has
        // waited part of it already, so a client that answers again is read soon after. The
        // slot stays taken meanwhile, so the ticks in between start no second load.
        const auto waited = std::chrono::duration_cast<Clock::Duration>(steady.now() - began);
        if (waited < timing.profileRetry) {
            const bool slept = co_await sleepFor(timing.profileRetry - waited, context.token(), steady);
            (void)slept;
        }
        co_return;  // the task clears its slot when it was not cancelled
    }
    const client::Profile p = std::move(*loaded);
    co_await m_staticData->loadGameData();
    if (!alive) co_return;
    const int erasuresBefore = m_storedGames->erasures();
    std::vector<client::RecentGame> merged;
    // The games an earlier merge could not store go with this one.
    std::vector<client::RecentGame> given = p.games;
    bool saved = false;
    if (m_matchStore && p.puuid) {
        given = m_storedGames->withUnstored(*p.puuid, std::move(given));
        auto work = [store = *m_matchStore, games = given, account = *p.puuid] {
            bool stored = false;
            std::vector<client::RecentGame> list = store.mergedRecentGames(games, account, &stored);
            return std::pair(std::move(list), stored);
        };
        auto outcome = co_await offMain(std::move(work));
        if (!alive) co_return;
        merged = std::move(outcome.first);
        saved = outcome.second;
    }
    const std::optional<client::LCUClient>& lcu = m_connection->client();
    if (lcu && *lcu == client && context.alive()) {
        m_gameflow->setProfile(p);
        if (m_matchStore && m_storedGames->erasures() == erasuresBefore) {
            if (m_matchStore->hasDatabase() && p.puuid)
                m_storedGames->keepProfileGames(p.puuid, given, std::move(merged), saved);
            else
                m_storedGames->keepAccountGames(p.puuid, std::move(merged));
            if (m_gameflow->gameEnd().has_value()) {
                const GameEnd end = *m_gameflow->gameEnd();
                if (auto after = Gameflow::rankAfterGame(end, p)) m_storedGames->keepLP(end, after);
            }
            m_storedGames->keepEndedGameDetail();
        }
    }
}

QCoro::Task<> TovlinModel::reloadProfileAfterGame(client::LCUClient client, TaskContext context) {
    const ModelGuard alive(this);
    // The reload goes ahead after an interrupted wait; a cancelled load stores nothing.
    const bool slept = co_await sleepFor(timing.endReload, context.token(), *clock);
    (void)slept;
    if (!alive) co_return;
    co_await loadProfile(client, context);
}

}  // namespace tovlin::model
