// Reading one finished game's match-history record and timeline from the League client.
#pragma once

#include "client/lcu_client.h"

#include <QByteArray>

#include <QCoroTask>

#include <cstdint>
#include <optional>
#include <utility>

namespace tovlin::records {

struct GameTexts {
    QByteArray game;
    std::optional<QByteArray> timeline;
    bool operator==(const GameTexts&) const = default;
};

// Both requests at once; the bodies exactly as received. Nothing when the game request fails;
// a failed timeline request leaves the game. Never throws, logs nothing.
[[nodiscard]] QCoro::Task<std::optional<GameTexts>> gameAndTimeline(client::LCUClient client, std::int64_t gameId);

}  // namespace tovlin::records
