// Champion lookups over a small static-data table: the lane meta by champion, tags, recent
// games, favourite skins and chroma pictures.
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "model_rig.h"
#include "model/stored_games_seam.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

// One text fills alias, name and English name; a test that needs them to differ overwrites a field
// afterwards.
gamedata::GameData::Champion champion(const char* english, QStringList tags = {}) {
    gamedata::GameData::Champion c;
    c.alias = QString::fromLatin1(english);
    c.name = c.english = QString::fromLatin1(english);
    c.info.tags = std::move(tags);
    return c;
}

opgg::MetaChampion championLookupsMeta(const char* name, double pickRate) {
    opgg::MetaChampion m;
    m.name = QString::fromLatin1(name);
    m.pickRate = pickRate;
    return m;
}

// Gives each test a model with four champions, two of which share the name Twin. model() installs
// that table again on every call, so a test calls it once and keeps the reference; a second call
// would undo any data installed since.
struct Lookups : testing::Test {
    ModelRig rig;
    TovlinModel& model() {
        TovlinModel& m = rig.model();
        gamedata::GameData data(rig.staticData.dragon);
        data.champions = {{266, champion("Aatrox", {QStringLiteral("Fighter")})},
                          {103, champion("Ahri", {QStringLiteral("Mage"), QStringLiteral("Assassin")})},
                          {900, champion("Twin")},
                          {901, champion("Twin")}};
        test::setGameData(m, std::make_shared<const gamedata::GameData>(std::move(data)));
        return m;
    }
};

TEST_F(Lookups, MetaTakesEachChampionWhereItIsPickedMost) {
    TovlinModel& m = model();
    // "Unknown" has the highest pick rate but matches no champion, so it is left out, and three
    // entries remain. Aatrox goes to top by 6.0 against 1.0.
    test::setLanes(m, {{QStringLiteral("mid"), {championLookupsMeta("Ahri", 9.0), championLookupsMeta("Aatrox", 1.0), championLookupsMeta("Unknown", 50.0)}},
                 {QStringLiteral("top"), {championLookupsMeta("Aatrox", 6.0), championLookupsMeta("Ahri", 9.0), championLookupsMeta("Twin", 2.0)}}});
    const MetaByChampion all = m.staticData().metaByChampion(std::nullopt);
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all.at(266).first, QStringLiteral("top"));
    EXPECT_EQ(all.at(103).first, QStringLiteral("mid"));  // a tie keeps the first lane
    EXPECT_TRUE(all.contains(900));                        // a shared English name: the smaller id
    EXPECT_FALSE(all.contains(901));

    // With a lane named, only its own rows count: Aatrox comes with 1.0 although top has 6.0.
    const MetaByChampion mid = m.staticData().metaByChampion(QStringLiteral("mid"));
    ASSERT_EQ(mid.size(), 2U);
    EXPECT_EQ(mid.at(266).second.pickRate, 1.0);
    // Lane names are matched by case, and one that is not found gives an empty result.
    EXPECT_TRUE(m.staticData().metaByChampion(QStringLiteral("MID")).empty());
}

TEST_F(Lookups, EnglishNamesByCanonicalEquivalence) {
    TovlinModel& m = model();
    // This reference is kept across the install below, so the later lookups show that the same
    // object answers from the new data.
    const StaticData& data = m.staticData();
    EXPECT_EQ(data.championIdOfEnglishName(QStringLiteral("Ahri")), 103);
    EXPECT_EQ(data.championIdOfEnglishName(QStringLiteral("Twin")), 900) << "a shared name: the smaller id";
    EXPECT_FALSE(data.championIdOfEnglishName(QStringLiteral("ahri"))) << "case counts";
    EXPECT_FALSE(data.championIdOfEnglishName(QString()));

    // A composed name is found by its decomposed form and the other way round, as the game
    // data's own lookup finds it; a newly installed data is indexed anew.
    gamedata::GameData accented(rig.staticData.dragon);
    accented.champions = {{7, champion("Ahri")}, {8, champion("Twin")}};
    // Champion 8 gets the composed letter and champion 7 the decomposed one, so the four lookups
    // below cover both forms against both ways of storing them.
    accented.champions[8].english = QStringLiteral("Kha\u00e9");
    accented.champions[7].english = QStringLiteral("Bele\u0301");
    // Installs a copy, since the local one is still needed to compare lookups with.
    test::setGameData(m, std::make_shared<const gamedata::GameData>(accented));
    for (const QString& name : {QStringLiteral("Khae\u0301"), QStringLiteral("Kha\u00e9"), QStringLiteral("Bel\u00e9"),
                                QStringLiteral("Bele\u0301")})
        EXPECT_EQ(data.championIdOfEnglishName(name), accented.championIdByEnglishName(name)) << name.toStdString();
    // Fixed ids as well, because the comparison above would also hold if both lookups found
    // nothing.
    EXPECT_EQ(data.championIdOfEnglishName(QStringLiteral("Khae\u0301")), 8);
    EXPECT_EQ(data.championIdOfEnglishName(QStringLiteral("Bel\u00e9")), 7);
    // Champion 7 still has "Ahri" as its name; only its English name was changed, and that is the
    // one looked up.
    EXPECT_FALSE(data.championIdOfEnglishName(QStringLiteral("Ahri")));
}

