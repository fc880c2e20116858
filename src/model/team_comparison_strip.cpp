// Read-outs beside the team strip: the ARAM statistics under a slot and the enemy team's make-up.
#include "model/team_comparison.h"

namespace tovlin::model {

// Answers from the held match without changing it. The own slot takes its ARAM statistics from the
// loaded build, other slots from the bench table by champion id. The enemy profile prefers the one
// stored in the match and is otherwise computed from the running game's enemies.
std::optional<league::PositionStats> TeamComparison::aramSlotStats(const StripSlot& slot) const {
    const std::shared_ptr<const Match> held = m_reads.match();
    const Match& m = *held;
    if (m.queueMode.get() != QStringLiteral("aram") || slot.champion < 1) return std::nullopt;
    // Without a build the own slot gives nothing; it does not fall back to the bench table.
    if (slot.mine) return m.build.get() ? m.build.get()->championStats : std::nullopt;
    const auto& stats = m.benchStats.get();
    const auto found = stats.find(slot.champion);
    if (found == stats.end()) return std::nullopt;
    return found->second;
}

std::optional<Match::TeamProfile> TeamComparison::enemyTeamProfile() const {
    const std::shared_ptr<const Match> held = m_reads.match();
    if (const auto& drafted = held->theirProfile.get()) return drafted;
    const std::optional<std::vector<std::int64_t>> live = m_reads.liveEnemyChampionIds();
    if (!live) return std::nullopt;
    return teamProfile(*live);
}

}  // namespace tovlin::model
