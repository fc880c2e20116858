#include "model/build_display.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "gamedata/rune_page.h"
#include "opgg/build_ops.h"

#include <algorithm>
#include <limits>
#include <set>

namespace tovlin::model {

namespace {

constexpr std::int64_t supportItem = 3865;

// An id the static data can hold; any other id has no entry.
std::optional<int> dataId(std::int64_t id) {
    // Checked before the cast, because a narrowed id could match an unrelated entry.
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(id);
}

gamedata::Described perk(std::int64_t id, const gamedata::GameData& game) {
    const auto key = dataId(id);
    return key ? game.rune(*key) : gamedata::Described{QLatin1Char('#') + QString::number(id), {}, {}, {}};
}

gamedata::Described item(std::int64_t id, const gamedata::GameData& game) {
    const auto key = dataId(id);
    if (!key) return gamedata::Described{QLatin1Char('#') + QString::number(id), {}, {}, {}};
    return game.item(*key);
}

// Nothing means that no price is known, which stays distinct from a price of 0.
std::optional<int> price(std::int64_t id, const gamedata::GameData& game) {
    const auto key = dataId(id);
    if (!key) return std::nullopt;
    const auto it = game.itemPrices.find(*key);
    if (it == game.itemPrices.end()) return std::nullopt;
    return it->second;
}

}  // namespace

BuildDisplay BuildDisplay::compose(const league::Build& build, std::int64_t championId, const gamedata::GameData& game,
                                   client::FlashKey flashKey, Lang lang,
                                   const std::vector<std::int64_t>& recommended) {
    BuildDisplay d;
    std::vector<gamedata::Described> perks;
    perks.reserve(build.perkIds.size());
    for (const std::int64_t id : build.perkIds) perks.push_back(perk(id, game));

    // Without a pair for the build's spell ids the spell list stays empty.
    if (const auto pair = client::spellsInFlashOrder(build.spellIds, flashKey)) {
        for (const std::int64_t id : {pair->first, pair->second}) {
            const auto key = dataId(id);
            d.spells.push_back(key ? game.spell(*key) : gamedata::Described::missing(0));
        }
    }

    // A starter item listed twice is shown once, at its first place.
    std::set<std::int64_t> seen;
    for (const std::int64_t id : build.starterItemIds) {
        if (!seen.insert(id).second) continue;
        gamedata::Described described = item(id, game);
        if (id == supportItem) {
            // Taken before the text is overwritten below; the help line then goes above the item's
            // own text, or above the general description when it has none.
            const QString own = described.text.isEmpty() ? L10n::text(L10n::Key::supportItemDesc, lang) : described.text;
            described.text = L10n::text(L10n::Key::supportItemHelp, lang, {described.name}) + QLatin1Char('\n') + own;
        }
        d.starter.push_back(std::move(described));
    }

    for (std::size_t row = 0; row < gamedata::RunePage::shardRows.size(); ++row) {
        // The six perks before the shards belong to the trees, so shard row 0 reads perk 6 and row
        // 1 reads perk 7. Comparing by position marks an option offered in two rows only in the
        // row where it was taken.
        const std::size_t slot = 6 + row;
        std::vector<RuneSlot> slots;
        for (const int option : gamedata::RunePage::shardRows[row]) {
            const bool chosen = slot < build.perkIds.size() && build.perkIds[slot] == option;
            // Without an edit the shown page is the recommended one.
            const bool wanted = recommended.empty() ? chosen : slot < recommended.size() && recommended[slot] == option;
            // If an edit changes this slot from A to B, A is marked as recommended and B only as
            // chosen. If the slot was left alone, its option is chosen and on the recommended
            // page, but not marked as a missing recommendation.
            slots.push_back(RuneSlot{game.rune(option), chosen, option, wanted && !chosen, wanted});
        }
        d.shardRows.push_back(std::move(slots));
    }

    const auto id = dataId(championId);
    const gamedata::GameData::Champion* champion = id ? game.champion(*id) : nullptr;
    d.champion = champion ? champion->name : QStringLiteral("?");
    // A champion is only found through a valid id, so the id holds a value here.
    d.championIcon = champion ? game.championIconURL(*id) : std::nullopt;
    d.position = L10n::laneName(build.position, lang);
    d.keystone = perks.empty() ? gamedata::Described{QStringLiteral("?"), {}, {}, {}} : perks.front();
    const auto styleName = [&](std::int64_t style) {
        const auto key = dataId(style);
        return key ? game.styleName(*key) : QLatin1Char('#') + QString::number(style);
    };
    d.primaryStyle = styleName(build.primaryStyleId);
    d.secondaryStyle = styleName(build.subStyleId);
    // Index 0 goes to no list because the keystone is shown apart. A build with fewer perks leaves
    // the later lists short or empty.
    for (std::size_t i = 0; i < perks.size(); ++i) {
        if (i >= 1 && i <= 3) d.primaryRunes.push_back(perks[i]);
        else if (i == 4 || i == 5) d.secondaryRunes.push_back(perks[i]);
        else if (i >= 6) d.shards.push_back(perks[i]);
    }

    // Names, prices and parts each get one entry per core item, even an empty one, so the same
    // index fits all three lists.
    for (const std::int64_t core : build.coreItemIds) {
        d.core.push_back(item(core, game));
        d.corePrices.push_back(price(core, game));
        std::vector<Part> parts;
        const auto key = dataId(core);
        // An id outside the range of int is treated like an item without parts.
        const auto found = key ? game.itemParts.find(*key) : game.itemParts.end();
        if (found != game.itemParts.end())
            for (const int part : found->second) parts.push_back(Part{item(part, game), price(part, game)});
        d.coreParts.push_back(std::move(parts));
    }
    if (build.bootsId) d.boots = item(*build.bootsId, game);

    d.skillMax = opgg::skillMaxOrder(build);
    // The first three skills at most; the minimum keeps the end iterator inside a shorter order.
    d.skillStart.assign(build.skillOrder.begin(),
                        build.skillOrder.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(3, build.skillOrder.size())));
    d.combos = build.combos;
    d.games = build.games;
    d.winRate = build.winRate;
    d.coreStats = build.coreStats;

