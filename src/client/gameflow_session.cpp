/*
 * Flattens the optional session fields into a mode name, map id and queue id, and passes them to
 * the shared game-mode rules. Absent values become an empty name or 0, which match no rule there.
 */
#include "client/gameflow_session.h"

#include "client/game_modes.h"

namespace tovlin::client {

// The map's mode wins over the queue's, even when it is present but empty.
QString GameflowSession::gameMode() const {
    if (map && map->gameMode) return *map->gameMode;
    if (gameData && gameData->queue && gameData->queue->gameMode) return *gameData->queue->gameMode;
    return {};
}

std::int64_t GameflowSession::mapId() const { return map ? map->id.value_or(0) : 0; }

std::int64_t GameflowSession::queueId() const {
    return gameData && gameData->queue ? gameData->queue->id.value_or(0) : 0;
}

std::optional<QString> GameflowSession::statsMode() const { return opggGameMode(gameMode(), mapId(), queueId()); }

std::optional<ChampSelect::ModeKind> GameflowSession::modeKind() const {
    return modeKindFor(gameMode(), mapId(), queueId());
}

std::optional<QString> GameflowSession::queueDescription() const {
    if (gameData && gameData->queue && gameData->queue->description && !gameData->queue->description->isEmpty())
        return gameData->queue->description;
    return std::nullopt;
}

}  // namespace tovlin::client
