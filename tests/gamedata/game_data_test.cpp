/*
 * Exercises the lookups of GameData on a small hand-filled value: names and icons by id, art
 * addresses, stat shards, and champions by id, alias or name. The sample holds four champions and
 * no items, runes or spells, and its service roots share one example address, so an expected
 * address is that root plus a path. Tests that need another state change their own copy. The last
 * test leaves GameData aside and checks the order and the lookup of ChampionStats.
 */
#include "gamedata/game_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace tovlin::gamedata {

namespace {

const QUrl kRoot(QStringLiteral("https://dd.example/"));

GameData sample() {
    GameData g(DataDragon(DiskCache(QStringLiteral("/nonexistent/ddragon")), defaultFetch(),
                          ServiceRoots{kRoot, kRoot, kRoot, kRoot}));
    g.version = QStringLiteral("15.24.1");
    g.champions[1] = GameData::Champion{QStringLiteral("Annie"), QStringLiteral("Annie"), QStringLiteral("Annie"), {}, {}};
    // The alias differs from the display and English names here, so a lookup that reads the wrong
    // one of them gives a wrong result.
    g.champions[62] = GameData::Champion{QStringLiteral("MonkeyKing"), QStringLiteral("Wukong"), QStringLiteral("Wukong"), {}, {}};
    g.champions[145] = GameData::Champion{QStringLiteral("Kaisa"), QStringLiteral("Kai'Sa"), QStringLiteral("Kai'Sa"), {}, {}};
    // The English name is spelt with a plain e followed by the combining accent U+0301, and it
    // differs from the display name. The tests of canonical matching depend on this spelling.
    g.champions[7] = GameData::Champion{QStringLiteral("Leblanc"), QStringLiteral("LeBlanc"), QStringLiteral("Le\u0301a"), {}, {}};
    return g;
}

// Joined as text, not resolved: kRoot ends in a slash, so the path must not start with one.
QUrl gameDataAt(const char* path) { return QUrl(kRoot.toString() + QLatin1String(path)); }

}  // namespace

TEST(GameDataLookup, MissingIdsNeverFail) {
    const GameData g = sample();
    // An unknown id is shown as "#" and its number in the name, with text, icon and price empty,
    // so callers can display the result without a check.
    const Described missing{QStringLiteral("#999999"), {}, {}, {}};
    EXPECT_EQ(g.item(999999), missing);
    EXPECT_EQ(g.spell(999999), missing);
    EXPECT_EQ(g.rune(1), (Described{QStringLiteral("#1"), {}, {}, {}}));
    EXPECT_EQ(g.styleName(8000), QStringLiteral("#8000"));
    // These lookups have no placeholder to offer and give an empty optional, which the caller has
    // to test.
    EXPECT_FALSE(g.englishName(5));
    EXPECT_FALSE(g.splashURL(5, 0));
    EXPECT_FALSE(g.tileURL(5, 0));
    EXPECT_FALSE(g.championIconURL(5));
}

TEST(GameDataLookup, StatShards) {
    GameData g = sample();
    // The sample has no runes, so this answer comes from the shard table. The icon's address holds
    // no game version, unlike that of a champion icon.
    const Described adaptive = g.rune(5008);
    EXPECT_EQ(adaptive.name, QStringLiteral("Adaptive Force"));
    EXPECT_EQ(adaptive.icon, gameDataAt("cdn/img/perk-images/StatMods/StatModsAdaptiveForceIcon.png"));
    EXPECT_TRUE(adaptive.text.isEmpty());
    EXPECT_FALSE(adaptive.price);
    EXPECT_EQ(g.rune(5011).icon, gameDataAt("cdn/img/perk-images/StatMods/StatModsHealthPlusIcon.png"));
    EXPECT_EQ(g.rune(5007).icon, gameDataAt("cdn/img/perk-images/StatMods/StatModsCDRScalingIcon.png"));
    // The locale is read at each lookup: changing it on a filled value changes the shard names at
    // once, with no table rebuilt.
    g.locale = QStringLiteral("hu_HU");
    EXPECT_EQ(g.rune(5008).name, QStringLiteral("Adaptív erő"));
    EXPECT_EQ(g.rune(5013).name, QStringLiteral("Kitartás és lassítás-ellenállás"));
    // A rune of the trees wins over the shard table.
    g.runes[5008] = Described{QStringLiteral("Tree rune"), {}, {}, {}};
    EXPECT_EQ(g.rune(5008).name, QStringLiteral("Tree rune"));
}

