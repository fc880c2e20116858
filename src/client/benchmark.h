// Per-minute figures of one game, and whether a game gets them.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace tovlin::client {

struct Benchmark {
    double cs = 0;
    double gold = 0;
    double vision = 0;
    std::optional<double> kp;  // kill participation

    bool operator==(const Benchmark&) const = default;

    // Only Summoner's Rift games of a queue with comparable play (not bots, not quick play).
    [[nodiscard]] static bool applies(const std::optional<QString>& gameMode, std::optional<std::int64_t> queueId);
};

}  // namespace tovlin::client
