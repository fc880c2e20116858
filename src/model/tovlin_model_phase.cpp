// The gameflow phase handler: moves the model from one stage of a session to the next.
#include "model/tovlin_model.h"

#include "client/payload_decoders.h"
#include "foundation/log.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/lobby_plan.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/queue_names.h"
#include "model/recordings.h"
#include "model/static_data.h"
#include "model/stored_games.h"

#include <chrono>

namespace tovlin::model {

namespace {

// Carries out one phase change from start to end, and the order of its steps matters. It compares
// the old phase with the new one, drops what belonged to the old, and replaces the match where a
// new one begins. Only then does it write start values into the match, record a finished game, and
// tell the lobby plan, the pick builds and the live game. The handler itself never waits; longer
// work is started as tasks.
std::optional<view::Step> stepOf(const QString& phase) { return view::stepForPhase(phase.toStdString()); }

double seconds(Clock::Duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

void TovlinModel::phaseChanged(const QString& newPhase) {
    // The old phase is copied now, because enterPhase below moves the gameflow on and the later
    // comparisons still need it.
    const QString old = m_gameflow->phase();
    const QString& next = newPhase;
    log(QStringLiteral("phase ") + old + QStringLiteral(" -> ") + next);

    const bool oldLobby = phases::isLobbyPhase(old);
    const bool oldEnd = phases::isEndPhase(old);
    const std::optional<view::Step> oldStep = stepOf(old);
    const std::optional<view::Step> newStep = stepOf(next);
    const bool nextLobby = phases::isLobbyPhase(next);
    const bool nextEnd = phases::isEndPhase(next);

    if (next == phases::inProgress || old == phases::inProgress) m_navigation->setCardLayout(false);
    // This comes before idle is worked out, so a player who leaves champion select for the lobby
    // can already count as idle in this change. The similar release after the end phases comes
    // later and does not affect it.
    if (old == phases::champSelect && (next == phases::lobby || next == phases::none)) m_navigation->setStayHere(false);
    const bool idle = !m_navigation->stayHere() &&
                      functions.now().sinceReference - m_navigation->lastInput().sinceReference >=
                          seconds(timing.idleAfter);

    if (old == phases::champSelect) m_connection->forgetPushed(client::LCUEvents::champSelectPath);
    if (old == phases::readyCheck) m_connection->forgetPushed(client::LCUEvents::readyCheckPath);

    m_gameflow->enterPhase(next, functions.now());

    // The game end is recorded once per entry into the end phases.
    if (nextEnd && !oldEnd) m_gameflow->markGameEnded(functions.now(), current().gameId.get());
    if (oldEnd && !nextEnd) m_navigation->setStayHere(false);

    if (nextEnd) {
        currentMatch().resetPlayers();
        m_storedGames->writer().write([](const records::MatchStore& store) { return store.saveOngoing(std::nullopt); });
    }
    if (!phases::isBallotPhase(next)) {
        currentMatch().ballot.set(std::nullopt);
        currentMatch().honoredHere.set({});
        currentMatch().ballotAsked = false;
    }
    if (next != phases::readyCheck) m_gameflow->forgetReadyCheck();
    if (newStep != oldStep) m_navigation->setManualStep(std::nullopt);

    // Champion select and "None" start a new match whatever came before. The lobby and the queue
    // do so only when entered from outside the lobby phases, so going from lobby to queue keeps
    // the match and its slots.
    const bool newMatch = next == phases::champSelect || next == phases::none ||
                          ((next == phases::lobby || next == phases::matchmaking) && !oldLobby);
    if (newMatch) resetMatch();
    else if (!nextLobby) currentMatch().deadline.set(std::nullopt);

    // From here on the match is the one of the new phase.
    Match& m = currentMatch();
    if (next == phases::champSelect && m_lobbyPlan->blind()) m.blindLane.set(m_gameflow->metaLane());
    // Reaching the game step from a phase that has no step means the earlier steps were not seen,
    // as when the program starts during a game.
    if (newStep == view::Step::game && !oldStep) m.startedInGame.set(true);
    // A game not reached through champion select has no pick yet: the last game's or the lobby
    // plan's champion is not this game's.
    if (newStep == view::Step::game && oldStep != view::Step::draft && oldStep != view::Step::game)
        m_pickBuild->forgetPick();
    if ((next == phases::champSelect || next == phases::inProgress) && idle) m_navigation->showPage(view::Page::live);

    // The rank is noted only while none is stored, so entering "InProgress" again for the same
    // match does not replace a value already there. In queues other than the two ranked ones it
    // stays empty.
    if (next == phases::inProgress && !m.rankBefore.get()) {
        std::optional<client::Profile::Rank> before;
        if (const std::optional<client::Profile>& profile = m_gameflow->profile()) {
            if (m.queueId.get() == soloQueue) before = profile->rank;
            else if (m.queueId.get() == flexQueue) before = profile->flex;
        }
        m.rankBefore.set(before);
    }
    if (next == phases::champSelect) {
        // The last game's end is kept until the next champion select, and with it the summary step
        // that stepAvailable offers.
        m_gameflow->setGameEnd(std::nullopt);
        m_recordings->checkRecordFolder();
    }
    if (phases::isBusyPhase(next)) m_coach->stopWork();

    if (next == phases::endOfGame && m.unsupported.get() == false) {
        if (idle) m_navigation->showPage(view::Page::live);
        TaskHandle::start(QStringLiteral("recordings-size"), this,
                          [this](TaskContext) -> QCoro::Task<> { return m_recordings->measureRecordings(); });
        // This leaves the game's id for tick, which runs its end-of-game check after this handler
        // and reloads the profile until the game appears there or its reload count is used up.
        matchesPage().openLater(m.gameId.get());
        m_gameflow->resetEndReloads();
        if (const std::optional<std::int64_t> id = m.gameId.get()) {
            const GameEnd end{*id, m.queueId.get(), m.rankBefore.get()};
            m_gameflow->setGameEnd(end);
            // The record is first kept without a rank after the game. loadProfile calls keepLP
            // again with that rank once a loaded profile lists the game.
            m_storedGames->keepLP(end, std::nullopt);
        }
    }

    m_lobbyPlan->phaseChanged(next);
    if (next == phases::lobby)
        TaskHandle::start(QStringLiteral("lane-meta"), this, [this](TaskContext) -> QCoro::Task<> {
            return m_staticData->refreshLanes();
        });
    // Prefetched builds are still of use in champion select, so the work goes on through the lobby
    // phases and that one, and stops on entering any other.
    if (!nextLobby && next != phases::champSelect) {
        m_pickBuild->stopPrefetch();
    }
    m_lobbyPlan->forgetRead();
    m_liveGame->setFollowing(next == phases::gameStart || next == phases::inProgress);
}

}  // namespace tovlin::model
