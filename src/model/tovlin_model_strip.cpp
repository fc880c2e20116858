// Read-outs beside the team strip: the ARAM statistics under a slot, whether the game was
// joined without champion select, the enemy team's make-up, and the next skill point and the
// next item's missing parts in the running game.
#include "model/tovlin_model.h"

#include "model/live_enemies.h"
#include "opgg/build_ops.h"
#include "records/item_gold.h"

#include <limits>

namespace tovlin::model {

std::optional<league::PositionStats> TovlinModel::aramSlotStats(const StripSlot& slot) const {
    const Match& m = current();
    if (m.queueMode.get() != QStringLiteral("aram") || slot.champion < 1) return std::nullopt;
    if (slot.mine) return m.build.get() ? m.build.get()->championStats : std::nullopt;
    const auto& stats = m.benchStats.get();
    const auto found = stats.find(slot.champion);
    if (found == stats.end()) return std::nullopt;
    return found->second;
}

bool TovlinModel::gameStartedInGame() const { return phaseStep() == view::Step::game && current().startedInGame.get(); }

std::optional<QString> TovlinModel::nextSkillToLevel() const {
    const auto& active = live.get();
    const auto& build = current().build.get();
    if (!active || !build || build->skillOrder.empty()) return std::nullopt;
    // A free point now, else the plan's rank for the next level.
    if (auto now = records::ActivePlayer::skillToLevel(build->skillOrder, active->skills, active->level, build->champion))
        return now;
    if (active->level < 0) return std::nullopt;
    const std::vector<QString> plan = records::ActivePlayer::skillPlan(build->skillOrder, opgg::fullSkillOrder(*build),
                                                                       active->skills, active->level, build->champion);
    const auto next = static_cast<std::size_t>(active->level);
    if (next >= plan.size() || plan[next].isEmpty()) return std::nullopt;
    return plan[next];
}

std::optional<Match::TeamProfile> TovlinModel::enemyTeamProfile() const {
    if (const auto& drafted = current().theirProfile.get()) return drafted;
    if (!me.get()) return std::nullopt;
    return teamProfile(liveEnemyChampionIds(players.get(), *me.get(), gameData()));
}

std::vector<std::pair<int, std::int64_t>> TovlinModel::nextItemParts() const {
    const std::optional<CoreItem> next = nextCoreItem();
    if (!next || !me.get()) return {};
    std::vector<int> held;
    for (const std::int64_t id : me.get()->itemIDs())
        if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max()) held.push_back(static_cast<int>(id));
    return records::itemRemainingCosts(next->itemId, held, gameData());
}

}  // namespace tovlin::model
