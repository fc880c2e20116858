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
    struct Options {
        std::chrono::milliseconds pongTimeout{10'000};
        std::chrono::milliseconds handshakeTimeout{60'000};
        Clock* clock = &Clock::system();  // the pong time-out runs on it
    };
    static constexpr quint64 maxMessageSize = 104'857'600;  // 100 MiB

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
    using OnEvent = std::function<QCoro::Task<>(LCUEvents::Event)>;
    using OnPing = std::function<QCoro::Task<>()>;

    // Subscribes to "OnJsonApiEvent", runs `onOpen`, then pings every `pingInterval` (running
    // `onPing` after each answered ping) and hands each watched event to `onEvent`, one at a
    // time and in order, until the socket fails or `token` is cancelled; the socket is closed
    // at the end. A failed subscription gives subscribed false. An action that throws ends the
    // session with code -1 (logged).
    [[nodiscard]] static QCoro::Task<Result> subscribe(EventSocket& socket, Clock::Duration pingInterval, OnOpen onOpen,
                                                       OnEvent onEvent, CancelToken token = {},
                                                       Clock& clock = Clock::system(), OnPing onPing = {});

private:
    struct PingWait;

    LCUSocket(Options options);
    void start(int port, const std::optional<QString>& password);
    QCoro::Task<> handshake(QNetworkRequest request, TaskContext context);
    void fail(int code, const std::string& what);
    void wake();
    QCoro::Task<> wait(CancelToken token);

    Options m_options;
    std::unique_ptr<QWebSocket, void (*)(QWebSocket*)> m_socket;
    bool m_open = false;
    std::optional<EventSocketError> m_failure;
    int m_socketError = -1;
    std::deque<QString> m_inbox;
    std::vector<std::shared_ptr<Completion>> m_waiters;  // sends and receives waiting for news
    std::shared_ptr<PingWait> m_ping;
    TaskSlot m_handshake;
};

}  // namespace tovlin::client
