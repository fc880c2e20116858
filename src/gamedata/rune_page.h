// A rune page: the two styles and exactly nine rune ids (0 for an empty slot), with the rules
// for clicking a rune into it and for a page that may be written into the client. The nine
// slots are the type's own: no page holds another count.
#pragma once

#include "foundation/json_record.h"
#include "gamedata/game_data.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tovlin::gamedata {

class RunePage {
public:
    static constexpr std::size_t slotCount = 9;
    using Perks = std::array<int, slotCount>;

    RunePage() = default;
    // Missing trailing slots of a braced list are 0: RunePage(8100, 8300, {8112, 8143}).
    RunePage(int primaryStyle, int secondaryStyle, const Perks& perks)
        : m_primary(primaryStyle), m_secondary(secondaryStyle), m_perks(perks) {}
    // A list of any length (a stored or downloaded page): padded with zeros or cut to nine.
    [[nodiscard]] static RunePage fromList(int primaryStyle, int secondaryStyle, const std::vector<int>& perks);

    [[nodiscard]] int primary() const { return m_primary; }
    [[nodiscard]] int secondary() const { return m_secondary; }
    [[nodiscard]] const Perks& perks() const { return m_perks; }
    // The rune in the slot, 0 for an empty slot or one past the ninth.
    [[nodiscard]] int perk(std::size_t slot) const { return slot < slotCount ? m_perks[slot] : 0; }

    void setStyles(int primaryStyle, int secondaryStyle) {
        m_primary = primaryStyle;
        m_secondary = secondaryStyle;
    }
    // Sets one slot; a slot past the ninth changes nothing.
    void setPerk(std::size_t slot, int perk) {
        if (slot < slotCount) m_perks[slot] = perk;
    }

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
    // As missing(), with a rune that is not in its row of the page's trees counted as missing
    // too (a page saved before the trees changed).
    [[nodiscard]] Missing missing(const RuneTrees& trees) const;

    friend bool operator==(const RunePage&, const RunePage&) = default;

private:
    int m_primary = 0;
    int m_secondary = 0;
    Perks m_perks{};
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
        out = tovlin::gamedata::RunePage::fromList(w.primary, w.secondary, w.perks);
    }
    static Json encode(const tovlin::gamedata::RunePage& page) {
        return encodeValue(Wire{page.primary(), page.secondary(), std::vector<int>(page.perks().begin(), page.perks().end())});
    }
};
