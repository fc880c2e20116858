// Server-side WebSocket framing for the loopback fakes (RFC 6455): the handshake answer key,
// unmasked frames out, masked client frames in.
#pragma once

#include <QByteArray>

#include <optional>

namespace tovlin::test::websocket {

enum Opcode { continuation = 0x0, text = 0x1, binary = 0x2, close = 0x8, ping = 0x9, pong = 0xA };

// Sec-WebSocket-Accept for a Sec-WebSocket-Key.
[[nodiscard]] QByteArray acceptKey(const QByteArray& key);

// One whole frame from the server (never masked).
[[nodiscard]] QByteArray frame(int opcode, const QByteArray& payload, bool fin = true);
// The head of a frame whose payload of `size` bytes is to follow.
[[nodiscard]] QByteArray frameHeader(int opcode, quint64 size, bool fin = true);
[[nodiscard]] QByteArray closeFrame(int code, const QByteArray& reason = {});

struct Frame {
    bool fin = true;
    int opcode = 0;
    QByteArray payload;  // unmasked
};

// Takes one frame off the front of `buffer`; nothing while it is incomplete.
[[nodiscard]] std::optional<Frame> takeFrame(QByteArray& buffer);

}  // namespace tovlin::test::websocket
