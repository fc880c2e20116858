// Match reset, the coach's stop, the lane meta refresh and the ready-check accept.
#include "model/tovlin_model.h"

#include "client/applier.h"
#include "client/payload_decoders.h"
#include "client/ready_check_requests.h"
#include "foundation/log.h"
#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/failure_texts.h"
#include "model/navigation.h"
#include "model/phase_groups.h"

#include <exception>

namespace tovlin::model {

namespace {

const QString inProgressState = QStringLiteral("InProgress");
const QString noResponse = QStringLiteral("None");
const QString acceptedResponse = QStringLiteral("Accepted");

bool isAccepting(const std::optional<ReadyCheckState>& state) { return state == ReadyCheckState::accepting; }

}  // namespace

void TovlinModel::resetMatch() {
    m_champSelect->replaceMatch();
    m_navigation->setManualStep(std::nullopt);
}

QCoro::Task<> TovlinModel::refreshLanes() {
    const ModelGuard alive(this);
    opgg::LaneTables answer;
    try {
        answer = co_await opgg().laneMeta();
    } catch (...) {
        co_return;  // the lane meta that was there stays
    }
    if (!alive) co_return;
    lanes.set(std::move(answer));
}

std::optional<ReadyCheckState> TovlinModel::readyCheckState(const client::ReadyCheck& payload, bool countPoll) {
    const bool running = payload.state == inProgressState;
    if (running && payload.playerResponse == acceptedResponse) {
        acceptPolls.reset();
        return ReadyCheckState::accepted;
    }
    if (running && payload.playerResponse == noResponse) {
        if (isAccepting(readyCheck.get()) && acceptPolls && countPoll) {
            if (*acceptPolls == 0) {
                acceptPolls = 1;
                return ReadyCheckState::accepting;
            }
            acceptPolls.reset();
            return ReadyCheckState::failed;
        }
        return readyCheck.get().value_or(ReadyCheckState::open);
    }
    acceptPolls.reset();
    return std::nullopt;
}

QCoro::Task<> TovlinModel::acceptMatch() {
    const ModelGuard alive(this);
    const std::optional<ReadyCheckState> state = readyCheck.get();
    if (phase.get() != phases::readyCheck || !m_connection->client()) co_return;
    if (state != ReadyCheckState::open && state != ReadyCheckState::failed) co_return;
    const client::LCUClient client = *m_connection->client();
    const QString path = client::LCUEvents::readyCheckPath;

    readyCheck.set(ReadyCheckState::accepting);
    m_navigation->forgetInput();

    std::optional<client::ReadyCheck> payload;
    std::exception_ptr failure;
    try {
        payload = co_await client::ReadyCheckRequests::readyCheck(client);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive) co_return;
    if (failure) {
        if (isAccepting(readyCheck.get())) readyCheck.set(ReadyCheckState::failed);
        logFailure(QStringLiteral("accepting the match"), failure);
        co_return;
    }

    if (isAccepting(readyCheck.get()) && payload->state == inProgressState && payload->playerResponse == noResponse) {
        try {
            const client::Applier applier{client};
            co_await applier.acceptReadyCheck();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive) co_return;
        if (failure) {
            if (isAccepting(readyCheck.get())) readyCheck.set(ReadyCheckState::failed);
            logFailure(QStringLiteral("accepting the match"), failure);
            co_return;
        }
        if (isAccepting(readyCheck.get())) acceptPolls = 0;
        m_connection->refetchPushed(path);
        log("accepted the match on a click");
        co_return;
    }

    if (isAccepting(readyCheck.get())) readyCheck.set(readyCheckState(*payload, true));
    log("accepting the match refused: answered or over");
}

}  // namespace tovlin::model
