// The League client connection: the client discovery found and whether it answers, the poll
// loop with one tick at a time, the event socket with the values it pushed, their fresh marks
// and the push count that keeps a read from replacing a newer pushed value, the region read with
// its retry delay, and the reconnect to a game. What a tick does with the phase is the model's,
// reached through the reads. Its state is private: the shell reads it through the queries and
// changes it through the operations. Its observed values mark the model's hub.
#pragma once

#include "client/lcu_client.h"
#include "client/lcu_events.h"
#include "foundation/clock.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/client_connection_reads.h"
#include "model/model_functions.h"
#include "model/model_timing.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace tovlin::model {

namespace test {
struct ClientConnectionSeam;
}

class ClientConnection final : public QObject {
    Q_OBJECT

public:
    using DiscoverFunction = std::function<std::optional<client::LCUClient>()>;
    // The followed paths' values, by path.
    using Pushed = std::map<QString, client::LCUEvents::Value>;

    // `clock`, `timing` and `functions` are the model's, read when used.
    ClientConnection(ChangeHub& hub, Clock* const& clock, const ModelTiming& timing, const ModelFunctions& functions,
                     DiscoverFunction discover, ClientConnectionReads& reads, QObject* parent = nullptr);
    ~ClientConnection() override;

    // ---- State ----
    // The client discovery found; it runs once it answered its phase.
    [[nodiscard]] const std::optional<client::LCUClient>& client() const { return m_client; }
    [[nodiscard]] const DiscoverFunction& discover() const { return m_discover; }
    [[nodiscard]] bool running() const { return m_running.get(); }
    // A program answers on the port the lockfile names, but its certificate does not chain to
    // the pinned root: refused, and not the League client. Cleared when the client answers or
    // the lockfile is gone.
    [[nodiscard]] bool peerRefused() const { return m_peerRefused.get(); }
    // The client's region; none before it was read.
    [[nodiscard]] const std::optional<QString>& region() const { return m_region.get(); }
    // The last region read gave none (a failed answer, or one without a region).
    [[nodiscard]] bool regionUnread() const { return !m_region->has_value() && m_regionFailedAt.has_value(); }
    // The poll was started; a second start does nothing.
    [[nodiscard]] bool pollWanted() const { return m_pollWanted; }
    [[nodiscard]] bool ticking() const { return m_ticking; }
    // The kept values while an event session is open; none while the poll alone runs.
    [[nodiscard]] const std::optional<Pushed>& pushed() const { return m_pushed; }
    // An event session is open and `path` is one of the followed paths.
    [[nodiscard]] bool followsPushed(const QString& path) const;
    // A reconnect asked for by a click is under way.
    [[nodiscard]] bool reconnecting() const { return m_reconnecting.get(); }

    // ---- Poll loop and tick (client_connection_poll.cpp) ----
    void startPolling();
    // Runs a tick, or makes the running one repeat once.
    QCoro::Task<> requestTick();
    // One tick now, whether another one runs or not (a preview scene is staged after one).
    QCoro::Task<> tick();

    // ---- Event stream and pushed values (client_connection_events.cpp) ----
    // The read of one followed path: the kept value while the socket is open, else a GET.
    // T is QString (the phase), client::ReadyCheck, std::optional<client::Lobby>,
    // std::optional<client::GameflowSession> or client::ChampSelectSnapshot.
    template <class T>
    QCoro::Task<T> readPushedFirst(client::LCUClient client, QString path);
    // True once per value that arrived for `path`; always true for a path not followed.
    bool takeFresh(const QString& path);
    // While `path` is followed: reads it again twice, `timing.refetchGap` apart, each read
    // followed by a tick (after the program's own write, whose event may never come).
    void refetchPushed(const QString& path);
    // Drops the kept value of `path`, so that its next read asks the client.
    void forgetPushed(const QString& path);

    // ---- Reconnect (client_connection_reconnect.cpp) ----
    // Asks the client to reconnect to the game while it still waits for that; true when sent.
    QCoro::Task<bool> reconnect();

private:
    friend struct test::ClientConnectionSeam;

    // Thrown out of a read that finds the connection gone after a wait.
    struct Gone : std::exception {
        [[nodiscard]] const char* what() const noexcept override { return "the client connection is gone"; }
    };

    // A client that stops takes its region along, and what the model kept of it (the reads).
    void setClientRunning(bool running);
    QCoro::Task<> readRegion(client::LCUClient client);
    void startRegionRead(const client::LCUClient& client);
    // A followed path's value as the client gives it; nothing when the read failed otherwise.
    static QCoro::Task<std::optional<client::LCUEvents::Value>> fetchForPushed(client::LCUClient client, QString path);

    void startEvents();
    void storePushed(const QString& path, std::optional<client::LCUEvents::Value> value);
    // Keeps a read's answer unless the session or an event of the path is newer than `begun`
    // (the push count when the read began).
    void keepRead(const QString& path, std::uint64_t begun, std::optional<client::LCUEvents::Value> value);
    // The body of the "lcu-events" task.
    QCoro::Task<> eventLoop(TaskContext context);

    ChangeHub& m_hub;
    Clock* const& m_clock;
    const ModelTiming& m_timing;
    const ModelFunctions& m_functions;
    DiscoverFunction m_discover;
    ClientConnectionReads& m_reads;

    std::optional<client::LCUClient> m_client;
    Observed<bool> m_running{&m_hub};
    Observed<bool> m_peerRefused{&m_hub};
    // Failed phase reads in a row while polling.
    int m_missed = 0;
    bool m_pollWanted = false;
    TaskSlot m_poll;
    bool m_ticking = false;
    bool m_tickAgain = false;
    TaskSlot m_events;
    bool m_eventsRefusedLogged = false;
    std::optional<Pushed> m_pushed;
    std::set<QString> m_pushedFresh;
    // Counts every kept event and every session start; a read's answer is kept only when
    // neither came after the read began.
    std::uint64_t m_pushCount = 0;
    std::uint64_t m_pushedSince = 0;
    std::map<QString, std::uint64_t> m_pushedAt;
    Observed<std::optional<QString>> m_region{&m_hub};
    bool m_regionMissed = false;
    // The last failed read: the event stream does not read again before `timing.retryDelay`.
    std::optional<Clock::TimePoint> m_regionFailedAt;
    TaskSlot m_regionRead;
    Observed<bool> m_reconnecting{&m_hub};
};

}  // namespace tovlin::model
