// One event session on a socket: subscribe, then a read loop, a delivery loop and a ping loop
// side by side until the first of them ends.
#include "client/lcu_socket.h"

#include "foundation/log.h"
#include "foundation/task.h"

#include <memory>

namespace tovlin::client {

namespace {

constexpr int otherFailure = -1;  // a failure that is not the socket's (a throwing handler)

struct Session {
    CancelToken stop;
    std::optional<int> failure;  // the first kept failure's code
    // Events read but not yet handed over: the newest of each path, oldest first. A new event of
    // a queued path drops the queued one and goes to the back, so the order of what is handed
    // over stays the order the client sent it in.
    std::vector<LCUEvents::Event> queued;
    std::shared_ptr<Completion> news;  // the delivery loop waits on it for queued events

    void end(std::optional<int> code) {
        if (code && !failure && !stop.isCancelled()) failure = code;
        stop.cancel();
        wake();
    }

    void queue(LCUEvents::Event event) {
        std::erase_if(queued, [&](const LCUEvents::Event& e) { return e.path == event.path; });
        queued.push_back(std::move(event));
        wake();
    }

    void wake() {
        if (news) std::exchange(news, nullptr)->set();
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

// Reads and parses every message as it comes, whatever the handler is doing, so the socket's
// inbox never backs up; the parsed events wait in the session's queue.
QCoro::Task<> readLoop(EventSocket& socket, Session& session) {
    std::optional<int> code;
    try {
        while (!session.stop.isCancelled()) {
            QString message = co_await socket.receive(session.stop);
            if (auto event = LCUEvents::parse(std::move(message))) session.queue(std::move(*event));
        }
    } catch (const EventSocketCancelled&) {
    } catch (...) {
        code = codeOf(std::current_exception());
    }
    session.end(code);
}

// Hands the queued events over, all at once, each time the handler is free.
QCoro::Task<> deliverLoop(const LCUSocket::OnEvents& onEvents, Session& session) {
    std::optional<int> code;
    try {
        while (!session.stop.isCancelled()) {
            if (session.queued.empty()) {
                auto news = std::make_shared<Completion>();
                session.news = news;
                co_await *news;
                continue;
            }
            std::vector<LCUEvents::Event> events = std::exchange(session.queued, {});
            co_await onEvents(std::move(events));
        }
    } catch (const std::exception& e) {
        code = otherFailure;
        log(std::string("LCU events: event handler failed: ") + e.what());
    } catch (...) {
        code = otherFailure;
        log("LCU events: event handler failed");
    }
    session.end(code);
}

}  // namespace

QCoro::Task<LCUSocket::Result> LCUSocket::subscribe(EventSocket& socket, Clock::Duration pingInterval, OnOpen onOpen,
                                                    OnEvents onEvents, CancelToken token, Clock& clock,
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

    Session session;
    const auto outer = token.onCancel([stop = session.stop]() mutable { stop.cancel(); });
    // Reading starts at once: what comes during the on-open action is queued, handed over after it.
    QCoro::Task<> reads = readLoop(socket, session);
    bool opened = true;
    try {
        if (onOpen) co_await onOpen();
    } catch (...) {
        log("LCU events: the on-open action failed");
        opened = false;
    }
    if (!opened) {
        session.end(otherFailure);
        co_await std::move(reads);
        token.removeCallback(outer);
        socket.cancel();
        co_return Result{true, otherFailure};
    }

    if (!onEvents) onEvents = [](std::vector<LCUEvents::Event>) -> QCoro::Task<> { co_return; };
    QCoro::Task<> pings = pingLoop(socket, pingInterval, clock, onPing, session);
    QCoro::Task<> deliveries = deliverLoop(onEvents, session);
    co_await std::move(pings);
    co_await std::move(deliveries);
    co_await std::move(reads);
    token.removeCallback(outer);

    socket.cancel();
    co_return Result{true, session.failure.value_or(0)};
}

}  // namespace tovlin::client
