// The client's event stream and the pushed values of the followed paths.
#include "model/client_connection.h"

#include "client/lcu_error.h"
#include "client/lcu_socket.h"
#include "foundation/log.h"

#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace {

// Runs one event socket session after another with the client and keeps the values it pushes in a
// map by path. An opening session fills a new map by reading each watched path, events then
// overwrite single entries, and readers take their values from the map before asking the client.
// Changes are passed on through `requestTick`. `m_pushCount` is the shared clock: it rises with
// each stored event and each opened or closed session, so a slow read can be told from newer data.
// When a session ends the map goes and the poll takes over.
QString codeText(int code) { return QStringLiteral(" (") + QString::number(code) + QStringLiteral(")"); }

}  // namespace

// Needs `m_pollWanted`, which `startPolling` sets. A call while the loop still runs does nothing,
// so whoever wants a new loop for another client must first let the old one end.
void ClientConnection::startEvents() {
    if (!m_pollWanted || m_events.isRunning()) return;
    // A finished task counts as none: the slot is free again once the body has returned.
    m_events.replace(TaskHandle::start(QStringLiteral("lcu-events"), this,
                                       [this](TaskContext context) -> QCoro::Task<> { co_await eventLoop(context); }));
}

// An event without a value leaves the old entry and its stamp alone. Otherwise the path gets the
// next count: with `m_pushCount` at 7 it is stamped 8, which `keepRead` compares with the start of
// a read.
void ClientConnection::storePushed(const QString& path, std::optional<client::LCUEvents::Value> value) {
    if (!m_pushed || !value) return;
    m_pushed->insert_or_assign(path, std::move(*value));
    m_pushedFresh.insert(path);
    m_pushedAt.insert_or_assign(path, ++m_pushCount);
}

// `begun` is `m_pushCount` as it was before the fetch. If a read begins at 5 and an event stamps
// the same path 6, the answer is dropped. An event for another path leaves this path's stamp
// alone, so the answer is kept.
void ClientConnection::keepRead(const QString& path, std::uint64_t begun,
                                std::optional<client::LCUEvents::Value> value) {
    // `m_pushedSince` above `begun` means a session opened or closed during the read, so the
    // answer belongs to an earlier map.
    if (!m_pushed || !value || m_pushedSince > begun) return;
    // An event that came while the read was under way is newer than its answer.
    const auto last = m_pushedAt.find(path);
    if (last != m_pushedAt.end() && last->second > begun) return;
    m_pushed->insert_or_assign(path, std::move(*value));
    m_pushedFresh.insert(path);
}

// An engaged but empty map still counts as an open session; only a reset `m_pushed` means there is
// none.
bool ClientConnection::followsPushed(const QString& path) const {
    return m_pushed.has_value() && client::LCUEvents::watchedPath(QStringView(path)) != nullptr;
}

// Taking the mark clears it, so a second call gives false until the path is stored again. A path
// that is not followed is fresh on every call.
bool ClientConnection::takeFresh(const QString& path) {
    if (!followsPushed(path)) return true;
    return m_pushedFresh.erase(path) > 0;
}

// Only the value goes; the stamp stays, so a read begun before the last event is still refused.
void ClientConnection::forgetPushed(const QString& path) {
    if (m_pushed) m_pushed->erase(path);
}

// A kept value is answered without a request. A missing one is fetched, offered to `keepRead` and
// then taken from the map, so an event that arrived meanwhile wins over the fetched answer.
template <class T>
QCoro::Task<T> ClientConnection::readPushedFirst(client::LCUClient client, QString path) {
    if (!followsPushed(path)) {
        T value = co_await client::LCUEvents::read<T>(client, path);
        co_return value;
    }
    const QPointer<ClientConnection> alive(this);
    if (!m_pushed->contains(path)) {
        const std::uint64_t begun = m_pushCount;
        std::optional<client::LCUEvents::Value> fetched = co_await fetchForPushed(client, path);
        if (!alive) throw Gone();
        keepRead(path, begun, std::move(fetched));
    }
    // The session may have ended during the fetch: then nothing is kept either.
    if (!m_pushed) throw client::LCUError::badResponse();
    const auto entry = m_pushed->find(path);
    // The entry is missing when the fetch failed and no event filled the path meanwhile.
    if (entry == m_pushed->end()) throw client::LCUError::badResponse();
    co_return client::LCUEvents::valueAs<T>(entry->second);
}

// The template's body is in this source file, so a type used from another one needs its own
// instantiation here, or the program does not link.
template QCoro::Task<QString> ClientConnection::readPushedFirst<QString>(client::LCUClient, QString);
template QCoro::Task<client::ReadyCheck> ClientConnection::readPushedFirst<client::ReadyCheck>(client::LCUClient,
                                                                                               QString);
template QCoro::Task<std::optional<client::Lobby>>
ClientConnection::readPushedFirst<std::optional<client::Lobby>>(client::LCUClient, QString);
template QCoro::Task<std::optional<client::GameflowSession>>
ClientConnection::readPushedFirst<std::optional<client::GameflowSession>>(client::LCUClient, QString);
template QCoro::Task<client::ChampSelectSnapshot>
ClientConnection::readPushedFirst<client::ChampSelectSnapshot>(client::LCUClient, QString);

