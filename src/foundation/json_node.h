// A value of a JSON text read in place: the text is parsed once into a flat tape (simdjson)
// and the records are read straight from it, with no tree of maps in between.
//
// The tape: one 64-bit word per value (the top byte its kind), numbers followed by a word
// holding the value, strings as an offset into a buffer of length-prefixed texts, and an
// array or object opening with the index just past its closing word.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tovlin::json {

using Json = nlohmann::json;

class Node {
public:
    Node(const std::uint64_t* tape, const std::uint8_t* strings, std::size_t at)
        : m_tape(tape), m_strings(strings), m_at(at) {}
    // Unset: only to be assigned before use (arrays of found values).
    Node() = default;

    [[nodiscard]] char tag() const { return static_cast<char>(m_tape[m_at] >> 56); }
    [[nodiscard]] bool isNull() const { return tag() == 'n'; }
    [[nodiscard]] bool isBoolean() const { return tag() == 't' || tag() == 'f'; }
    [[nodiscard]] bool isString() const { return tag() == '"'; }
    [[nodiscard]] bool isArray() const { return tag() == '['; }
    [[nodiscard]] bool isObject() const { return tag() == '{'; }
    [[nodiscard]] bool isSigned() const { return tag() == 'l'; }
    [[nodiscard]] bool isUnsigned() const { return tag() == 'u'; }
    [[nodiscard]] bool isDouble() const { return tag() == 'd'; }
    [[nodiscard]] bool isNumber() const { return isSigned() || isUnsigned() || isDouble(); }

    [[nodiscard]] bool boolean() const { return tag() == 't'; }
    [[nodiscard]] std::int64_t signedValue() const { return word<std::int64_t>(); }
    [[nodiscard]] std::uint64_t unsignedValue() const { return word<std::uint64_t>(); }
    [[nodiscard]] double doubleValue() const { return word<double>(); }
    [[nodiscard]] std::string_view string() const {
        const std::uint8_t* at = m_strings + (m_tape[m_at] & payloadMask);
        std::uint32_t length = 0;
        std::memcpy(&length, at, sizeof length);
        return {reinterpret_cast<const char*>(at + sizeof length), length};
    }

    // Each element of an array, in order.
    template <class F>
    void forEachElement(F&& f) const {
        const std::size_t end = closing();
        for (std::size_t i = m_at + 1; i < end; i = Node(m_tape, m_strings, i).after()) f(Node(m_tape, m_strings, i));
    }
    // Each key and value of an object, in the text's order (a repeated key comes again).
    template <class F>
    void forEachMember(F&& f) const {
        const std::size_t end = closing();
        for (std::size_t i = m_at + 1; i < end;) {
            const Node key(m_tape, m_strings, i);
            const Node value(m_tape, m_strings, i + 1);
            f(key.string(), value);
            i = value.after();
        }
    }
    // The number of elements of an array or members of an object.
    [[nodiscard]] std::size_t size() const;

    // The same value as the kit's tree parse of the text gives.
    [[nodiscard]] Json toJson() const;

private:
    static constexpr std::uint64_t payloadMask = 0x00FFFFFFFFFFFFFFULL;

    template <class T>
    [[nodiscard]] T word() const {
        T v;
        std::memcpy(&v, &m_tape[m_at + 1], sizeof v);
        return v;
    }
    [[nodiscard]] std::size_t closing() const { return static_cast<std::uint32_t>(m_tape[m_at]) - 1; }
    [[nodiscard]] std::size_t after() const {
        switch (tag()) {
        case '[':
        case '{': return static_cast<std::uint32_t>(m_tape[m_at]);
        case 'l':
        case 'u':
        case 'd': return m_at + 2;
        default: return m_at + 1;
        }
    }

    const std::uint64_t* m_tape;
    const std::uint8_t* m_strings;
    std::size_t m_at;
};

namespace detail {
// Parses `text` and hands its root to `use`; false, without calling it, for text the tape
// parse refuses (not JSON, nested deeper than the limit, an integer beyond 64 bits).
bool readTape(std::string_view text, void (*use)(void*, const Node&), void* context);
}  // namespace detail

// Runs f(root) on the parsed text; false when the text was refused (the caller then takes the
// tree parse, which gives the exact answer).
template <class F>
[[nodiscard]] bool withNode(std::string_view text, F&& f) {
    using Fn = std::remove_reference_t<F>;
    return detail::readTape(
        text, [](void* context, const Node& root) { (*static_cast<Fn*>(context))(root); },
        const_cast<void*>(static_cast<const void*>(&f)));
}

}  // namespace tovlin::json
