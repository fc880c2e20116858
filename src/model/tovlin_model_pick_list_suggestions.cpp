// The champions a lane's pick list could take next: the player's usual ones there.
#include "model/tovlin_model.h"

#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

namespace tovlin::model {

namespace {

// Suggests up to four champions for a lane's pick list by walking the player's pool for that lane
// in order and keeping those that isFreeSlot accepts.
constexpr std::size_t suggested = 4;

}  // namespace

std::vector<ChampionRow> TovlinModel::pickListRows(const QString& lane) const {
    const settings::PickLists& lists = m_settings.pickLists();
    const auto found = lists.find(lane);
    const std::vector<std::int64_t> list =
        found == lists.end() ? std::vector<std::int64_t>{} : std::vector<std::int64_t>(found->second.begin(), found->second.end());
    // Without a profile the owned set is empty as an optional, meaning unknown, which differs from
    // a set with no champions.
    const std::optional<std::set<std::int64_t>> owned = profile.get() ? profile.get()->owned : std::nullopt;
    std::vector<ChampionRow> rows;
    for (const PoolEntry& entry : championPool(lane)) {
        if (rows.size() == suggested) break;
        if (scouting::isFreeSlot(entry.id, list, owned)) rows.push_back(championRow(entry.id));
    }
    return rows;
}

}  // namespace tovlin::model
