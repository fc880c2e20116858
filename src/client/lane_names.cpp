/*
 * Translates lane names, works out who plays which lane, and picks champions for bans, pick lists
 * and preloading. `lane::order` is the common ground: its index selects the column of a `LaneRow`
 * and the word in `lcuPositionName`, so changing it changes both. Names are normalized first,
 * since the index lookup is exact. The selection helpers work on their arguments alone and keep no
 * state between calls.
 */
#include "client/lane_names.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace tovlin::lane {

// Exact and case-sensitive: "Top" or "middle" finds nothing until `normalizedPosition` has turned
// it into "top" or "mid".
std::optional<std::size_t> indexOf(const QString& name) {
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == name) return i;
    return std::nullopt;
}

}  // namespace tovlin::lane

namespace tovlin::ChampSelect {

// Built on the first call and kept for the rest of the run, so the reference stays valid. Look
// keys up with `find`, since `rare` is absent.
const std::map<Verdict, L10n::Key>& verdictKeys() {
    static const std::map<Verdict, L10n::Key> keys{
        {Verdict::lowData, L10n::Key::lowData},
        {Verdict::fell, L10n::Key::rateFell},
        {Verdict::weak, L10n::Key::rateWeak},
        {Verdict::strong, L10n::Key::rateStrong},
    };
    return keys;
}

// The order of the checks is the rule. Too few games comes before rank and tier, so a tier 1
// champion with 900 games is `lowData`, not `strong`.
std::optional<Verdict> verdict(const std::optional<opgg::MetaChampion>& entry) {
    if (!entry) return Verdict::rare;
    if (entry->games < 1000) return Verdict::lowData;
    // A higher rank number is worse. Going from rank 5 to 10 is a drop of 5 and counts, 5 to 9
    // does not. Tested before `weak`, so a tier 4 champion that dropped this far is reported as
    // `fell`.
    if (entry->rankPrevPatch && entry->rank - *entry->rankPrevPatch > 4 && entry->tier > 2) return Verdict::fell;
    if (entry->tier >= 4) return Verdict::weak;
    if (entry->tier <= 1) return Verdict::strong;
    return std::nullopt;
}

}  // namespace tovlin::ChampSelect

namespace tovlin {

// Case is ignored; an unknown or empty name becomes "all", which `indexOf` then does not find.
QString normalizedPosition(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("top")) return lane::top;
    if (n == QLatin1String("jungle")) return lane::jungle;
    if (n == QLatin1String("middle") || n == QLatin1String("mid")) return lane::mid;
    if (n == QLatin1String("bottom") || n == QLatin1String("adc")) return lane::adc;
    if (n == QLatin1String("utility") || n == QLatin1String("support")) return lane::support;
    return lane::all;
}

