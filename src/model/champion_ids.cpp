/*
 * Copies the ids that pass a range check into a new list; duplicates stay, and an empty list gives
 * an empty one.
 */
#include "model/champion_ids.h"

namespace tovlin::model {

std::vector<std::int64_t> validChampionIds(const std::vector<std::int64_t>& ids) {
    std::vector<std::int64_t> out;
    out.reserve(ids.size());
    for (const std::int64_t id : ids)
        if (id >= 1 && id <= 99999) out.push_back(id);
    return out;
}

}  // namespace tovlin::model
