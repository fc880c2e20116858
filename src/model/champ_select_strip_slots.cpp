// The team strip of champion select: both sides' seats with their champions, filled from the
// running game's players when the draft names none.
#include "model/champ_select.h"

#include "league/lane_names.h"
#include "model/champion_rows.h"
#include "model/phase_groups.h"

#include <algorithm>

namespace tovlin::model {

// Builds one side of the strip from the running game, in the order of the live players.
// `reference` fixes which team counts as ours; `opponent` matters for the other side alone.
std::vector<StripSlot> ChampSelect::liveStripSlots(bool ours, const records::LiveClient::Player& reference,
                                                   const std::optional<records::LiveClient::Player>& opponent) const {
    std::vector<StripSlot> slots;
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const gamedata::GameData& game = *data;
    for (const records::LiveClient::Player& player : m_reads.livePlayers()) {
        // Two truths are compared: with `ours` set, players of another team are skipped; without
        // it, those of the reference's team are.
        if ((player.team == reference.team) != ours) continue;
        StripSlot slot;
        // The id is the index within this side, starting at 0 for each, whereas draft slots use
        // the client's cell id.
        slot.id = static_cast<int>(slots.size());
        slot.champion = m_reads.championIdNamed(player);
        // A player whose champion isn't found keeps a slot without icon and name, so the side
        // still shows every seat.
        if (const auto* champion = gamedata::championOf(game, slot.champion)) {
            slot.icon = championIcon(game, slot.champion);
            slot.name = champion->name;
        }
        slot.mine = ours && m_reads.isLocalPlayer(player);
        slot.opponent = !ours && opponent && player == *opponent;
        slot.locked = true;
        slots.push_back(std::move(slot));
    }
    return slots;
}

// The draft's seats are built first, and a side is then replaced by the live players if the draft
// names no champion on it. Outside the draft, the game and the end phases both sides are empty.
std::pair<std::vector<StripSlot>, std::vector<StripSlot>> ChampSelect::stripSlots() const {
    const QString now = m_reads.phase();
    const auto step = m_reads.phaseStep();
    if (!(step == view::Step::draft || step == view::Step::game || phases::isEndPhase(now))) return {};
    const Match& m = match();
    const std::shared_ptr<const gamedata::GameData> data = m_reads.gameData();
    const gamedata::GameData& game = *data;
    const std::optional<records::LiveClient::Player>& me = m_reads.liveMe();

    // The lane opponent: the live one while the own row is seen, else the match's.
    std::optional<records::LiveClient::Player> liveOpponent;
    std::optional<std::int64_t> opponentChampion;
    if (m_reads.liveOwnSeen()) {
        if (me) {
            const QString lane = league::normalizedPosition(me->position.value_or(QString()));
            for (const records::LanePair& pair : records::LiveClient::lanePairs(m_reads.livePlayers(), *me))
                if (pair.lane == lane && pair.theirs) liveOpponent = pair.theirs;
        }
        // Once the own row is seen, a lane without a live opponent leaves this empty; the match's
        // stored opponent isn't used as a fallback.
        if (liveOpponent) opponentChampion = m_reads.championIdNamed(*liveOpponent);
    } else {
        opponentChampion = m.laneOpponent.get();
    }

    // Derives icon, name and opponent mark from `slot.champion`, so that field must be set before
    // the call.
    auto finish = [&](StripSlot& slot) {
        if (const auto* champion = slot.champion >= 1 ? gamedata::championOf(game, slot.champion) : nullptr) {
            slot.icon = championIcon(game, slot.champion);
            slot.name = champion->name;
        } else if (slot.champion >= 1) {
            slot.name = m_reads.championName(slot.champion);  // a champion the static data lack yet
        }
        // The check for an id of at least 1 matters because an unmatched live player gives
        // champion 0, which would otherwise mark every seat without a champion as the opponent.
        slot.opponent = slot.champion >= 1 && opponentChampion && *opponentChampion == slot.champion;
    };

    std::vector<StripSlot> ours;
    for (const client::ChampSelectSnapshot::Member& member : m.marks->myTeam) {
        StripSlot slot;
        slot.id = static_cast<int>(member.cellId);
        const auto shown = m.marks->allyShown.find(member.cellId);
        // A teammate's cell with no entry in `allyShown` gets champion 0 and counts as locked.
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

    // One named champion is enough to keep a draft side whole: champions 0, 0, 103, 0, 0 stay as
    // they are, while five zeros give way to the live players.
    const auto anyChampion = [](const std::vector<StripSlot>& side) {
        return std::any_of(side.begin(), side.end(), [](const StripSlot& s) { return s.champion >= 1; });
    };
    // The own live row supplies the reference team, so without it the draft's sides stand even
    // when they name no champion. Each side is decided by itself, so one can come from the draft
    // and the other from the game.
    if (me) {
        if (!anyChampion(ours)) ours = liveStripSlots(true, *me, liveOpponent);
        if (!anyChampion(theirs)) theirs = liveStripSlots(false, *me, liveOpponent);
    }
    return {std::move(ours), std::move(theirs)};
}

}  // namespace tovlin::model