TEST(GameDataLookup, ArtAndIcons) {
    const GameData g = sample();
    // Art files are named by alias and the number passed in, as in Annie_0.jpg, in a folder
    // without a version. Champion and profile icons lie under the version folder, so they depend
    // on g.version.
    EXPECT_EQ(g.splashURL(1, 0), gameDataAt("cdn/img/champion/centered/Annie_0.jpg"));
    EXPECT_EQ(g.tileURL(1, 12), gameDataAt("cdn/img/champion/tiles/Annie_12.jpg"));
    EXPECT_EQ(g.championIconURL(62), gameDataAt("cdn/15.24.1/img/champion/MonkeyKing.png"));
    EXPECT_EQ(g.profileIconURL(29), gameDataAt("cdn/15.24.1/img/profileicon/29.png"));
    GameData empty = sample();
    // With no version the path can't be formed, so the result is empty instead of an address with
    // a gap in it.
    empty.version.clear();
    EXPECT_FALSE(empty.profileIconURL(29));
}

TEST(GameDataLookup, EmptyValue) {
    const GameData g;
    EXPECT_TRUE(g.version.isEmpty());
    EXPECT_EQ(g.locale, QStringLiteral("en_US"));
    EXPECT_FALSE(g.online);
    EXPECT_FALSE(g.previous);
    EXPECT_FALSE(g.profileIconURL(1));
    EXPECT_TRUE(g.source.cache().root().endsWith(QStringLiteral("/ddragon")));
    EXPECT_EQ(g.source.roots().ddragon, QUrl(QStringLiteral("https://ddragon.leagueoflegends.com/")));
    // Shard names work even on a value that no data was loaded into.
    EXPECT_EQ(g.rune(5008).name, QStringLiteral("Adaptive Force"));
}

TEST(GameDataLookup, ChampionIds) {
    const GameData g = sample();
    EXPECT_EQ(g.championIdByAlias(QStringLiteral("monkeyking")), 62);
    EXPECT_EQ(g.championIdByAlias(QStringLiteral("KAISA")), 145);
    // The whole alias has to match; a prefix such as "Kai" finds nothing.
    EXPECT_FALSE(g.championIdByAlias(QStringLiteral("Kai")));
    EXPECT_EQ(g.championIdByEnglishName(QStringLiteral("Kai'Sa")), 145);
    // Unlike the alias lookup, the English name lookup minds case.
    EXPECT_FALSE(g.championIdByEnglishName(QStringLiteral("kai'sa")));
    EXPECT_EQ(g.championIdByEnglishName(QStringLiteral("L\u00e9a")), 7);  // canonically equal
    // Canonical equality joins two spellings of the same accented letter but does not drop the
    // accent, so a plain e is still a different name.
    EXPECT_FALSE(g.championIdByEnglishName(QStringLiteral("Lea")));
}

// The champions are keyed by int while the id has 64 bits, so the range must be checked before
// narrowing: 4294967358 cut to its lower 32 bits is 62 and would find Wukong.
TEST(GameDataLookup, ChampionOfAWideIdNeverWrapsIntoAnother) {
    const GameData g = sample();
    struct Case {
        std::int64_t id;
        std::optional<QString> alias;
    };
    const Case cases[] = {
        {62, QStringLiteral("MonkeyKing")},
        {5, std::nullopt},
        {0, std::nullopt},
        {-1, std::nullopt},
        {(std::int64_t{1} << 32) + 62, std::nullopt},  // as int it would be 62
        {std::int64_t{std::numeric_limits<int>::max()} + 1, std::nullopt},
    };
    for (const Case& c : cases) {
        // The result is a null pointer for an unknown id, so it is turned into an optional alias
        // before the comparison.
        const GameData::Champion* found = championOf(g, c.id);
        EXPECT_EQ(found ? std::optional<QString>(found->alias) : std::nullopt, c.alias) << c.id;
    }
}

