/*
 * Holds a rune page as a flat array of slots and edits or checks it against the rune trees. Slot 0
 * is the keystone, 1 to 3 the other primary rows, 4 and 5 the secondary picks and 6 to 8 the
 * shards; 0 means empty. choose changes slots 0 to 5 only, isValid demands a complete page, and
 * missing counts what is still to be picked.
 */
#include "gamedata/rune_page.h"

#include <algorithm>

namespace tovlin::gamedata {

namespace {

using Rows = std::vector<std::vector<int>>;

// The first row holding the rune, or -1.
int rowOf(const Rows& rows, int perk) {
    // 0 marks an empty slot and must not match a row.
    if (perk == 0) return -1;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), perk) != rows[r].end()) return static_cast<int>(r);
    return -1;
}

bool inRow(const Rows& rows, std::size_t row, int perk) {
    return perk != 0 && row < rows.size() && std::find(rows[row].begin(), rows[row].end(), perk) != rows[row].end();
}

// The first row other than the keystones holding the rune, or -1.
int secondaryRowOf(const Rows& rows, int perk) {
    if (perk == 0) return -1;
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (std::find(rows[r].begin(), rows[r].end(), perk) != rows[r].end()) return static_cast<int>(r);
    return -1;
}

}  // namespace

// One row per shard slot, in order. The rows share ids, so a shard is checked by its position.
const std::array<std::array<int, 3>, 3> RunePage::shardRows{{{5008, 5005, 5007}, {5008, 5010, 5001}, {5011, 5013, 5001}}};

// A short list leaves the remaining slots empty and a long one is cut; the runes are not checked
// here.
RunePage RunePage::fromList(int primaryStyle, int secondaryStyle, const std::vector<int>& perks) {
    Perks slots{};
    std::copy_n(perks.begin(), std::min(perks.size(), slotCount), slots.begin());
    return RunePage(primaryStyle, secondaryStyle, slots);
}

void RunePage::choose(int perk, const RuneTrees& trees) {
    if (trees.empty()) return;
    // The primary tree is searched first, and a rune found there never reaches the secondary
    // slots.
    if (const auto p = trees.find(m_primary); p != trees.end()) {
        const int r = rowOf(p->second, perk);
        if (r >= 0) {
            // The row index is also the slot index; a row past the fourth would overwrite a
            // secondary pick.
            if (r <= 3) m_perks[static_cast<std::size_t>(r)] = perk;
            return;
        }
    }
    const auto s = trees.find(m_secondary);
    if (s == trees.end() || s->second.empty()) return;
    const int r = rowOf(s->second, perk);
    // Row 0 holds keystones, which cannot be secondary picks; -1 means the rune is unknown.
    if (r <= 0) return;
    std::vector<int> picks;
    for (int slot : {m_perks[4], m_perks[5]})
        if (slot != 0) picks.push_back(slot);
    // Choosing a picked rune again removes it. Otherwise it replaces a pick of its own row, and a
    // third pick pushes out the oldest: with picks from rows 1 and 2, a rune of row 3 leaves those
    // of rows 2 and 3.
    if (const auto it = std::find(picks.begin(), picks.end(), perk); it != picks.end()) {
        picks.erase(it);
    } else {
        const auto& row = s->second[static_cast<std::size_t>(r)];
        std::erase_if(picks, [&](int pick) { return std::find(row.begin(), row.end(), pick) != row.end(); });
        picks.push_back(perk);
        if (picks.size() == 3) picks.erase(picks.begin());
    }
    // Written back without gaps, so a lone pick sits in slot 4 and slot 4 stays the older one.
    m_perks[4] = picks.size() > 0 ? picks[0] : 0;
    m_perks[5] = picks.size() > 1 ? picks[1] : 0;
}

// Empty slots need no separate test, as 0 is found in no row.
bool RunePage::isValid(const RuneTrees& trees) const {
    if (m_primary == m_secondary) return false;
    const auto p = trees.find(m_primary);
    const auto s = trees.find(m_secondary);
    if (p == trees.end() || p->second.size() != 4 || s == trees.end()) return false;
    for (std::size_t r = 0; r < 4; ++r)
        if (!inRow(p->second, r, m_perks[r])) return false;
    const int a = secondaryRowOf(s->second, m_perks[4]);
    const int b = secondaryRowOf(s->second, m_perks[5]);
    // The two secondary runes must come from different rows.
    if (a < 0 || b < 0 || a == b) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& allowed = shardRows[i];
        if (std::find(allowed.begin(), allowed.end(), m_perks[6 + i]) == allowed.end()) return false;
    }
    return true;
}

// Counts empty slots only; shards are not included.
RunePage::Missing RunePage::missing() const {
    Missing m;
    m.keystone = m_perks[0] == 0;
    m.primary = static_cast<int>(std::count(m_perks.begin() + 1, m_perks.begin() + 4, 0));
    m.secondary = static_cast<int>(std::count(m_perks.begin() + 4, m_perks.begin() + 6, 0));
    return m;
}

// Adds runes that do not fit the trees to the empty slots. The tests for nonzero keep a slot from
// being counted twice. Shards and two secondary runes of one row are not looked at, so a page with
// nothing missing can still fail isValid.
RunePage::Missing RunePage::missing(const RuneTrees& trees) const {
    Missing m = missing();
    const auto p = trees.find(m_primary);
    const auto s = trees.find(m_secondary);
    const bool primaryKnown = p != trees.end() && p->second.size() == 4;
    if (m_perks[0] != 0 && (!primaryKnown || !inRow(p->second, 0, m_perks[0]))) m.keystone = true;
    for (std::size_t r = 1; r < 4; ++r)
        if (m_perks[r] != 0 && (!primaryKnown || !inRow(p->second, r, m_perks[r]))) ++m.primary;
    for (std::size_t i = 4; i < 6; ++i)
        if (m_perks[i] != 0 && (s == trees.end() || secondaryRowOf(s->second, m_perks[i]) < 0)) ++m.secondary;
    return m;
}

}  // namespace tovlin::gamedata
