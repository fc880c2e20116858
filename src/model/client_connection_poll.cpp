// The poll loop, the tick and what it keeps of the client: whether it runs, its misses, the region.
#include "model/client_connection.h"

#include "client/client_records.h"
#include "client/lcu_error.h"
#include "client/region_requests.h"
#include "foundation/log.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"

#include <QNetworkReply>
#include <QPointer>

#include <utility>

namespace tovlin::model {

// Finds the client, reads its phase tick by tick and hands it to the model through `m_reads`. The
// poll loop, the event session and the refetches all go through `requestTick`, which lets one
// `tick` run at a time. `m_client` decides whether a tick searches or reads, and
// `setClientRunning` clears what belonged to a client that stopped. Every wait may outlive the
// object, so a coroutine that uses members after a wait holds a `QPointer` and checks it first.
ClientConnection::ClientConnection(ChangeHub& hub, Clock* const& clock, const ModelTiming& timing,
                                   const ModelFunctions& functions, DiscoverFunction discover,
                                   ClientConnectionReads& reads, QObject* parent)
    : QObject(parent),
      m_hub(hub),
      m_clock(clock),
      m_timing(timing),
      m_functions(functions),
      m_discover(std::move(discover)),
      m_reads(reads) {}

ClientConnection::~ClientConnection() {
    for (TaskSlot* slot : {&m_poll, &m_events, &m_regionRead})
        slot->cancel();
}

// Also called by the event loop when a session ends. The old loop is cancelled first, so two loops
// do not tick side by side.
void ClientConnection::startPolling() {
    m_pollWanted = true;
    m_poll.cancel();
    m_poll.replace(TaskHandle::start(QStringLiteral("lcu-poll"), this, [this](TaskContext context) -> QCoro::Task<> {
        const QPointer<ClientConnection> alive(this);
        while (alive && context.alive()) {
            co_await requestTick();
            if (!alive || !context.alive()) co_return;
            Clock::Duration pause = m_timing.pollNormal;
            const QString phase = m_reads.phase();
            // The pause is chosen after the tick, from the phase it left. The missing client is
            // tested first, because the model may still hold a phase then.
            if (!m_client)
                pause = m_timing.pollWithoutClient;
            else if (phase == phases::champSelect || phase == phases::readyCheck)
                pause = m_timing.pollFast;
            // An interrupted wait ends the loop at its next check.
            const bool slept = co_await sleepFor(pause, context.token(), *m_clock);
            (void)slept;
        }
    }));
}

// Requests made during a tick are merged: if three arrive while one runs, each sets the flag and
// returns, and the running call does one more tick, not three. A return therefore does not prove
// that a tick has finished.
QCoro::Task<> ClientConnection::requestTick() {
    if (m_ticking) {
        m_tickAgain = true;
        co_return;
    }
    const QPointer<ClientConnection> alive(this);
    m_ticking = true;
    m_tickAgain = false;
    try {
        co_await tick();
        if (!alive) co_return;
        while (m_tickAgain) {
            // Cleared before the tick, so that a request arriving during it causes another round.
            m_tickAgain = false;
            co_await tick();
            if (!alive) co_return;
        }
    } catch (...) {
        // A failing step must not leave every later tick refused.
        if (alive) m_ticking = false;
        throw;
    }
    m_ticking = false;
}

QCoro::Task<> ClientConnection::tick() {
    const QPointer<ClientConnection> alive(this);
    if (!m_client) {
        std::optional<client::LCUClient> found = m_discover ? m_discover() : std::nullopt;
        if (!found) {
            m_peerRefused.set(false);
            setClientRunning(false);
            m_reads.updatePresence();
            co_return;
        }
        m_client = std::move(found);
        log(QStringLiteral("client found on port ") + QString::number(m_client->port));
        // Must follow the assignment of `m_client`, since the event loop ends at once without one.
        startEvents();
    }
    // A copy, because `m_client` can be reset or replaced while the reads below wait.
    const client::LCUClient client = *m_client;

    std::optional<QString> read;
    try {
        QString text = co_await readPushedFirst<QString>(client, client::LCUEvents::phasePath);
        read = std::move(text);
    } catch (const client::LCUTransportError& e) {
        // The certificate was refused: a program that is not the client answers on its port.
        if (alive && e.code() == QNetworkReply::SslHandshakeFailedError) m_peerRefused.set(true);
    } catch (const std::exception&) {
    }
    if (!alive) co_return;

    if (!read || read->isEmpty()) {
        // While a session is open, a failed phase read is not a miss: the end of the socket tells
        // that the client went.
        if (!m_pushed) {
            ++m_missed;
            std::optional<client::LCUClient> found;
            // Misses 1 and 2 look for the client again and keep it if it is the same one. Miss 3
            // skips the search, so `found` stays empty and the client is dropped; the next tick
            // then starts from discovery.
            if (m_missed <= 2 && m_discover) found = m_discover();
            if (!found) {
                m_missed = 0;
                m_client.reset();
                setClientRunning(false);
            } else if (m_client && *found != *m_client) {
                // The client restarted with another port or password: take the new one at once
                // and open its event socket after the old task has ended.
                m_missed = 0;
                m_client = std::move(found);
                log(QStringLiteral("client found on port ") + QString::number(m_client->port));
                // The handle is taken before the cancel so that the old loop's end can be awaited.
                // `startEvents` returns early while that loop runs, and the new client would get
                // no event socket.
                const TaskHandle old = m_events.task();
                m_events.cancel();
                auto ended = old.finished();
                co_await std::move(ended);  // pitfall: co_await temporary
                if (!alive) co_return;
                startEvents();
            }
        }
        m_reads.updatePresence();
        co_return;
    }

    const QString next = *read;
    m_missed = 0;
    m_peerRefused.set(false);
    // Finding a client is not enough: it counts as running once it has given a non-empty phase.
    if (!m_running.get()) m_running.set(true);

    co_await m_reads.phaseRead(next, client);
    if (!alive) co_return;
    // During a session the region is read by `startRegionRead` in a task of its own, so the tick
    // does not wait for it.
    if (!m_region->has_value() && !m_pushed) {
        co_await readRegion(client);
        if (!alive) co_return;
    }
    m_reads.updatePresence();
}

// Acts only on a change, so repeated ticks without a client do not clear the model again. Stopping
// also drops the region and its failure marks, and the next client is asked afresh.
void ClientConnection::setClientRunning(bool running) {
    if (m_running.get() == running) return;
    m_running.set(running);
    log(QStringLiteral("client running: ") + (running ? QStringLiteral("true") : QStringLiteral("false")));
    if (running) return;
    m_region.set(std::nullopt);
    m_regionMissed = false;
    m_regionFailedAt.reset();
    m_reads.clientGone();
}

QCoro::Task<> ClientConnection::readRegion(client::LCUClient client) {
    const QPointer<ClientConnection> alive(this);
    QString failure;
    try {
        const client::RegionLocale answer = co_await client::RegionRequests::regionLocale(client);
        if (!alive) co_return;
        // A missing or empty region takes the same path as a failed request.
        if (answer.region && !answer.region->isEmpty()) {
            m_regionFailedAt.reset();
            m_region.set(*answer.region);
            log(QStringLiteral("client region: ") + *answer.region);
            co_return;
        }
        failure = client::LCUError::badResponse().description();
    } catch (const std::exception& e) {
        failure = failureText(e);
    }
    if (!alive) co_return;
    // Set on each failure, also the ones not logged, so that the delay in `startRegionRead` counts
    // from the latest.
    m_regionFailedAt = m_clock->now();
    if (m_regionMissed) co_return;
    m_regionMissed = true;
    log(QStringLiteral("client region unread, again each poll (") + failure + QStringLiteral(")"));
}

// Called after each batch of events, so it must be cheap when there is nothing to do. If
// `retryDelay` were 30 seconds, a failure at second 100 would hold off new reads until second 130.
void ClientConnection::startRegionRead(const client::LCUClient& client) {
    if (m_region->has_value() || m_regionRead.isRunning()) return;
    // A region the client did not give is not asked for again on every event.
    if (m_regionFailedAt && m_clock->now() - *m_regionFailedAt < m_timing.retryDelay) return;
    m_regionRead.replace(
        TaskHandle::start(QStringLiteral("region"), this, [this, client](TaskContext) -> QCoro::Task<> {
            co_await readRegion(client);
        }));
}

// Turns a failed request into an empty result, which the callers skip, so one unreadable path does
// not end a session's opening.
QCoro::Task<std::optional<client::LCUEvents::Value>> ClientConnection::fetchForPushed(client::LCUClient client,
                                                                                      QString path) {
    std::optional<client::LCUEvents::Value> value;
    try {
        client::LCUEvents::Value answer = co_await client::LCUEvents::fetch(client, path);
        value = std::move(answer);
    } catch (const std::exception&) {
        // Any other failure keeps nothing, so the next read asks the client again.
    }
    co_return value;
}

}  // namespace tovlin::model
