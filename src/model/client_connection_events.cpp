// The client's event stream and the pushed values of the followed paths.
#include "model/tovlin_model.h"

#include "client/lcu_socket.h"
#include "foundation/log.h"


namespace tovlin::model {

namespace {

QString codeText(int code) { return QStringLiteral(" (") + QString::number(code) + QStringLiteral(")"); }

}  // namespace

void TovlinModel::startEvents() {
    if (!pollWanted || lcuEvents.isRunning()) return;
    // A finished task counts as none: the slot is free again once the body has returned.
    lcuEvents.replace(TaskHandle::start(QStringLiteral("lcu-events"), this,
                                        [this](TaskContext context) -> QCoro::Task<> { co_await eventLoop(context); }));
}

void TovlinModel::storePushed(const QString& path, std::optional<client::LCUEvents::Value> value) {
    if (!pushed || !value) return;
    pushed->insert_or_assign(path, std::move(*value));
    pushedFresh.insert(path);
    pushedAt.insert_or_assign(path, ++pushCount);
}

void TovlinModel::keepRead(const QString& path, std::uint64_t begun, std::optional<client::LCUEvents::Value> value) {
    if (!pushed || !value || pushedSince > begun) return;
    // An event that came while the read was under way is newer than its answer.
    const auto last = pushedAt.find(path);
    if (last != pushedAt.end() && last->second > begun) return;
    pushed->insert_or_assign(path, std::move(*value));
    pushedFresh.insert(path);
}

bool TovlinModel::followsPushed(const QString& path) const {
    return pushed.has_value() && client::LCUEvents::watchedPath(QStringView(path)) != nullptr;
}

bool TovlinModel::takeFresh(const QString& path) {
    if (!followsPushed(path)) return true;
    return pushedFresh.erase(path) > 0;
}

template <class T>
QCoro::Task<T> TovlinModel::readPushedFirst(client::LCUClient client, QString path) {
    if (!followsPushed(path)) {
        T value = co_await client::LCUEvents::read<T>(client, path);
        co_return value;
    }
    const ModelGuard alive(this);
    if (!pushed->contains(path)) {
        const std::uint64_t begun = pushCount;
        std::optional<client::LCUEvents::Value> fetched = co_await fetchForPushed(client, path);
        alive.ensure();
        keepRead(path, begun, std::move(fetched));
    }
    // The session may have ended during the fetch: then nothing is kept either.
    if (!pushed) throw client::LCUError::badResponse();
    const auto entry = pushed->find(path);
    if (entry == pushed->end()) throw client::LCUError::badResponse();
    co_return client::LCUEvents::valueAs<T>(entry->second);
}

template QCoro::Task<QString> TovlinModel::readPushedFirst<QString>(client::LCUClient, QString);
template QCoro::Task<client::ReadyCheck> TovlinModel::readPushedFirst<client::ReadyCheck>(client::LCUClient, QString);
template QCoro::Task<std::optional<client::Lobby>> TovlinModel::readPushedFirst<std::optional<client::Lobby>>(
    client::LCUClient, QString);
template QCoro::Task<std::optional<client::GameflowSession>>
TovlinModel::readPushedFirst<std::optional<client::GameflowSession>>(client::LCUClient, QString);
template QCoro::Task<client::ChampSelectSnapshot> TovlinModel::readPushedFirst<client::ChampSelectSnapshot>(
    client::LCUClient, QString);

void TovlinModel::refetchPushed(const QString& path) {
    if (!followsPushed(path)) return;
    TaskHandle::start(QStringLiteral("refetch"), this, [this, path](TaskContext context) -> QCoro::Task<> {
        const ModelGuard alive(this);
        for (int round = 0; round < 2; ++round) {
            // An interrupted wait is ignored; the model going away ends the task.
            const bool waited = co_await sleepFor(timing.refetchGap, context.token(), *clock);
            (void)waited;
            if (!alive) co_return;
            if (!pushed || !lcu) co_return;
            const client::LCUClient client = *lcu;
            const std::uint64_t begun = pushCount;
            std::optional<client::LCUEvents::Value> fetched = co_await fetchForPushed(client, path);
            if (!alive) co_return;
            keepRead(path, begun, std::move(fetched));
            co_await requestTick();
            if (!alive) co_return;
        }
    });
}

QCoro::Task<> TovlinModel::eventLoop(TaskContext context) {
    const ModelGuard alive(this);
    for (;;) {
        if (!alive || !context.alive()) co_return;
        if (!lcu || !lcu->password || lcu->password->isEmpty()) co_return;
        const client::LCUClient client = *lcu;
        std::unique_ptr<client::EventSocket> socket = functions.eventSocket ? functions.eventSocket(client) : nullptr;
        if (!socket) {
            const bool waited = co_await sleepFor(timing.eventRetry, context.token(), *clock);
            (void)waited;
            continue;
        }

        // The actions hold a guard made now: one run after the model went must not touch it.
        client::LCUSocket::OnOpen onOpen = [this, made = alive, client, context]() -> QCoro::Task<> {
            const ModelGuard alive = made;
            if (!alive) co_return;
            poll.cancel();
            // The session holds its events back until this returns, so they land after these reads.
            std::map<QString, client::LCUEvents::Value> values;
            for (const client::LCUEvents::Watched& watched : client::LCUEvents::watched()) {
                std::optional<client::LCUEvents::Value> fetched = co_await fetchForPushed(client, watched.path);
                if (!alive || !context.alive()) co_return;
                if (fetched) values.insert_or_assign(watched.path, std::move(*fetched));
            }
            pushedFresh.clear();
            for (const auto& entry : values) pushedFresh.insert(entry.first);
            pushed = std::move(values);
            pushedAt.clear();
            pushedSince = ++pushCount;
            co_await requestTick();
            if (!alive) co_return;
            startRegionRead(client);
        };
        // Events that came together are kept in their order and answered by one tick.
        client::LCUSocket::OnEvents onEvents = [this, made = alive](std::vector<client::LCUEvents::Event> events)
            -> QCoro::Task<> {
            const ModelGuard alive = made;
            if (!alive || !pushed) co_return;
            for (client::LCUEvents::Event& event : events) storePushed(event.path, std::move(event.value));
            co_await requestTick();
            if (!alive) co_return;
            if (lcu) startRegionRead(*lcu);
        };
        client::LCUSocket::OnPing onPing = [this, made = alive, context]() -> QCoro::Task<> {
            const ModelGuard alive = made;
            if (!alive || !pushed || !context.alive()) co_return;
            co_await requestTick();
        };
        // pitfall: co_await temporary
        auto session = client::LCUSocket::subscribe(*socket, timing.eventPing, std::move(onOpen), std::move(onEvents),
                                                    context.token(), *clock, std::move(onPing));
        const client::LCUSocket::Result result = co_await std::move(session);
        if (!alive) co_return;
        socket.reset();

        pushed.reset();
        pushedFresh.clear();
        pushedAt.clear();
        pushedSince = ++pushCount;
        if (pollWanted && !poll.isRunning()) startPolling();
        if (result.subscribed)
            log(QStringLiteral("LCU events: closed") + codeText(result.code));
        else if (!eventsRefusedLogged)
            log(QStringLiteral("LCU events: no socket, the poll alone") + codeText(result.code));
        eventsRefusedLogged = !result.subscribed;
        // Cancelled: replaced by a task for another client, or the model is closing.
        if (!context.alive()) co_return;

        std::optional<client::LCUClient> found = m_discover ? m_discover() : std::nullopt;
        if (!found) {
            missed = 0;
            lcu.reset();
            setClientRunning(false);
            co_return;
        }
        if (lcu && *found != *lcu) {
            // The client restarted with another port or password: its socket is tried at once.
            missed = 0;
            lcu = std::move(found);
            log(QStringLiteral("client found on port ") + QString::number(lcu->port));
            continue;
        }
        const bool waited = co_await sleepFor(timing.eventRetry, context.token(), *clock);
        (void)waited;
    }
}

}  // namespace tovlin::model
