/*
 * Fills the tables of a GameData from decoded Data Dragon files. The locale, version and source of
 * the game must be set beforehand, because they decide which files are used and go into the icon
 * addresses. Entries whose own id is not a number that fits int are left out, and the rest of the
 * file is still used. English files, when given, add the English champion names and the item stats
 * to data of another locale.
 */
#include "gamedata/game_data_build.h"

#include "gamedata/clean_description.h"

#include <algorithm>
#include <map>
#include <iterator>
#include <string>
#include <string_view>

namespace tovlin::gamedata {

namespace {

// Only this exact locale counts: "en_GB" is handled like any other language and needs the separate
// English files.
bool isEnglish(const QString& locale) { return locale == QLatin1String("en_US"); }

// Addresses under the Data Dragon root, as DataDragon::url gives them, from parts joined.
class Addresses {
public:
    // The root is taken from the source once per object, so a loop over many entries does not
    // fetch it again for each icon.
    explicit Addresses(const GameData& game) : m_root(game.source.roots().ddragon) {}
    template <class... Parts>
    [[nodiscard]] QUrl url(const Parts&... parts) const {
        return m_root.url({QStringView(parts)...});
    }

private:
    PathsUnder m_root;
};

// The shared empty string lives as long as the program, so the returned reference is valid without
// a text too; otherwise it points into the argument.
const QString& orEmpty(const std::optional<QString>& text) {
    static const QString empty;
    return text ? *text : empty;
}

std::string_view orEmpty(const std::optional<std::string>& text) { return text ? std::string_view(*text) : std::string_view(); }

// Gives nothing for a value beyond int, where a bare cast would wrap it into another number.
std::optional<int> fittingInt(std::int64_t v) {
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

void fillItems(GameData& game, const ddragon::ItemFile& file) {
    // An item with one of these tags is not counted as an end item by its own entry, even when
    // nothing is built from it.
    static constexpr std::string_view excluded[] = {"Consumable", "Trinket", "GoldPer"};
    game.items.reserve(file.data.size());
    game.itemParts.reserve(file.data.size());
    game.itemPrices.reserve(file.data.size());
    game.itemEnds.reserve(file.data.size());
    // The icons follow from the ids: GameData::item makes them.
    game.itemIconsById = true;
    for (const auto& [key, item] : file.data) {
        const auto id = ddragon::decimalId(std::string_view(key));
        if (!id) continue;
        std::optional<int> price;
        // Stays empty both without a gold record and for a total beyond int; itemPrices then gets
        // no entry either.
        if (item.gold) price = fittingInt(item.gold->total);
        game.items.insert_or_assign(*id, Described{item.name, cleanDescription(orEmpty(item.description)), {}, price});
        // Creates the entry even for an item without parts, so each item kept here has a list,
        // perhaps an empty one. A part listed twice stays twice, and a part that is no number is
        // dropped.
        auto& parts = game.itemParts[*id];
        if (item.from) {
            parts.reserve(item.from->size());
            for (const auto& part : *item.from)
                if (const auto p = ddragon::decimalId(part)) parts.push_back(*p);
        }
        if (price) game.itemPrices[*id] = *price;
        if (item.specialRecipe)
            if (const auto base = fittingInt(*item.specialRecipe)) game.itemBases[*id] = *base;
        // A missing list and an empty one mean the same: nothing is built from this item.
        const bool buildsOn = item.into && !item.into->empty();
        const bool excludedTag = item.tags && std::any_of(item.tags->begin(), item.tags->end(), [](const std::string& t) {
                                     return std::find(std::begin(excluded), std::end(excluded), t) != std::end(excluded);
                                 });
        if (!buildsOn && !excludedTag) game.itemEnds.insert(*id);
    }
    // Runs after the loop so that it adds the bases whatever their own entries said. If item 20
    // names 10 as its base, 10 becomes an end item even when its `into` list is not empty or its
    // tag is excluded.
    for (const auto& [id, base] : game.itemBases) game.itemEnds.insert(base);
}

void fillRunes(GameData& game, const ddragon::TreeFile& trees) {
    // Counted in advance so that the table is sized once.
    std::size_t runes = 0;
    for (const auto& tree : trees)
        if (tree.slots)
            for (const auto& slot : *tree.slots) runes += slot.runes.size();
    game.runes.reserve(runes);
    const Addresses addresses(game);
    for (const auto& tree : trees) {
        const auto treeId = fittingInt(tree.id);
        if (!treeId) continue;
        game.styles[*treeId] = tree.name;
        auto& rows = game.trees[*treeId];
        // A tree id that comes again replaces the earlier rows instead of adding to them.
        rows.clear();
        // A tree without slots keeps its name and an empty list of rows.
        if (!tree.slots) continue;
        rows.reserve(tree.slots->size());
        for (const auto& slot : *tree.slots) {
            std::vector<int> row;
            row.reserve(slot.runes.size());
            for (const auto& rune : slot.runes) {
                const auto id = fittingInt(rune.id);
                if (!id) continue;
                row.push_back(*id);
                std::optional<QUrl> icon;
                if (rune.icon) icon = addresses.url(u"cdn/img/", *rune.icon);
                game.runes[*id] = Described{rune.name, cleanDescription(orEmpty(rune.shortDesc)), icon, {}};
            }
            // Added even when all its runes were skipped, so the row number stays the slot number
            // and row 0 remains the keystone row.
            rows.push_back(std::move(row));
        }
    }
}

void fillSpells(GameData& game, const ddragon::SpellFile& file) {
    game.spells.reserve(file.data.size());
    const Addresses addresses(game);
    // The same for every spell, so it is joined once; the version must already be set here.
    const QString folder = QStringLiteral("cdn/") + game.version + QStringLiteral("/img/spell/");
    for (const auto& [entry, spell] : file.data) {
        // The id is the record's `key` field; the name the entry has in the file is not used.
        const auto id = ddragon::decimalId(spell.key);
        if (!id) continue;
        std::optional<QUrl> icon;
        if (spell.image)
            icon = addresses.url(folder, spell.image->full);
        game.spells[*id] = Described{spell.name, cleanDescription(orEmpty(spell.description)), icon, {}};
    }
}

// `english` may be the very same object as `own`, which is recognised by its address; each
// champion's English name is then its own name.
void fillChampions(GameData& game, const ddragon::ChampionFile& own, const ddragon::ChampionFile& english) {
    // The stat names are the same for every champion: each is made a QString once and shared.
    // They come sorted and the same each time, so the name after the last one is tried first.
    std::map<std::string, QString, std::less<>> statNames;
    for (const auto& [entry, c] : own.data) {
        const auto id = ddragon::decimalId(c.key);
        // The alias names files and folders: anything but letters, digits and "_" is skipped.
        if (!id || !ddragon::safeAlias(c.id)) continue;
        GameData::Champion champion;
        champion.alias = c.id;
        champion.name = c.name;
        // Found at once in its own file (the alias is ASCII, checked above: equal as Latin-1
        // only when the bytes are the same).
        if (&english == &own && QLatin1String(entry.data(), static_cast<qsizetype>(entry.size())) == c.id) {
            champion.english = c.name;
        } else {
            const auto en = english.data.find(c.id.toStdString());
            // A champion missing from the English file keeps its name in the data's locale.
            champion.english = en == english.data.end() ? c.name : en->second.name;
        }
        if (c.tags) champion.info.tags = QStringList(c.tags->begin(), c.tags->end());
        if (c.info) {
            // A rating beyond int counts as 0, the same as a missing one.
            champion.info.attack = fittingInt(c.info->attack).value_or(0);
            champion.info.defense = fittingInt(c.info->defense).value_or(0);
            champion.info.magic = fittingInt(c.info->magic).value_or(0);
        }
        if (c.stats) {
            champion.stats.reserve(c.stats->size());
            auto name = statNames.end();
            for (const auto& [k, v] : *c.stats) {
                // With stats "a" and "b", the first champion adds both names. For the next one "a"
                // is searched for, and the step forward then lands on "b" without a search. A
                // wrong guess costs one lookup, and adding a name leaves the map's iterators
                // valid.
                if (name != statNames.end()) ++name;
                if (name == statNames.end() || name->first != k) name = statNames.find(k);
                if (name == statNames.end()) name = statNames.emplace(k, QString::fromStdString(k)).first;
                champion.stats.append(name->second, v);
            }
            // The file gives them in byte order: the same as the names' order but for a few
            // characters beyond ASCII.
            champion.stats.sortByName();
        }
        game.champions[*id] = std::move(champion);
    }
    // Must come last, since the order by name covers the finished champion table.
    game.fillByName();
}

// Kept apart from fillItems because the descriptions may come from another file, the English one.
// An item without a description still gets an entry, parsed from empty text.
void fillItemStats(GameData& game, const ddragon::ItemFile& file) {
    game.itemStats.reserve(file.data.size());
    for (const auto& [key, item] : file.data) {
        const auto id = ddragon::decimalId(std::string_view(key));
        if (!id) continue;
        game.itemStats.insert_or_assign(*id, DamageProfile::parseItemStats(orEmpty(item.description)));
    }
}

}  // namespace

// Takes the entry after `version`, so the list has to run from newest to oldest: with "14.2.1",
// "14.1.1" the answer for "14.2.1" is "14.1.1". An unknown version or the last one gives nothing.
std::optional<QString> previousVersion(const std::vector<QString>& versions, const QString& version) {
    const auto it = std::find(versions.begin(), versions.end(), version);
    if (it == versions.end() || it + 1 == versions.end()) return std::nullopt;
    return *(it + 1);
}

void fillTables(GameData& game, const GameDataFiles& files) {
    const bool english = isEnglish(game.locale);
    fillItems(game, files.items);
    fillRunes(game, files.trees);
    fillSpells(game, files.spells);
    // Without an English file the own one serves as both, so the English names are then those of
    // the data's locale.
    if (english || !files.englishChampions)
        fillChampions(game, files.champions, files.champions);
    else
        fillChampions(game, files.champions, *files.englishChampions);
    // Stats are read from English descriptions only; with another locale and no English item file,
    // itemStats is left untouched.
    if (english)
        fillItemStats(game, files.items);
    else if (files.englishItems)
        fillItemStats(game, *files.englishItems);
}

}  // namespace tovlin::gamedata
