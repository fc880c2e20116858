// Strict JSON coding for plain records.
//
// A record lists its fields once with TOVLIN_RECORD(a, b, c); the JSON keys are the field
// names. Decoding is strict: a missing or null required key, a value of the wrong JSON type,
// a fraction or an out-of-range number for an integer field, or an unknown enum word fails
// the whole decode with a DecodeError naming the key path ("$.games[2].gameId"). Unknown keys
// are ignored; an optional field reads a missing or null key as empty. Encoding leaves empty
// optionals out; `dump` writes compact text with sorted keys and replaces invalid UTF-8.
//
// A record whose keys are not valid C++ names writes visitFields by hand:
//   template <class Self, class V> static void visitFields(Self& s, V&& v) { v("class", s.klass); }
#pragma once

#include "foundation/for_each.h"
#include "foundation/json_node.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tovlin::json {

// One step of the key path, linked on the stack; only turned into text on failure.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    bool isIndex = false;

    [[nodiscard]] Path field(std::string_view k) const { return Path{this, k, 0, false}; }
    [[nodiscard]] Path element(std::size_t i) const { return Path{this, {}, i, true}; }
    [[nodiscard]] std::string text() const;
};

class DecodeError : public std::runtime_error {
public:
    DecodeError(std::string path, const std::string& problem);
    [[nodiscard]] const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

[[noreturn]] void fail(const Path& path, const std::string& problem);
[[nodiscard]] std::string describe(const Json& value);  // short text of a value for messages

// Enum words: specialise with TOVLIN_ENUM_WORDS(Type, {Type::a, "a"}, ...) at global scope.
template <class E>
struct EnumWords;

template <class E>
concept WordEnum = std::is_enum_v<E> && requires { EnumWords<E>::words; };

template <WordEnum E>
[[nodiscard]] constexpr std::string_view enumWord(E value) {
    for (const auto& [e, w] : EnumWords<E>::words)
        if (e == value) return w;
    return {};
}

template <WordEnum E>
[[nodiscard]] constexpr std::optional<E> enumFromWord(std::string_view word) {
    for (const auto& [e, w] : EnumWords<E>::words)
        if (w == word) return e;
    return std::nullopt;
}

template <class T>
concept Record = requires(T& t) { T::visitFields(t, [](const char*, auto&) {}); };

// Codec<T>: static void decode(const Json&, T&, const Path&); static Json encode(const T&).
// The kit's own codecs also have static void read(const Node&, T&): the same rules over the
// parsed tape, throwing Refused on any mismatch; the decode then runs again over the tree,
// which gives the exact message. A codec without read gets its value as a tree.
template <class T, class = void>
struct Codec;

template <class T>
void decodeInto(const Json& j, T& out, const Path& path) {
    Codec<T>::decode(j, out, path);
}

namespace detail {
struct Refused {};
[[noreturn]] inline void refuse() { throw Refused{}; }
}  // namespace detail

template <class T>
concept ReadsNodes = requires(const Node& n, T& out) { Codec<T>::read(n, out); };

template <class T>
void readInto(const Node& n, T& out) {
    if constexpr (ReadsNodes<T>)
        Codec<T>::read(n, out);
    else
        Codec<T>::decode(n.toJson(), out, Path{});
}

template <class T>
[[nodiscard]] Json encodeValue(const T& value) {
    return Codec<T>::encode(value);
}

// Codecs with static void write(std::string&, const T&) append the text `dump` gives for their
// encode, without a tree; for the others the tree of their encode is written.
template <class T>
concept WritesText = requires(std::string& out, const T& v) { Codec<T>::write(out, v); };

template <class T>
void writeValue(std::string& out, const T& value);

// An object's text from its (key, value) members in the order they come.
template <class Members>
void writeMembers(std::string& out, const Members& members);

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// T itself, or what an optional T holds.
template <class T>
struct Unoptional {
    using type = T;
};
template <class T>
struct Unoptional<std::optional<T>> {
    using type = T;
};

namespace detail {
[[nodiscard]] std::int64_t wholeNumber(const Json& j, const Path& path, std::int64_t lo, std::int64_t hi);
[[nodiscard]] std::uint64_t wholeUnsigned(const Json& j, const Path& path, std::uint64_t hi);
[[nodiscard]] Json encodeDouble(double value);

// The text `dump` gives for these values, appended to `out`.
void writeString(std::string& out, std::string_view text);
void writeDouble(std::string& out, double value);
void writeTree(std::string& out, const Json& value);
template <std::integral T>
void writeInteger(std::string& out, T value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

// The integer rules of wholeNumber and wholeUnsigned over the tape; Refused where they fail.
template <std::integral T>
[[nodiscard]] T wholeFrom(const Node& n) {
    constexpr auto lo = std::numeric_limits<T>::min();
    constexpr auto hi = std::numeric_limits<T>::max();
    if (n.isSigned()) {
        const std::int64_t v = n.signedValue();
        if constexpr (std::is_signed_v<T>) {
            if (v < lo || v > hi) refuse();
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > hi) refuse();
        }
        return static_cast<T>(v);
    }
    if (n.isUnsigned()) {
        const std::uint64_t v = n.unsignedValue();
        if (v > static_cast<std::uint64_t>(hi)) refuse();
        return static_cast<T>(v);
    }
    if (n.isDouble()) {
        const double d = n.doubleValue();
        if (!std::isfinite(d) || d != std::trunc(d)) refuse();
        if constexpr (std::is_signed_v<T>) {
            if (d < static_cast<double>(lo) || d >= 9223372036854775808.0 || d > static_cast<double>(hi)) refuse();
            const auto v = static_cast<std::int64_t>(d);
            if (v < lo || v > hi) refuse();
            return static_cast<T>(v);
        } else {
            if (d < 0 || d >= 18446744073709551616.0 || static_cast<std::uint64_t>(d) > hi) refuse();
            return static_cast<T>(static_cast<std::uint64_t>(d));
        }
    }
    refuse();
}
}  // namespace detail

template <class Members>
void writeMembers(std::string& out, const Members& members) {
    out += '{';
    bool first = true;
    for (const auto& [k, e] : members) {
        if (!first) out += ',';
        first = false;
        detail::writeString(out, k);
        out += ':';
        writeValue(out, e);
    }
    out += '}';
}

template <>
struct Codec<bool> {
    static void decode(const Json& j, bool& out, const Path& path) {
        if (!j.is_boolean()) fail(path, "expected a Boolean, got " + describe(j));
        out = j.get<bool>();
    }
    static void read(const Node& n, bool& out) {
        if (!n.isBoolean()) detail::refuse();
        out = n.boolean();
    }
    static Json encode(bool v) { return v; }
    static void write(std::string& out, bool v) { out += v ? "true" : "false"; }
};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct Codec<T> {
    static void decode(const Json& j, T& out, const Path& path) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<T>(detail::wholeNumber(j, path, std::numeric_limits<T>::min(),
                                                     std::numeric_limits<T>::max()));
        else
            out = static_cast<T>(detail::wholeUnsigned(j, path, std::numeric_limits<T>::max()));
    }
    static void read(const Node& n, T& out) { out = detail::wholeFrom<T>(n); }
    static Json encode(T v) { return v; }
    static void write(std::string& out, T v) { detail::writeInteger(out, v); }
};

