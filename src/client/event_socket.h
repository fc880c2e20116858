// What an event session needs of a socket, so sessions can run on a stand-in.
#pragma once

#include "foundation/cancel.h"

#include <QString>

#include <QCoroTask>

#include <stdexcept>

namespace tovlin::client {

// The socket failed: handshake refused, connection lost or closed, no pong in time. `code` is
// the close code the client sent when it chose one (4001, ...), else a QNetworkReply::NetworkError
// (TimeoutError for a missing pong, RemoteHostClosedError, ...); never 0. Callers only log it.
class EventSocketError : public std::runtime_error {
public:
    EventSocketError(int code, const std::string& what) : std::runtime_error(what), m_code(code) {}
    [[nodiscard]] int code() const { return m_code; }

private:
    int m_code;
};

// A wait given up because its token was cancelled.
class EventSocketCancelled : public std::runtime_error {
public:
    EventSocketCancelled() : std::runtime_error("event socket wait cancelled") {}
};

class EventSocket {
public:
    virtual ~EventSocket() = default;

    // Sends one text message once the socket is open; throws EventSocketError.
    virtual QCoro::Task<> send(QString text) = 0;
    // The next message: text as it is, binary decoded as UTF-8 (invalid bytes become U+FFFD).
    // Throws EventSocketError, or EventSocketCancelled when `token` is cancelled first.
    virtual QCoro::Task<QString> receive(CancelToken token) = 0;
    // A WebSocket ping answered by a pong in time; throws like receive.
    virtual QCoro::Task<> ping(CancelToken token) = 0;
    // Closes with 1001 (going away); never fails.
    virtual void cancel() = 0;
};

}  // namespace tovlin::client
