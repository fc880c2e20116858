// One shell line as read: a flat JSON object of known scalar keys, each optional.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace tovlin::shell {

struct RawLine {
    std::optional<QString> t, doWord;
    std::optional<std::int64_t> id, status;
    std::optional<QString> body, error;
    std::optional<bool> running;
    std::optional<QString> page, step, lane, choice, key, lang, value;
    std::optional<std::int64_t> champion;
    std::optional<bool> second, ban, on;
    std::optional<std::int64_t> game;
    std::optional<QString> region;
    std::optional<std::int64_t> swap, rune, row, index;
    std::optional<double> at, minute;
    std::optional<QString> clip, video, file, recording;
    std::optional<bool> clips;
    std::optional<QString> role, path, state;
    bool operator==(const RawLine&) const = default;
};

// One scalar value of a line's key as read: null, a flag, an integer within 64 bits, any other
// number, or a text.
using RawValue = std::variant<std::monostate, bool, std::int64_t, double, QString>;

// What storing a value under a key did.
enum class RawStore { stored, unknownKey, wrongType };

// Stores `value` under `key` with the line's type rules: null clears the key, an integer fits
// an integer or a number key, any other number only a number key, a flag a flag key, a text a
// text key. An unknown key stores nothing; a value of another type than the key's stores
// nothing and is `wrongType`.
RawStore storeRawValue(RawLine& raw, std::string_view key, const RawValue& value);

// Reads the line as one object whose known keys hold values of their type; a null value
// reads as absent, unknown keys with scalar values are ignored, the last of repeated keys
// counts. Throws BadMessage: "wrong type: <key>" for a known key with a value of another
// type (a fraction or an integer beyond 64 bits for an integer key), and "not a JSON
// object" for anything else: broken JSON, a line that is no object, an array or object
// inside it. The reader builds no tree and stops at the first fault, so a huge or deeply
// nested line costs one pass over its bytes.
[[nodiscard]] RawLine parseRawLine(std::string_view line);

}  // namespace tovlin::shell
