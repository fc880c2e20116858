// Read-outs beside the team strip: the ARAM statistics under a slot, whether the game was
// joined without champion select, and the next skill point of the running game.
#include "model/tovlin_model.h"

#include "opgg/build_ops.h"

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

}  // namespace tovlin::model
