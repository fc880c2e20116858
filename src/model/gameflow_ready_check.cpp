// The ready check: its read with the log of each new state, the state rules of a read and of
// the accept's polls, and the accept on a click.
#include "model/gameflow.h"

#include "client/applier.h"
#include "client/ready_check_requests.h"
#include "foundation/json_record.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

#include <QLocale>
#include <QPointer>

#include <cmath>
#include <exception>

namespace tovlin::model {

namespace {

const QString inProgressState = QStringLiteral("InProgress");
const QString noResponse = QStringLiteral("None");
const QString acceptedResponse = QStringLiteral("Accepted");

// An empty state compares unequal, so no ready check also counts as not accepting.
bool isAccepting(const std::optional<ReadyCheckState>& state) { return state == ReadyCheckState::accepting; }

// The shortest text that reads back as the same number, always with a fraction: 9 -> "9.0".
QString decimalText(double value) {
    if (std::isnan(value)) return QStringLiteral("nan");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    const double magnitude = std::fabs(value);
    // Zero is kept out of the magnitude test because it lies below 1e-4 and would otherwise get an
    // exponent; it goes on to the plain form and becomes 0.0.
    if (magnitude != 0 && (magnitude < 1e-4 || magnitude >= 1e16))
        return QString::number(value, 'e', QLocale::FloatingPointShortest);
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

}  // namespace

// Clears the log memory along with the state, so the next read logs its state and an unreadable
// answer can be logged again, even if both are the same as before.
void Gameflow::forgetReadyCheck() {
    m_readyCheck.set(std::nullopt);
    m_readyCheckSeen.reset();
    m_readyCheckLogged = false;
    m_acceptPolls.reset();
}

// Keeps the log memory, unlike forgetReadyCheck: the same state and response read again later add
// no second log line.
void Gameflow::dropReadyCheck() {
    m_readyCheck.set(std::nullopt);
    m_acceptPolls.reset();
}

// Works out the next state from the payload, the state held now and m_acceptPolls, which is empty
// until an accept has gone out and then counts the polls that still show no response. It changes
// the counter but leaves storing the state to the caller. A payload without a state or response
// matches none of the running cases.
std::optional<ReadyCheckState> Gameflow::readyCheckState(const client::ReadyCheck& payload, bool countPoll) {
    const bool running = payload.state == inProgressState;
    if (running && payload.playerResponse == acceptedResponse) {
        m_acceptPolls.reset();
        return ReadyCheckState::accepted;
    }
    if (running && payload.playerResponse == noResponse) {
        // After an accept the first counted poll without a response moves the counter from 0 to 1
        // and stays accepting; the second empties it and gives failed. A value that is not fresh
        // has countPoll false and falls through, so reading one stale value twice does not fail
        // the accept.
        if (isAccepting(m_readyCheck.get()) && m_acceptPolls && countPoll) {
            if (*m_acceptPolls == 0) {
                m_acceptPolls = 1;
                return ReadyCheckState::accepting;
            }
            m_acceptPolls.reset();
            return ReadyCheckState::failed;
        }
        // An unanswered check keeps the state it has, such as accepting before the accept went out
        // or failed after it; open is given only when no state was held.
        return m_readyCheck.get().value_or(ReadyCheckState::open);
    }
    m_acceptPolls.reset();
    return std::nullopt;
}

QCoro::Task<> Gameflow::readReadyCheck(client::LCUClient client) {
    // The object may be destroyed while the read is awaited, so each path that touches members
    // tests this pointer first.
    const QPointer<Gameflow> alive(this);
    client::ReadyCheck r;
    try {
        r = co_await m_reads.readReadyCheck(client);
    } catch (const json::DecodeError& e) {
        if (!alive) co_return;
        if (!m_readyCheckLogged) {
            m_readyCheckLogged = true;
            log(QStringLiteral("ready check unreadable: ") + QString::fromUtf8(e.what()));
        }
        co_return;
    } catch (...) {
        co_return;  // no ready check (404) or no answer: nothing changes
    }
    if (!alive) co_return;
    const QString text = QStringLiteral("state ") + r.state.value_or(QStringLiteral("-")) +
                         QStringLiteral(", response ") + r.playerResponse.value_or(QStringLiteral("-"));
    // The timer stays outside the compared text, so a read that differs only in its timer logs
    // nothing.
    if (m_readyCheckSeen != text) {
        m_readyCheckSeen = text;
        log(QStringLiteral("ready check: ") + text + QStringLiteral(", timer ") +
            (r.timer ? decimalText(*r.timer) : QStringLiteral("-")));
    }
    // The fresh mark is taken only after a read that succeeded; a failed read returns earlier and
    // leaves it for the next one.
    m_readyCheck.set(readyCheckState(r, m_reads.takeFreshReadyCheck()));
}

QCoro::Task<> Gameflow::acceptMatch() {
    const QPointer<Gameflow> alive(this);
    const std::optional<ReadyCheckState> state = m_readyCheck.get();
    if (m_phase.get() != phases::readyCheck || !m_services.client) co_return;
    if (state != ReadyCheckState::open && state != ReadyCheckState::failed) co_return;
    // A copy, because the client held in m_services can change while the requests below are
    // awaited.
    const client::LCUClient client = *m_services.client;

    // Set before the first await: a second click meanwhile finds accepting, fails the test above
    // and sends nothing.
    m_readyCheck.set(ReadyCheckState::accepting);
    m_reads.forgetInput();

    std::optional<client::ReadyCheck> payload;
    std::exception_ptr failure;
    try {
        payload = co_await client::ReadyCheckRequests::readyCheck(client);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return;
    if (failure) {
        // Another read may have changed the state during the await; only a state that is still
        // accepting is turned into failed.
        if (isAccepting(m_readyCheck.get())) m_readyCheck.set(ReadyCheckState::failed);
        logFailure(QStringLiteral("accepting the match"), failure);
        co_return;
    }

    // The click may be late, so the accept is sent only if the check just read is still running
    // and unanswered.
    if (isAccepting(m_readyCheck.get()) && payload->state == inProgressState && payload->playerResponse == noResponse) {
        try {
            const client::Applier applier{client};
            co_await applier.acceptReadyCheck();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive) co_return;
        if (failure) {
            if (isAccepting(m_readyCheck.get())) m_readyCheck.set(ReadyCheckState::failed);
            logFailure(QStringLiteral("accepting the match"), failure);
            co_return;
        }
        // Starts the count for readyCheckState. While the counter is empty, polls without a
        // response leave the state at accepting, so those that came before the accept was sent are
        // not held against it.
        if (isAccepting(m_readyCheck.get())) m_acceptPolls = 0;
        m_reads.refetchReadyCheck();
        log("accepted the match on a click");
        co_return;
    }

    // With the state still accepting, the payload here is already answered or over, so the result
    // is accepted or no state.
    if (isAccepting(m_readyCheck.get())) m_readyCheck.set(readyCheckState(*payload, true));
    log("accepting the match refused: answered or over");
}

}  // namespace tovlin::model
