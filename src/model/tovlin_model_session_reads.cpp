// The reads of each phase: the gameflow session and its game id, the ready check.
#include "model/tovlin_model.h"

#include "model/champ_select.h"
#include "client/gameflow_requests.h"
#include "client/payload_decoders.h"
#include "foundation/log.h"
#include "model/client_connection.h"
#include "model/lobby_plan.h"
#include "model/phase_groups.h"

#include <QLocale>

#include <cmath>

namespace tovlin::model {

namespace {

// Session reads outside champion select before a match gives up on its game id.
constexpr int gameIdReadLimit = 300;

// The shortest text that reads back as the same number, always with a fraction: 9 -> "9.0".
QString decimalText(double value) {
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    const double magnitude = std::fabs(value);
    if (magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e16))
        return QString::number(value, 'e', QLocale::FloatingPointShortest);
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

bool readsSession(const QString& phase) {
    return phase == phases::champSelect || phase == phases::gameStart || phase == phases::inProgress;
}

}  // namespace

QCoro::Task<> TovlinModel::readForPhase(QString phaseRead, client::LCUClient client) {
    const ModelGuard alive(this);
    if (phases::isLobbyPhase(phase.get())) {
        if (phase.get() == phases::readyCheck) {
            co_await readReadyCheck(client);
            if (!alive) co_return;
        }
        co_await m_lobbyPlan->readLobby(client);
        co_return;
    }

    const std::shared_ptr<Match> m = heldMatch();
    const bool inChampSelect = phaseRead == phases::champSelect;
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
                queueNameId.set(queue);
                queueName.set(s.queueDescription());
            }
            if (!inChampSelect) m->gameIdReads += 1;
            const std::optional<std::int64_t> named =
                s.gameData && s.gameData->gameId && *s.gameData->gameId >= 1 ? s.gameData->gameId : std::nullopt;
            const bool gamePhase = !s.phase || phases::isGamePhase(*s.phase);
            m->gameId.set(named && named != endedGameId && gamePhase ? named : std::nullopt);
            if (!m->gameId->has_value() && named && !inChampSelect && m->gameIdReads == 1)
                log(QStringLiteral("game id: the session (") + s.phase.value_or(QStringLiteral("no phase")) +
                    QStringLiteral(") names another game, read again"));
        }
    }

    const bool same = heldMatch() == m;
    const bool supported = m->unsupported.get() == false;
    if (same && supported && (phaseRead == phases::gameStart || phaseRead == phases::inProgress) && m->gameId.get())
        m_champSelect->keepOngoing(m, *m->gameId.get());
    if (same && supported && phases::isBallotPhase(phaseRead) && !m->ballotAsked) {
        m->ballotAsked = true;
        TaskHandle::start(QStringLiteral("ballot"), this, [this, m, client](TaskContext) -> QCoro::Task<> {
            return m_champSelect->readBallot(m, client);
        });
    }
    if (inChampSelect && supported) co_await m_champSelect->sync(m, client);
}

QCoro::Task<> TovlinModel::readReadyCheck(client::LCUClient client) {
    const ModelGuard alive(this);
    const QString& path = client::LCUEvents::readyCheckPath;
    client::ReadyCheck r;
    try {
        r = co_await m_connection->readPushedFirst<client::ReadyCheck>(client, path);
    } catch (const json::DecodeError& e) {
        if (!alive) co_return;
        if (!readyCheckLogged) {
            readyCheckLogged = true;
            log(QStringLiteral("ready check unreadable: ") + QString::fromUtf8(e.what()));
        }
        co_return;
    } catch (...) {
        co_return;  // no ready check (404) or no answer: nothing changes
    }
    if (!alive) co_return;
    const QString text = QStringLiteral("state ") + r.state.value_or(QStringLiteral("-")) +
                         QStringLiteral(", response ") + r.playerResponse.value_or(QStringLiteral("-"));
    if (readyCheckSeen != text) {
        readyCheckSeen = text;
        log(QStringLiteral("ready check: ") + text + QStringLiteral(", timer ") +
            (r.timer ? decimalText(*r.timer) : QStringLiteral("-")));
    }
    readyCheck.set(readyCheckState(r, m_connection->takeFresh(path)));
}

}  // namespace tovlin::model
