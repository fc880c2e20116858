// The system's lane vocabulary: top, jungle, mid, adc, support, and "all" for any lane, with
// the helpers that guess lanes and choose champions for the lists.
#pragma once

#include "foundation/l10n.h"
#include "opgg/build.h"
#include "opgg/meta_parsers.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace tovlin::lane {

inline const QString top = QStringLiteral("top");
inline const QString jungle = QStringLiteral("jungle");
inline const QString mid = QStringLiteral("mid");
inline const QString adc = QStringLiteral("adc");
inline const QString support = QStringLiteral("support");
inline const QString all = QStringLiteral("all");

// The five lanes in index order.
inline const std::array<QString, 5> order{top, jungle, mid, adc, support};

// The lane's index 0 to 4, or nothing for any other name ("all" included).
[[nodiscard]] std::optional<std::size_t> indexOf(const QString& name);

}  // namespace tovlin::lane

namespace tovlin::ChampSelect {

enum class BanReason { list, hard, meta };
enum class Verdict { rare, lowData, fell, weak, strong };

// Text keys of the verdicts; `rare` has none.
[[nodiscard]] const std::map<Verdict, L10n::Key>& verdictKeys();

// The grade of a lane-meta entry, or none (tiers 2 and 3).
[[nodiscard]] std::optional<Verdict> verdict(const std::optional<opgg::MetaChampion>& entry);

}  // namespace tovlin::ChampSelect

namespace tovlin {

using LaneRow = std::vector<double>;  // one value per lane, in lane order
using LaneMeta = std::map<QString, std::vector<opgg::MetaChampion>>;

// Any position or lane name (client, OP.GG, ours) as one of the five lanes, or "all".
[[nodiscard]] QString normalizedPosition(const QString& name);

// The client's position word for a lane ("TOP" … "UTILITY"), "NONE" for anything else.
[[nodiscard]] QString lcuPositionName(const QString& lane);

// For each player the probability of each lane when no two share one. A row without exactly
// five values counts as five equal values.
[[nodiscard]] std::vector<LaneRow> positionOdds(const std::vector<LaneRow>& rows);

// The player most likely to play the lane (at least 0.3), or none. Rows too short for the
// lane's index are passed over.
[[nodiscard]] std::optional<std::size_t> likeliestForLane(const std::vector<LaneRow>& rows, const QString& lane);

// The lane in which the champion is picked most, or none.
[[nodiscard]] std::optional<QString> bestByScore(const QString& championName, const LaneMeta& meta);

// Champion ids ordered for the bench: tier, then win rate (under 1000 games counts 0.5),
// then input order; ids without statistics last.
[[nodiscard]] std::vector<std::int64_t> orderByStats(const std::vector<std::int64_t>& ids,
                                                     const std::map<std::int64_t, opgg::PositionStats>& stats);

// At most six ban suggestions: up to three from the ban list, up to three hard counters, then meta.
[[nodiscard]] std::vector<std::pair<std::int64_t, ChampSelect::BanReason>> banSuggestions(
    const std::vector<std::int64_t>& banList, const std::vector<opgg::Counter>& counters,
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
                                                    const LaneMeta& meta, std::size_t n);

// At most three strong entries of a lane the player could add, owned ones first in a tier.
[[nodiscard]] std::vector<std::pair<std::int64_t, opgg::MetaChampion>> strongMetaPicks(
    const std::vector<std::pair<std::int64_t, opgg::MetaChampion>>& entries, const std::vector<std::int64_t>& excluded,
    const std::optional<std::set<std::int64_t>>& owned);

}  // namespace tovlin
