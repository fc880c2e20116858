// The build load of the pick as the pick changes, the champion viewed in the lobby, the
// builds of quick-play slots, and the live game's champion taken as the pick.
#include "model/pick_build.h"

#include "foundation/log.h"
#include "league/lane_names.h"
#include "opgg/champion_key.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {

// Decides when a build load starts and ties it to the match of that moment. A pick whose key
// equals loadedKey starts nothing, an empty pick clears the page through forgetPick, and a new key
// is stored before the task starts so that repeated calls do not pile up. Code that wants the pick
// loaded again clears loadedKey, and kickBuildLoad then starts it. Quick-play slots run beside
// this in tasks of their own, with slotLoads as their guard against duplicates.
bool PickBuild::loadBuild(const std::optional<client::MyPick>& pick, const client::LCUClient& client) {
    Match& m = current();
    const std::optional<client::MyPick> before = m.pick.get();
    m.pick.set(pick);
    if (pick) {
        const QString key = pickKey(*pick);
        if (m.loadedKey == key) return false;
        const bool sameLane = before && before->championId == pick->championId && before->position == pick->position;
        if (!sameLane) m.message.set(std::nullopt);
        m.loadedKey = key;
        runBuildLoad(*pick, client, false);
        return true;
    }
    forgetPick();
    return false;
}

// Cancels the running loads first and then clears what they fill, so the page goes back to having
// no pick.
void PickBuild::forgetPick() {
    Match& m = current();
    m.pick.set(std::nullopt);
    // With nothing loaded, shown or reported there is nothing to reset, and repeated calls without
    // a pick end here.
    if (!m.loadedKey && !m.build.get() && !m.message.get() && !m.buildPick) return;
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
}

// Replaces a running load with a new one. It does not look at loadedKey, so callers that want the
// duplicate check have to do it themselves.
void PickBuild::runBuildLoad(const client::MyPick& pick, const client::LCUClient& client, bool refresh) {
    Match& m = current();
    TaskHandle running = m.buildTask.task();
    running.cancel();  // stays stored until the new task replaces it
    m.cancelChoiceLoad();
    // The task keeps the match it was started for, and buildLoadEntry compares it with the current
    // one, so a late answer does not land in the next match.
    std::shared_ptr<Match> held = match();
    m.buildTask.replace(TaskHandle::start(QString(), this, [this, pick, client, refresh, held](TaskContext context) {
        return buildLoadEntry(pick, client, refresh, held, std::move(context));
    }));
}

void PickBuild::viewLobbyChampion(std::int64_t championId, const QString& lane) {
    Match& m = current();
    // Stored before the checks, so the viewed champion is remembered even when no load can start.
    m.viewed.mutate([&](std::optional<Match::Viewed>& viewed) { viewed = Match::Viewed{championId, lane}; });
    if (!m_reads.planShown() || m_reads.hasSlots() || !m_services.client) return;
    loadBuild(m_reads.lobbyPick(), *m_services.client);
}

// Lets the viewed champion through if it stands on the pick list of the same lane. One listed for
// top but viewed in mid gives nothing, as does a lane without a list.
std::optional<Match::Viewed> PickBuild::viewedOnPickList(const std::optional<Match::Viewed>& viewed) const {
    if (!viewed) return std::nullopt;
    const auto& lists = m_services.settings.pickLists();
    const auto list = lists.find(viewed->lane);
    if (list == lists.end()) return std::nullopt;
    if (std::find(list->second.begin(), list->second.end(), viewed->id) == list->second.end()) return std::nullopt;
    return viewed;
}

void PickBuild::loadSlotBuilds() {
    Match& m = current();
    const std::optional<QString> mode = m.queueMode.get();
    if (!mode) return;
    for (const client::Lobby::Slot& slot : m.slots.get()) {
        if (slot.championId <= 0) continue;
        const QString key = pickKey(slot.championId, slot.positionPreference);
        // insert reports false for a key that is already there. Two slots with the same champion
        // and lane thus share one load, and a further call starts nothing until loadSlotBuild
        // erases the key.
        if (!m.slotLoads.insert(key).second) continue;
        TaskHandle::start(QString(), this, [this, slot, key, mode = *mode, held = match()](TaskContext context) {
            return loadSlotBuild(slot, key, mode, held, std::move(context));
        });
    }
}

