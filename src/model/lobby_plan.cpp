// Construction of the lobby plan, and the plan's lanes, pick and whether it shows.
#include "model/lobby_plan.h"
#include "model/match.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

// `reads` is kept by reference, so the object behind it must outlive the plan.
LobbyPlan::LobbyPlan(Services services, LobbyPlanReads& reads, QObject* parent)
    : QObject(parent), m_services(services), m_reads(reads) {}

LobbyPlan::~LobbyPlan() = default;

// The result is never empty, which is why pickListChoice and lobbyPick can take its front()
// unchecked. With only "top" chosen and "support" as second meta lane it is {top, support}.
std::vector<QString> LobbyPlan::lobbyLanes() const {
    const std::vector<QString>& chosen = m_positions.get();
    if (chosen.size() >= 2) return chosen;
    if (chosen.size() == 1) return {chosen.front(), m_secondMetaLane.get()};
    return {m_reads.metaLane()};
}

// False as well while the match has no queue mode.
bool LobbyPlan::planShown() const {
    const auto& mode = m_reads.match()->queueMode.get();
    return phases::isLobbyPhase(m_reads.phase()) && mode && *mode != QStringLiteral("aram");
}

bool LobbyPlan::hasSlots() const { return phases::isLobbyPhase(m_reads.phase()) && !m_reads.match()->slots->empty(); }

std::optional<std::int64_t> LobbyPlan::pickListChoice() const {
    const settings::PickLists& lists = m_services.settings.pickLists();
    // Champion select is answered before planShown, which covers only lobby phases. Ownership is
    // not looked at here, only whether the marked row is taken.
    if (m_reads.phase() == phases::champSelect) {
        for (const int id : settings::laneList(lists, m_reads.draftLane()))
            if (!m_reads.markPickRow(m_reads.championRow(id)).taken) return id;
        return std::nullopt;
    }
    if (!planShown()) return std::nullopt;
    const std::vector<int>& list = settings::laneList(lists, lobbyLanes().front());
    if (list.empty()) return std::nullopt;
    const auto& profile = m_reads.profile();
    // Unknown ownership differs from owning nothing: without the set the head of the list is
    // chosen, with an empty set nothing is. For the list {10, 20, 30} and owned {20, 30} the
    // choice is 20.
    const auto& owned = profile ? profile->owned : std::nullopt;
    if (!owned) return list.front();
    for (const int id : list)
        if (owned->count(id)) return id;
    return std::nullopt;
}

std::optional<client::MyPick> LobbyPlan::lobbyPick() const {
    client::MyPick pick;
    const auto& viewed = m_reads.match()->viewed.get();
    // A viewed champion wins without the ownership test, and keeps the lane it was viewed on
    // rather than the plan's first lane.
    if (viewed) {
        const std::vector<int>& list = settings::laneList(m_services.settings.pickLists(), viewed->lane);
        if (std::find(list.begin(), list.end(), viewed->id) != list.end()) {
            pick.championId = viewed->id;
            pick.position = viewed->lane;
            return pick;
        }
    }
    const auto choice = pickListChoice();
    if (!choice) return std::nullopt;
    pick.championId = *choice;
    pick.position = lobbyLanes().front();
    return pick;
}

}  // namespace tovlin::model
