// What the champion-select scenes share: the rail beside the panel, the wait for the draft and
// the player's own pick locked in.
#pragma once

#include "client/champ_select_snapshot.h"
#include "model/gameflow.h"
#include "model/match.h"
#include "model/tovlin_model.h"

#include <QString>

#include <cstdint>

namespace tovlin::app {

// The window is the panel and the rail: the scenes' sizes are the panel's.
inline constexpr int rail = 64;

inline bool inDraft(const model::TovlinModel& m) {
    return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
}

// Locks the player's own pick on `on` (0: on the champion the pick holds, where it holds
// one), his seat showing it, and installs the session with the marks following it and the pick.
// Returns the champion locked, 0 where there was none.
inline std::int64_t stageLockedPick(model::Match& match, std::int64_t on = 0) {
    client::ChampSelectSnapshot session = *match.session.get();
    std::int64_t champion = on;
    for (auto& turn : session.actions)
        for (auto& action : turn) {
            if (action.actorCellId != session.localPlayerCellId || !action.isPick()) continue;
            if (on > 0) action.championId = on;
            if (action.championId.value_or(0) <= 0) continue;
            champion = *action.championId;
            action.completed = true;
            action.isInProgress = false;
        }
    if (champion > 0)
        for (auto& member : session.myTeam)
            if (member.cellId == session.localPlayerCellId) member.championId = champion;
    model::Match::Marks marks = match.marks.get();
    marks.allyShown = session.championsByCell();
    marks.myTeam = session.withoutNames().myTeam;
    match.marks.set(marks);
    match.session.set(session);
    match.pick.set(session.myLockedPick());
    return champion;
}

}  // namespace tovlin::app
