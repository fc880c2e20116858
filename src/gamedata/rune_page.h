// A rune page: the two styles and exactly nine rune ids (0 for an empty slot), with the rules
// for clicking a rune into it and for a page that may be written into the client.
#pragma once

#include "foundation/json_record.h"
#include "gamedata/game_data.h"

#include <array>
#include <vector>

namespace tovlin::gamedata {

struct RunePage {
    int primary = 0;
    int secondary = 0;
    std::vector<int> perks = std::vector<int>(9, 0);  // always 9 entries

    RunePage() = default;
    // Pads `perks` with zeros to nine entries or keeps its first nine.
    RunePage(int primaryStyle, int secondaryStyle, std::vector<int> chosen);

    // The stat shards allowed in the shard rows (slots 6, 7, 8).
    static const std::array<std::array<int, 3>, 3> shardRows;

    // Puts a clicked rune into the slot of its row (primary tree first, then secondary).
    void choose(int perk, const RuneTrees& trees);
    [[nodiscard]] bool isValid(const RuneTrees& trees) const;

    struct Missing {
        bool keystone = false;
        int primary = 0;
        int secondary = 0;
        friend bool operator==(const Missing&, const Missing&) = default;
    };
    [[nodiscard]] Missing missing() const;

    friend bool operator==(const RunePage&, const RunePage&) = default;
};

}  // namespace tovlin::gamedata

// {"primary": 8000, "secondary": 8100, "perks": [...]}; every key required, perks padded or cut.
template <>
struct tovlin::json::Codec<tovlin::gamedata::RunePage> {
    struct Wire {
        int primary = 0;
        int secondary = 0;
        std::vector<int> perks;
        TOVLIN_RECORD(primary, secondary, perks)
    };
    static void decode(const Json& j, tovlin::gamedata::RunePage& out, const Path& path) {
        Wire w;
        decodeInto(j, w, path);
        out = tovlin::gamedata::RunePage(w.primary, w.secondary, std::move(w.perks));
    }
    static Json encode(const tovlin::gamedata::RunePage& page) {
        return encodeValue(Wire{page.primary, page.secondary, page.perks});
    }
};
