/*
 * Checks how a queue id becomes the key of its name: several ids have their own, 860 falls to
 * queueOther, and an absent id gives no key at all.
 */
#include "model/queue_names.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

TEST(QueueNames, KnownGroupedUnknownAndAbsentQueues) {
    using K = L10n::Key;
    const std::vector<std::pair<std::optional<std::int64_t>, std::optional<K>>> cases{
        {420, K::queueSolo}, {440, K::queueFlex},  {480, K::queueSwift},  {450, K::queueAram},
        {890, K::queueCoop}, {1010, K::queueUrf},  {0, K::queueCustom},   {860, K::queueOther},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [queue, key] : cases) EXPECT_EQ(queueNameKey(queue), key) << queue.value_or(-1);
}

}  // namespace
}  // namespace tovlin::model
