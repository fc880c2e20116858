/*
 * Answers questions about one session by scanning its teams and action groups. Results are copies,
 * so they stay valid after the snapshot is gone, and no method here changes the snapshot. The
 * player is recognised by localPlayerCellId alone, compared with a member's cellId or an action's
 * actorCellId.
 */
#include "client/champ_select_snapshot.h"

#include <utility>

namespace tovlin::client {

ChampSelectSnapshot ChampSelectSnapshot::withoutNames() const {
    ChampSelectSnapshot copy = *this;
    // The copy's team is moved through the by-value parameter and back, so its members are not
    // copied a second time.
    copy.myTeam = teamWithoutNames(std::move(copy.myTeam));
    copy.theirTeam = teamWithoutNames(std::move(copy.theirTeam));
    return copy;
}

std::vector<ChampSelectSnapshot::Member> ChampSelectSnapshot::teamWithoutNames(std::vector<Member> team) {
    for (Member& m : team) {
        m.gameName.reset();
        m.tagLine.reset();
    }
    return team;
}

std::optional<std::int64_t> ChampSelectSnapshot::phaseEndEpochMs() const {
    if (!timer || timer->isInfinite.value_or(false)) return std::nullopt;
    if (!timer->internalNowInEpochMs || !timer->adjustedTimeLeftInPhase) return std::nullopt;
    // With a client clock of 1000000 and 30000 left, the end is 1030000.
    std::int64_t end = 0;
    // Both are the client's numbers: a sum past the 64-bit range is no end.
    if (__builtin_add_overflow(*timer->internalNowInEpochMs, *timer->adjustedTimeLeftInPhase, &end)) return std::nullopt;
    return end;
}

namespace {

template <class Keep>
std::vector<ChampSelectSnapshot::Action> select(const ChampSelectSnapshot& s, Keep keep) {
    std::vector<ChampSelectSnapshot::Action> out;
    // Keeps turn order, because forEachAction walks the groups in sequence and each match is
    // appended.
    s.forEachAction([&](const ChampSelectSnapshot::Action& a) {
        if (keep(a)) out.push_back(a);
    });
    return out;
}

}  // namespace

std::vector<ChampSelectSnapshot::Action> ChampSelectSnapshot::myActions() const {
    return select(*this, [&](const Action& a) { return a.actorCellId == localPlayerCellId; });
}

std::optional<ChampSelectSnapshot::Action> ChampSelectSnapshot::firstPickAction() const {
    for (const auto& group : actions)
        for (const auto& a : group)
            if (a.isPick()) return a;
    return std::nullopt;
}

std::vector<ChampSelectSnapshot::Action> ChampSelectSnapshot::completedPicks() const {
    return select(*this, [](const Action& a) { return a.isPick() && a.isCompleted(); });
}

// The player's own completed pick does not count as taken, but the player's own completed ban
// does.
bool ChampSelectSnapshot::isTaken(const Action& a) const {
    return a.isCompleted() && (a.isBan() || (a.isPick() && a.actorCellId != localPlayerCellId));
}

std::set<std::int64_t> ChampSelectSnapshot::allyCells() const {
    std::set<std::int64_t> cells;
    for (const auto& m : myTeam)
        if (m.cellId != localPlayerCellId) cells.insert(m.cellId);
    return cells;
}

// A missing completed flag reads as false, so such a pick still counts as open.
bool ChampSelectSnapshot::isOpenPickBy(const Action& a, const std::set<std::int64_t>& cells) {
    return a.isPick() && !a.isCompleted() && cells.count(a.actorCellId);
}

// A missing isInProgress also reads as false, so here the flag must be present and true.
bool ChampSelectSnapshot::isHoveredBanBy(const Action& a, const std::set<std::int64_t>& cells) {
    return a.isBan() && a.inProgress() && !a.isCompleted() && cells.count(a.actorCellId);
}

bool ChampSelectSnapshot::isCompletedBanBy(const Action& action, const std::set<std::int64_t>& cells) {
    return action.isBan() && action.isCompleted() && !cells.empty() && cells.count(action.actorCellId);
}

// None when no member of myTeam has the player's cell, as with an empty team.
std::optional<ChampSelectSnapshot::Member> ChampSelectSnapshot::myMember() const {
    for (const auto& m : myTeam)
        if (m.cellId == localPlayerCellId) return m;
    return std::nullopt;
}

std::vector<ChampSelectSnapshot::Member> ChampSelectSnapshot::teammates() const {
    std::vector<Member> out;
    for (const Member& member : myTeam)
        if (member.cellId != localPlayerCellId) out.push_back(member);
    return out;
}

}  // namespace tovlin::client
