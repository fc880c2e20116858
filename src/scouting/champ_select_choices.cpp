/*
 * Turns lane statistics and the player's own lists into champion-select choices: grades, a bench
 * order, bans, free slots, builds to load early and meta matchups. The functions do not call one
 * another and keep no state between calls; the one static is a constant table of text keys. Where
 * sort keys tie, results keep the order of the input, so the order in which callers pass their
 * lists matters.
 */
#include "scouting/champ_select_choices.h"

#include "league/lane_names.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace tovlin::scouting::ChampSelect {

const std::map<Verdict, L10n::Key>& verdictKeys() {
    static const std::map<Verdict, L10n::Key> keys{
        {Verdict::lowData, L10n::Key::lowData},
        {Verdict::fell, L10n::Key::rateFell},
        {Verdict::weak, L10n::Key::rateWeak},
        {Verdict::strong, L10n::Key::rateStrong},
    };
    return keys;
}

// The first matching test wins. Below 1000 games the tier is not looked at, and a fall is tested
// before weakness: rank 12 after rank 7 is a drop of 5, so a tier 4 entry reads as fell, not weak.
std::optional<Verdict> verdict(const std::optional<opgg::MetaChampion>& entry) {
    if (!entry) return Verdict::rare;
    if (entry->games < 1000) return Verdict::lowData;
    if (entry->rankPrevPatch && entry->rank - *entry->rankPrevPatch > 4 && entry->tier > 2) return Verdict::fell;
    if (entry->tier >= 4) return Verdict::weak;
    if (entry->tier <= 1) return Verdict::strong;
    return std::nullopt;
}

}  // namespace tovlin::scouting::ChampSelect

