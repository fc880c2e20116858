// The champion-select choices over OP.GG's statistics: lane-meta verdicts, the bench order,
// ban suggestions, pick-list slots, the builds loaded ahead of need and strong meta picks.
#pragma once

#include "foundation/l10n.h"
#include "league/build.h"
#include "opgg/meta_parsers.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::scouting::ChampSelect {

enum class BanReason { list, hard, meta };
enum class Verdict { rare, lowData, fell, weak, strong };

// Text keys of the verdicts; `rare` has none.
[[nodiscard]] const std::map<Verdict, L10n::Key>& verdictKeys();

// The grade of a lane-meta entry, or none (tiers 2 and 3).
[[nodiscard]] std::optional<Verdict> verdict(const std::optional<opgg::MetaChampion>& entry);

}  // namespace tovlin::scouting::ChampSelect

namespace tovlin::scouting {

// The lane in which the champion is picked most, or none.
[[nodiscard]] std::optional<QString> bestByScore(const QString& championName, const opgg::LaneTables& meta);

// Champion ids ordered for the bench: tier, then win rate (under 1000 games counts 0.5),
// then input order; ids without statistics last.
[[nodiscard]] std::vector<std::int64_t> orderByStats(const std::vector<std::int64_t>& ids,
                                                     const std::map<std::int64_t, league::PositionStats>& stats);

// At most six ban suggestions: up to three from the ban list, up to three hard counters, then meta.
[[nodiscard]] std::vector<std::pair<std::int64_t, ChampSelect::BanReason>> banSuggestions(
    const std::vector<std::int64_t>& banList, const std::vector<league::Counter>& counters,
    const std::vector<std::int64_t>& metaIds, std::set<std::int64_t> excluded);

// Whether the champion may join a pick list (five at most, no duplicates, owned when known).
[[nodiscard]] bool isFreeSlot(std::int64_t championId, const std::vector<std::int64_t>& list,
                              const std::optional<std::set<std::int64_t>>& owned);

// The (champion, lane) pairs whose builds are loaded ahead of need.
[[nodiscard]] std::vector<std::pair<std::int64_t, QString>> poolFetchPlan(
    const std::vector<QString>& wantedLanes, bool addOtherLanes, bool useAll,
    const std::map<QString, std::vector<std::int64_t>>& pickLists, const std::vector<std::int64_t>& fallback);

struct MetaMatchup {
    QString champion;
    QString opponent;
    QString lane;
    friend bool operator==(const MetaMatchup&, const MetaMatchup&) = default;
};

// Each pick with the first `n` meta champions of its lane (by rank) other than itself.
[[nodiscard]] std::vector<MetaMatchup> metaForPicks(const std::vector<std::pair<QString, QString>>& picks,
                                                    const opgg::LaneTables& meta, std::size_t n);

// At most three strong entries of a lane the player could add, owned ones first in a tier.
[[nodiscard]] std::vector<std::pair<std::int64_t, opgg::MetaChampion>> strongMetaPicks(
    const std::vector<std::pair<std::int64_t, opgg::MetaChampion>>& entries, const std::vector<std::int64_t>& excluded,
    const std::optional<std::set<std::int64_t>>& owned);

}  // namespace tovlin::scouting