QString lcuPositionName(const QString& laneName) {
    // Must stay in the order of `lane::order`, because the lane's index picks the word.
    static const std::array<const char*, 5> words{"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};
    if (const auto i = lane::indexOf(laneName)) return QLatin1String(words[*i]);
    return QStringLiteral("NONE");
}

namespace {

// Weights are multiplied, so a single zero would wipe out a whole assignment. With the floor, two
// players both at {1, 0, 0, 0, 0} each end up with about 0.49 for top.
constexpr double oddsFloor = 0.01;

// Tries the ways to give the players different lanes, depth first. `taken` has one bit per used
// lane and `weight` is the product of the odds so far. A complete assignment adds its weight to
// `total` and to the cell of each player's lane. Five players make 5! = 120 assignments.
void assign(const std::vector<std::array<double, 5>>& floored, std::size_t player, unsigned taken,
            std::array<std::size_t, 5>& lanes, double weight, std::vector<LaneRow>& result, double& total) {
    if (player == floored.size()) {
        total += weight;
        for (std::size_t p = 0; p < floored.size(); ++p) result[p][lanes[p]] += weight;
        return;
    }
    for (std::size_t l = 0; l < 5; ++l) {
        if (taken & (1u << l)) continue;
        // No undo is needed after the call: the next try overwrites this entry, and `taken` and
        // `weight` are passed by value.
        lanes[player] = l;
        assign(floored, player + 1, taken | (1u << l), lanes, weight * floored[player][l], result, total);
    }
}

}  // namespace

std::vector<LaneRow> positionOdds(const std::vector<LaneRow>& rows) {
    std::vector<LaneRow> result(rows.size(), LaneRow(5, 0.0));
    // Six players cannot have six different lanes, and the lane array holds five entries, so
    // larger inputs give rows of zeros.
    if (rows.empty() || rows.size() > 5) return result;
    std::vector<std::array<double, 5>> floored;
    for (const auto& row : rows) {
        std::array<double, 5> f{};
        for (std::size_t l = 0; l < 5; ++l) {
            const double v = row.size() == 5 ? row[l] : 0.0;
            f[l] = v <= oddsFloor ? oddsFloor : v;
        }
        floored.push_back(f);
    }
    double total = 0;
    std::array<std::size_t, 5> lanes{};
    assign(floored, 0, 0, lanes, 1.0, result, total);
    // Each assignment added its weight once per player, so after the division a player's row sums
    // to 1.
    if (total > 0)
        for (auto& row : result)
            for (auto& v : row) v /= total;
    return result;
}

std::optional<std::size_t> likeliestForLane(const std::vector<LaneRow>& rows, const QString& laneName) {
    const auto l = lane::indexOf(laneName);
    if (!l || rows.empty()) return std::nullopt;
    std::optional<std::size_t> kept;
    double best = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() <= *l) continue;
        // The first usable row is taken even at 0; after that only a strictly higher value
        // replaces it, so a tie keeps the earlier player.
        if (!kept || rows[i][*l] > best) {
            kept = i;
            best = rows[i][*l];
        }
    }
    if (!kept || best < 0.3) return std::nullopt;
    return kept;
}

// Compares the pick rate of the champion's first entry in each lane. The map is walked in name
// order, so on a tie "adc" wins over "top".
std::optional<QString> bestByScore(const QString& championName, const LaneMeta& meta) {
    std::optional<QString> kept;
    double best = 0;
    for (const auto& [laneName, list] : meta) {
        const auto it = std::find_if(list.begin(), list.end(), [&](const opgg::MetaChampion& m) { return m.name == championName; });
        if (it == list.end()) continue;
        if (!kept || it->pickRate > best) {
            kept = laneName;
            best = it->pickRate;
        }
    }
    return kept;
}

std::vector<std::int64_t> orderByStats(const std::vector<std::int64_t>& ids,
                                       const std::map<std::int64_t, opgg::PositionStats>& stats) {
    // Without statistics there is nothing to rank by, and the input order stands.
    if (stats.empty()) return ids;
    using Key = std::tuple<std::int64_t, double, std::size_t>;
    std::vector<std::pair<Key, std::int64_t>> keyed;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto it = stats.find(ids[i]);
        // The largest possible tier puts these ids at the end, in input order among themselves.
        if (it == stats.end()) keyed.push_back({{std::numeric_limits<std::int64_t>::max(), 0.0, i}, ids[i]});
        else keyed.push_back({{it->second.tier, it->second.games < 1000 ? -0.5 : -it->second.winRate, i}, ids[i]});
    }
    // Keys sort ascending, so the win rate is negated to put high ones first. In the same tier,
    // 0.52 over 5000 games gives -0.52 and comes before 0.60 over 400 games, which counts as -0.5.
    // The index makes keys unique, so equal champions keep their input order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::int64_t> out;
    for (const auto& k : keyed) out.push_back(k.second);
    return out;
}

