// The poll loop, the tick and what it keeps: the client, the profile, the region, the presence.
#include "model/tovlin_model.h"

#include "client/client_records.h"
#include "client/region_requests.h"
#include "foundation/log.h"
#include "foundation/off_main.h"
#include "model/lobby_plan.h"
#include "model/matches_page.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/static_data.h"

#include <algorithm>

namespace tovlin::model {

namespace {


// Keeps the model in step with the client. The loop in startPolling asks for ticks, requestTick
// lets one run at a time, and tick finds the client, reads the phase, starts profile loads, passes
// a new phase to phaseChanged and then reads what the phase needs. First loads and reloads after a
// game share the profileTask slot, and a taken slot holds back further ones. Code that resumes
// after a wait checks its guard before it touches the model again.
QString describe(const std::exception& e) {
    if (const auto* lcu = dynamic_cast<const client::LCUError*>(&e)) return lcu->description();
    return QString::fromUtf8(e.what());
}

// The end of a profile task: unless it was cancelled (replaced), it empties its slot so that
// the next tick may start a new load. The slot's cancel does that; nothing of the task waits
// afterwards. True when the task was still wanted.
bool endProfileTask(TovlinModel& model, const TaskContext& context) {
    // The question has to come before the cancel below, which hits this same task.
    if (!context.alive()) return false;
    model.profileTask.cancel();
    return true;
}

}  // namespace

void TovlinModel::startPolling() {
    pollWanted = true;
    poll.cancel();
    poll.replace(TaskHandle::start(QStringLiteral("lcu-poll"), this, [this](TaskContext context) -> QCoro::Task<> {
        const ModelGuard alive(this);
        while (alive && context.alive()) {
            co_await requestTick();
            if (!alive || !context.alive()) co_return;
            // The pause is chosen after the tick, so a phase that was just entered sets the pace
            // straight away.
            Clock::Duration pause = timing.pollNormal;
            if (!lcu)
                pause = timing.pollWithoutClient;
            else if (phase.get() == phases::champSelect || phase.get() == phases::readyCheck)
                pause = timing.pollFast;
            // An interrupted wait ends the loop at its next check.
            const bool slept = co_await sleepFor(pause, context.token(), *clock);
            (void)slept;
        }
    }));
}

QCoro::Task<> TovlinModel::requestTick() {
    // A request during a running tick leaves a mark and returns without waiting for the extra
    // tick. Two or more requests in that time lead to one further tick, not one each.
    if (ticking) {
        tickAgain = true;
        co_return;
    }
    const ModelGuard alive(this);
    ticking = true;
    tickAgain = false;
    try {
        co_await tick();
        if (!alive) co_return;
        while (tickAgain) {
            // The mark is cleared before the tick runs, so a request that arrives during it is not
            // lost and brings another round.
            tickAgain = false;
            co_await tick();
            if (!alive) co_return;
        }
    } catch (...) {
        // A failing step must not leave every later tick refused.
        if (alive) ticking = false;
        throw;
    }
    ticking = false;
}

QCoro::Task<> TovlinModel::tick() {
    const ModelGuard alive(this);
    if (!lcu) {
        std::optional<client::LCUClient> found = m_discover ? m_discover() : std::nullopt;
        if (!found) {
            setClientRunning(false);
            updatePresence();
            co_return;
        }
        lcu = std::move(found);
        log(QStringLiteral("client found on port ") + QString::number(lcu->port));
        startEvents();
    }
    // The tick goes on with its own copy, because lcu can be reset or replaced while it waits.
    const client::LCUClient client = *lcu;

    std::optional<QString> read;
    try {
        QString text = co_await readPushedFirst<QString>(client, client::LCUEvents::phasePath);
        read = std::move(text);
    } catch (const std::exception&) {
    }
    if (!alive) co_return;

    // A failed read and an empty phase are treated alike, and neither reaches phaseChanged, so the
    // model stays in its last phase.
    if (!read || read->isEmpty()) {
        if (!pushed) {
            ++missed;
            std::optional<client::LCUClient> found;
            // The first two misses ask discovery again, and finding the same client keeps it. At
            // the third miss discovery is skipped, found stays empty and the client is dropped, so
            // the next tick searches from the start. If discovery finds nothing, the client is
            // dropped at the first miss.
            if (missed <= 2 && m_discover) found = m_discover();
            if (!found) {
                missed = 0;
                lcu.reset();
                setClientRunning(false);
            } else if (lcu && *found != *lcu) {
                // The client restarted with another port or password: take the new one at once
                // and open its event socket after the old task has ended.
                missed = 0;
                lcu = std::move(found);
                log(QStringLiteral("client found on port ") + QString::number(lcu->port));
                // The handle is taken before the cancel so that the end of the old task can still
                // be awaited.
                const TaskHandle old = lcuEvents.task();
                lcuEvents.cancel();
                auto ended = old.finished();
                co_await std::move(ended);  // pitfall: co_await temporary
                if (!alive) co_return;
                startEvents();
            }
        }
        updatePresence();
        co_return;
    }

    const QString next = *read;
    missed = 0;
    if (!clientRunning.get()) clientRunning.set(true);

    const auto startProfileTask = [this, client] {
        profileTask.replace(
            TaskHandle::start(QStringLiteral("profile"), this, [this, client](TaskContext context) -> QCoro::Task<> {
                const ModelGuard alive(this);
                co_await loadProfile(client, context);
                if (!alive) co_return;
                // The slot is freed before another tick is requested, since that tick starts no
                // load while the slot is taken. A load that was replaced gets false here and
                // leaves the slot to its successor.
                const bool wanted = endProfileTask(*this, context);
                if (pushed && wanted) co_await requestTick();
            }));
    };
    // These checks stand before phaseChanged because they compare with the phase still stored. The
    // end of a game and a return to the lobby load the profile again even if a load is running,
    // which is then replaced.
    if (!profile->has_value() && !profileTask.isRunning())
        startProfileTask();
    else if (next != phase.get() && (next == phases::endOfGame || next == phases::lobby))
        startProfileTask();

    if (next != phase.get()) phaseChanged(next);

    // This stands after phaseChanged, which notes the pending game on entering the end phase.
    // Counting from 0, the limit admits six reloads, with counts 0 to 5. A load that is still
    // running is waited out first, as it may already bring the game.
    if (next == phases::endOfGame && matchesPage().pendingGame().has_value() && !profileTask.isRunning() &&
        endReloads <= 5 && profile->has_value()) {
        const std::int64_t open = *matchesPage().pendingGame();
        const auto& games = (*profile)->games;
        // Once the profile lists the pending game there is nothing more to fetch, and the reloads
        // stop.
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
                    if (pushed && wanted) co_await requestTick();
                }));
        }
    }

    co_await readForPhase(next, client);
    if (!alive) co_return;
    // The region is read inside the tick only while pushed is unset; startRegionRead does the same
    // work as a separate task.
    if (!region->has_value() && !pushed) {
        co_await readRegion(client);
        if (!alive) co_return;
    }
    updatePresence();
}

