// The client's play-again after a game and a stored game's replay, each sent only while the
// client still reports a phase in which the action makes sense.
#include "model/tovlin_model.h"

#include "client/applier.h"
#include "client/gameflow_requests.h"
#include "foundation/log.h"
#include "model/client_connection.h"
#include "model/failure_texts.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/phase_groups.h"

#include <exception>

namespace tovlin::model {

namespace {

// Lets a replay start from three phases only: none, lobby and endOfGame. playReplay asks twice,
// first of the held phase and then of the one just read from the client.
bool isReplayPhase(QStringView phase) {
    return phase == phases::none || phase == phases::lobby || phase == phases::endOfGame;
}

}  // namespace

// The shown step moves to the lobby before any check, so the view changes even when the request is
// refused or fails. True comes back only after the client took the play-again call without an
// exception. While backingToLobby is set, a second call returns at the first test.
QCoro::Task<bool> TovlinModel::backToLobby() {
    const ModelGuard alive(this);
    m_navigation->setManualStep(view::Step::lobby);
    if (!phases::isEndPhase(m_gameflow->phase()) || m_gameflow->backingToLobby() || !m_connection->client())
        co_return false;
    // Copied into the coroutine, since the connection's client can change or go away during the
    // waits below.
    const client::LCUClient client = *m_connection->client();
    m_gameflow->setBackingToLobby(true);
    QString now;
    // The exception is carried out of the catch, so that success and failure share one path: first
    // the check that the model still exists, then the reset of the flag.
    std::exception_ptr failure;
    try {
        now = co_await client::GameflowRequests::phase(client);
        if (phases::isEndPhase(now)) {
            const client::Applier applier{client};
            co_await applier.playAgain();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return false;
    m_gameflow->setBackingToLobby(false);
    if (failure) {
        logFailure(QStringLiteral("back to the lobby"), failure);
        co_return false;
    }
    // The held phase passed the first test, but the freshly read one did not, so playAgain was not
    // sent.
    if (!phases::isEndPhase(now)) {
        log(QStringLiteral("back to the lobby refused: the client left the game's end (") + now + QLatin1Char(')'));
        co_return false;
    }
    co_return true;
}

// Works in two guarded waits: the phase is read anew, then the replay is requested. Each wait is
// followed by its own check of the model before any member or log is used.
QCoro::Task<bool> TovlinModel::playReplay(std::int64_t gameId, bool watch) {
    const ModelGuard alive(this);
    if (!m_connection->client() || !isReplayPhase(m_gameflow->phase())) co_return false;
    const client::LCUClient client = *m_connection->client();
    const QString what = QStringLiteral("replay ") + (watch ? QStringLiteral("watch") : QStringLiteral("download"));
    QString now;
    std::exception_ptr failure;
    try {
        now = co_await client::GameflowRequests::phase(client);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return false;
    if (failure) {
        logFailure(what, failure);
        co_return false;
    }
    if (!isReplayPhase(now)) {
        log(QStringLiteral("replay refused: the client left the lobby (") + now + QLatin1Char(')'));
        co_return false;
    }
    // failure is still empty here, because a failed phase read has already returned.
    try {
        co_await client::Applier{client}.replay(gameId, watch);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return false;
    if (failure) {
        logFailure(what, failure);
        co_return false;
    }
    co_return true;
}

}  // namespace tovlin::model
