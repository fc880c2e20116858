// The Data Dragon documents as decoded records: only the keys read, decoded strictly (a
// missing required key or an optional key of the wrong type fails the whole document).
#pragma once

#include "foundation/json_record.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovlin::gamedata::ddragon {

// Envelope of item.json, summoner.json, champion.json and champion/<alias>.json.
template <class T>
struct DataFile {
    std::map<std::string, T> data;
    TOVLIN_RECORD(data)
};

struct ItemJSON {
    struct Gold {
        std::int64_t total = 0;
        TOVLIN_RECORD(total)
    };
    QString name;
    // Mark-up, only read through (cleaned or scanned for stats): kept as the file's UTF-8.
    std::optional<std::string> description;
    // Ids and tag words, only compared: kept as the file's UTF-8.
    std::optional<std::vector<std::string>> from;
    std::optional<Gold> gold;
    std::optional<std::int64_t> specialRecipe;
    std::optional<std::vector<std::string>> into;
    std::optional<std::vector<std::string>> tags;
    TOVLIN_RECORD(name, description, from, gold, specialRecipe, into, tags)
};

struct RuneJSON {
    std::int64_t id = 0;
    QString name;
    std::optional<QString> icon;
    std::optional<QString> shortDesc;
    TOVLIN_RECORD(id, name, icon, shortDesc)
};

struct TreeJSON {
    struct Slot {
        std::vector<RuneJSON> runes;
        TOVLIN_RECORD(runes)
    };
    std::int64_t id = 0;
    QString name;
    std::optional<std::vector<Slot>> slots;
    TOVLIN_RECORD(id, name, slots)
};

struct ImageJSON {
    QString full;
    TOVLIN_RECORD(full)
};

struct SpellJSON {
    QString key;
    QString name;
    std::optional<QString> description;
    std::optional<ImageJSON> image;
    TOVLIN_RECORD(key, name, description, image)
};

struct ChampionJSON {
    struct Info {
        std::int64_t attack = 0;
        std::int64_t defense = 0;
        std::int64_t magic = 0;
        std::optional<std::int64_t> difficulty;
        TOVLIN_RECORD(attack, defense, magic, difficulty)
    };
    struct Passive {
        QString name;
        std::optional<QString> description;
        std::optional<ImageJSON> image;
        TOVLIN_RECORD(name, description, image)
    };
    struct Spell {
        QString name;
        std::optional<QString> description;
        std::optional<ImageJSON> image;
        std::optional<std::vector<double>> cooldown;
        std::optional<std::vector<double>> cost;
        std::optional<std::vector<double>> range;
        TOVLIN_RECORD(name, description, image, cooldown, cost, range)
    };
    struct Skin {
        std::int64_t num = 0;
        QString name;
        std::optional<std::int64_t> parentSkin;
        TOVLIN_RECORD(num, name, parentSkin)
    };
    QString id;
    QString key;
    QString name;
    std::optional<std::vector<QString>> tags;
    std::optional<Info> info;
    std::optional<json::SortedMembers<double>> stats;
    std::optional<std::vector<QString>> allytips;
    std::optional<std::vector<QString>> enemytips;
    std::optional<QString> title;
    std::optional<QString> lore;
    std::optional<Passive> passive;
    std::optional<std::vector<Spell>> spells;
    std::optional<std::vector<Skin>> skins;
    TOVLIN_RECORD(id, key, name, tags, info, stats, allytips, enemytips, title, lore, passive, spells, skins)
};

using ItemFile = DataFile<ItemJSON>;
using SpellFile = DataFile<SpellJSON>;
using ChampionFile = DataFile<ChampionJSON>;
using TreeFile = std::vector<TreeJSON>;

// The first string of a JSON array of strings; nothing for other data or an empty array.
[[nodiscard]] std::optional<QString> firstVersion(const QByteArray& bytes);

// The whole version list, or nothing when the bytes are not a non-empty array of strings.
[[nodiscard]] std::optional<std::vector<QString>> versionList(const QByteArray& bytes);

// A decimal integer key ("1001", "-3"), or nothing; no sign-less garbage, no overflow.
[[nodiscard]] std::optional<int> decimalId(const QString& text);
[[nodiscard]] std::optional<int> decimalId(std::string_view text);  // UTF-8

// Text that may become part of a cache path: a version of digits and dots, an alias of
// letters, digits and underscore.
[[nodiscard]] bool safeVersion(const QString& version);
[[nodiscard]] bool safeAlias(const QString& alias);

}  // namespace tovlin::gamedata::ddragon
