// The tables built from the real Data Dragon files, as one digest: every cleaned text, icon
// address, price, recipe, item stat, rune row and champion of two full versions. The digests
// were taken from the build as it was before it was made faster; any change to a byte of the
// output changes them.
#include "gamedata/game_data_build.h"

#include "support/fixtures.h"

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace tovlin::gamedata {

namespace {

// A file that can't be opened gives the same empty array as an empty file. The test asserts that
// no array is empty before it decodes them.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Copies the ids out and sorts them, so the listing does not depend on the iteration order of the
// map, which for a hash table may differ between builds.
template <class Map>
std::vector<int> sortedKeys(const Map& map) {
    std::vector<int> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A line-per-entry text of every table, in id order.
class Listing {
public:
    // The separator after each value keeps neighbours apart: "ab" then "c" and "a" then "bc" would
    // otherwise give the same bytes.
    void add(const QString& s) { m_text += s.toUtf8() + '\x1f'; }
    void add(const char* s) { m_text += QByteArray(s) + '\x1f'; }
    // 17 significant digits tell any two different doubles apart, so even a change in the last bit
    // reaches the digest. The longest such text has 24 characters, well within the buffer.
    void add(double v) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        add(buffer);
    }
    // A double holds each int exactly, so ids lose no digits, and 5 as an int gives the same bytes
    // as 5.0.
    void add(int v) { add(static_cast<double>(v)); }
    // The dash marks a missing address, which keeps it distinct from one that is present but
    // empty. Prices below use the same mark, so no price and a price of 0 differ.
    void add(const std::optional<QUrl>& url) {
        add(url ? url->toString(QUrl::FullyEncoded) : QStringLiteral("-"));
    }
    void add(const Described& d) {
        add(d.name);
        add(d.text);
        add(d.icon);
        add(d.price ? QString::number(*d.price) : QStringLiteral("-"));
    }
    void end() { m_text += '\n'; }
    [[nodiscard]] std::string digest() const {
        return QCryptographicHash::hash(m_text, QCryptographicHash::Sha256).toHex().toStdString();
    }

private:
    QByteArray m_text;
};

// Lines open with the name of their table, so an entry that moves to another table changes the
// digest. The names, their order and the separators are hashed as well: editing any of them
// invalidates the stored digests even when the tables are the same.
std::string tablesDigest(const GameData& g) {
    Listing l;
    for (int id : sortedKeys(g.items)) {
        l.add("item");
        l.add(id);
        l.add(g.item(id));
        l.end();
    }
    for (int id : sortedKeys(g.itemParts)) {
        l.add("parts");
        l.add(id);
        // Parts are written in stored order, not sorted, so a reordered recipe counts as a change.
        for (int part : g.itemParts.at(id)) l.add(part);
        l.end();
    }
    for (int id : sortedKeys(g.itemPrices)) {
        l.add("price");
        l.add(id);
        l.add(g.itemPrices.at(id));
        l.end();
    }
    for (int id : sortedKeys(g.itemBases)) {
        l.add("base");
        l.add(id);
        l.add(g.itemBases.at(id));
        l.end();
    }
    // All ids go on one line, which is written even when there are none.
    std::vector<int> ends(g.itemEnds.begin(), g.itemEnds.end());
    std::sort(ends.begin(), ends.end());
    l.add("ends");
    for (int id : ends) l.add(id);
    l.end();
    for (int id : sortedKeys(g.itemStats)) {
        const auto& s = g.itemStats.at(id);
        l.add("stats");
        l.add(id);
        for (double v : {s.armor, s.mr, s.lethality, s.armorPenPct, s.magicPen, s.magicPenPct}) l.add(v);
        l.end();
    }
    for (int id : sortedKeys(g.runes)) {
        l.add("rune");
        l.add(id);
        l.add(g.runes.at(id));
        l.end();
    }
    // Walked without sorting, as are the trees and champions below, so the containers' own order
    // is part of the digest and has to stay the same from run to run.
    for (const auto& [id, name] : g.styles) {
        l.add("style");
        l.add(id);
        l.add(name);
        l.end();
    }
    for (const auto& [id, rows] : g.trees) {
        l.add("tree");
        l.add(id);
        for (const auto& row : rows) {
            for (int rune : row) l.add(rune);
            // The bar closes a row. Without it the rows {1, 2}, {3} and {1}, {2, 3} would read
            // alike.
            l.add("|");
        }
        l.end();
    }
    for (int id : sortedKeys(g.spells)) {
        l.add("spell");
        l.add(id);
        l.add(g.spells.at(id));
        l.end();
    }
    for (const auto& [id, c] : g.champions) {
        l.add("champion");
        l.add(id);
        l.add(c.alias);
        l.add(c.name);
        l.add(c.english);
        for (const QString& tag : c.info.tags) l.add(tag);
        l.add(c.info.attack);
        l.add(c.info.defense);
        l.add(c.info.magic);
        for (const auto& [stat, value] : c.stats) {
            l.add(stat);
            l.add(value);
        }
        l.end();
    }
    l.add("byName");
    // The order of byName is hashed as it stands, since sorting it here would hide a change in
    // that order.
    for (int id : g.byName) l.add(id);
    l.end();
    return l.digest();
}

// The path is folder, slash, prefix and file name, so the second entry reads
// captures/ddragon/ddragon_16.16.1_en_US_item.json. The items field is a bound that the table size
// must exceed, not an exact count.
struct Version {
    const char* folder;
    const char* prefix;  // of the file names in the folder
    const char* version;
    const char* locale;
    const char* digest;
    std::size_t items;
};

}  // namespace

TEST(GameDataTables, RealFilesGiveTheSameTables) {
    const Version versions[] = {
        {"ddragon-15.12.1-pt_BR", "", "15.12.1", "pt_BR",
         "aacf96d08af37f0ea39ce9001d19a6dcc46c30d7dd5e73c7161ca10e41a2af59", 600},
        {"captures/ddragon", "ddragon_16.16.1_en_US_", "16.16.1", "en_US",
         "018e01337640fa98eea6e32941a803626368de648859aa36debe1ea954d3ac0a", 600},
    };
    for (const Version& v : versions) {
        SCOPED_TRACE(v.folder);
        const auto file = [&](const char* name) {
            return readAll(test::sharedDataPath(QLatin1String(v.folder) + QLatin1Char('/') + QLatin1String(v.prefix) +
                                                QLatin1String(name)));
        };
        const QByteArray items = file("item.json"), trees = file("runesReforged.json"),
                         spells = file("summoner.json"), champions = file("champion.json");
        // A missing file ends the whole test here, before an empty document reaches the decoder.
        ASSERT_FALSE(items.isEmpty() || trees.isEmpty() || spells.isEmpty() || champions.isEmpty());
        GameDataFiles files;
        files.items = json::decodeBytes<ddragon::ItemFile>(items);
        files.trees = json::decodeBytes<ddragon::TreeFile>(trees);
        files.spells = json::decodeBytes<ddragon::SpellFile>(spells);
        files.champions = json::decodeBytes<ddragon::ChampionFile>(champions);
        GameData g(DataDragon(DiskCache(QStringLiteral("/nonexistent"))));
        g.version = QLatin1String(v.version);
        g.locale = QLatin1String(v.locale);
        fillTables(g, files);
        // The size checks don't stop the test, so when the digest differs they help to tell a
        // table that is largely missing from a change in some detail.
        EXPECT_GT(g.items.size(), v.items);
        EXPECT_GT(g.champions.size(), 160u);
        EXPECT_EQ(tablesDigest(g), v.digest);
        // The English version's descriptions give item stats; the others none.
        const auto withStats = std::count_if(g.itemStats.begin(), g.itemStats.end(), [](const auto& entry) {
            // Entries with nothing but default stats are left out, so the size of the map would
            // not serve as this count.
            return entry.second != DamageProfile::Stats{};
        });
        // Two booleans are compared: en_US must have more than 20 such items, and another locale
        // must not.
        EXPECT_EQ(withStats > 20, g.locale == QLatin1String("en_US")) << withStats;
    }
}

}  // namespace tovlin::gamedata
