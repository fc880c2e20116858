/*
 * Answers questions about one champion-select snapshot: whose turn it is, what the local player
 * has picked, and which champions are gone. Nothing here changes the snapshot; each answer is
 * computed from the team seats, the action list and the ban lists. These sources can disagree, for
 * example after a trade, so the order in which a method consults them decides its result.
 * pickState sits on top for the local player, trying the locked pick, then the hovered one, then a
 * proposal; championsByCell does similar work for every seat of our team.
 */
#include "client/champ_select_snapshot.h"
#include "league/lane_names.h"

#include <algorithm>

namespace tovlin::client {

namespace {

using Action = ChampSelectSnapshot::Action;

// Zero and negative ids count as no champion, just like an absent one.
bool isSet(const std::optional<std::int64_t>& id) { return id && *id > 0; }

std::optional<Action> firstOpenPick(const std::vector<Action>& mine) {
    for (const auto& a : mine)
        if (a.isPick() && !a.isCompleted()) return a;
    return std::nullopt;
}

void addPresent(std::set<std::int64_t>& to, const std::optional<std::int64_t>& id) {
    if (id) to.insert(*id);
}

}  // namespace

bool ChampSelectSnapshot::isSubsetBanPick() const { return subsetPicks() && isBanPick(); }

std::optional<Action> ChampSelectSnapshot::myActionInProgress(const QString& type) const {
    // Planning and subset picks have no turn to report, so callers get nothing even if an action
    // is marked in progress.
    if (isPlanning() || subsetPicks()) return std::nullopt;
    for (const auto& a : myActions())
        if (a.type == type && a.inProgress() && !a.isCompleted()) return a;
    return std::nullopt;
}

std::optional<Action> ChampSelectSnapshot::upcomingPick() const {
    if (subsetPicks()) return std::nullopt;
    // Outside planning, a pick is upcoming only while neither a ban nor a pick of ours is running;
    // once our pick starts, myActionInProgress reports it instead.
    if (isPlanning() || (!myActionInProgress(QStringLiteral("ban")) && !myActionInProgress(QStringLiteral("pick"))))
        return firstOpenPick(myActions());
    return std::nullopt;
}

bool ChampSelectSnapshot::hasMyPickAction() const {
    if (subsetPicks()) return false;
    const auto mine = myActions();
    return std::any_of(mine.begin(), mine.end(), [](const Action& a) { return a.isPick(); });
}

bool ChampSelectSnapshot::hasMyCompletedBan() const {
    const auto mine = myActions();
    return std::any_of(mine.begin(), mine.end(), [](const Action& a) { return a.isBan() && a.isCompleted(); });
}

std::optional<std::int64_t> ChampSelectSnapshot::subsetPickActionId(std::int64_t championId,
                                                                    const std::vector<std::int64_t>& offered) const {
    // The champion must be among those offered; any other yields no action id, so there is nothing
    // to write to.
    if (!isSubsetBanPick() || std::find(offered.begin(), offered.end(), championId) == offered.end())
        return std::nullopt;
    const auto open = firstOpenPick(myActions());
    // The action's own id is optional too, so an open pick without an id also gives nothing.
    return open ? open->id : std::nullopt;
}

bool ChampSelectSnapshot::isOnBench(std::int64_t championId) const {
    if (isSubsetBanPick() || !benchChampions) return false;
    return std::any_of(benchChampions->begin(), benchChampions->end(),
                       [&](const Benched& b) { return b.championId == championId; });
}

// Maps each cell to its 1-based place by first pick action: picks by cells 0, 5, 6, 0, 1 give 0→1,
// 5→2, 6→3, 1→4. The repeated cell 0 uses up no number. Simultaneous picks have no order, so the
// map is empty.
std::map<std::int64_t, std::int64_t> ChampSelectSnapshot::pickOrder() const {
    std::map<std::int64_t, std::int64_t> order;
    if (simultaneousPicks()) return order;
    forEachAction([&](const Action& a) {
        if (!a.isPick() || a.actorCellId < 0 || order.count(a.actorCellId)) return;
        const auto next = static_cast<std::int64_t>(order.size()) + 1;
        order.emplace(a.actorCellId, next);
    });
    return order;
}

bool ChampSelectSnapshot::pickInProgress(const std::vector<std::vector<Action>>& actions, std::int64_t cell) {
    for (const auto& group : actions)
        for (const Action& a : group)
            if (a.actorCellId == cell && a.isPick() && a.inProgress() && !a.isCompleted()) return true;
    return false;
}

// Nothing means the order is unknown or does not exist; false means the other side opens.
std::optional<bool> ChampSelectSnapshot::ourTeamPicksFirst() const {
    if (simultaneousPicks()) return std::nullopt;
    const auto first = firstPickAction();
    if (!first) return std::nullopt;
    return std::any_of(myTeam.begin(), myTeam.end(), [&](const Member& m) { return m.cellId == first->actorCellId; });
}

// The open pick action outranks the seat's declared intent. Completed picks are not looked at
// here; myLockedPick handles them.
std::optional<std::int64_t> ChampSelectSnapshot::myChampionId() const {
    if (const auto open = firstOpenPick(myActions()); open && isSet(open->championId)) return open->championId;
    const auto me = myMember();
    if (me && isSet(me->championPickIntent)) return me->championPickIntent;
    return std::nullopt;
}

std::optional<MyPick> ChampSelectSnapshot::myLockedPick() const {
    std::vector<Action> picks;
    for (const auto& a : myActions())
        if (a.isPick()) picks.push_back(a);
    std::optional<std::int64_t> champion;
    // With pick actions present, one of them must be completed. With none at all, the champion on
    // the seat counts as locked.
    if (!picks.empty()) {
        const auto done = std::find_if(picks.begin(), picks.end(), [](const Action& a) { return a.isCompleted(); });
        if (done == picks.end()) return std::nullopt;
        champion = done->championId;
        // A bench swap or a trade changes the seat and leaves the action as it was: the seat
        // holds the champion the game starts with.
        const auto me = myMember();
        // If the completed action says 103 and the seat now says 99, the result is 99. A seat
        // without a champion leaves 103 in place.
        if (champion && *champion >= 1 && me && me->championId && *me->championId >= 1) champion = me->championId;
    } else {
        const auto me = myMember();
        if (!me) return std::nullopt;
        champion = me->championId;
    }
    if (!champion || *champion < 1) return std::nullopt;
    return makePick(*champion, true);
}

MyPick ChampSelectSnapshot::makePick(std::int64_t championId, bool locked) const {
    const auto me = myMember();
    MyPick pick;
    pick.championId = championId;
    pick.locked = locked;
    // Without a member or an assigned position an empty string is normalized, and missing spells
    // become 0.
    pick.position = league::normalizedPosition(me && me->assignedPosition ? *me->assignedPosition : QString());
    pick.spell1Id = me ? me->spell1Id.value_or(0) : 0;
    pick.spell2Id = me ? me->spell2Id.value_or(0) : 0;
    return pick;
}

// A proposal is used only when the player has neither locked nor hovered a champion, has a pick
// action, and the champion is not in unavailableChampions.
std::optional<MyPick> ChampSelectSnapshot::pickState(std::optional<std::int64_t> proposed,
                                                     const std::optional<QString>& lane) const {
    if (auto locked = myLockedPick()) return locked;
    const auto me = myMember();
    if (const auto mine = myChampionId(); mine && me) return makePick(*mine, false);
    if (!subsetPicks() && me && proposed) {
        const auto acts = myActions();
        const bool hasPick = std::any_of(acts.begin(), acts.end(), [](const Action& a) { return a.isPick(); });
        if (hasPick && !unavailableChampions().count(*proposed)) {
            MyPick pick = makePick(*proposed, false);
            // The given lane replaces the assigned position as it stands, without being
            // normalized.
            if (lane) pick.position = *lane;
            return pick;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> ChampSelectSnapshot::myBannedChampion() const {
    // The first completed ban settles the answer: if it carries no champion, later actions are not
    // searched.
    for (const auto& a : myActions())
        if (a.isBan() && a.isCompleted()) return isSet(a.championId) ? a.championId : std::nullopt;
    return std::nullopt;
}

// Merges the client's ban list with completed ban actions, since either may name a champion the
// other lacks. Listed bans come first and repeats are dropped: list [103, 0] plus actions 103 and
// 99 gives [103, 99].
std::vector<std::int64_t> ChampSelectSnapshot::bansOfTeam(bool mine) const {
    std::vector<std::int64_t> all;
    if (bans) {
        const auto& list = mine ? bans->myTeamBans : bans->theirTeamBans;
        if (list) all = *list;
    }
    std::set<std::int64_t> cells;
    for (const auto& m : mine ? myTeam : theirTeam) cells.insert(m.cellId);
    forEachAction([&](const Action& a) {
        if (isCompletedBanBy(a, cells) && a.championId) all.push_back(*a.championId);
    });

    std::vector<std::int64_t> out;
    std::set<std::int64_t> seen;
    for (const auto id : all)
        if (id > 0 && seen.insert(id).second) out.push_back(id);
    return out;
}

std::set<std::int64_t> ChampSelectSnapshot::bannedOrEnemyChampions() const {
    std::set<std::int64_t> ids;
    if (bans) {
        // The pointers lead to optional lists, so the inner check skips a list the client did not
        // send.
        for (const auto* list : {&bans->myTeamBans, &bans->theirTeamBans})
            if (*list) ids.insert((*list)->begin(), (*list)->end());
    }
    forEachAction([&](const Action& a) {
        if (isTaken(a)) addPresent(ids, a.championId);
    });
    for (const auto& m : theirTeam) addPresent(ids, m.championId);
    // Zero can come in from any of the sources above and is not a champion, so it is removed once
    // at the end.
    ids.erase(0);
    return ids;
}

// Gathers what allies intend or hover but have not completed; champions already on their seats are
// added by unavailableChampions.
std::set<std::int64_t> ChampSelectSnapshot::allyTakenChampions() const {
    const auto cells = allyCells();
    std::set<std::int64_t> ids;
    for (const auto& m : myTeam)
        if (cells.count(m.cellId)) addPresent(ids, m.championPickIntent);
    forEachAction([&](const Action& a) {
        if (isOpenPickBy(a, cells)) addPresent(ids, a.championId);
    });
    ids.erase(0);
    return ids;
}

std::set<std::int64_t> ChampSelectSnapshot::unavailableChampions() const {
    std::set<std::int64_t> ids = bannedOrEnemyChampions();
    const auto taken = allyTakenChampions();
    ids.insert(taken.begin(), taken.end());
    const auto cells = allyCells();
    // An ally's seat may hold a champion that neither the intent nor an open pick shows, so it is
    // added separately.
    for (const auto& m : myTeam)
        if (cells.count(m.cellId)) addPresent(ids, m.championId);
    ids.erase(0);
    return ids;
}

std::set<std::int64_t> ChampSelectSnapshot::allyBanHovers() const {
    std::set<std::int64_t> ids;
    const auto cells = allyCells();
    forEachAction([&](const Action& a) {
        if (isHoveredBanBy(a, cells)) addPresent(ids, a.championId);
    });
    ids.erase(0);
    return ids;
}

std::vector<std::int64_t> ChampSelectSnapshot::allyChampionIds() const {
    std::vector<std::int64_t> out;
    // Keeps team order and leaves out the local player; seats without a champion are skipped, so
    // positions in the result do not match seats.
    for (const auto& m : myTeam)
        if (m.cellId != localPlayerCellId && isSet(m.championId)) out.push_back(*m.championId);
    return out;
}

std::vector<std::int64_t> ChampSelectSnapshot::enemyChampionIds() const {
    std::vector<std::int64_t> out;
    for (const auto& m : theirTeam)
        if (isSet(m.championId)) out.push_back(*m.championId);
    return out;
}

// Picks one champion per seat of our team and says whether it is locked. Locked candidates are
// tried first, and hovers only if none of those is set. A seat with nothing to show gets no entry.
std::map<std::int64_t, ChampSelectSnapshot::Shown> ChampSelectSnapshot::championsByCell() const {
    std::map<std::int64_t, Shown> out;
    std::vector<const Action*> cellPicks;
    for (const auto& m : myTeam) {
        cellPicks.clear();
        forEachAction([&](const Action& a) {
            if (a.isPick() && a.actorCellId == m.cellId) cellPicks.push_back(&a);
        });
        const auto done = std::find_if(cellPicks.begin(), cellPicks.end(), [](const Action* a) { return a->isCompleted(); });

        std::vector<std::optional<std::int64_t>> lockedCandidates;
        // Without pick actions the seat's champion counts as locked. With a completed pick the
        // seat still comes first, so a trade from 103 to 99 shows 99. If all picks are open, the
        // list stays empty and the hover branch decides.
        if (cellPicks.empty()) lockedCandidates = {m.championId};
        else if (done != cellPicks.end()) lockedCandidates = {m.championId, (*done)->championId};

        std::optional<Shown> shown;
        for (const auto& c : lockedCandidates)
            if (isSet(c)) {
                shown = Shown{*c, true};
                break;
            }
        if (!shown) {
            std::vector<std::optional<std::int64_t>> open;
            const auto firstOpen = std::find_if(cellPicks.begin(), cellPicks.end(), [](const Action* a) { return !a->isCompleted(); });
            // Hover candidates run from the open action through the seat's champion to the
            // declared intent; the first one set wins.
            if (firstOpen != cellPicks.end()) open.push_back((*firstOpen)->championId);
            open.push_back(m.championId);
            open.push_back(m.championPickIntent);
            for (const auto& c : open)
                if (isSet(c)) {
                    shown = Shown{*c, false};
                    break;
                }
        }
        if (shown) out.insert_or_assign(m.cellId, *shown);
    }
    return out;
}

}  // namespace tovlin::client
