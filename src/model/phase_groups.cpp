/*
 * Sorts phase texts into overlapping groups by plain comparison, without any state.
 */
#include "model/phase_groups.h"

namespace tovlin::model::phases {

bool isLobbyPhase(QStringView phase) { return phase == lobby || phase == matchmaking || phase == readyCheck; }

bool isEndPhase(QStringView phase) { return phase == preEndOfGame || phase == waitingForStats || phase == endOfGame; }

// Narrower than isEndPhase: waitingForStats is left out.
bool isBallotPhase(QStringView phase) { return phase == preEndOfGame || phase == endOfGame; }

bool isGamePhase(QStringView phase) { return phase == gameStart || phase == inProgress || phase == reconnect; }

bool isBusyPhase(QStringView phase) { return phase == champSelect || isGamePhase(phase); }

// Of the end phases only endOfGame counts, and readyCheck and matchmaking do not, unlike in
// isLobbyPhase.
bool isReplayPhase(QStringView phase) {
    return phase.isEmpty() || phase == none || phase == lobby || phase == endOfGame;
}

}  // namespace tovlin::model::phases
