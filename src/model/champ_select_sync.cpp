// The champion-select session sync: the session's marks, turns and lane followed in the match,
// and the pickable champions of the turn.
#include "model/champ_select.h"

#include "client/champ_select_requests.h"
#include "client/lcu_events.h"
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/auto_apply_guard.h"
#include "model/client_connection.h"
#include "model/draft_queries.h"
#include "model/lobby_plan.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <cmath>
#include <set>

namespace tovlin::model {

namespace {

using Snapshot = client::ChampSelectSnapshot;
using SelectKind = Match::SelectState::Kind;

// No action and an action without a champion both give none, so the comparisons in sync treat them
// alike.
std::optional<std::int64_t> championOn(const std::optional<Snapshot::Action>& action) {
    return action ? action->championId : std::nullopt;
}

// The end of the session's timer phase; none without a finite, complete clock.
std::optional<Date> deadlineOf(const Snapshot& session) {
    const auto end = session.phaseEndEpochMs();
    if (!end) return std::nullopt;
    // The session counts in milliseconds and Date in seconds: 1500 becomes 1.5.
    return Date::fromUnix(static_cast<double>(*end) / 1000.0);
}

// Gathers the session's picks, bans, teams and swaps into one comparable value, so that sync can
// replace the stored marks only when something in it differs.
Match::Marks marksOf(const Snapshot& session, const std::optional<Snapshot::Action>& ban,
                     const std::optional<Snapshot::Action>& pick) {
    Match::Marks marks;
    marks.hasPick = session.hasMyPickAction();
    marks.banOn = championOn(ban);
    marks.pickOn = championOn(pick);
    marks.gone = session.bannedOrEnemyChampions();
    marks.taken = session.unavailableChampions();
    marks.allyPicks = session.allyTakenChampions();
    marks.allyBans = session.allyBanHovers();
    marks.myBans = session.bansOfTeam(true);
    marks.theirBans = session.bansOfTeam(false);
    // The marks keep no names.
    marks.myTeam = Snapshot::teamWithoutNames(session.myTeam);
    marks.theirTeam = Snapshot::teamWithoutNames(session.theirTeam);
    marks.myCell = session.localPlayerCellId;
    marks.allyShown = session.championsByCell();
    // Only a definite true hides the enemy picks; a session that leaves the field out counts as
    // showing them.
    marks.enemyPicksShow = session.hasSimultaneousPicks != true;
    marks.swaps = session.swaps();
    return marks;
}

// A lock-in sent by a click: the first fresh session that still finds the state locking
// counts it, the second one gives up on it.
void lockStep(Match::SelectState& state, std::optional<Match::Lock>& lock, bool fresh) {
    // A session that is not fresh leaves the count alone, so ticks over an old reading cannot use
    // up the one extra chance a lock gets.
    if (!state.is(SelectKind::locking) || !lock || !fresh) return;
    if (lock->polls == 0) {
        lock->polls = 1;
        return;
    }
    // The champion id is taken from the lock, so the state has to be built before the lock is
    // reset.
    state = Match::SelectState::lockFailedOn(lock->id);
    lock.reset();
}

// The state of a turn that has ended: a running click stays, everything else falls back.
Match::SelectState afterTurn(const Match::SelectState& state) {
    return Match::SelectState::of(state.is(SelectKind::selecting) ? SelectKind::selecting : SelectKind::idle);
}

}  // namespace

// One tick of champion select: reads the session, then brings the match in line with it. Several
// steps compare the new session with what the last tick stored, so each comparison has to come
// before the write that replaces the old value.
QCoro::Task<> ChampSelect::sync(std::shared_ptr<Match> m, client::LCUClient client) {
    const QPointer<ChampSelect> alive(this);
    std::optional<Snapshot> read;
    std::optional<QString> unreadable;
    try {
        read = co_await m_reads.sessionRead(client);
    } catch (const json::DecodeError& e) {
        unreadable = QString::fromUtf8(e.what());
    } catch (const std::exception&) {
        // No client, a failed request or a deleted session: the next tick reads again.
    }
    if (!alive) co_return;
    // The match may have been replaced during the read; a session must not be written into a match
    // that is no longer held.
    if (held() != m) co_return;
    Match& mt = *m;
    if (unreadable) {
        // The flag lets the message through once per match, as an unreadable session would
        // otherwise be logged on each tick.
        if (!mt.sessionLogged) {
            mt.sessionLogged = true;
            log(QStringLiteral("champion select session unreadable: ") + *unreadable);
        }
        // Turns and clock from the last good reading are withdrawn; the other values stay as they
        // were.
        mt.banTurn.set(false);
        mt.pickTurn.set(false);
        mt.deadline.set(std::nullopt);
        co_return;
    }
    if (!read) co_return;
    const Snapshot& session = *read;
    // Asked once and handed to both the ban and the pick lock, so the two count the same reading.
    const bool fresh = m_reads.takeFresh(client::LCUEvents::champSelectPath);

    if (mt.session.get() != session) mt.session.set(session);

    const std::optional<Date> deadline = deadlineOf(session);
    const std::optional<Date>& stored = mt.deadline.get();
    // The end time may wobble between readings, so a shift of up to half a second keeps the stored
    // one: against 100.0 a new 100.3 changes nothing, 100.6 replaces it. If either is missing, the
    // new value is stored as it is.
    if (!(stored && deadline && std::abs(stored->sinceReference - deadline->sinceReference) <= 0.5))
        mt.deadline.set(deadline);

    const auto me = session.myMember();
    const QString lane = league::normalizedPosition(me && me->assignedPosition ? *me->assignedPosition : QString());
    mt.myLane = lane;
    // Only the first known lane of a match sets the meta lane; a later lane change updates myLane
    // but leaves the meta lane alone.
    if (!mt.laneLocked && lane != league::lane::all) {
        mt.laneLocked = true;
        m_reads.setMetaLane(lane);
    }

    std::vector<QString> prefetchLanes{lane};
    // Without an assigned lane the builds are fetched for the lane chosen by hand, or for all
    // lanes when none was chosen.
    if (lane == league::lane::all) prefetchLanes = {mt.blindLane.get().value_or(league::lane::all)};
    m_reads.prefetchBuilds(mt.queueMode.get(), prefetchLanes, false, false);

    const auto banAction = session.myActionInProgress(QStringLiteral("ban"));
    const auto pickAction = session.myActionInProgress(QStringLiteral("pick"));
    const Date now = m_reads.now();
    // Must run before the marks are replaced below, since the old marks tell whether the champion
    // changed. Going from 22 to 51 stamps the time, and so does clearing the champion.
    if (championOn(banAction) != mt.marks->banOn) mt.banOnAt = now;
    if (championOn(pickAction) != mt.marks->pickOn) mt.pickOnAt = now;

    Match::Marks marks = marksOf(session, banAction, pickAction);
    if (mt.marks.get() != marks) mt.marks.set(std::move(marks));

    std::optional<client::MyPick> pick = session.pickState(m_reads.pickListChoice(), draftLane());
    // The lane chosen by hand fills in only where the session gave no lane; an assigned position
    // wins.
    if (pick && pick->position == league::lane::all && mt.blindLane.get()) pick->position = *mt.blindLane.get();
    // The result is passed on to the automatic apply check at the end of this tick.
    const bool started = m_reads.loadBuild(pick, client);

    const auto lockedPick = session.myLockedPick();
    const auto upcoming = session.upcomingPick();
    const bool planning = session.isPlanning();
    const bool wasBanPhase = mt.banPhase.get();
    bool banPhase = false;
    // The order of the cases decides. With neither planning nor a ban running, or once the pick is
    // locked, it is false. With no pick still to come it is true, even while planning. With a pick
    // to come, planning gives false, and otherwise it lasts until the player's own ban is
    // completed.
    if (!planning && !banInProgress(session.actions)) banPhase = false;
    else if (lockedPick) banPhase = false;
    else if (!upcoming) banPhase = true;
    else if (planning) banPhase = false;
    else banPhase = !session.hasMyCompletedBan();
    mt.banPhase.set(banPhase);
    // Stamped only on the step from true to false, so later ticks do not move the time.
    if (wasBanPhase && !banPhase) mt.pickCardAt = now;

    // A completed ban overrides whatever state the clicks had left, including a lock still being
    // waited for.
    if (const auto banned = session.myBannedChampion()) {
        mt.banState.set(Match::SelectState::doneAs(m_reads.championName(*banned)));
        mt.banTurn.set(false);
    } else {
        mt.banTurn.set(banAction.has_value());
        Match::SelectState state = mt.banState.get();
        if (banAction) {
            lockStep(state, mt.banLock, fresh);
            // Runs after lockStep, so a lock that has just failed is already visible here and
            // stays shown while the champion is the same.
            state = selectStateAfter(state, banAction->championId);
        } else {
            state = afterTurn(state);
        }
        mt.banState.set(state);
    }

    // A locked pick counts as done only if the session gives the player a pick action; a champion
    // held without one takes the other branch.
    if (lockedPick && session.hasMyPickAction()) {
        mt.pickState.set(Match::SelectState::doneAs(m_reads.championName(lockedPick->championId)));
        mt.pickTurn.set(false);
        mt.declaring.set(false);
    } else {
        const bool turn = pickAction.has_value();
        const bool coming = upcoming.has_value();
        // Reads the list when the turn begins and when an upcoming pick first appears, so a pick
        // announced early is read again once its turn comes. The old flags are compared here,
        // which is why they are set only afterwards.
        if ((turn && !mt.pickTurn.get()) || (coming && !turn && !mt.pickTurn.get() && !mt.declaring.get()))
            refreshPickable();
        mt.pickTurn.set(turn);
        mt.declaring.set(coming);
        // The running action goes first; the upcoming one supplies the champion while the player
        // is only declaring.
        const std::optional<Snapshot::Action> action = pickAction ? pickAction : upcoming;
        Match::SelectState state = mt.pickState.get();
        if (mt.pickTurn.get() || mt.declaring.get()) {
            lockStep(state, mt.pickLock, fresh);
            state = selectStateAfter(state, championOn(action));
        } else {
            state = afterTurn(state);
        }
        mt.pickState.set(state);
    }

    updateBanRows();
    updateSeats(m, session);
    refreshOffers(m, session);

    // An open choice among offers is closed once the pick is locked or the mode is not a subset
    // one.
    if (mt.offerPicking.get() && !(session.isSubsetBanPick() && !lockedPick)) mt.offerPicking.set(std::nullopt);

    updateBench(m, session);

    // Holds the values whose change calls for a new team comparison; an equal key leaves the
    // running or finished one alone.
    Match::SidesKey sides;
    sides.allies = session.allyChampionIds();
    sides.enemies = session.enemyChampionIds();
    sides.lane = draftLane();
    if (pick) sides.pick = pick->championId;
    for (const Snapshot::Member& member : session.myTeam) sides.lanes.push_back(member.assignedPosition);
    sides.shown = session.championsByCell();
    if (!mt.lastSides || *mt.lastSides != sides) {
        // Stored before the task starts, so the next tick with the same sides does not start it
        // again.
        mt.lastSides = std::move(sides);
        mt.sidesTask.cancel();
        mt.sidesTask.replace(TaskHandle::start(QString(), this, [this, m](TaskContext context) -> QCoro::Task<> {
            const QPointer<ChampSelect> alive(this);
            co_await m_reads.compareTeams(m, context);
        }));
    }

    AutoApplyInputs apply;
    apply.loadStarted = started;
    apply.autoApply = m_services.settings.autoApply();
    apply.pick = pick;
    apply.applyState = mt.applyState.get();
    apply.applyRunning = mt.applyRunning;
    apply.build = mt.build.get();
    apply.autoApplied = mt.autoApplied;
    apply.loading = mt.loading.get();
    apply.editedRunesInvalid = m_reads.editedRunesInvalid();
    apply.hasEditedRunePage = m_reads.hasEditedRunePage();
    if (autoApplyDue(apply)) {
        // Recorded before the task runs, so the next tick already hands autoApplyDue this build as
        // applied.
        mt.autoApplied = mt.build.get();
        TaskHandle::start(QString(), this, [this](TaskContext) -> QCoro::Task<> {
            const QPointer<ChampSelect> alive(this);
            co_await m_reads.applyBuild(false, true);
        });
    }
}

// Lets the shown state follow the champion set in the client. No champion, or an id of 0 or below,
// changes nothing. A failure on 22 stays while 22 is set and becomes a plain selection once 51 is.
// States outside the three cases are left to the code that set them.
Match::SelectState ChampSelect::selectStateAfter(const Match::SelectState& state,
                                                 std::optional<std::int64_t> championId) const {
    if (!championId || *championId <= 0) return state;
    switch (state.kind) {
    case SelectKind::selected:
        return Match::SelectState::selectedAs(m_reads.championName(*championId));
    case SelectKind::failed:
    case SelectKind::lockFailed:
        if (state.id == *championId) return state;
        return Match::SelectState::selectedAs(m_reads.championName(*championId));
    default:
        return state;
    }
}

// Replaces a read still under way with a new one. Without a client it does nothing, and the last
// list stays.
void ChampSelect::refreshPickable() {
    if (!m_services.client) return;
    const std::shared_ptr<Match> m = held();
    const client::LCUClient client = *m_services.client;
    m->pickableTask.cancel();
    // The match and client are captured by value, so the task works with the ones it was started
    // for.
    m->pickableTask.replace(TaskHandle::start(QString(), this, [this, m, client](TaskContext context) -> QCoro::Task<> {
        const QPointer<ChampSelect> alive(this);
        co_await readPickable(m, client, context);
    }));
}

QCoro::Task<> ChampSelect::readPickable(std::shared_ptr<Match> m, client::LCUClient client, TaskContext context) {
    const QPointer<ChampSelect> alive(this);
    std::vector<std::int64_t> ids;
    try {
        ids = co_await client::ChampSelectRequests::pickableChampionIds(client);
    } catch (const std::exception&) {
        // A failed request leaves the earlier list in place rather than emptying it.
        co_return;
    }
    // The task check drops the answer of a read that a newer one has replaced; the match check
    // drops one from an earlier champion select.
    if (!alive || !context.alive() || held() != m) co_return;
    m->pickable.set(std::set<std::int64_t>(ids.begin(), ids.end()));
}

}  // namespace tovlin::model
