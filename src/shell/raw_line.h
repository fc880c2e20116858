// One shell line as read: a flat JSON object of known scalar keys, each optional.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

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

// Reads the line as one object whose known keys hold values of their type; a null value
// reads as absent, unknown keys with scalar values are ignored, the last of repeated keys
// counts. Throws BadMessage: "wrong type: <key>" for a known key with a value of another
// type (a fraction or an integer beyond 64 bits for an integer key), and "not a JSON
// object" for anything else: broken JSON, a line that is no object, an array or object
// inside it. The reader builds no tree and stops at the first fault, so a huge or deeply
// nested line costs one pass over its bytes.
[[nodiscard]] RawLine parseRawLine(std::string_view line);

}  // namespace tovlin::shell
