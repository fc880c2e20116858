// The activity Discord shows under the user's name, as sent over the IPC link.
#pragma once

#include "foundation/json_record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tovlin::discord {

// Holds a start and no end; the value is in seconds, so a time in milliseconds must be divided
// first.
struct Timestamps {
    std::int64_t start = 0;  // whole seconds since 1970
    TOVLIN_RECORD(start)
    bool operator==(const Timestamps&) const = default;
};

struct Assets {
    std::optional<std::string> largeImage;
    std::optional<std::string> largeText;
    std::optional<std::string> smallImage;
    std::optional<std::string> smallText;

    // Written out by hand because the names sent use underscores and differ from the fields'
    // names.
    template <class Self, class V>
    static void visitFields(Self& s, V&& v) {
        v("large_image", s.largeImage);
        v("large_text", s.largeText);
        v("small_image", s.smallImage);
        v("small_text", s.smallText);
    }
    bool operator==(const Assets&) const = default;
};

struct Activity {
    std::optional<std::string> details;
    std::optional<std::string> state;
    std::optional<Timestamps> timestamps;
    std::optional<Assets> assets;
    // A new field must be added to this list by hand, while the defaulted comparison, by which the
    // driver tells whether anything changed, picks it up by itself.
    TOVLIN_RECORD(details, state, timestamps, assets)
    bool operator==(const Activity&) const = default;
};

}  // namespace tovlin::discord
