// Discord's IPC framing: an 8-byte little-endian header (opcode, payload length) and a payload.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tovlin::discord {

enum class Opcode : std::uint32_t { handshake = 0, frame = 1, close = 2, ping = 3, pong = 4 };

inline constexpr std::uint32_t maxPayload = 0x10000;

struct Frame {
    std::uint32_t opcode = 0;
    std::string payload;
};

// A header announcing more than maxPayload bytes.
struct BadLength : std::runtime_error {
    BadLength() : std::runtime_error("discord frame too long") {}
};

[[nodiscard]] std::string encodeFrame(Opcode op, std::string_view payload);

// Bytes received and not yet taken as frames.
class Reader {
public:
    void append(std::string_view bytes) { m_buffer.append(bytes); }
    // The next whole frame from the front, or nothing yet; throws BadLength (buffer unchanged).
    std::optional<Frame> next();
    void clear() { m_buffer.clear(); }
    [[nodiscard]] std::size_t buffered() const { return m_buffer.size(); }

private:
    std::string m_buffer;
};

// What one received frame means to the link.
struct Incoming {
    enum class Kind { ready, error, reply, closed, ping, other };
    Kind kind = Kind::other;
    std::optional<std::int64_t> code;   // error
    std::optional<std::string> nonce;  // reply, error (when it names its request)
};

[[nodiscard]] Incoming classify(const Frame& frame);

}  // namespace tovlin::discord
