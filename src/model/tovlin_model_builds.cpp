// Live following on and off, the build load of the pick and the builds of quick-play slots.
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/tovlin_model.h"

#include "model/lobby_plan.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

// Turning the loop on or off clears the same published live state, so values of one game are not
// shown in the next. Only turning it on goes further and starts a new task.
void TovlinModel::setLiveFollowing(bool on) {
    // Nothing to do when the slot already agrees: on with a task held, or off with none. Without
    // this a repeated call would wipe the running game's data.
    if (on == !liveLoop.task().isEmpty()) return;
    liveLoop.cancel();
    live.set(std::nullopt);
    me.set(std::nullopt);
    players.set({});
    gameTime.set(std::nullopt);
    gold.set(std::nullopt);
    gameMode.set(std::nullopt);
    objectives.set({});
    events.set({});
    minionsSpawned.set(false);
    ownSeen.set(false);
    liveFails.set(std::nullopt);
    if (!on) return;
    // A new game counts its own misses: the end of the last one must not end this one.
    liveMissed = {};
    incomplete = 0;
    liveLoop.replace(TaskHandle::start(QStringLiteral("live-client"), this,
                                       [this](TaskContext context) { return followLive(std::move(context)); }));
}

// Polls first and sleeps afterwards, so the interval counts from the end of a poll and two polls
// of one loop cannot overlap.
QCoro::Task<> TovlinModel::followLive(TaskContext context) {
    const ModelGuard alive(this);
    // Taken once per loop; a changed liveInterval takes effect when following is started again.
    const Clock::Duration interval = timing.liveInterval;
    Clock& steady = *clock;
    while (context.alive()) {
        if (alive) {
            co_await livePoll();
            if (!alive || !context.alive()) co_return;
        }
        const bool slept = co_await sleepFor(interval, context.token(), steady);
        if (!slept) co_return;
    }
}

// Returns true only when it starts a load. An unchanged pick and a missing pick both give false,
// the latter after clearing what belonged to the previous pick.
bool TovlinModel::loadBuild(const std::optional<client::MyPick>& pick, const client::LCUClient& client) {
    Match& m = currentMatch();
    const std::optional<client::MyPick> before = m.pick.get();
    m.pick.set(pick);
    if (pick) {
        const QString key = pickKey(*pick);
        if (m.loadedKey == key) return false;
        // The key can change while champion and lane stay the same. The message is then left
        // standing during the reload instead of vanishing for a moment.
        const bool sameLane = before && before->championId == pick->championId && before->position == pick->position;
        if (!sameLane) m.message.set(std::nullopt);
        m.loadedKey = key;
        runBuildLoad(*pick, client, false);
        return true;
    }
    // With no key, build or message there is nothing to clear, so the values below are not set
    // again for nothing.
    if (!m.loadedKey && !m.build.get() && !m.message.get()) return false;
    // The loads are cancelled before the values they belong to are reset. loadedKey is emptied
    // too, so the same pick coming back loads afresh instead of stopping at the key comparison.
    m.buildTask.cancel();
    m.cancelChoiceLoad();
    m.extrasTask.cancel();
    m.build.set(std::nullopt);
    m.buildPick = std::nullopt;
    m.loadedKey = std::nullopt;
    m.loading.set(false);
    m.message.set(std::nullopt);
    m.proFallback.set(false);
    m.applyState.set(ApplyState{});
    m.meta.set(std::nullopt);
    m.pro.set(std::nullopt);
    m.previous.set(std::nullopt);
    m.choice.set(Match::Choice::of(Match::Choice::Kind::opgg));
    m.otp.set(std::nullopt);
    m.otpFailed.set(false);
    m.otpPlayers.set({});
    return false;
}

void TovlinModel::runBuildLoad(const client::MyPick& pick, const client::LCUClient& client, bool refresh) {
    Match& m = currentMatch();
    TaskHandle running = m.buildTask.task();
    running.cancel();  // stays stored until the new task replaces it
    m.cancelChoiceLoad();
    // The task shares ownership of the match it was started for, so that match stays in existence
    // while the load refers to it, even if another becomes current.
    std::shared_ptr<Match> held = heldMatch();
    m.buildTask.replace(TaskHandle::start(QString(), this, [this, pick, client, refresh, held](TaskContext context) {
        return buildLoadEntry(pick, client, refresh, held, std::move(context));
    }));
}

