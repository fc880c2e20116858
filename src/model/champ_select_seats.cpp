// The teammates' seats of a champion select, run by every sync: who sits where, with which
// champion and name, and the scouting of them.
#include "model/champ_select.h"

#include "league/lane_names.h"
#include "scouting/champ_select_choices.h"

#include <algorithm>
#include <map>

namespace tovlin::model {

namespace {

using Snapshot = client::ChampSelectSnapshot;

// The one reading of the client's humanoid flag: real sessions carry false for human players,
// so the flag set to true marks a bot.
bool isBotMember(const Snapshot::Member& member) { return member.isHumanoid == true; }

scouting::players::Seat seatOf(const Snapshot::Member& member, const std::map<std::int64_t, Snapshot::Shown>& shown) {
    scouting::players::Seat seat;
    seat.ours = true;
    seat.cell = member.cellId;
    const auto cell = shown.find(member.cellId);
    if (cell != shown.end() && cell->second.locked && cell->second.id >= 1) seat.championId = cell->second.id;
    seat.lane = league::normalizedPosition(member.assignedPosition.value_or(QString()));
    seat.bot = isBotMember(member);
    const bool named = !isBotMember(member) && member.nameVisibilityType == QStringLiteral("VISIBLE") &&
                       member.gameName && !member.gameName->isEmpty() && member.tagLine && !member.tagLine->isEmpty();
    if (named) {
        seat.gameName = member.gameName;
        seat.tagLine = member.tagLine;
    }
    return seat;
}

}  // namespace

void ChampSelect::updateSeats(const std::shared_ptr<Match>& m, const client::ChampSelectSnapshot& session) {
    Match& mt = *m;
    std::vector<scouting::players::Seat> seats;
    if (scouting::players::isOtherQueue(mt.queueId.get())) {
        std::vector<Snapshot::Member> mates = session.teammates();
        std::stable_sort(mates.begin(), mates.end(),
                         [](const Snapshot::Member& a, const Snapshot::Member& b) { return a.cellId < b.cellId; });
        const std::map<std::int64_t, Snapshot::Shown> shown = session.championsByCell();
        for (const Snapshot::Member& member : mates) seats.push_back(seatOf(member, shown));
    }
    mt.seats = std::move(seats);
    mt.updatePlayerCards();
    scoutProfiles(m);
    scoutMet(m);
}

}  // namespace tovlin::model
