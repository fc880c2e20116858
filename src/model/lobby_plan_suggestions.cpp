// The champions a lane's pick list could take next, and the draft's pick list or its default:
// the player's usual ones there.
#include "model/lobby_plan.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

namespace tovlin::model {

namespace {

constexpr std::size_t suggested = 4;
constexpr std::size_t defaultPicks = 4;

}  // namespace

// Walks the lane's champion pool in its own order and keeps the ids that isFreeSlot accepts
// against the saved list and the owned champions. It stops at four rows, and a pool with fewer
// free champions gives a shorter result.
std::vector<ChampionRow> LobbyPlan::pickListRows(const QString& lane) const {
    const settings::PickLists& lists = m_services.settings.pickLists();
    const auto found = lists.find(lane);
    const std::vector<std::int64_t> list =
        found == lists.end() ? std::vector<std::int64_t>{} : std::vector<std::int64_t>(found->second.begin(), found->second.end());
    const auto& profile = m_reads.profile();
    // Without a profile the owned set is unknown, not empty: an empty set would say that the
    // player owns no champion.
    const std::optional<std::set<std::int64_t>> owned = profile ? profile->owned : std::nullopt;
    std::vector<ChampionRow> rows;
    for (const std::int64_t id : m_reads.championPool(lane)) {
        if (rows.size() == suggested) break;
        if (scouting::isFreeSlot(id, list, owned)) rows.push_back(m_reads.championRow(id));
    }
    return rows;
}

std::vector<std::int64_t> LobbyPlan::pickListOrDefault() const {
    const QString lane = m_reads.draftLane();
    const settings::PickLists& lists = m_services.settings.pickLists();
    // A saved but empty list counts as no list, so the lane falls through to the first four of its
    // pool.
    if (const auto listed = lists.find(lane); listed != lists.end() && !listed->second.empty())
        return {listed->second.begin(), listed->second.end()};
    std::vector<std::int64_t> ids;
    for (const std::int64_t id : m_reads.championPool(lane)) {
        if (ids.size() == defaultPicks) break;
        ids.push_back(id);
    }
    return ids;
}

}  // namespace tovlin::model
