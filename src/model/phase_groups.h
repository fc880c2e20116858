// The client's gameflow phase texts and the groups the model tests them against (compared
// exactly, case-sensitive).
#pragma once

#include <QString>
#include <QStringView>

namespace tovlin::model::phases {

inline const QString lobby = QStringLiteral("Lobby");
inline const QString matchmaking = QStringLiteral("Matchmaking");
inline const QString readyCheck = QStringLiteral("ReadyCheck");
inline const QString champSelect = QStringLiteral("ChampSelect");
inline const QString gameStart = QStringLiteral("GameStart");
inline const QString inProgress = QStringLiteral("InProgress");
inline const QString reconnect = QStringLiteral("Reconnect");
inline const QString preEndOfGame = QStringLiteral("PreEndOfGame");
inline const QString waitingForStats = QStringLiteral("WaitingForStats");
inline const QString endOfGame = QStringLiteral("EndOfGame");
inline const QString none = QStringLiteral("None");

// "Lobby", "Matchmaking", "ReadyCheck".
[[nodiscard]] bool isLobbyPhase(QStringView phase);
// "PreEndOfGame", "WaitingForStats", "EndOfGame".
[[nodiscard]] bool isEndPhase(QStringView phase);
// "PreEndOfGame", "EndOfGame": the honor ballot is open.
[[nodiscard]] bool isBallotPhase(QStringView phase);
// "GameStart", "InProgress", "Reconnect".
[[nodiscard]] bool isGamePhase(QStringView phase);
// "ChampSelect" or a game phase: the client is busy, and the coach's downloads and runs wait.
[[nodiscard]] bool isBusyPhase(QStringView phase);
// "", "None", "Lobby", "EndOfGame": the client is quiet enough to start a replay or load more
// matches (the empty text: no phase read yet).
[[nodiscard]] bool isReplayPhase(QStringView phase);

}  // namespace tovlin::model::phases