    // Four perks, because the primary tree includes the keystone row. The secondary tree gets
    // perks 4 and 5, and its rows start after the keystones.
    const std::vector<std::int64_t> primaryShown(build.perkIds.begin(),
                                                 build.perkIds.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, build.perkIds.size())));
    std::vector<std::int64_t> secondaryShown;
    for (std::size_t i = 4; i < 6 && i < build.perkIds.size(); ++i) secondaryShown.push_back(build.perkIds[i]);
    d.primaryTree = runeTree(build.primaryStyleId, primaryShown, true, recommended, game);
    d.secondaryTree = runeTree(build.subStyleId, secondaryShown, false, recommended, game);

    d.fourth = itemChoices(build.fourthItems, game);
    d.fifth = itemChoices(build.fifthItems, game);
    // Taken without the minimum of games that itemChoices sets for the fourth and fifth items.
    for (const league::ItemOption& option : build.lastItems) d.mostBuilt.push_back(ItemChoice{item(option.id, game), option.stats});
    d.runesEdited = !recommended.empty();
    return d;
}

std::vector<std::vector<BuildDisplay::RuneSlot>> BuildDisplay::runeTree(std::int64_t tree,
                                                                        const std::vector<std::int64_t>& shown,
                                                                        bool primary,
                                                                        const std::vector<std::int64_t>& recommended,
                                                                        const gamedata::GameData& game) {
    const std::set<std::int64_t> chosen(shown.begin(), shown.end());
    // Covers the runes of both trees, so one set serves either call; the shards from index 6 on
    // are left out.
    const std::set<std::int64_t> wanted(
        recommended.begin(), recommended.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(6, recommended.size())));
    std::vector<std::vector<RuneSlot>> rows;
    const auto key = dataId(tree);
    const auto found = key ? game.trees.find(*key) : game.trees.end();
    // Reached for an unknown tree and for an id outside the range of int; both give no rows.
    if (found == game.trees.end()) return rows;
    for (std::size_t row = primary ? 0 : 1; row < found->second.size(); ++row) {
        std::vector<RuneSlot> slots;
        for (const int rune : found->second[row]) {
            const bool isChosen = chosen.contains(rune);
            // Without an edit the shown page is the recommended one.
            const bool onRecommended = recommended.empty() ? isChosen : wanted.contains(rune);
            slots.push_back(RuneSlot{game.rune(rune), isChosen, rune, onRecommended && !isChosen, onRecommended});
        }
        rows.push_back(std::move(slots));
    }
    return rows;
}

std::vector<BuildDisplay::ItemChoice> BuildDisplay::itemChoices(const std::vector<league::ItemOption>& options,
                                                                const gamedata::GameData& game) {
    std::vector<ItemChoice> choices;
    for (const league::ItemOption& option : options)
        if (option.stats.games > 9) choices.push_back(ItemChoice{item(option.id, game), option.stats});
    return choices;
}

}  // namespace tovlin::model
