/*
 * Builds each lookup table in one pass over its list and settles repeated keys on insertion, since
 * try_emplace leaves a present value alone. The name table alone then compares the two values. An
 * empty list gives an empty table.
 */
#include "model/keyed_tables.h"

namespace tovlin::model {

std::map<std::int64_t, league::Counter> firstCounterByChampion(
    const std::vector<std::pair<std::int64_t, league::Counter>>& counters) {
    std::map<std::int64_t, league::Counter> table;
    for (const auto& [id, counter] : counters) table.try_emplace(id, counter);
    return table;
}

std::map<QString, int> championIdsByEnglishName(const std::vector<std::pair<QString, int>>& champions) {
    std::map<QString, int> table;
    for (const auto& [name, id] : champions) {
        const auto [it, added] = table.try_emplace(name, id);
        // For one name with the ids 7, 3 and 5, 3 replaces 7 and 5 changes nothing.
        if (!added && id < it->second) it->second = id;
    }
    return table;
}

std::map<std::int64_t, client::LCUClient::InventorySkin> skinsById(
    const std::vector<std::pair<std::int64_t, client::LCUClient::InventorySkin>>& skins) {
    std::map<std::int64_t, client::LCUClient::InventorySkin> table;
    for (const auto& [id, skin] : skins) table.try_emplace(id, skin);
    return table;
}

}  // namespace tovlin::model