void TovlinModel::setClientRunning(bool running) {
    // Repeated calls with the same value end here, so the log line and the clearing below happen
    // once per change.
    if (clientRunning.get() == running) return;
    clientRunning.set(running);
    log(QStringLiteral("client running: ") + (running ? QStringLiteral("true") : QStringLiteral("false")));
    if (running) return;
    const bool inGame = phases::isGamePhase(phase.get());
    profile.set(std::nullopt);
    m_lobbyPlan->clientGone();
    readyCheck.set(std::nullopt);
    acceptPolls.reset();
    region.set(std::nullopt);
    regionMissed = false;
    regionFailedAt.reset();
    m_pickBuild->clientGone();
    // A client restart during a game keeps the game's state.
    if (!inGame) forgetClientSession();
}

QCoro::Task<> TovlinModel::loadProfile(client::LCUClient client, TaskContext context) {
    const ModelGuard alive(this);
    std::optional<client::Profile> loaded = co_await client::Profile::load(client);
    if (!alive) co_return;
    // An empty result is not tried again here. The task holds its slot for the length of the pause
    // and then ends, and a later tick starts the new load.
    if (!loaded) {
        // The slot stays taken meanwhile, so the ticks in between start no second load.
        const bool slept = co_await sleepFor(timing.profileRetry, context.token(), *clock);
        (void)slept;
        co_return;  // the task clears its slot when it was not cancelled
    }
    const client::Profile p = std::move(*loaded);
    co_await m_staticData->loadGameData();
    if (!alive) co_return;
    // The count is taken right before the store is read, so data erased during that read shows up
    // as a difference afterwards.
    const int erasuresBefore = erasures;
    std::vector<client::RecentGame> merged;
    if (m_matchStore && p.puuid) {
        // The work gets copies of the store, the games and the account, because it runs off the
        // main thread while the model may change or go away.
        auto work = [store = *m_matchStore, games = p.games, account = *p.puuid] {
            return store.mergedRecentGames(games, account);
        };
        merged = co_await offMain(std::move(work));
        if (!alive) co_return;
    }
    // A profile is stored only if the same client is still in use and the task was not cancelled.
    // Otherwise an answer from a client since replaced could overwrite newer data.
    if (lcu && *lcu == client && context.alive()) {
        profile.set(p);
        // If data was erased meanwhile, the fresh profile is still shown, but the merged games are
        // dropped, since they were read from the store before the erasure.
        if (m_matchStore && erasures == erasuresBefore) {
            storedAccount.set(p.puuid);
            storedMatches.set(std::move(merged));
            if (gameEnd->has_value()) {
                const GameEnd end = **gameEnd;
                // This completes the record phaseChanged made at the end of the game. While the
                // profile does not yet list that game first in its queue, rankAfterGame gives
                // nothing and the record stays as it is.
                if (auto after = rankAfterGame(end, p)) keepLP(end, after);
            }
            keepEndedGameDetail();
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
    // Only the first listed game of the same queue counts. If the list has games 9 and 7 of that
    // queue, an ended game 7 gets no rank, because the profile's rank can't be tied to it.
    const auto game = std::find_if(games.begin(), games.end(),
                                   [&](const client::RecentGame& g) { return g.queueId == end.queueId; });
    if (game == games.end() || !game->gameId || *game->gameId != end.gameId) return std::nullopt;
    if (end.queueId == 420) return profile.rank;
    if (end.queueId == 440) return profile.flex;
    return std::nullopt;
}

QCoro::Task<> TovlinModel::readRegion(client::LCUClient client) {
    const ModelGuard alive(this);
    QString failure;
    try {
        const client::RegionLocale answer = co_await client::RegionRequests::regionLocale(client);
        if (!alive) co_return;
        // An answer without a region, or with an empty one, takes the same path as a failed
        // request.
        if (answer.region && !answer.region->isEmpty()) {
            regionFailedAt.reset();
            region.set(*answer.region);
            log(QStringLiteral("client region: ") + *answer.region);
            co_return;
        }
        failure = client::LCUError::badResponse().description();
    } catch (const std::exception& e) {
        failure = describe(e);
    }
    if (!alive) co_return;
    // Every failure renews the time, which startRegionRead uses for its delay. The message below
    // is logged only for the first one, until setClientRunning clears the mark when the client
    // goes away.
    regionFailedAt = clock->now();
    if (regionMissed) co_return;
    regionMissed = true;
    log(QStringLiteral("client region unread, again each poll (") + failure + QStringLiteral(")"));
}

void TovlinModel::startRegionRead(const client::LCUClient& client) {
    // A known region or a read already under way makes the call do nothing, so it can be repeated
    // freely.
    if (region->has_value() || regionRead.isRunning()) return;
    // A region the client did not give is not asked for again on every event.
    if (regionFailedAt && clock->now() - *regionFailedAt < timing.retryDelay) return;
    regionRead.replace(TaskHandle::start(QStringLiteral("region"), this, [this, client](TaskContext) -> QCoro::Task<> {
        co_await readRegion(client);
    }));
}

void TovlinModel::updatePresence() {
    const Match& m = current();
    const bool yourTurn = m.banTurn.get() || m.pickTurn.get();
    // A pick counts as locked only if the marks also say that there is one, the same condition
    // raiseMoment uses.
    const bool locked = m.pick->has_value() && (*m.pick)->locked && m.marks->hasPick;
    // The value starts empty and stays so when the client is not running or no case fits, which
    // clears the presence.
    std::optional<Presence> next;
    if (clientRunning.get()) {
        const QString& now = phase.get();
        if (now == phases::lobby || now == phases::matchmaking) {
            next = Presence::lobby;
        } else if (now == phases::readyCheck) {
            next = Presence::yourTurn;
        } else if (now == phases::champSelect) {
            // An open turn wins over a locked pick, and without either the lobby presence stays.
            next = yourTurn ? Presence::yourTurn : locked ? Presence::locked : Presence::lobby;
        } else if (phases::isGamePhase(now)) {
            next = Presence::inGame;
        } else if (gameEndedAt) {
            const double since = functions.now().sinceReference - gameEndedAt->sinceReference;
            const double limit = std::chrono::duration<double>(timing.gameOverFor).count();
            // With a limit of 30 seconds, 29 still shows the game as over and exactly 30 does not.
            // No timer is set here, so the presence ends with the first call after the limit.
            if (since < limit) next = Presence::gameOver;
        }
    }
    presence.set(next);
}

// The client and the path are taken by value, because a coroutine given references could outlive
// the caller's objects while it waits.
QCoro::Task<std::optional<client::LCUEvents::Value>> TovlinModel::fetchForPushed(client::LCUClient client,
                                                                                 QString path) {
    std::optional<client::LCUEvents::Value> value;
    try {
        client::LCUEvents::Value answer = co_await client::LCUEvents::fetch(client, path);
        value = std::move(answer);
    } catch (const std::exception&) {
        // Any other failure keeps nothing, so the next read asks the client again.
    }
    co_return value;
}

}  // namespace tovlin::model
