// The reads of each phase: the gameflow session and its game id, the ready check, the lobby.
#include "model/tovlin_model.h"

#include "model/champ_select.h"
#include "client/gameflow_requests.h"
#include "client/payload_decoders.h"
#include "foundation/log.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/phase_groups.h"

namespace tovlin::model {

namespace {

// Session reads outside champion select before a match gives up on its game id.
constexpr int gameIdReadLimit = 300;

// Does the reads that one tick needs for its phase. Lobby phases read the ready check and the
// lobby and end there. The other phases work on the match held at that moment: its first session
// settles the queue and whether the mode is supported, later ones look for the game id. The
// ongoing game, the ballot and champion select depend on these results, so they come after the
// session read and only for a supported match.
bool readsSession(const QString& phase) {
    return phase == phases::champSelect || phase == phases::gameStart || phase == phases::inProgress;
}

}  // namespace

QCoro::Task<> TovlinModel::readForPhase(QString phaseRead, client::LCUClient client) {
    const ModelGuard alive(this);
    if (phases::isLobbyPhase(m_gameflow->phase())) {
        if (m_gameflow->phase() == phases::readyCheck) {
            co_await m_gameflow->readReadyCheck(client);
            if (!alive) co_return;
        }
        co_await m_lobbyPlan->readLobby(client);
        co_return;
    }

    const std::shared_ptr<Match> m = heldMatch();
    const bool inChampSelect = phaseRead == phases::champSelect;
    // The value of unsupported is empty until a first session arrives, then false or true. An
    // unsupported match is not read again here; a supported one is, outside champion select, while
    // it has no game id and its count is below the limit.
    const bool settled = m->unsupported->has_value();
    const bool wanted = readsSession(phaseRead) &&
                        (!settled || (m->unsupported.get() == false && !m->gameId->has_value() && !inChampSelect &&
                                      m->gameIdReads < gameIdReadLimit));
    if (wanted) {
        const QString& path = client::LCUEvents::gameflowSessionPath;
        std::optional<client::GameflowSession> session;
        try {
            // The first read of a match goes to the client itself, never to a kept value.
            if (!settled) session = co_await client::GameflowRequests::sessionIfAny(client);
            else session = co_await m_connection->readPushedFirst<std::optional<client::GameflowSession>>(client, path);
        } catch (...) {
            session.reset();  // tried again on the next tick
        }
        if (!alive) co_return;
        if (session) {
            const client::GameflowSession& s = *session;
            if (!m->unsupported->has_value()) {
                m->queueMode.set(s.statsMode());
                m->unsupported.set(!m->queueMode->has_value());
                m->modeKind.set(s.modeKind());
                std::optional<std::int64_t> queue;
                if (s.gameData && s.gameData->queue) queue = s.gameData->queue->id;
                m->queueId.set(queue);
                m_gameflow->setQueue(queue, s.queueDescription());
            }
            // Counted only when a session came back, so failed reads do not use up the limit.
            if (!inChampSelect) m->gameIdReads += 1;
            const std::optional<std::int64_t> named =
                s.gameData && s.gameData->gameId && *s.gameData->gameId >= 1 ? s.gameData->gameId : std::nullopt;
            // A session without a phase passes as one in a game. In any other phase outside a game
            // the id is not taken, and gameId stays empty for a later read.
            const bool gamePhase = !s.phase || phases::isGamePhase(*s.phase);
            m->gameId.set(named && named != m_gameflow->endedGameId() && gamePhase ? named : std::nullopt);
            if (!m->gameId->has_value() && named && !inChampSelect && m->gameIdReads == 1)
                log(QStringLiteral("game id: the session (") + s.phase.value_or(QStringLiteral("no phase")) +
                    QStringLiteral(") names another game, read again"));
        }
    }

    // The held match may have changed during the reads above. The pointer keeps the old one alive,
    // but its ongoing game and ballot are no longer taken up.
    const bool same = heldMatch() == m;
    const bool supported = m->unsupported.get() == false;
    if (same && supported && (phaseRead == phases::gameStart || phaseRead == phases::inProgress) && m->gameId.get())
        m_champSelect->keepOngoing(m, *m->gameId.get());
    if (same && supported && phases::isBallotPhase(phaseRead) && !m->ballotAsked) {
        // Set before the task starts, so the next tick starts no second ballot read while this one
        // runs.
        m->ballotAsked = true;
        TaskHandle::start(QStringLiteral("ballot"), this, [this, m, client](TaskContext) -> QCoro::Task<> {
            return m_champSelect->readBallot(m, client);
        });
    }
    if (inChampSelect && supported) co_await m_champSelect->sync(m, client);
}

}  // namespace tovlin::model
