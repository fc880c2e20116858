/*
 * Turns messages into length-prefixed frames and back, and sorts received frames by what they mean
 * to the link. Received bytes gather in the reader until a whole frame stands at the front; that
 * frame is cut out and can go to `classify`, which reads the JSON body only for the ordinary frame
 * opcode. An unreadable body or an unknown opcode becomes the kind `other` instead of a failure.
 */
#include "discord/discord_frames.h"

#include "foundation/json_record.h"

namespace tovlin::discord {
namespace {

void putLE(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t getLE(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    // Starts at the highest byte, so 2C 01 00 00 gives 1 * 256 + 44 = 300. The unsigned cast keeps
    // a byte of 0x80 or more from sign-extending over the others.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// Lenient member reads: missing, null or the wrong type give nothing.
std::optional<std::string> textMember(const json::Json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

std::string encodeFrame(Opcode op, std::string_view payload) {
    std::string out;
    out.reserve(8 + payload.size());
    putLE(out, static_cast<std::uint32_t>(op));
    putLE(out, static_cast<std::uint32_t>(payload.size()));
    out.append(payload);
    return out;
}

std::optional<Frame> Reader::next() {
    if (m_buffer.size() < 8) return std::nullopt;
    const std::uint32_t length = getLE(m_buffer, 4);
    // Checked before waiting for the body, so an oversized length never makes the buffer grow
    // towards it; exactly maxPayload bytes still pass.
    if (length > maxPayload) throw BadLength();
    if (m_buffer.size() < 8 + static_cast<std::size_t>(length)) return std::nullopt;
    Frame f{getLE(m_buffer, 0), m_buffer.substr(8, length)};
    m_buffer.erase(0, 8 + static_cast<std::size_t>(length));
    return f;
}

Incoming classify(const Frame& frame) {
    switch (frame.opcode) {
    case static_cast<std::uint32_t>(Opcode::close): return {Incoming::Kind::closed, {}, {}};
    case static_cast<std::uint32_t>(Opcode::ping): return {Incoming::Kind::ping, {}, {}};
    case static_cast<std::uint32_t>(Opcode::frame): break;
    default: return {};
    }
    const auto body = json::parse(frame.payload);
    if (!body || !body->is_object()) return {};
    // A missing or null evt matches neither name below and ends as a reply, which the link then
    // checks by nonce.
    const auto evt = textMember(*body, "evt");
    if (evt == "READY") return {Incoming::Kind::ready, {}, {}};
    if (evt == "ERROR") {
        Incoming in{Incoming::Kind::error, {}, textMember(*body, "nonce")};
        auto data = body->find("data");
        if (data != body->end() && data->is_object()) {
            auto code = data->find("code");
            if (code != data->end() && code->is_number_integer()) in.code = code->get<std::int64_t>();
        }
        return in;
    }
    return {Incoming::Kind::reply, {}, textMember(*body, "nonce")};
}

}  // namespace tovlin::discord