TEST(GameDataLookup, ChampionByNameFollowsItsRule) {
    using N = ChampionName;
    using M = NameMatch;
    const GameData g = sample();
    struct Case {
        const char* name;
        NameRule rule;
        std::optional<int> id;
    };
    // A rule pairs the name to read with the way to compare it. With lettersOnly, "kai sa" and
    // "Kai'Sa" both come down to the same letters, case aside; canonical still minds the space and
    // the case. The exact rule tells the two spellings of the accented e apart. An empty name
    // finds nothing under the rule tested here.
    const std::vector<Case> cases{
        {"wukong", {N::display, M::anyCase}, 62},
        {"Wukong", {N::alias, M::anyCase}, std::nullopt},
        {"wukong", {N::english, M::exact}, std::nullopt},
        {"Wukong", {N::english, M::exact}, 62},
        {"kai sa", {N::english, M::lettersOnly}, 145},
        {"K.A.I-S.A", {N::alias, M::lettersOnly}, 145},
        {"kai sa", {N::english, M::canonical}, std::nullopt},
        {"L\u00e9a", {N::english, M::exact}, std::nullopt},
        {"L\u00e9a", {N::english, M::canonical}, 7},
        {"Le\u0301a", {N::english, M::exact}, 7},
        {"LEBLANC", {N::display, M::anyCase}, 7},
        {"", {N::alias, M::lettersOnly}, std::nullopt},
    };
    // The names are UTF-8, so reading them as Latin-1 would turn the accented e into two
    // characters and fail the canonical case.
    for (const Case& c : cases) EXPECT_EQ(g.championIdByName(QString::fromUtf8(c.name), {c.rule}), c.id) << c.name;
}

TEST(GameDataLookup, ChampionByNameTriesEachRuleOverEveryChampion) {
    GameData g = sample();
    // A smaller id whose display name is another champion's alias.
    g.champions[2] = GameData::Champion{QStringLiteral("Olaf"), QStringLiteral("Kaisa"), QStringLiteral("Olaf"), {}, {}};
    const NameRule alias{ChampionName::alias, NameMatch::anyCase};
    const NameRule display{ChampionName::display, NameMatch::anyCase};
    // The first rule is tried on all champions before the second gets a turn, so the alias of 145
    // wins over the display name of 2. Trying both rules champion by champion would give the same
    // id for either order of rules.
    EXPECT_EQ(g.championIdByName(QStringLiteral("kaisa"), {alias, display}), 145);
    EXPECT_EQ(g.championIdByName(QStringLiteral("kaisa"), {display, alias}), 2);
    EXPECT_FALSE(g.championIdByName(QStringLiteral("Teemo"), {alias, display}));
}

}  // namespace tovlin::gamedata

namespace tovlin::gamedata {

// The stats block reads as the map it replaced: sorted by name, the first of a repeated name
// kept, found by any kind of text, nothing for a missing name.
TEST(ChampionStats, ReadsAsASortedMap) {
    // Six pairs go in and five come out: the second "armor" is dropped, and the lookup below finds
    // 21, not 99.
    const ChampionStats stats{{QStringLiteral("spellblock"), 30},
                              {QStringLiteral("armor"), 21},
                              {QStringLiteral("armorperlevel"), 4.5},
                              {QStringLiteral("armor"), 99},
                              {QString(QChar(0xFF5E)), 1},
                              {QString::fromUtf8("\xF0\x9F\x98\x80"), 2}};
    std::vector<QString> names;
    for (const auto& [name, value] : stats) names.push_back(name);
    // QString order: a character beyond the first 64K (two UTF-16 units from 0xD800) comes
    // before U+FF5E, where the UTF-8 bytes would put it after.
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("armor"), QStringLiteral("armorperlevel"),
                                           QStringLiteral("spellblock"), QString::fromUtf8("\xF0\x9F\x98\x80"),
                                           QString(QChar(0xFF5E))}));
    // Asserted, not just expected, because the next line dereferences the iterator.
    ASSERT_NE(stats.find(QLatin1String("armor")), stats.end());
    EXPECT_EQ(stats.find(QLatin1String("armor"))->second, 21);
    EXPECT_EQ(stats.find(QStringLiteral("armorperlevel"))->second, 4.5);
    EXPECT_EQ(stats.find(QStringView(u"spellblock"))->second, 30);
    // "armo" sorts right before "armor", and "zzz" right before the emoji. A search that finds the
    // sorted position must still compare the name there.
    EXPECT_EQ(stats.find(QLatin1String("armo")), stats.end());
    EXPECT_EQ(stats.find(QLatin1String("zzz")), stats.end());
    EXPECT_EQ(ChampionStats().find(QLatin1String("armor")), ChampionStats().end());

    // The names are appended in the reverse of their sorted order. sortByName has to run before
    // the first entry and the lookups can be relied on.
    ChampionStats added;
    added.append(QString(QChar(0xFF5E)), 1);
    added.append(QString::fromUtf8("\xF0\x9F\x98\x80"), 2);
    added.append(QStringLiteral("armor"), 21);
    added.sortByName();
    EXPECT_EQ(added.size(), 3u);
    EXPECT_EQ(added.begin()->first, QStringLiteral("armor"));
    EXPECT_EQ(added.find(QString(QChar(0xFF5E)))->second, 1);
}

}  // namespace tovlin::gamedata
