// What a build shows: names, icons and texts looked up in the static data, the rune trees with
// the chosen and recommended runes marked, the shard rows, the items with their parts and the
// item choices. Composed in one pure step from a build, so it serves any build.
#pragma once

#include "client/flash_order.h"
#include "foundation/lang.h"
#include "gamedata/described.h"
#include "gamedata/game_data.h"
#include "league/build.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::model {

struct BuildDisplay {
    struct RuneSlot {
        gamedata::Described rune;
        bool chosen = false;
        std::int64_t id = 0;
        bool recommended = false;  // on the recommended page but not on the shown one
        bool onRecommended = false;  // on the recommended page, shown or not
        friend bool operator==(const RuneSlot&, const RuneSlot&) = default;
    };

    struct Part {
        gamedata::Described item;
        std::optional<int> price;
        friend bool operator==(const Part&, const Part&) = default;
    };

    struct ItemChoice {
        gamedata::Described item;
        league::Stats stats;
        friend bool operator==(const ItemChoice&, const ItemChoice&) = default;
    };

    QString champion;
    std::optional<QUrl> championIcon;
    QString position;
    gamedata::Described keystone;
    QString primaryStyle;
    std::vector<gamedata::Described> primaryRunes;
    QString secondaryStyle;
    std::vector<gamedata::Described> secondaryRunes;
    std::vector<gamedata::Described> shards;
    std::vector<gamedata::Described> spells;
    std::vector<gamedata::Described> starter;
    std::vector<gamedata::Described> core;
    std::vector<std::optional<int>> corePrices;
    std::optional<gamedata::Described> boots;
    std::vector<QString> skillMax;
    std::vector<QString> skillStart;
    std::vector<league::Combo> combos;
    std::int64_t games = 0;
    double winRate = 0;
    std::vector<std::vector<RuneSlot>> primaryTree;
    std::vector<std::vector<RuneSlot>> secondaryTree;
    std::vector<std::vector<RuneSlot>> shardRows;
    std::vector<std::vector<Part>> coreParts;
    std::vector<ItemChoice> fourth;
    std::vector<ItemChoice> fifth;
    std::vector<ItemChoice> mostBuilt;
    league::Stats coreStats;
    bool runesEdited = false;

    friend bool operator==(const BuildDisplay&, const BuildDisplay&) = default;

    // `recommended` holds the perks of the build's own page when the shown page is an edit,
    // and is empty otherwise.
    [[nodiscard]] static BuildDisplay compose(const league::Build& build, std::int64_t championId,
                                              const gamedata::GameData& game, client::FlashKey flashKey, Lang lang,
                                              const std::vector<std::int64_t>& recommended);
    // The rows of one tree (the secondary tree without its keystone row).
    [[nodiscard]] static std::vector<std::vector<RuneSlot>> runeTree(std::int64_t tree,
                                                                     const std::vector<std::int64_t>& shown,
                                                                     bool primary,
                                                                     const std::vector<std::int64_t>& recommended,
                                                                     const gamedata::GameData& game);
    // The options with more than 9 games.
    [[nodiscard]] static std::vector<ItemChoice> itemChoices(const std::vector<league::ItemOption>& options,
                                                             const gamedata::GameData& game);
};

}  // namespace tovlin::model
