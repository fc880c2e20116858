// The pick list of each lane: adding within its limit, removing, moving, persisting, and the
// lobby's build following a new head of the list.
#include "model/lobby_plan.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

namespace {

std::vector<std::int64_t> widened(const std::vector<int>& list) { return {list.begin(), list.end()}; }

}  // namespace

// Every edit of a pick list ends here. A lane whose list becomes empty loses its entry, so the
// readers treat a missing lane as an empty list.
void LobbyPlan::writePickList(const QString& lane, std::vector<int> list) {
    settings::PickLists lists = m_services.settings.pickLists();
    if (list.empty())
        lists.erase(lane);
    else
        lists[lane] = std::move(list);
    // The settings must be written before the load below, because lobbyPick reads the lists back
    // from them.
    m_services.settings.setPickLists(std::move(lists));
    // The lobby's panel follows the new head of the list.
    if (planShown() && !hasSlots() && m_services.client) m_reads.loadBuild(lobbyPick(), *m_services.client);
}

void LobbyPlan::updatePickList(std::int64_t championId, const QString& lane, bool add) {
    const settings::PickLists& lists = m_services.settings.pickLists();
    const auto found = lists.find(lane);
    // A copy is edited, so the stored list changes only through writePickList.
    std::vector<int> list = found == lists.end() ? std::vector<int>{} : found->second;
    if (add) {
        const auto& profile = m_reads.profile();
        const std::optional<std::set<std::int64_t>> owned = profile ? profile->owned : std::nullopt;
        // When the champion is refused the unchanged list is still written, which also asks for
        // the build again.
        if (scouting::isFreeSlot(championId, widened(list), owned)) list.push_back(static_cast<int>(championId));
    } else {
        std::erase(list, static_cast<int>(championId));
    }
    writePickList(lane, std::move(list));
}

// `target` is the index after the champion was taken out: moving 1 to 2 in {1, 2, 3} leaves {2,
// 3}, then gives {2, 3, 1}. A target out of range goes to the nearest end. An unknown lane or a
// champion not listed writes nothing.
void LobbyPlan::savePickList(std::int64_t championId, const QString& lane, int target) {
    const settings::PickLists& lists = m_services.settings.pickLists();
    const auto found = lists.find(lane);
    if (found == lists.end()) return;
    std::vector<int> list = found->second;
    const auto at = std::find(list.begin(), list.end(), static_cast<int>(championId));
    if (at == list.end()) return;
    list.erase(at);
    const int place = std::clamp(target, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + place, static_cast<int>(championId));
    writePickList(lane, std::move(list));
}

std::vector<ChampionRow> LobbyPlan::pickList(const QString& lane) const {
    std::vector<ChampionRow> rows;
    const settings::PickLists& lists = m_services.settings.pickLists();
    const auto found = lists.find(lane);
    if (found == lists.end()) return rows;
    for (const int id : found->second) rows.push_back(m_reads.championRow(id));
    return rows;
}

}  // namespace tovlin::model
