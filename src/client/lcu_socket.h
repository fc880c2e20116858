// The League client's event WebSocket (WAMP 1 over wss://127.0.0.1:<port>/), under the same
// authentication and pinned trust as the REST requests, and the event session served on it.
#pragma once

#include "client/event_socket.h"
#include "client/lcu_events.h"
#include "foundation/clock.h"
#include "foundation/task.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkRequest;
class QWebSocket;

namespace tovlin::client {

class LCUSocket final : public EventSocket {
public:
    // The largest event of a watched path is about 20 KiB (a whole champion select); other paths
    // pushed on the same topic can be larger, hence the wide margin. A bigger frame or message
    // ends the session before its payload is read.
    static constexpr quint64 maxMessageSize = 16 * 1024 * 1024;
    // Messages received but not yet taken by `receive`, counted as text; past it the socket
    // fails with 1009 (too much data) as an over-long message does.
    static constexpr qsizetype maxInboxBytes = 2 * static_cast<qsizetype>(maxMessageSize) * sizeof(QChar);

    struct Options {
        std::chrono::milliseconds pongTimeout{10'000};
        std::chrono::milliseconds handshakeTimeout{60'000};
        Clock* clock = &Clock::system();  // the pong time-out runs on it
        qsizetype inboxBytes = maxInboxBytes;
    };

    // Starts the handshake at once; a failed one shows as the failure of the first send or
    // receive.
    [[nodiscard]] static std::unique_ptr<LCUSocket> open(int port, const std::optional<QString>& password);
    [[nodiscard]] static std::unique_ptr<LCUSocket> open(int port, const std::optional<QString>& password, Options options);
    ~LCUSocket() override;

    QCoro::Task<> send(QString text) override;
    QCoro::Task<QString> receive(CancelToken token) override;
    // Closes the socket with 1001 and fails when no pong comes within the pong time-out.
    QCoro::Task<> ping(CancelToken token) override;
    void cancel() override;

    // The handshake's outcome: 101 once the upgrade was accepted, 0 before or when refused (the
    // socket does not report the status of a refused upgrade). The subprotocol the client
    // chose, or nothing.
    [[nodiscard]] int handshakeStatus() const { return m_open ? 101 : 0; }
    [[nodiscard]] std::optional<QString> subprotocol() const;

    struct Result {
        bool subscribed = false;
        int code = 0;  // 0 when the session ended without a failure
    };
    using OnOpen = std::function<QCoro::Task<>()>;
    using OnEvents = std::function<QCoro::Task<>(std::vector<LCUEvents::Event>)>;
    using OnPing = std::function<QCoro::Task<>()>;

    // Subscribes to "OnJsonApiEvent", runs `onOpen`, then pings every `pingInterval` (running
    // `onPing` after each answered ping) and hands the watched events to `onEvents` until the
    // socket fails or `token` is cancelled; the socket is closed at the end. Messages are read
    // and parsed as they come, also while `onOpen` or `onEvents` runs; what came meanwhile is
    // handed over in one call once the action is done: the newest event of each path only, in
    // the order the client sent those, so at most one event per watched path waits. A failed
    // subscription gives subscribed false. An action that throws ends the session with code -1
    // (logged).
    [[nodiscard]] static QCoro::Task<Result> subscribe(EventSocket& socket, Clock::Duration pingInterval, OnOpen onOpen,
                                                       OnEvents onEvents, CancelToken token = {},
                                                       Clock& clock = Clock::system(), OnPing onPing = {});

private:
    struct PingWait;

    LCUSocket(Options options);
    void start(int port, const std::optional<QString>& password);
    QCoro::Task<> handshake(QNetworkRequest request, TaskContext context);
    void keep(QString message);
    void fail(int code, const std::string& what);
    void wake();
    QCoro::Task<> wait(CancelToken token);

    Options m_options;
    std::unique_ptr<QWebSocket, void (*)(QWebSocket*)> m_socket;
    bool m_open = false;
    std::optional<EventSocketError> m_failure;
    int m_socketError = -1;
    std::deque<QString> m_inbox;
    qsizetype m_inboxBytes = 0;
    std::vector<std::shared_ptr<Completion>> m_waiters;  // sends and receives waiting for news
    std::shared_ptr<PingWait> m_ping;
    TaskSlot m_handshake;
};

}  // namespace tovlin::client
