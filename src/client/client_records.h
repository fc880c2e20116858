// The League client's smaller replies: the summoner id, a champion's skins, recommended rune
// pages, the region and the chat presence. Only the keys we use.
#pragma once

#include "client/lcu_client.h"
#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::client {

// "/lol-summoner/v1/current-summoner", read only for the skin inventory's path.
struct LCUClient::Me {
    std::optional<std::int64_t> summonerId;
    TOVLIN_RECORD(summonerId)
};

// One element of "/lol-champions/v1/inventories/<summonerId>/champions/<championId>/skins"
struct LCUClient::InventorySkin {
    struct Ownership {
        std::optional<bool> owned;
        TOVLIN_RECORD(owned)
        friend bool operator==(const Ownership&, const Ownership&) = default;
    };
    struct Chroma {
        std::int64_t id = 0;
        std::optional<QString> name;
        std::optional<std::vector<QString>> colors;
        std::optional<Ownership> ownership;
        TOVLIN_RECORD(id, name, colors, ownership)
        friend bool operator==(const Chroma&, const Chroma&) = default;
    };
    std::int64_t id = 0;
    std::optional<Ownership> ownership;
    std::optional<QString> rarityGemPath;  // its file name names the rarity ("epic")
    std::optional<std::vector<Chroma>> chromas;
    TOVLIN_RECORD(id, ownership, rarityGemPath, chromas)
    friend bool operator==(const InventorySkin&, const InventorySkin&) = default;
};

}  // namespace tovlin::client

namespace tovlin::client {

// One element of "/lol-perks/v1/recommended-pages/champion/<c>/position/<p>/map/<m>"
struct RecommendedPage {
    struct Perk {
        std::int64_t id = 0;
        TOVLIN_RECORD(id)
        bool operator==(const Perk&) const = default;
    };
    std::optional<QString> position;
    std::int64_t primaryPerkStyleId = 0;
    std::int64_t secondaryPerkStyleId = 0;
    std::vector<Perk> perks;
    std::optional<std::vector<std::int64_t>> summonerSpellIds;
    TOVLIN_RECORD(position, primaryPerkStyleId, secondaryPerkStyleId, perks, summonerSpellIds)
    bool operator==(const RecommendedPage&) const = default;
};

// "/riotclient/region-locale"
struct RegionLocale {
    std::optional<QString> region;
    TOVLIN_RECORD(region)
};

// "/lol-chat/v1/me"
struct ChatMe {
    std::optional<QString> availability;
    TOVLIN_RECORD(availability)
};

}  // namespace tovlin::client