template <std::floating_point T>
struct Codec<T> {
    static void decode(const Json& j, T& out, const Path& path) {
        if (!j.is_number()) fail(path, "expected a number, got " + describe(j));
        out = j.get<T>();
    }
    static void read(const Node& n, T& out) {
        if (n.isDouble())
            out = static_cast<T>(n.doubleValue());
        else if (n.isSigned())
            out = static_cast<T>(n.signedValue());
        else if (n.isUnsigned())
            out = static_cast<T>(n.unsignedValue());
        else
            detail::refuse();
    }
    static Json encode(T v) { return detail::encodeDouble(static_cast<double>(v)); }
    static void write(std::string& out, T v) { detail::writeDouble(out, static_cast<double>(v)); }
};

template <>
struct Codec<std::string> {
    static void decode(const Json& j, std::string& out, const Path& path) {
        if (!j.is_string()) fail(path, "expected a string, got " + describe(j));
        out = j.get_ref<const std::string&>();
    }
    static void read(const Node& n, std::string& out) {
        if (!n.isString()) detail::refuse();
        out = n.string();
    }
    static Json encode(const std::string& v) { return v; }
    static void write(std::string& out, const std::string& v) { detail::writeString(out, v); }
};

template <>
struct Codec<QString> {
    static void decode(const Json& j, QString& out, const Path& path) {
        if (!j.is_string()) fail(path, "expected a string, got " + describe(j));
        out = QString::fromStdString(j.get_ref<const std::string&>());
    }
    static void read(const Node& n, QString& out) {
        if (!n.isString()) detail::refuse();
        const std::string_view s = n.string();
        out = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }
    static Json encode(const QString& v) { return v.toStdString(); }
    static void write(std::string& out, const QString& v) {
        const QByteArray utf8 = v.toUtf8();
        detail::writeString(out, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    }
};

// Any JSON value, kept as it is (documents edited and written back whole).
template <>
struct Codec<Json> {
    static void decode(const Json& j, Json& out, const Path&) { out = j; }
    static void read(const Node& n, Json& out) { out = n.toJson(); }
    static Json encode(const Json& v) { return v; }
    static void write(std::string& out, const Json& v) { detail::writeTree(out, v); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void decode(const Json& j, std::optional<T>& out, const Path& path) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        T value{};
        decodeInto(j, value, path);
        out = std::move(value);
    }
    // Read in place: a refused read leaves a part-read value, which the caller drops.
    static void read(const Node& n, std::optional<T>& out) {
        if (n.isNull()) {
            out.reset();
            return;
        }
        readInto(n, out.emplace());
    }
    static Json encode(const std::optional<T>& v) { return v ? encodeValue(*v) : Json(nullptr); }
    static void write(std::string& out, const std::optional<T>& v) {
        if (v)
            writeValue(out, *v);
        else
            out += "null";
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void decode(const Json& j, std::vector<T>& out, const Path& path) {
        if (!j.is_array()) fail(path, "expected an array, got " + describe(j));
        out.clear();
        out.reserve(j.size());
        std::size_t i = 0;
        for (const auto& element : j) {
            T value{};
            decodeInto(element, value, path.element(i++));
            out.push_back(std::move(value));
        }
    }
    static void read(const Node& n, std::vector<T>& out) {
        if (!n.isArray()) detail::refuse();
        out.clear();
        out.reserve(n.size());
        n.forEachElement([&](const Node& element) {
            if constexpr (std::is_same_v<T, bool>) {
                bool value = false;  // a vector<bool> has no element to read into
                readInto(element, value);
                out.push_back(value);
            } else {
                readInto(element, out.emplace_back());
            }
        });
    }
    static Json encode(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(encodeValue(e));
        return a;
    }
    static void write(std::string& out, const std::vector<T>& v) {
        out += '[';
        bool first = true;
        for (const auto& e : v) {
            if (!first) out += ',';
            first = false;
            writeValue(out, e);
        }
        out += ']';
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void decode(const Json& j, std::map<std::string, T>& out, const Path& path) {
        if (!j.is_object()) fail(path, "expected an object, got " + describe(j));
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            T value{};
            decodeInto(it.value(), value, path.field(it.key()));
            out.emplace(it.key(), std::move(value));
        }
    }
    // A repeated key keeps its last value, as in the tree. Each value is read in its node; the
    // place after the last one is the hint, so keys in order cost one comparison each.
    static void read(const Node& n, std::map<std::string, T>& out) {
        if (!n.isObject()) detail::refuse();
        out.clear();
        auto hint = out.end();
        n.forEachMember([&](std::string_view key, const Node& element) {
            const std::size_t before = out.size();
            const auto at = out.try_emplace(hint, std::string(key));
            if (out.size() == before) at->second = T{};
            readInto(element, at->second);
            hint = std::next(at);
        });
    }
    static Json encode(const std::map<std::string, T>& v) {
        Json o = Json::object();
        for (const auto& [k, e] : v) o[k] = encodeValue(e);
        return o;
    }
    // The map's order is the tree's: keys compared byte by byte.
    static void write(std::string& out, const std::map<std::string, T>& v) {
        writeMembers(out, v);
    }
};

// An object's members as one vector sorted by key, a repeated key keeping its last value: what
// std::map<std::string, T> holds, in one block instead of a node per member (large files of
// many small objects).
template <class T>
struct SortedMembers : std::vector<std::pair<std::string, T>> {
    // The value of `key`, or null.
    [[nodiscard]] const T* find(std::string_view key) const {
        const auto it = std::lower_bound(this->begin(), this->end(), key,
                                         [](const auto& member, std::string_view k) { return member.first < k; });
        return it != this->end() && it->first == key ? &it->second : nullptr;
    }
};

template <class T>
struct Codec<SortedMembers<T>> {
    static void decode(const Json& j, SortedMembers<T>& out, const Path& path) {
        if (!j.is_object()) fail(path, "expected an object, got " + describe(j));
        out.clear();
        out.reserve(j.size());
        // The tree's members are already sorted, each key once.
        for (auto it = j.begin(); it != j.end(); ++it) {
            auto& member = out.emplace_back(it.key(), T{});
            decodeInto(it.value(), member.second, path.field(it.key()));
        }
    }
    // The members are sorted as (key, place in the text) before any is read: of a repeated
    // key only the last value is read, as the tree keeps only that one.
    static void read(const Node& n, SortedMembers<T>& out) {
        if (!n.isObject()) detail::refuse();
        struct Entry {
            std::string_view key;
            std::size_t place;
            Node value;
        };
        constexpr std::size_t onStack = 32;
        const std::size_t count = n.size();
        Entry stack[onStack];
        std::vector<Entry> heap;
        Entry* entries = stack;
        if (count > onStack) {
            heap.resize(count);
            entries = heap.data();
        }
        std::size_t at = 0;
        n.forEachMember([&](std::string_view key, const Node& value) {
            entries[at] = Entry{key, at, value};
            ++at;
        });
        // Keys are short: compared inline, byte by byte as unsigned values (the order of
        // std::string's compare), without a call per comparison.
        std::sort(entries, entries + count, [](const Entry& a, const Entry& b) {
            const std::size_t common = std::min(a.key.size(), b.key.size());
            for (std::size_t i = 0; i < common; ++i) {
                const auto x = static_cast<unsigned char>(a.key[i]), y = static_cast<unsigned char>(b.key[i]);
                if (x != y) return x < y;
            }
            return a.key.size() != b.key.size() ? a.key.size() < b.key.size() : a.place < b.place;
        });
        out.clear();
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 1 < count && entries[i + 1].key == entries[i].key) continue;
            readInto(entries[i].value, out.emplace_back(std::string(entries[i].key), T{}).second);
        }
    }
    static Json encode(const SortedMembers<T>& v) {
        Json o = Json::object();
        for (const auto& [k, e] : v) o[k] = encodeValue(e);
        return o;
    }
    static void write(std::string& out, const SortedMembers<T>& v) {
        writeMembers(out, v);
    }
};

