/*
 * Checks the champion search, the name order and the choice of similar champions on small tables
 * made in memory. Each test builds its table through named and table, which also fills byName, and
 * then compares lists of ids including their order. Nothing is downloaded; the DataDragon given to
 * GameData is there because its constructor asks for one.
 */
#include "gamedata/game_data.h"

#include <gtest/gtest.h>

namespace tovlin::gamedata {

namespace {

// The English name falls back to the shown name when none is given. All champions share the alias
// "A", which the search must not match: the query "a" below would otherwise bring up Velkoz too.
// The numbers come in the order attack, defense, magic.
GameData::Champion named(const char* name, const char* english = nullptr, QStringList tags = {}, int attack = 0,
                         int defense = 0, int magic = 0) {
    GameData::Champion c;
    c.name = QString::fromUtf8(name);
    c.english = QString::fromUtf8(english ? english : name);
    c.alias = QStringLiteral("A");
    c.info = ChampionInfo{std::move(tags), attack, defense, magic};
    return c;
}

GameData table(std::vector<std::pair<int, GameData::Champion>> champions) {
    GameData g(DataDragon(DiskCache(QStringLiteral("/nonexistent"))));
    for (auto& [id, c] : champions) g.champions[id] = std::move(c);
    // This must follow the filling of champions, since byName is derived from them and would
    // otherwise lack the new ids.
    g.fillByName();
    return g;
}

}  // namespace

TEST(ChampionSearch, MatchClasses) {
    const GameData g = table({{1, named("Arno Vel")}, {2, named("Velkoz")}, {3, named("Velma Two")}, {4, named("Annie")}});
    using Ids = std::vector<int>;
    struct Case {
        const char* query;
        Ids ids;
    };
    // Spaces, punctuation and case are ignored, so "ARNOV" and "arno-vel" find Arno Vel, and
    // "nove" is found inside "arnovel". A query with nothing left after that, such as "'-.", finds
    // nothing rather than everyone.
    const Case cases[] = {
        {"arno v", {1}},
        {"ARNOV", {1}},
        {"arno-vel", {1}},
        {"vel", {2, 3, 1}},  // prefix matches first, then Arno Vel by its second word
        {"av", {1}},         // initials
        {"nove", {1}},       // only contained
        {"   ", {}},
        {"'-.", {}},
        {"a", {4, 1, 3}},    // same class: localized order; "Velma Two" only contains it
    };
    for (const auto& c : cases) EXPECT_EQ(g.searchChampions(QString::fromUtf8(c.query)), c.ids) << c.query;
}

TEST(ChampionSearch, FoldingAndEnglishNames) {
    const GameData g = table({{1, named("Kai'Sa")}, {2, named("Nunu és Willump", "Nunu & Willump")},
                              {3, named("Lúcia", "Zed")}, {4, named("Zelda")}});
    // Names and queries are folded alike: the apostrophe of Kai'Sa disappears, and both "lucia"
    // and "LÚC" reach Lúcia.
    EXPECT_EQ(g.searchChampions(QStringLiteral("kaisa")), std::vector<int>{1});
    EXPECT_EQ(g.searchChampions(QStringLiteral("ES")), std::vector<int>{2});       // é folds to e
    EXPECT_EQ(g.searchChampions(QStringLiteral("lucia")), std::vector<int>{3});
    EXPECT_EQ(g.searchChampions(QStringLiteral("LÚC")), std::vector<int>{3});
    // "ze": the English name gives class 0 for 3 and is used for its order (Zed before Zelda).
    EXPECT_EQ(g.searchChampions(QStringLiteral("ze")), (std::vector<int>{3, 4}));
    EXPECT_EQ(g.searchChampions(QStringLiteral("willump")), std::vector<int>{2});
}

TEST(ChampionSearch, NumberAwareOrder) {
    const GameData g = table({{1, named("Bot 10")}, {2, named("bot 2")}, {3, named("Bot 1")}, {4, named("alpha")}});
    // Digits are compared as numbers, so 2 comes before 10, and case does not count: "bot 2"
    // stands between "Bot 1" and "Bot 10".
    EXPECT_EQ(g.byName, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(g.searchChampions(QStringLiteral("bot")), (std::vector<int>{3, 2, 1}));
}

TEST(ChampionSearch, ByNameKeepsEqualNamesInInputOrder) {
    const GameData g = table({{5, named("Same")}, {2, named("same")}, {9, named("Other")}});
    EXPECT_EQ(g.byName, (std::vector<int>{9, 2, 5}));  // ids 2 and 5 compare equal: id order of the table
}

TEST(ChampionSearch, SimilarChampions) {
    const QStringList mage{QStringLiteral("Mage")};
    const QStringList fighter{QStringLiteral("Fighter"), QStringLiteral("Mage")};
    // A candidate needs the same first tag and the same lean, physical or magic, as champion 1.
    // The distance is the sum of the absolute differences of the three numbers: Far gives |2-1| +
    // |3-9| + |9-9| = 7. Fighter would have distance 0, but its first tag differs, and having Mage
    // as second tag does not help.
    const GameData g = table({
        {1, named("Me", nullptr, mage, 2, 3, 9)},
        {2, named("Beta", nullptr, mage, 2, 3, 8)},     // distance 1
        {3, named("alpha", nullptr, mage, 2, 4, 9)},    // distance 1, lower-case sorts after "Beta"
        {4, named("Fighter", nullptr, fighter, 2, 3, 9)},  // other main class
        {5, named("Physical", nullptr, mage, 9, 3, 2)},  // other lean
        {6, named("Far", nullptr, mage, 1, 9, 9)},      // distance 7
        {7, named("NoTags", nullptr, {}, 2, 3, 9)},
    });
    // Nearest first, equal distances by name, and fewer than the limit when there are no more
    // candidates: three ids for a limit of 4.
    EXPECT_EQ(g.similarChampions(1, 4), (std::vector<int>{2, 3, 6}));
    EXPECT_EQ(g.similarChampions(1, 2), (std::vector<int>{2, 3}));
    EXPECT_TRUE(g.similarChampions(1, 0).empty());
    // Without tags there is no main class to compare, so the result is empty, as it is for the
    // unknown id 99.
    EXPECT_TRUE(g.similarChampions(7, 4).empty());
    EXPECT_TRUE(g.similarChampions(99, 4).empty());
}

}  // namespace tovlin::gamedata
