/*
 * Decides from game mode and queue whether per-minute figures apply; both must be known.
 */
#include "client/benchmark.h"

#include <unordered_set>

namespace tovlin::client {

bool Benchmark::applies(const std::optional<QString>& gameMode, std::optional<std::int64_t> queueId) {
    // Co-op vs. AI and tutorial queues.
    static const std::unordered_set<std::int64_t> botQueues{7, 31, 32, 33, 830, 840, 850, 870, 880, 890};
    constexpr std::int64_t quickPlay = 480;
    // The mode is compared without regard to case, so "classic" passes as well.
    if (!gameMode || gameMode->toUpper() != QLatin1String("CLASSIC")) return false;
    if (!queueId) return false;
    return !botQueues.contains(*queueId) && *queueId != quickPlay;
}

}  // namespace tovlin::client