template <WordEnum E>
struct Codec<E> {
    static void decode(const Json& j, E& out, const Path& path) {
        if (!j.is_string()) fail(path, "expected a string, got " + describe(j));
        auto e = enumFromWord<E>(j.get_ref<const std::string&>());
        if (!e) fail(path, "unknown value " + describe(j));
        out = *e;
    }
    static void read(const Node& n, E& out) {
        if (!n.isString()) detail::refuse();
        auto e = enumFromWord<E>(n.string());
        if (!e) detail::refuse();
        out = *e;
    }
    static Json encode(E v) { return std::string(enumWord(v)); }
    static void write(std::string& out, E v) { detail::writeString(out, enumWord(v)); }
};

template <Record T>
struct Codec<T> {
    static void decode(const Json& j, T& out, const Path& path) {
        if (!j.is_object()) fail(path, "expected an object, got " + describe(j));
        T::visitFields(out, [&](const char* key, auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            const Path here = path.field(key);
            auto it = j.find(key);
            if constexpr (IsOptional<M>::value) {
                if (it == j.end() || it->is_null()) {
                    member.reset();
                    return;
                }
                decodeInto(*it, member, here);
            } else {
                if (it == j.end()) fail(here, "missing key");
                if (it->is_null()) fail(here, "null for a required key");
                decodeInto(*it, member, here);
            }
        });
    }
    // One pass over the object's members finds each field's value (the last of a repeated key,
    // as in the tree); then the fields are read in their order.
    static void read(const Node& n, T& out) {
        if (!n.isObject()) detail::refuse();
        const std::vector<std::pair<std::string_view, std::size_t>>& keys = sortedKeys(out);
        constexpr std::size_t most = 128;
        if (keys.size() > most) return readScanning(n, out);
        Node found[most];
        bool have[most];
        std::fill_n(have, keys.size(), false);
        n.forEachMember([&](std::string_view key, const Node& value) {
            // Most keys differ in length or first byte: no call to compare them.
            for (const auto& [name, i] : keys) {
                if (name.size() != key.size() || name.empty() || name[0] != key[0] ||
                    std::memcmp(name.data(), key.data(), key.size()) != 0)
                    continue;
                found[i] = value;
                have[i] = true;
                return;
            }
        });
        std::size_t index = 0;
        T::visitFields(out, [&](const char*, auto& member) {
            const std::size_t i = index++;
            readField(have[i] ? &found[i] : nullptr, member);
        });
    }
    static Json encode(const T& value) {
        Json o = Json::object();
        T::visitFields(value, [&](const char* key, const auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (IsOptional<M>::value) {
                if (!member) return;
            }
            o[key] = encodeValue(member);
        });
        return o;
    }
    // The keys in the tree's order, the empty optionals left out.
    static void write(std::string& out, const T& value) {
        struct Slot {
            void (*write)(std::string&, const void*);
            const void* member;
            bool skip;
        };
        constexpr std::size_t most = 128;
        Slot slots[most];
        std::size_t count = 0;
        T::visitFields(value, [&](const char*, const auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            if (count == most) return;
            bool skip = false;
            if constexpr (IsOptional<M>::value) skip = !member;
            slots[count++] = Slot{[](std::string& o, const void* m) { writeValue(o, *static_cast<const M*>(m)); },
                                  &member, skip};
        });
        const std::vector<std::pair<std::string_view, std::size_t>>& order = sortedKeys(value);
        if (order.size() != count) {
            detail::writeTree(out, encode(value));
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& [key, index] : order) {
            const Slot& slot = slots[index];
            if (slot.skip) continue;
            if (!first) out += ',';
            first = false;
            detail::writeString(out, key);
            out += ':';
            slot.write(out, slot.member);
        }
        out += '}';
    }

private:
    template <class M>
    static void readField(const Node* value, M& member) {
        if constexpr (IsOptional<M>::value) {
            if (!value || value->isNull()) {
                member.reset();
                return;
            }
        } else {
            if (!value || value->isNull()) detail::refuse();
        }
        readInto(*value, member);
    }

