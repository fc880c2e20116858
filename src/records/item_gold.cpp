// Item gold and remaining costs over the item tables of the static data.
#include "records/item_gold.h"

#include "foundation/checked_number.h"

#include <algorithm>

namespace tovlin::records {
namespace {

std::int64_t priceOf(int item, const gamedata::GameData& data) {
    const auto it = data.itemPrices.find(item);
    return it == data.itemPrices.end() ? 0 : it->second;
}

}  // namespace

std::int64_t itemGoldValue(const std::vector<LiveClient::Player::Item>& items, const gamedata::GameData& data) {
    std::int64_t sum = 0;
    for (const auto& item : items) {
        const auto id = truncatedInteger<int>(static_cast<double>(item.itemID));
        if (!id) continue;
        sum += priceOf(*id, data) * item.count.value_or(1);
    }
    return sum;
}

std::vector<int> heldItemPool(const std::vector<int>& ids, const gamedata::GameData& data) {
    std::vector<int> pool = ids;
    for (const int id : ids) {
        const auto it = data.itemBases.find(id);
        if (it != data.itemBases.end()) pool.push_back(it->second);
    }
    return pool;
}

namespace {

// The walk through the recipe table: `path` holds the items being taken apart (an item among
// its own parts, directly or further down, adds nothing) and `budget` bounds the items looked
// at. A part listed twice counts twice, so the path, not every item seen, is what stops.
struct CoverWalk {
    std::vector<int>& pool;
    const gamedata::GameData& data;
    std::vector<int> path;
    int budget = 256;

    std::int64_t covered(int item) {
        if (--budget < 0) return 0;
        if (const auto it = std::find(pool.begin(), pool.end(), item); it != pool.end()) {
            pool.erase(it);
            return priceOf(item, data);
        }
        const auto parts = data.itemParts.find(item);
        if (parts == data.itemParts.end()) return 0;
        if (std::find(path.begin(), path.end(), item) != path.end()) return 0;
        path.push_back(item);
        std::int64_t sum = 0;
        for (const int part : parts->second) sum += covered(part);
        path.pop_back();
        return sum;
    }
};

}  // namespace

std::int64_t itemCoveredGold(int item, std::vector<int>& pool, const gamedata::GameData& data) {
    return CoverWalk{pool, data, {}}.covered(item);
}

std::optional<std::int64_t> itemRemainingCost(int item, const std::vector<int>& owned, const gamedata::GameData& data) {
    if (!data.itemPrices.contains(item)) return std::nullopt;
    std::vector<int> pool = heldItemPool(owned, data);
    return priceOf(item, data) - itemCoveredGold(item, pool, data);
}

std::vector<std::pair<int, std::int64_t>> itemRemainingCosts(int item, const std::vector<int>& owned,
                                                            const gamedata::GameData& data) {
    std::vector<std::pair<int, std::int64_t>> out;
    const auto parts = data.itemParts.find(item);
    if (parts == data.itemParts.end()) return out;
    std::vector<int> pool = heldItemPool(owned, data);
    for (const int part : parts->second) out.emplace_back(part, priceOf(part, data) - itemCoveredGold(part, pool, data));
    return out;
}

}  // namespace tovlin::records
