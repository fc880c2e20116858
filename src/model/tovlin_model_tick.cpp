// The model's part of each tick: the profile loads it starts, the phase, the session reads, the
// presence; and what the model forgets when the client stops.
#include "model/tovlin_model.h"

#include "foundation/off_main.h"
#include "model/client_connection.h"
#include "model/lobby_plan.h"
#include "model/matches_page.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/stored_games.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace tovlin::model {

namespace {

// The end of a profile task: unless it was cancelled (replaced), it empties its slot so that
// the next tick may start a new load. The slot's cancel does that; nothing of the task waits
// afterwards. True when the task was still wanted.
bool endProfileTask(TovlinModel& model, const TaskContext& context) {
    if (!context.alive()) return false;
    model.profileTask.cancel();
    return true;
}

}  // namespace

QCoro::Task<> TovlinModel::tickPhase(QString next, client::LCUClient client) {
    const auto startProfileTask = [this, client] {
        profileTask.replace(
            TaskHandle::start(QStringLiteral("profile"), this, [this, client](TaskContext context) -> QCoro::Task<> {
                const ModelGuard alive(this);
                co_await loadProfile(client, context);
                if (!alive) co_return;
                const bool wanted = endProfileTask(*this, context);
                if (m_connection->pushed() && wanted) co_await m_connection->requestTick();
            }));
    };
    if (!profile->has_value() && !profileTask.isRunning())
        startProfileTask();
    else if (next != phase.get() && (next == phases::endOfGame || next == phases::lobby))
        startProfileTask();

    if (next != phase.get()) phaseChanged(next);

    if (next == phases::endOfGame && matchesPage().pendingGame().has_value() && !profileTask.isRunning() &&
        endReloads <= 5 && profile->has_value()) {
        const std::int64_t open = *matchesPage().pendingGame();
        const auto& games = (*profile)->games;
        const bool known = std::any_of(games.begin(), games.end(), [open](const client::RecentGame& g) {
            return g.gameId == open;
        });
        if (!known) {
            ++endReloads;
            profileTask.replace(TaskHandle::start(
                QStringLiteral("profile"), this, [this, client](TaskContext context) -> QCoro::Task<> {
                    const ModelGuard alive(this);
                    co_await reloadProfileAfterGame(client, context);
                    if (!alive) co_return;
                    const bool wanted = endProfileTask(*this, context);
                    if (m_connection->pushed() && wanted) co_await m_connection->requestTick();
                }));
        }
    }

    co_await readForPhase(next, client);
}

void TovlinModel::clientStopped() {
    const bool inGame = phases::isGamePhase(phase.get());
    profile.set(std::nullopt);
    m_lobbyPlan->clientGone();
    readyCheck.set(std::nullopt);
    acceptPolls.reset();
    m_pickBuild->clientGone();
    // A client restart during a game keeps the game's state.
    if (!inGame) forgetClientSession();
}

QCoro::Task<> TovlinModel::loadProfile(client::LCUClient client, TaskContext context) {
    const ModelGuard alive(this);
    std::optional<client::Profile> loaded = co_await client::Profile::load(client);
    if (!alive) co_return;
    if (!loaded) {
        // The slot stays taken meanwhile, so the ticks in between start no second load.
        const bool slept = co_await sleepFor(timing.profileRetry, context.token(), *clock);
        (void)slept;
        co_return;  // the task clears its slot when it was not cancelled
    }
    const client::Profile p = std::move(*loaded);
    co_await loadGameData();
    if (!alive) co_return;
    const int erasuresBefore = m_storedGames->erasures();
    std::vector<client::RecentGame> merged;
    if (m_matchStore && p.puuid) {
        auto work = [store = *m_matchStore, games = p.games, account = *p.puuid] {
            return store.mergedRecentGames(games, account);
        };
        merged = co_await offMain(std::move(work));
        if (!alive) co_return;
    }
    const std::optional<client::LCUClient>& lcu = m_connection->client();
    if (lcu && *lcu == client && context.alive()) {
        profile.set(p);
        if (m_matchStore && m_storedGames->erasures() == erasuresBefore) {
            m_storedGames->keepAccountGames(p.puuid, std::move(merged));
            if (gameEnd->has_value()) {
                const GameEnd end = **gameEnd;
                if (auto after = rankAfterGame(end, p)) m_storedGames->keepLP(end, after);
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

std::optional<client::Profile::Rank> TovlinModel::rankAfterGame(const GameEnd& end, const client::Profile& profile) {
    const auto& games = profile.games;
    const auto game = std::find_if(games.begin(), games.end(),
                                   [&](const client::RecentGame& g) { return g.queueId == end.queueId; });
    if (game == games.end() || !game->gameId || *game->gameId != end.gameId) return std::nullopt;
    if (end.queueId == 420) return profile.rank;
    if (end.queueId == 440) return profile.flex;
    return std::nullopt;
}

void TovlinModel::updatePresence() {
    const Match& m = current();
    const bool yourTurn = m.banTurn.get() || m.pickTurn.get();
    const bool locked = m.pick->has_value() && (*m.pick)->locked && m.marks->hasPick;
    std::optional<Presence> next;
    if (m_connection->running()) {
        const QString& now = phase.get();
        if (now == phases::lobby || now == phases::matchmaking) {
            next = Presence::lobby;
        } else if (now == phases::readyCheck) {
            next = Presence::yourTurn;
        } else if (now == phases::champSelect) {
            next = yourTurn ? Presence::yourTurn : locked ? Presence::locked : Presence::lobby;
        } else if (phases::isGamePhase(now)) {
            next = Presence::inGame;
        } else if (gameEndedAt) {
            const double since = functions.now().sinceReference - gameEndedAt->sinceReference;
            const double limit = std::chrono::duration<double>(timing.gameOverFor).count();
            if (since < limit) next = Presence::gameOver;
        }
    }
    presence.set(next);
}

}  // namespace tovlin::model