    // For a record of very many fields: each field looks for its key.
    static void readScanning(const Node& n, T& out) {
        T::visitFields(out, [&](const char* key, auto& member) {
            const std::string_view name(key);
            std::optional<Node> found;
            n.forEachMember([&](std::string_view k, const Node& v) {
                if (k == name) found = v;
            });
            readField(found ? &*found : nullptr, member);
        });
    }

    // The field names, sorted, each with its place in visitFields; the same for every value.
    static const std::vector<std::pair<std::string_view, std::size_t>>& sortedKeys(const T& value) {
        static const std::vector<std::pair<std::string_view, std::size_t>> order = [&] {
            std::vector<std::pair<std::string_view, std::size_t>> keys;
            T::visitFields(value, [&](const char* key, const auto&) { keys.emplace_back(key, keys.size()); });
            std::sort(keys.begin(), keys.end());
            return keys;
        }();
        return order;
    }
};

// Compact text, keys sorted, invalid UTF-8 replaced by U+FFFD, "/" not escaped.
[[nodiscard]] std::string dump(const Json& value);

// Arrays and objects nested deeper than this are refused by every parse, so no later walk
// over a parsed tree (copy, compare, dump, decode: all recursive) can overflow the stack.
inline constexpr int maxNestingDepth = 512;

