// Match reset, the coach's stop, LP records, the lane meta refresh and the ready-check accept.
#include "model/tovlin_model.h"

#include "client/applier.h"
#include "client/payload_decoders.h"
#include "client/ready_check_requests.h"
#include "foundation/log.h"
#include "model/champ_select.h"
#include "model/failure_texts.h"
#include "model/navigation.h"
#include "model/phase_groups.h"

#include <exception>

namespace tovlin::model {

namespace {

constexpr std::int64_t soloQueue = 420;
constexpr std::int64_t flexQueue = 440;

const QString inProgressState = QStringLiteral("InProgress");
const QString noResponse = QStringLiteral("None");
const QString acceptedResponse = QStringLiteral("Accepted");

bool isAccepting(const std::optional<ReadyCheckState>& state) { return state == ReadyCheckState::accepting; }

}  // namespace

void TovlinModel::resetMatch() {
    m_champSelect->replaceMatch();
    m_navigation->setManualStep(std::nullopt);
}

void TovlinModel::keepLP(const GameEnd& end, const std::optional<client::Profile::Rank>& after) {
    if (!end.queueId || (*end.queueId != soloQueue && *end.queueId != flexQueue)) return;
    std::optional<QString> account;
    if (profile.get() && profile.get()->puuid) account = profile.get()->puuid;
    else account = storedAccount.get();
    if (!account) return;
    // The database layer logs a failed write, which marks the record as not saved; the counter
    // only asks for the rows to be read again, once the write has landed.
    if (!m_matchStore || !m_matchStore->hasDatabase()) {
        lpKept.set(lpKept.get() + 1);
        return;
    }
    const std::int64_t gameId = end.gameId;
    const records::store::LP record{end.gameId, *end.queueId, end.before, after};
    writeToStore([record, owner = *account](const records::MatchStore& store) { return store.saveLP(record, owner); },
                 [this, gameId](bool saved) {
                     noteLPWrite(gameId, saved);
                     lpKept.set(lpKept.get() + 1);
                 });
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
    if (phase.get() != phases::readyCheck || !lcu) co_return;
    if (state != ReadyCheckState::open && state != ReadyCheckState::failed) co_return;
    const client::LCUClient client = *lcu;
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
        refetchPushed(path);
        log("accepted the match on a click");
        co_return;
    }

    if (isAccepting(readyCheck.get())) readyCheck.set(readyCheckState(*payload, true));
    log("accepting the match refused: answered or over");
}

}  // namespace tovlin::model
