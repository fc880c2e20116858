/*
 * Walks both lists with one shared set of kept ids, so an id found in both stays at its first
 * place; the asked ids are only read, not extended.
 */
#include "model/bench_ids.h"

namespace tovlin::model {

std::vector<std::int64_t> benchIdsToAsk(const std::vector<std::int64_t>& first, const std::vector<std::int64_t>& second,
                                        const std::set<std::int64_t>& asked) {
    std::vector<std::int64_t> out;
    std::set<std::int64_t> kept;
    for (const std::vector<std::int64_t>* ids : {&first, &second}) {
        for (const std::int64_t id : *ids) {
            if (id > 0 && !asked.contains(id) && kept.insert(id).second) out.push_back(id);
        }
    }
    return out;
}

}  // namespace tovlin::model