namespace tovlin::scouting {

std::optional<QString> bestByScore(const QString& championName, const opgg::LaneTables& meta) {
    std::optional<QString> kept;
    double best = 0;
    for (const auto& [laneName, list] : meta) {
        const auto it = std::find_if(list.begin(), list.end(), [&](const opgg::MetaChampion& m) { return m.name == championName; });
        if (it == list.end()) continue;
        // The first lane found is taken even at a pick rate of 0; a later one must beat it
        // strictly, so a tie keeps the earlier lane.
        if (!kept || it->pickRate > best) {
            kept = laneName;
            best = it->pickRate;
        }
    }
    return kept;
}

std::vector<std::int64_t> orderByStats(const std::vector<std::int64_t>& ids,
                                       const std::map<std::int64_t, league::PositionStats>& stats) {
    if (stats.empty()) return ids;
    using Key = std::tuple<std::int64_t, double, std::size_t>;
    // The sort is ascending, so win rates are negated: within a tier 0.53 becomes -0.53 and
    // precedes a thinly played champion at -0.5, which precedes 0.48. The index ends the key and
    // makes it unique, so std::sort cannot shuffle equals.
    std::vector<std::pair<Key, std::int64_t>> keyed;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto it = stats.find(ids[i]);
        if (it == stats.end()) keyed.push_back({{std::numeric_limits<std::int64_t>::max(), 0.0, i}, ids[i]});
        else keyed.push_back({{it->second.tier, it->second.games < 1000 ? -0.5 : -it->second.winRate, i}, ids[i]});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::int64_t> out;
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

std::vector<std::pair<std::int64_t, ChampSelect::BanReason>> banSuggestions(
    const std::vector<std::int64_t>& banList, const std::vector<league::Counter>& counters,
    const std::vector<std::int64_t>& metaIds, std::set<std::int64_t> excluded) {
    using ChampSelect::BanReason;
    std::vector<std::pair<std::int64_t, BanReason>> out;
    // The set is a private copy because it also records what was suggested; an id already in it is
    // dropped without using up a place.
    const auto suggest = [&](std::int64_t id, BanReason why) {
        if (excluded.insert(id).second) out.emplace_back(id, why);
    };
    // Ids past the third place are not recorded as suggested, so the later rounds may still bring
    // them in.
    for (const auto id : banList)
        if (out.size() < 3) suggest(id, BanReason::list);
    int hard = 0;
    for (const auto& c : counters) {
        if (c.games < 30 || !(c.winRate > 0.5)) continue;
        if (out.size() >= 6 || hard >= 3) continue;
        // A counter that was already suggested or excluded adds nothing, so the sizes are compared
        // before it counts towards the limit of three.
        const auto before = out.size();
        suggest(c.championId, BanReason::hard);
        if (out.size() > before) ++hard;
    }
    for (const auto id : metaIds)
        if (out.size() < 6) suggest(id, BanReason::meta);
    return out;
}

bool isFreeSlot(std::int64_t championId, const std::vector<std::int64_t>& list,
                const std::optional<std::set<std::int64_t>>& owned) {
    if (list.size() > 4) return false;
    if (std::find(list.begin(), list.end(), championId) != list.end()) return false;
    // Unknown ownership lets the champion in; a known but empty set refuses it.
    return !owned || owned->count(championId);
}

std::vector<std::pair<std::int64_t, QString>> poolFetchPlan(
    const std::vector<QString>& wantedLanes, bool addOtherLanes, bool useAll,
    const std::map<QString, std::vector<std::int64_t>>& pickLists, const std::vector<std::int64_t>& fallback) {
    std::vector<std::pair<std::int64_t, QString>> plan;
    for (const auto& wanted : wantedLanes) {
        const auto it = pickLists.find(wanted);
        if (it != pickLists.end() && !it->second.empty()) {
            const std::size_t n = std::min<std::size_t>(3, it->second.size());
            for (std::size_t i = 0; i < n; ++i) plan.emplace_back(it->second[i], wanted);
        } else {
            for (const auto id : fallback) plan.emplace_back(id, useAll ? league::lane::all : wanted);
        }
    }
    if (addOtherLanes)
        for (const auto& l : league::lane::order) {
            // Lanes not asked for add just the head of their pick list, without the fallback.
            if (std::find(wantedLanes.begin(), wantedLanes.end(), l) != wantedLanes.end()) continue;
            const auto it = pickLists.find(l);
            if (it != pickLists.end() && !it->second.empty()) plan.emplace_back(it->second.front(), l);
        }
    return plan;
}

std::vector<MetaMatchup> metaForPicks(const std::vector<std::pair<QString, QString>>& picks, const opgg::LaneTables& meta,
                                      std::size_t n) {
    std::vector<MetaMatchup> out;
    for (const auto& [champion, laneName] : picks) {
        if (champion.isEmpty()) continue;
        const auto it = meta.find(laneName);
        if (it == meta.end()) continue;
        // Sorted as a copy, since the tables are the caller's. The pick itself is skipped without
        // counting: with n = 3 and the pick at rank 2, ranks 1, 3 and 4 are taken.
        std::vector<opgg::MetaChampion> list = it->second;
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
        std::size_t taken = 0;
        for (const auto& entry : list) {
            if (taken >= n) break;
            if (entry.name == champion) continue;
            out.push_back({champion, entry.name, laneName});
            ++taken;
        }
    }
    return out;
}

std::vector<std::pair<std::int64_t, opgg::MetaChampion>> strongMetaPicks(
    const std::vector<std::pair<std::int64_t, opgg::MetaChampion>>& entries, const std::vector<std::int64_t>& excluded,
    const std::optional<std::set<std::int64_t>>& owned) {
    std::vector<std::pair<std::int64_t, opgg::MetaChampion>> kept;
    for (const auto& e : entries) {
        if (std::find(excluded.begin(), excluded.end(), e.first) != excluded.end()) continue;
        if (e.second.tier <= 2 && e.second.games >= 1000 && e.second.roleRate >= 0.5) kept.push_back(e);
    }
    // Tier outweighs ownership: an unowned tier 1 entry precedes an owned tier 2 one. With
    // ownership unknown, rank alone decides within a tier.
    const auto key = [&](const std::pair<std::int64_t, opgg::MetaChampion>& e) {
        const int unowned = owned && !owned->count(e.first) ? 1 : 0;
        return std::tuple(e.second.tier, unowned, e.second.rank);
    };
    std::stable_sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    if (kept.size() > 3) kept.resize(3);
    return kept;
}

}  // namespace tovlin::scouting
