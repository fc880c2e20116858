// Read-outs beside the team strip: the ARAM statistics under a slot and the enemy team's make-up.
#include "model/tovlin_model.h"

#include "model/live_enemies.h"
#include "model/live_game.h"

namespace tovlin::model {

// Both reads give nothing when their source is lacking. A slot's figures come from the build for
// the player's own slot and from benchStats for the others; the enemy profile comes from the draft
// or else from the live game.
std::optional<league::PositionStats> TovlinModel::aramSlotStats(const StripSlot& slot) const {
    const Match& m = current();
    if (m.queueMode.get() != QStringLiteral("aram") || slot.champion < 1) return std::nullopt;
    if (slot.mine) return m.build.get() ? m.build.get()->championStats : std::nullopt;
    const auto& stats = m.benchStats.get();
    const auto found = stats.find(slot.champion);
    if (found == stats.end()) return std::nullopt;
    return found->second;
}

std::optional<Match::TeamProfile> TovlinModel::enemyTeamProfile() const {
    if (const auto& drafted = current().theirProfile.get()) return drafted;
    const LiveGame& live = *m_liveGame;
    // Without the player's own entry the enemies cannot be told from the team.
    if (!live.me()) return std::nullopt;
    return teamProfile(liveEnemyChampionIds(live.players(), *live.me(), gameData()));
}

}  // namespace tovlin::model