// Reads the path again twice, each time after `refetchGap`, and ticks after each read. An event
// that comes during a fetch still wins through `keepRead`.
void ClientConnection::refetchPushed(const QString& path) {
    if (!followsPushed(path)) return;
    TaskHandle::start(QStringLiteral("refetch"), this, [this, path](TaskContext context) -> QCoro::Task<> {
        const QPointer<ClientConnection> alive(this);
        for (int round = 0; round < 2; ++round) {
            // An interrupted wait is ignored; the connection going away ends the task.
            const bool waited = co_await sleepFor(m_timing.refetchGap, context.token(), *m_clock);
            (void)waited;
            if (!alive) co_return;
            // The session or the client may have gone during the wait; without a map there is
            // nowhere to keep the answer.
            if (!m_pushed || !m_client) co_return;
            const client::LCUClient client = *m_client;
            const std::uint64_t begun = m_pushCount;
            std::optional<client::LCUEvents::Value> fetched = co_await fetchForPushed(client, path);
            if (!alive) co_return;
            keepRead(path, begun, std::move(fetched));
            co_await requestTick();
            if (!alive) co_return;
        }
    });
}

// Each pass is one session. The loop ends when it is cancelled or has no client with a password; a
// later tick that finds a client starts it again.
QCoro::Task<> ClientConnection::eventLoop(TaskContext context) {
    const QPointer<ClientConnection> alive(this);
    for (;;) {
        if (!alive || !context.alive()) co_return;
        if (!m_client || !m_client->password || m_client->password->isEmpty()) co_return;
        const client::LCUClient client = *m_client;
        std::unique_ptr<client::EventSocket> socket =
            m_functions.eventSocket ? m_functions.eventSocket(client) : nullptr;
        if (!socket) {
            const bool waited = co_await sleepFor(m_timing.eventRetry, context.token(), *m_clock);
            (void)waited;
            continue;
        }

        // The actions hold a guard made now: one run after the connection went must not touch it.
        client::LCUSocket::OnOpen onOpen = [this, made = alive, client, context]() -> QCoro::Task<> {
            const QPointer<ClientConnection> alive = made;
            if (!alive) co_return;
            // From here events and pings cause the ticks, so the poll is not needed until the
            // session ends.
            m_poll.cancel();
            // The session holds its events back until this returns, so they land after these reads.
            Pushed values;
            // The values are gathered aside because each fetch suspends: other readers must not
            // meet a half-filled map. A path whose fetch fails is left out and is asked for on its
            // next read.
            for (const client::LCUEvents::Watched& watched : client::LCUEvents::watched()) {
                std::optional<client::LCUEvents::Value> fetched = co_await fetchForPushed(client, watched.path);
                if (!alive || !context.alive()) co_return;
                if (fetched) values.insert_or_assign(watched.path, std::move(*fetched));
            }
            m_pushedFresh.clear();
            for (const auto& entry : values) m_pushedFresh.insert(entry.first);
            m_pushed = std::move(values);
            m_pushedAt.clear();
            // With the count at 12 this gives 13: a read begun at 12 is refused, one begun from
            // now on is kept.
            m_pushedSince = ++m_pushCount;
            co_await requestTick();
            if (!alive) co_return;
            startRegionRead(client);
        };
        // Events that came together are kept in their order and answered by one tick.
        client::LCUSocket::OnEvents onEvents = [this, made = alive](std::vector<client::LCUEvents::Event> events)
            -> QCoro::Task<> {
            const QPointer<ClientConnection> alive = made;
            if (!alive || !m_pushed) co_return;
            // The whole batch is stored before the tick, so of two events for one path the later
            // value is the one seen.
            for (client::LCUEvents::Event& event : events) storePushed(event.path, std::move(event.value));
            co_await requestTick();
            if (!alive) co_return;
            if (m_client) startRegionRead(*m_client);
        };
        client::LCUSocket::OnPing onPing = [this, made = alive, context]() -> QCoro::Task<> {
            const QPointer<ClientConnection> alive = made;
            if (!alive || !m_pushed || !context.alive()) co_return;
            co_await requestTick();
        };
        // pitfall: co_await temporary
        auto session = client::LCUSocket::subscribe(*socket, m_timing.eventPing, std::move(onOpen),
                                                    std::move(onEvents), context.token(), *m_clock, std::move(onPing));
        const client::LCUSocket::Result result = co_await std::move(session);
        if (!alive) co_return;
        // The socket is let go before the retry wait, not held across it.
        socket.reset();

        // Without the map reads go to the client again. Raising the count keeps a fetch still
        // under way out of the next session's map.
        m_pushed.reset();
        m_pushedFresh.clear();
        m_pushedAt.clear();
        m_pushedSince = ++m_pushCount;
        // After a refused socket the poll may still be running, because only an opened session
        // cancels it.
        if (m_pollWanted && !m_poll.isRunning()) startPolling();
        if (result.subscribed)
            log(QStringLiteral("LCU events: closed") + codeText(result.code));
        else if (!m_eventsRefusedLogged)
            log(QStringLiteral("LCU events: no socket, the poll alone") + codeText(result.code));
        // Refusals in a row are logged once; a session that did subscribe makes the next refusal
        // worth a line again.
        m_eventsRefusedLogged = !result.subscribed;
        // Cancelled: replaced by a task for another client, or the connection is closing.
        if (!context.alive()) co_return;

        std::optional<client::LCUClient> found = m_discover ? m_discover() : std::nullopt;
        if (!found) {
            m_missed = 0;
            m_client.reset();
            setClientRunning(false);
            co_return;
        }
        if (m_client && *found != *m_client) {
            // The client restarted with another port or password: its socket is tried at once.
            m_missed = 0;
            m_client = std::move(found);
            log(QStringLiteral("client found on port ") + QString::number(m_client->port));
            continue;
        }
        const bool waited = co_await sleepFor(m_timing.eventRetry, context.token(), *m_clock);
        (void)waited;
    }
}

}  // namespace tovlin::model