// The viewed champion is recorded in every case, but a load follows only for a shown plan without
// slots and with a client present. What is loaded is the plan's lobbyPick, not directly the
// champion passed in.
void TovlinModel::viewLobbyChampion(std::int64_t championId, const QString& lane) {
    Match& m = currentMatch();
    m.viewed.mutate([&](std::optional<Match::Viewed>& viewed) { viewed = Match::Viewed{championId, lane}; });
    if (!m_lobbyPlan->planShown() || m_lobbyPlan->hasSlots() || !lcu) return;
    loadBuild(m_lobbyPlan->lobbyPick(), *lcu);
}

// Gives viewed back only while its champion is still on the pick list of its lane. A lane without
// a list, or a champion taken off it, gives none.
std::optional<Match::Viewed> TovlinModel::viewedOnPickList(const std::optional<Match::Viewed>& viewed) const {
    if (!viewed) return std::nullopt;
    const auto& lists = settings().pickLists();
    const auto list = lists.find(viewed->lane);
    if (list == lists.end()) return std::nullopt;
    if (std::find(list->second.begin(), list->second.end(), viewed->id) == list->second.end()) return std::nullopt;
    return viewed;
}

// Starts one load for each distinct champion and lane among the slots and may be called
// repeatedly, because slotLoads remembers the keys already started. Without a queue mode nothing
// is started.
void TovlinModel::loadSlotBuilds() {
    Match& m = currentMatch();
    const std::optional<QString> mode = m.queueMode.get();
    if (!mode) return;
    for (const client::Lobby::Slot& slot : m.slots.get()) {
        if (slot.championId <= 0) continue;
        const QString key = pickKey(slot.championId, slot.positionPreference);
        // insert reports false for a key already present, so two slots with the same champion and
        // lane share one load.
        if (!m.slotLoads.insert(key).second) continue;
        // slot, key and mode are captured by copy, as the loop's variables end before the task
        // does.
        TaskHandle::start(QString(), this, [this, slot, key, mode = *mode, held = heldMatch()](TaskContext context) {
            return loadSlotBuild(slot, key, mode, held, std::move(context));
        });
    }
}

// Ends in one of two ways: the build is stored under the key and an earlier failure mark removed,
// or the key is marked failed and later released for another try.
QCoro::Task<> TovlinModel::loadSlotBuild(client::Lobby::Slot slot, QString key, QString mode,
                                         std::shared_ptr<Match> m, TaskContext context) {
    const ModelGuard alive(this);
    co_await loadGameData();
    if (!alive) co_return;
    std::optional<league::Build> found;
    if (const gamedata::GameData::Champion* champion = gameData().champion(static_cast<int>(slot.championId))) {
        const QString alias = champion->alias.toUpper();
        const QString lane = league::normalizedPosition(slot.positionPreference);
        try {
            found = co_await opgg().build(opgg::championKey(alias), lane, mode);
        } catch (const std::exception&) {
            found = std::nullopt;
        }
        if (!alive) co_return;
        // The plain build must have been found first. The build from masterPlusBuild then replaces
        // it if there is one; otherwise the plain build stays.
        if (found && settings().proBuild() && mode == QLatin1String("ranked")) {
            if (!context.alive()) {
                found = std::nullopt;
            } else {
                std::optional<league::Build> pro = co_await masterPlusBuild(alias, lane);
                if (!alive) co_return;
                if (pro) found = std::move(pro);
            }
        }
    }
    if (found) {
        if (m->slotFailed.get().count(key)) m->slotFailed.mutate([&](std::set<QString>& failed) { failed.erase(key); });
        m->slotBuilds.mutate([&](std::map<QString, league::Build>& builds) { builds[key] = *found; });
        co_return;
    }
    if (!m->slotFailed.get().count(key)) m->slotFailed.mutate([&](std::set<QString>& failed) { failed.insert(key); });
    int& tries = m->slotRetries[key];
    // Failures one to three find the counter at 0, 1 and 2, raise it and release the key after the
    // delay. The fourth finds 3 and leaves the key in slotLoads, so this match starts no further
    // load for it.
    if (tries > 2) co_return;
    ++tries;
    const bool slept = co_await sleepFor(timing.retryDelay, context.token(), *clock);
    (void)slept;
    if (!alive) co_return;
    // Releasing the key starts nothing by itself; the next loadSlotBuilds call can then load it
    // again. A match that is no longer held is left as it is.
    if (heldMatch() == m) m->slotLoads.erase(key);
}

}  // namespace tovlin::model