// The names, search forms and class tags are made once per installed data: a new install is
// looked up by its own names at once.
TEST_F(Lookups, ANewInstallReplacesTheChampionIndex) {
    TovlinModel& m = model();
    // Zed has a row here before any installed champion bears that name, so the lane meta counts
    // one champion now and two after the second install.
    test::setLanes(m, {{QStringLiteral("mid"), {championLookupsMeta("Ahri", 9.0), championLookupsMeta("Zed", 5.0)}}});
    const auto before = m.staticData().championClassTags();
    ASSERT_TRUE(before);
    EXPECT_EQ(before->at(103).front(), QStringLiteral("Mage"));
    // The search ignores case and finds part of a name: "ah" gives Ahri but not Aatrox.
    EXPECT_EQ(m.staticData().championIdsMatching(QStringLiteral("ah")), std::vector<int>{103});
    EXPECT_EQ(m.staticData().championClassTags(), before) << "the same install, the same tags";
    EXPECT_EQ(m.staticData().metaByChampion(std::nullopt).size(), 1U);

    gamedata::GameData next(rig.staticData.dragon);
    next.champions = {{103, champion("Ahri", {QStringLiteral("Assassin")})}, {238, champion("Zed", {QStringLiteral("Assassin")})}};
    test::setGameData(m, std::make_shared<const gamedata::GameData>(std::move(next)));
    EXPECT_EQ(m.staticData().championClassTags()->at(103), std::vector<QString>{QStringLiteral("Assassin")});
    EXPECT_FALSE(m.staticData().championClassTags()->contains(266));
    EXPECT_EQ(m.staticData().championIdsMatching(QStringLiteral("z")), std::vector<int>{238});
    EXPECT_TRUE(m.staticData().championIdsMatching(QStringLiteral("aat")).empty());
    // The lanes were not set again, so the new entry can only come from matching the old rows
    // against the new names.
    EXPECT_EQ(m.staticData().metaByChampion(std::nullopt).size(), 2U) << "Zed joins by its English name";
}

TEST_F(Lookups, TagsSearchRecentGamesSkinsAndChromas) {
    TovlinModel& m = model();
    EXPECT_EQ(m.staticData().championTags(103), (std::vector<QString>{QStringLiteral("Mage"), QStringLiteral("Assassin")}));
    EXPECT_TRUE(m.staticData().championTags(9999).empty());

    EXPECT_TRUE(m.recentGames().empty());
    client::Profile p;
    p.games = {client::RecentGame{}};
    test::profileOf(m).set(p);
    EXPECT_EQ(m.recentGames().size(), 1U);
    client::RecentGame stored;
    stored.gameId = 5;
    // One game in the profile and two stored ones give two recent games, not three.
    StoredGamesSeam::games(m.storedGames()).set({stored, stored});
    EXPECT_EQ(m.recentGames().size(), 2U);

    // The setting is keyed by the champion id as text, while the lookup takes the number.
    rig.settings->setFavouriteSkins({{QStringLiteral("266"), 3}});
    EXPECT_EQ(m.staticData().favouriteSkin(266), 3);
    EXPECT_FALSE(m.staticData().favouriteSkin(103));

    const auto url = m.staticData().chromaImageURL(266, 12);
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->path().endsWith(QStringLiteral("/champion-chroma-images/266/12.png"))) << url->toString().toStdString();
}

TEST_F(Lookups, LanesOfAChampionStrongPicksAndCounts) {
    TovlinModel& m = model();
    EXPECT_FALSE(m.staticData().metaCount(QStringLiteral("jungle")));
    // For "aram" the count is the number of champions in the data, both Twins included, and needs
    // no lane table.
    EXPECT_EQ(m.staticData().metaCount(QStringLiteral("aram")), 4);
    EXPECT_TRUE(m.staticData().championMetaLanes(266).empty());

    // Makes a row that passes on tier, pick rate and role rate, so that the number of games alone
    // decides: 5000 is enough, 999 falls just short of 1000.
    auto strong = [](const char* name, std::int64_t games) {
        opgg::MetaChampion row = championLookupsMeta(name, 5.0);
        row.tier = 1;
        row.games = games;
        row.roleRate = 0.9;
        return row;
    };
    test::setLanes(m, {{QStringLiteral("mid"), {championLookupsMeta("Aatrox", 0.08), strong("Ahri", 5000)}},
                 {QStringLiteral("top"), {championLookupsMeta("Aatrox", 0.12), strong("Twin", 999)}}});
    const auto aatrox = m.staticData().championMetaLanes(266);
    ASSERT_EQ(aatrox.size(), 2U);
    // The lane with the higher pick rate comes first, 0.12 before 0.08, although mid is listed
    // first in the table.
    EXPECT_EQ(aatrox[0].first, QStringLiteral("top"));
    EXPECT_EQ(m.staticData().championMetaLanes(9999).size(), 0U);
    EXPECT_EQ(m.staticData().metaCount(QStringLiteral("mid")), 2);
    test::setLanes(m, {{QStringLiteral("mid"), {}}});
    EXPECT_FALSE(m.staticData().metaCount(QStringLiteral("mid"))) << "an empty table has no size";
    // setLanes replaces the whole table, so the rows must be put back after the empty one.
    test::setLanes(m, {{QStringLiteral("mid"), {championLookupsMeta("Aatrox", 0.08), strong("Ahri", 5000)}},
                 {QStringLiteral("top"), {championLookupsMeta("Aatrox", 0.12), strong("Twin", 999)}}});

    const auto mid = m.staticData().laneMetaRows(QStringLiteral("mid"));
    ASSERT_EQ(mid.size(), 1U);  // Aatrox is not tier 2 or better
    EXPECT_EQ(mid[0].first.championId, 103);
    EXPECT_TRUE(m.staticData().laneMetaRows(QStringLiteral("top")).empty());  // fewer than 1000 games
    // Ahri was the only row left for mid, so putting her on that lane's pick list empties the
    // result.
    rig.settings->setPickLists({{QStringLiteral("mid"), {103}}});
    EXPECT_TRUE(m.staticData().laneMetaRows(QStringLiteral("mid")).empty());  // already on the pick list
}

}  // namespace
}  // namespace tovlin::model::test
