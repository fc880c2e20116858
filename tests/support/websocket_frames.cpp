/*
 * Builds and parses WebSocket frames as plain byte arrays, holding no connection state. Outgoing
 * frames get their head from frameHeader, which leaves the mask bit clear; takeFrame reads the
 * same layout back and undoes the client's mask. The caller owns the receive buffer and calls
 * takeFrame again for each further frame in it.
 */
#include "support/websocket_frames.h"

#include <QCryptographicHash>

namespace tovlin::test::websocket {

QByteArray acceptKey(const QByteArray& key) {
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
}

QByteArray frame(int opcode, const QByteArray& payload, bool fin) {
    return frameHeader(opcode, static_cast<quint64>(payload.size()), fin) + payload;
}

// The length takes the shortest of three big-endian forms: 5 is one byte, 300 is 126 then 0x01
// 0x2C, and 70000 is 127 then eight bytes.
QByteArray frameHeader(int opcode, quint64 size, bool fin) {
    QByteArray out;
    out.append(static_cast<char>((fin ? 0x80 : 0x00) | (opcode & 0x0F)));
    if (size < 126) {
        out.append(static_cast<char>(size));
    } else if (size <= 0xFFFF) {
        out.append(static_cast<char>(126));
        out.append(static_cast<char>((size >> 8) & 0xFF));
        out.append(static_cast<char>(size & 0xFF));
    } else {
        out.append(static_cast<char>(127));
        for (int shift = 56; shift >= 0; shift -= 8) out.append(static_cast<char>((size >> shift) & 0xFF));
    }
    return out;
}

// The code leads the payload, high byte first: 1000 becomes 0x03 0xE8.
QByteArray closeFrame(int code, const QByteArray& reason) {
    QByteArray payload;
    payload.append(static_cast<char>((code >> 8) & 0xFF));
    payload.append(static_cast<char>(code & 0xFF));
    return frame(close, payload + reason);
}

std::optional<Frame> takeFrame(QByteArray& buffer) {
    if (buffer.size() < 2) return std::nullopt;
    const auto byte = [&](qsizetype i) { return static_cast<quint8>(buffer[i]); };
    const bool masked = byte(1) & 0x80;
    quint64 size = byte(1) & 0x7F;
    qsizetype offset = 2;
    if (size == 126) {
        if (buffer.size() < 4) return std::nullopt;
        size = (quint64(byte(2)) << 8) | byte(3);
        offset = 4;
    } else if (size == 127) {
        if (buffer.size() < 10) return std::nullopt;
        size = 0;
        for (int i = 2; i < 10; ++i) size = (size << 8) | byte(i);
        offset = 10;
    }
    const qsizetype keyAt = offset;
    if (masked) offset += 4;
    if (static_cast<quint64>(buffer.size() - offset) < size) return std::nullopt;
    Frame f;
    f.fin = byte(0) & 0x80;
    f.opcode = byte(0) & 0x0F;
    f.payload = buffer.mid(offset, static_cast<qsizetype>(size));
    // The four key bytes repeat over the payload, so byte 5 uses key byte 1. This has to come
    // before the removal below, which drops the key from the buffer.
    if (masked)
        for (qsizetype i = 0; i < f.payload.size(); ++i) f.payload[i] = static_cast<char>(f.payload[i] ^ buffer[keyAt + (i % 4)]);
    buffer.remove(0, offset + static_cast<qsizetype>(size));
    return f;
}

}  // namespace tovlin::test::websocket
