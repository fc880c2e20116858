// One event session on a socket: subscribe, then a ping loop and a receive loop side by side
// until the first of them ends.
#include "client/lcu_socket.h"

#include "foundation/log.h"
#include "foundation/task.h"

namespace tovlin::client {

namespace {

constexpr int otherFailure = -1;  // a failure that is not the socket's (a throwing handler)

struct Session {
    CancelToken stop;
    std::optional<int> failure;  // the first kept failure's code

    void end(std::optional<int> code) {
        if (code && !failure && !stop.isCancelled()) failure = code;
        stop.cancel();
    }
};

int codeOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const EventSocketError& e) {
        return e.code();
    } catch (...) {
        return otherFailure;
    }
}

QCoro::Task<> pingLoop(EventSocket& socket, Clock::Duration interval, Clock& clock, const LCUSocket::OnPing& onPing,
                       Session& session) {
    std::optional<int> code;
    try {
        for (;;) {
            // pitfall: co_await in a condition
            const bool waited = co_await sleepFor(interval, session.stop, clock);
            if (!waited) break;
            co_await socket.ping(session.stop);
            if (onPing && !session.stop.isCancelled()) co_await onPing();
        }
    } catch (const EventSocketCancelled&) {
    } catch (const std::exception& e) {
        code = codeOf(std::current_exception());
        if (*code == otherFailure) log(std::string("LCU events: ping handler failed: ") + e.what());
    } catch (...) {
        code = otherFailure;
        log("LCU events: ping handler failed");
    }
    session.end(code);
}

QCoro::Task<> receiveLoop(EventSocket& socket, const LCUSocket::OnEvent& onEvent, Session& session) {
    std::optional<int> code;
    try {
        while (!session.stop.isCancelled()) {
            const QString message = co_await socket.receive(session.stop);
            if (auto event = LCUEvents::parse(message)) co_await onEvent(std::move(*event));
        }
    } catch (const EventSocketCancelled&) {
    } catch (const std::exception& e) {
        code = codeOf(std::current_exception());
        if (*code == otherFailure) log(std::string("LCU events: event handler failed: ") + e.what());
    } catch (...) {
        code = otherFailure;
        log("LCU events: event handler failed");
    }
    session.end(code);
}

}  // namespace

QCoro::Task<LCUSocket::Result> LCUSocket::subscribe(EventSocket& socket, Clock::Duration pingInterval, OnOpen onOpen,
                                                    OnEvent onEvent, CancelToken token, Clock& clock,
                                                    OnPing onPing) {
    try {
        co_await socket.send(QStringLiteral(R"([5,"OnJsonApiEvent"])"));
    } catch (...) {
        const int code = codeOf(std::current_exception());
        socket.cancel();
        co_return Result{false, code};
    }
    log("LCU events: subscribed");
    if (token.isCancelled()) {  // the owner went while the subscription was sent
        socket.cancel();
        co_return Result{true, 0};
    }
    try {
        if (onOpen) co_await onOpen();
    } catch (...) {
        log("LCU events: the on-open action failed");
        socket.cancel();
        co_return Result{true, otherFailure};
    }

    Session session;
    const auto outer = token.onCancel([stop = session.stop]() mutable { stop.cancel(); });
    if (!onEvent) onEvent = [](LCUEvents::Event) -> QCoro::Task<> { co_return; };
    QCoro::Task<> pings = pingLoop(socket, pingInterval, clock, onPing, session);
    QCoro::Task<> receives = receiveLoop(socket, onEvent, session);
    co_await std::move(pings);
    co_await std::move(receives);
    token.removeCallback(outer);

    socket.cancel();
    co_return Result{true, session.failure.value_or(0)};
}

}  // namespace tovlin::client
