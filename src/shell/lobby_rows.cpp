/*
 * Picks the champions offered for a lane's pick list by walking the player's pool in its order and
 * keeping those that are free to join. The settings supply the current list and the loaded profile
 * the owned champions; both are read once, before the walk.
 */
#include "shell/lobby_rows.h"

#include "client/profile.h"
#include "model/tovlin_model.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

#include <optional>
#include <set>

namespace tovlin::shell {

namespace {

constexpr std::size_t usualChampions = 4;

std::vector<std::int64_t> listOf(const model::TovlinModel& model, const QString& lane) {
    const settings::PickLists lists = model.settings().pickLists();
    const auto it = lists.find(lane);
    if (it == lists.end()) return {};
    return {it->second.begin(), it->second.end()};
}

// None has two sources, no profile loaded or a profile without an owned set, and `isFreeSlot` gets
// it as none, not as an empty set.
std::optional<std::set<std::int64_t>> ownedSet(const model::TovlinModel& model) {
    const auto& profile = model.profile.get();
    return profile ? profile->owned : std::nullopt;
}

}  // namespace

std::vector<model::ChampionRow> pickListRows(const model::TovlinModel& model, const QString& lane) {
    const std::vector<std::int64_t> list = listOf(model, lane);
    const auto owned = ownedSet(model);
    std::vector<model::ChampionRow> rows;
    for (const model::TovlinModel::PoolEntry& entry : model.championPool(lane)) {
        const std::int64_t id = entry.id;
        // Tested before each addition, so with 6 free champions the first 4 in pool order are
        // returned.
        if (rows.size() == usualChampions) break;
        if (scouting::isFreeSlot(id, list, owned)) rows.push_back(model.championRow(id));
    }
    return rows;
}

}  // namespace tovlin::shell