// `excluded` is taken by value because it grows here: ids already suggested are added to it, which
// also prevents duplicates across the three sources.
std::vector<std::pair<std::int64_t, ChampSelect::BanReason>> banSuggestions(
    const std::vector<std::int64_t>& banList, const std::vector<opgg::Counter>& counters,
    const std::vector<std::int64_t>& metaIds, std::set<std::int64_t> excluded) {
    using ChampSelect::BanReason;
    std::vector<std::pair<std::int64_t, BanReason>> out;
    const auto suggest = [&](std::int64_t id, BanReason why) {
        if (excluded.insert(id).second) out.emplace_back(id, why);
    };
    // Skipped ids do not use up a place: the loop goes on until three are accepted or the list
    // ends.
    for (const auto id : banList)
        if (out.size() < 3) suggest(id, BanReason::list);
    int hard = 0;
    for (const auto& c : counters) {
        // A counter needs 30 games and a win rate above one half; exactly 0.5 is not enough.
        if (c.games < 30 || !(c.winRate > 0.5)) continue;
        if (out.size() >= 6 || hard >= 3) continue;
        const auto before = out.size();
        suggest(c.championId, BanReason::hard);
        // Counts accepted counters only, so one that is excluded or already suggested leaves room
        // for the next.
        if (out.size() > before) ++hard;
    }
    // Fills what is left: with one ban from the list and two counters, up to three come from the
    // meta.
    for (const auto id : metaIds)
        if (out.size() < 6) suggest(id, BanReason::meta);
    return out;
}

bool isFreeSlot(std::int64_t championId, const std::vector<std::int64_t>& list,
                const std::optional<std::set<std::int64_t>>& owned) {
    if (list.size() > 4) return false;
    if (std::find(list.begin(), list.end(), championId) != list.end()) return false;
    // Unknown ownership allows any champion, whereas a known but empty set allows none.
    return !owned || owned->count(championId);
}

// Wanted lanes come first, in the given order, with up to three picks each or the whole fallback
// list when a lane has none. Other lanes add just their first pick and never use the fallback.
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
            for (const auto id : fallback) plan.emplace_back(id, useAll ? lane::all : wanted);
        }
    }
    if (addOtherLanes)
        for (const auto& l : lane::order) {
            if (std::find(wantedLanes.begin(), wantedLanes.end(), l) != wantedLanes.end()) continue;
            const auto it = pickLists.find(l);
            if (it != pickLists.end() && !it->second.empty()) plan.emplace_back(it->second.front(), l);
        }
    return plan;
}

std::vector<MetaMatchup> metaForPicks(const std::vector<std::pair<QString, QString>>& picks, const LaneMeta& meta,
                                      std::size_t n) {
    std::vector<MetaMatchup> out;
    for (const auto& [champion, laneName] : picks) {
        if (champion.isEmpty()) continue;
        const auto it = meta.find(laneName);
        if (it == meta.end()) continue;
        std::vector<opgg::MetaChampion> list = it->second;
        // Works on a copy because `meta` is const and its lists need not be in rank order; entries
        // of equal rank keep their order.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
        std::size_t taken = 0;
        for (const auto& entry : list) {
            if (taken >= n) break;
            // The champion itself is passed over without counting, so `n` opponents are still
            // found if the lane has enough.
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
        // Asks for a good tier, enough games and a lane the champion really plays: a role rate of
        // 0.5 passes, 0.4 does not.
        if (e.second.tier <= 2 && e.second.games >= 1000 && e.second.roleRate >= 0.5) kept.push_back(e);
    }
    const auto key = [&](const std::pair<std::int64_t, opgg::MetaChampion>& e) {
        // With ownership unknown all entries get 0, leaving tier and rank to decide.
        const int unowned = owned && !owned->count(e.first) ? 1 : 0;
        // Tier outweighs ownership: an unowned tier 1 entry (1, 1, 3) comes before an owned tier 2
        // entry (2, 0, 5), but after an owned tier 1 entry (1, 0, 9).
        return std::tuple(e.second.tier, unowned, e.second.rank);
    };
    std::stable_sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    // Cut after sorting, so the three best remain and not the first three of the input.
    if (kept.size() > 3) kept.resize(3);
    return kept;
}

}  // namespace tovlin
