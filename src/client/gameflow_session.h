// The gameflow session ("/lol-gameflow/v1/session") and the ready check
// ("/lol-matchmaking/v1/ready-check"), every field optional.
#pragma once

#include "client/mode_kind.h"
#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::client {

struct GameflowSession {
    struct Map {
        std::optional<std::int64_t> id;
        std::optional<QString> gameMode;
        TOVLIN_RECORD(id, gameMode)
        friend bool operator==(const Map&, const Map&) = default;
    };
    struct Queue {
        std::optional<std::int64_t> id;
        std::optional<QString> gameMode;
        std::optional<QString> description;
        TOVLIN_RECORD(id, gameMode, description)
        friend bool operator==(const Queue&, const Queue&) = default;
    };
    struct Game {
        std::optional<Queue> queue;
        std::optional<std::int64_t> gameId;
        TOVLIN_RECORD(queue, gameId)
        friend bool operator==(const Game&, const Game&) = default;
    };

    std::optional<QString> phase;
    std::optional<Map> map;
    std::optional<Game> gameData;
    TOVLIN_RECORD(phase, map, gameData)
    friend bool operator==(const GameflowSession&, const GameflowSession&) = default;

    // The game's statistics mode key and champion-select kind (game_modes.h).
    [[nodiscard]] std::optional<QString> statsMode() const;
    [[nodiscard]] std::optional<ChampSelect::ModeKind> modeKind() const;
    // The queue's name when it is not empty.
    [[nodiscard]] std::optional<QString> queueDescription() const;

private:
    [[nodiscard]] QString gameMode() const;
    [[nodiscard]] std::int64_t mapId() const;
    [[nodiscard]] std::int64_t queueId() const;
};

struct ReadyCheck {
    std::optional<QString> state;           // "InProgress" while the players answer
    std::optional<QString> playerResponse;  // "None" while the player has not answered
    std::optional<double> timer;            // as the client reports it
    TOVLIN_RECORD(state, playerResponse, timer)
    friend bool operator==(const ReadyCheck&, const ReadyCheck&) = default;
};

}  // namespace tovlin::client
