/*
 * Picks the queue to chart from the stored LP records, then builds the curve for that queue alone.
 */
#include "model/game_figures.h"

#include "model/queue_names.h"

#include <algorithm>

namespace tovlin::model {

std::int64_t chartedQueue(const std::vector<records::store::LP>& records) {
    const auto kept = [&](std::int64_t queue) {
        return std::any_of(records.begin(), records.end(), [&](const records::store::LP& r) { return r.queueId == queue; });
    };
    // Solo wins when both queues have records and also when there are none, so an empty list still
    // yields a queue.
    return kept(flexQueue) && !kept(soloQueue) ? flexQueue : soloQueue;
}

LPSeries lpSeries(const std::vector<records::store::LP>& records, const std::vector<client::RecentGame>& games) {
    const std::int64_t queue = chartedQueue(records);
    return {queue, records::MatchStats::lpCurve(records, queue, games)};
}

}  // namespace tovlin::model
