// The strip slots of champion select and of a running game, and the draft lane.
#include "model/tovlin_model.h"

#include "league/lane_names.h"
#include "model/champion_rows.h"
#include "model/live_game.h"
#include "model/live_players.h"
#include "model/phase_groups.h"

#include <algorithm>

namespace tovlin::model {

namespace {

// Builds the champion strips of both teams and names the lane used for the draft. stripSlots first
// works out the lane opponent, since the mark on the slots depends on it, and then fills both
// sides from champion select. A side without any champion there is built again by liveStripSlots
// from the players of the running game. Both ways look names and icons up in the game data, and a
// champion missing there leaves them unset.
std::optional<QUrl> iconOf(const gamedata::GameData& game, std::int64_t id) {
    if (!gamedata::championOf(game, id)) return std::nullopt;
    return game.championIconURL(static_cast<int>(id));
}

}  // namespace

std::vector<StripSlot> TovlinModel::liveStripSlots(bool ours, const records::LiveClient::Player& reference,
                                                   const std::optional<records::LiveClient::Player>& opponent) const {
    std::vector<StripSlot> slots;
    const gamedata::GameData& game = gameData();
    for (const records::LiveClient::Player& player : m_liveGame->players()) {
        // The comparison serves both sides: for ours, a teammate gives true != true and stays; for
        // theirs, an enemy gives false != false and stays.
        if ((player.team == reference.team) != ours) continue;
        StripSlot slot;
        // Ids count the kept players from 0, unlike the slots from champion select, which carry
        // the cell id.
        slot.id = static_cast<int>(slots.size());
        slot.champion = championIdNamed(*this, player);
        if (const auto* champion = gamedata::championOf(game, slot.champion)) {
            slot.icon = iconOf(game, slot.champion);
            slot.name = champion->name;
        }
        slot.mine = ours && isLocalPlayer(*this, player);
        // Here the opponent is matched as a player. The slots from champion select know only
        // champions and are matched by champion id.
        slot.opponent = !ours && opponent && player == *opponent;
        slot.locked = true;
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::pair<std::vector<StripSlot>, std::vector<StripSlot>> TovlinModel::stripSlots() const {
    const QString& now = phase.get();
    const auto step = phaseStep();
    if (!(step == view::Step::draft || step == view::Step::game || phases::isEndPhase(now))) return {};
    const Match& m = current();
    const gamedata::GameData& game = gameData();

    // The lane opponent: the live one while the own row is seen, else the match's.
    std::optional<records::LiveClient::Player> liveOpponent;
    std::optional<std::int64_t> opponentChampion;
    // Once the own row has been seen, the match's stored opponent is not consulted, even if the
    // live data names no one for the lane; then no slot is marked.
    if (m_liveGame->ownSeen()) {
        if (m_liveGame->me()) {
            const QString lane = league::normalizedPosition(m_liveGame->me()->position.value_or(QString()));
            for (const records::LanePair& pair : records::LiveClient::lanePairs(m_liveGame->players(), *m_liveGame->me()))
                if (pair.lane == lane && pair.theirs) liveOpponent = pair.theirs;
        }
        if (liveOpponent) opponentChampion = championIdNamed(*this, *liveOpponent);
    } else {
        opponentChampion = m.laneOpponent.get();
    }

    // The slot's champion has to be set before this runs. Ids below 1 mean no champion, so such a
    // slot gets no name or icon and is never marked as the opponent.
    auto finish = [&](StripSlot& slot) {
        if (const auto* champion = slot.champion >= 1 ? gamedata::championOf(game, slot.champion) : nullptr) {
            slot.icon = iconOf(game, slot.champion);
            slot.name = champion->name;
        }
        slot.opponent = slot.champion >= 1 && opponentChampion && *opponentChampion == slot.champion;
    };

    std::vector<StripSlot> ours;
    for (const client::ChampSelectSnapshot::Member& member : m.marks->myTeam) {
        StripSlot slot;
        slot.id = static_cast<int>(member.cellId);
        const auto shown = m.marks->allyShown.find(member.cellId);
        // A member with no entry in allyShown gets champion 0 and counts as locked.
        slot.champion = shown != m.marks->allyShown.end() ? shown->second.id : 0;
        slot.locked = shown != m.marks->allyShown.end() ? shown->second.locked : true;
        slot.mine = m.marks->myCell == member.cellId;
        finish(slot);
        ours.push_back(std::move(slot));
    }
    std::vector<StripSlot> theirs;
    for (const client::ChampSelectSnapshot::Member& member : m.marks->theirTeam) {
        StripSlot slot;
        slot.id = static_cast<int>(member.cellId);
        slot.champion = member.championId.value_or(0);
        slot.locked = true;
        finish(slot);
        theirs.push_back(std::move(slot));
    }

    const auto anyChampion = [](const std::vector<StripSlot>& side) {
        return std::any_of(side.begin(), side.end(), [](const StripSlot& s) { return s.champion >= 1; });
    };
    if (m_liveGame->me()) {
        // The sides are replaced separately and as a whole. If ours holds one champion and theirs
        // only zeros, ours stays as it is and theirs comes from the live players. The own player
        // is needed as the reference that tells the teams apart.
        if (!anyChampion(ours)) ours = liveStripSlots(true, *m_liveGame->me(), liveOpponent);
        if (!anyChampion(theirs)) theirs = liveStripSlots(false, *m_liveGame->me(), liveOpponent);
    }
    return {std::move(ours), std::move(theirs)};
}

QString TovlinModel::draftLane() const {
    const Match& m = current();
    // The match's own lane wins, then the lane set for a blind lobby, and the meta lane is the
    // last resort.
    if (m.myLane != league::lane::all) return m.myLane;
    if (m.blindLane.get()) return *m.blindLane.get();
    return metaLane.get();
}

}  // namespace tovlin::model
