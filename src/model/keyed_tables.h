// Tables keyed by id or name, built from lists that may name the same key twice.
#pragma once

#include "client/client_records.h"
#include "league/build.h"

#include <QString>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace tovlin::model {

// Champion id to its counter; of two pairs with one champion the first stays.
[[nodiscard]] std::map<std::int64_t, league::Counter> firstCounterByChampion(
    const std::vector<std::pair<std::int64_t, league::Counter>>& counters);

// English champion name (exact text) to champion id; of two champions with one name the
// smaller id stays, whatever the order.
[[nodiscard]] std::map<QString, int> championIdsByEnglishName(const std::vector<std::pair<QString, int>>& champions);

// Skin id to the skin; of two pairs with one id the first stays.
[[nodiscard]] std::map<std::int64_t, client::LCUClient::InventorySkin> skinsById(
    const std::vector<std::pair<std::int64_t, client::LCUClient::InventorySkin>>& skins);

}  // namespace tovlin::model