// Parses without throwing; nothing for text that is not JSON (top-level scalars are JSON) or
// that nests deeper than maxNestingDepth.
[[nodiscard]] std::optional<Json> parse(std::string_view text);

// Throws DecodeError (path "$") for text that is not JSON; for text nested too deeply the
// message names the byte offset of the first bracket past the limit.
[[nodiscard]] Json parseOrThrow(std::string_view text);

template <class T>
[[nodiscard]] T decode(const Json& j) {
    T value{};
    const Path root{};
    decodeInto(j, value, root);
    return value;
}

// The same value or failure as decode<T>(node.toJson()), read from the tape.
template <class T>
[[nodiscard]] T decode(const Node& n) {
    try {
        T value{};
        readInto(n, value);
        return value;
    } catch (const detail::Refused&) {
    } catch (const DecodeError&) {
    }
    return decode<T>(n.toJson());
}

template <class T>
[[nodiscard]] T decodeText(std::string_view text) {
    std::optional<T> value;
    if (withNode(text, [&](const Node& root) { value.emplace(decode<T>(root)); })) return std::move(*value);
    return decode<T>(parseOrThrow(text));
}

template <class T>
[[nodiscard]] T decodeBytes(const QByteArray& bytes) {
    return decodeText<T>(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Decode that reports the failure text instead of throwing.
template <class T>
[[nodiscard]] std::optional<T> tryDecode(const Json& j, std::string* error = nullptr) {
    try {
        return decode<T>(j);
    } catch (const DecodeError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

template <class T>
[[nodiscard]] Json encode(const T& value) {
    return encodeValue(value);
}

template <class T>
void writeValue(std::string& out, const T& value) {
    if constexpr (WritesText<T>)
        Codec<T>::write(out, value);
    else
        detail::writeTree(out, Codec<T>::encode(value));
}

// The text of dump(encode(value)), written straight from the value.
template <class T>
[[nodiscard]] std::string encodeText(const T& value) {
    std::string out;
    writeValue(out, value);
    return out;
}

}  // namespace tovlin::json

#define TOVLIN_RECORD_VISIT_(f) v(#f, self.f);
// Inside a struct: lists the fields that make up its JSON form, in any order.
#define TOVLIN_RECORD(...)                                       \
    template <class Self, class Visitor>                         \
    static void visitFields(Self& self, Visitor&& v) {           \
        TOVLIN_FOR_EACH(TOVLIN_RECORD_VISIT_, __VA_ARGS__)       \
    }

// At global scope: the wire words of an enum, e.g. TOVLIN_ENUM_WORDS(Lang, {Lang::hu, "hu"}, ...).
#define TOVLIN_ENUM_WORDS(E, ...)                                                         \
    template <>                                                                           \
    struct tovlin::json::EnumWords<E> {                                                   \
        static constexpr std::pair<E, std::string_view> words[] = {__VA_ARGS__};          \
    }
