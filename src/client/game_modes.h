// Game-mode rules shared by the gameflow session, the lobby and the match history.
#pragma once

#include "client/mode_kind.h"

#include <cstdint>
#include <optional>

#include <QString>

namespace tovlin::client {

// Brawl modes, maps and queues: games without any statistics.
[[nodiscard]] bool isBrawlMode(const QString& gameMode, std::int64_t mapId, std::int64_t queueId);

// The statistics mode key of a game ("ranked", "aram", "urf", "nexus_blitz"), or none.
[[nodiscard]] std::optional<QString> opggGameMode(const QString& gameMode, std::int64_t mapId, std::int64_t queueId);

// The kind of champion select of a game: brawl modes have no data, Arena is its own, any mode
// with a statistics key is `other`; none for an unknown mode.
[[nodiscard]] std::optional<ChampSelect::ModeKind> modeKindFor(const QString& gameMode, std::int64_t mapId,
                                                               std::int64_t queueId);

}  // namespace tovlin::client