QCoro::Task<> PickBuild::loadSlotBuild(client::Lobby::Slot slot, QString key, QString mode,
                                         std::shared_ptr<Match> m, TaskContext context) {
    const QPointer<PickBuild> alive(this);
    co_await m_reads.loadGameData();
    if (!alive) co_return;
    std::optional<league::Build> found;
    if (const gamedata::GameData::Champion* champion = gameData().champion(static_cast<int>(slot.championId))) {
        const QString alias = champion->alias.toUpper();
        const QString lane = league::normalizedPosition(slot.positionPreference);
        try {
            found = co_await m_services.opgg.build(opgg::championKey(alias), lane, mode);
        } catch (const std::exception&) {
            found = std::nullopt;
        }
        if (!alive) co_return;
        if (found && m_services.settings.proBuild() && mode == QLatin1String("ranked")) {
            if (!context.alive()) {
                // A task cancelled between the two requests counts as failed, so the general build
                // is not stored where the high-elo one was wanted.
                found = std::nullopt;
            } else {
                std::optional<league::Build> pro = co_await masterPlusBuild(alias, lane);
                if (!alive) co_return;
                // Without a high-elo build the general one stays as the slot's build.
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
    // Failures are counted for each slot key in the match. The first three raise the count to 1, 2
    // and 3 and free the key after a pause; the fourth returns here with the key still held, which
    // ends the attempts.
    if (tries > 2) co_return;
    ++tries;
    const bool slept = co_await sleepFor(m_services.timing.retryDelay, context.token(), *m_services.clock);
    (void)slept;
    if (!alive) co_return;
    // Freeing the key starts nothing by itself; the next loadSlotBuilds call does.
    if (match() == m) m->slotLoads.erase(key);
}

// Makes the champion of the live game the pick when it differs from the known one or none is
// known. It starts no load itself: it clears loadedKey, which leaves the pick ready for
// kickBuildLoad.
QCoro::Task<> PickBuild::adoptLiveChampion(QString key, std::optional<QString> position) {
    const QPointer<PickBuild> alive(this);
    // Taken before the wait, so that the end of this very loop is noticed and not that of a later
    // one.
    const TaskHandle running = m_reads.liveLoopTask();
    const std::shared_ptr<Match> m = match();
    m->liveChampionChecked = true;
    co_await m_reads.loadGameData();
    if (!alive || running.isCancelled() || match() != m) co_return;
    const std::optional<int> id = gameData().championIdByAlias(key);
    if (!id) co_return;
    const std::optional<client::MyPick> pick = m->pick.get();
    if (pick && pick->championId == *id) co_return;
    const QString lane = league::normalizedPosition(position.value_or(QString()));
    log(QStringLiteral("in-game build for ") + key + QLatin1Char(' ') + lane);
    client::MyPick adopted;
    adopted.championId = *id;
    // A lane known from the earlier pick wins over the one reported by the game.
    adopted.position = pick ? pick->position : lane;
    adopted.spell1Id = 0;
    adopted.spell2Id = 0;
    adopted.locked = true;
    m->pick.set(adopted);
    m->loadedKey = std::nullopt;
    m->matchup.set(std::nullopt);
}

// Starts the load of a pick that was set without one or whose key was cleared. While a key is set
// it does nothing, so it can be called repeatedly.
void PickBuild::kickBuildLoad(const std::shared_ptr<Match>& m) {
    const std::optional<client::MyPick> pick = m->pick.get();
    // runBuildLoad works on the current match, so a match that has been replaced must stop here.
    if (!pick || m->loadedKey || !m_services.client || match() != m) return;
    m->loadedKey = pickKey(*pick);
    runBuildLoad(*pick, *m_services.client, false);
}

}  // namespace tovlin::model
