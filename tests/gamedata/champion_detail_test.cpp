/*
 * Checks how the detail record of one champion is read, and what the tips and the ability value
 * texts make of it. The tests about files run against a local StaticDataEnv, whose server and disk
 * cache stand behind env.dragon. They build a small GameData by hand instead of loading one, then
 * pass it to championDetail or call championTips on it. The server keeps a count of requests,
 * which is how the tests tell a fresh download from an answer already held. Files and statuses
 * must be set on the server before the read they are meant for, since a file read successfully is
 * kept.
 */
#include "support/static_data_env.h"

#include "support/coro_test.h"

#include "gamedata/champion_detail.h"
#include "gamedata/game_data.h"

#include <gtest/gtest.h>

namespace tovlin::gamedata {

namespace {

// Version, locale and alias are what the tests need to reach
// cdn/<version>/data/<locale>/champion/<alias>.json. The table holds just id 1, so any other id is
// an unknown champion.
GameData annieData(const DataDragon& dragon, const QString& version, const QString& locale) {
    GameData g(dragon);
    g.version = version;
    g.locale = locale;
    g.champions[1].alias = QStringLiteral("Annie");
    g.champions[1].name = QStringLiteral("Annie");
    return g;
}

// An empty runTask result and a finished task without a detail both come out as nullopt, so the
// callers have a single failure value to test.
std::optional<ChampionDetail> detail(const GameData& g, int id) {
    auto r = test::runTask(g.source.championDetail(id, g));
    return r ? *r : std::nullopt;
}

// The three lists are independent and may differ in length, as costs and ranges need not have one
// value for each cooldown.
ChampionDetail::Ability ability(std::vector<double> cooldowns, std::vector<int> costs, std::vector<int> ranges) {
    ChampionDetail::Ability a;
    a.cooldowns = std::move(cooldowns);
    a.costs = std::move(costs);
    a.ranges = std::move(ranges);
    return a;
}

}  // namespace

TEST(ChampionDetail, ReadsTheChampionFile) {
    test::StaticDataEnv env;
    const GameData g = annieData(env.dragon, QStringLiteral("15.24.1"), QStringLiteral("en_US"));
    const auto d = detail(g, 1);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->id, 1);
    EXPECT_EQ(d->title, QStringLiteral("the Dark Child"));
    EXPECT_TRUE(d->lore.startsWith(QStringLiteral("Dangerous, yet disarmingly precocious, Annie is a child mage with immense")));
    EXPECT_EQ(d->roles, QStringList{QStringLiteral("Mage")});
    EXPECT_EQ(d->difficulty, 6);
    // This has to stop the test on a wrong size, because the lines below index the list directly.
    ASSERT_EQ(d->abilities.size(), 5u);
    QStringList keys;
    for (const auto& a : d->abilities) keys << a.key;
    EXPECT_EQ(keys, (QStringList{QStringLiteral("P"), QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E"),
                                 QStringLiteral("R")}));
    const auto& p = d->abilities[0];
    // The passive comes first and carries no numbers; its three lists are empty rather than filled
    // with zeros.
    EXPECT_TRUE(p.cooldowns.empty() && p.costs.empty() && p.ranges.empty());
    EXPECT_EQ(p.icon, env.dragon.url(QStringLiteral("cdn/15.24.1/img/passive/Annie_Passive.png")));
    // The video host differs from the image host: the icon is resolved through env.dragon, the
    // video through a separate base URL, with id 1 written as 0001.
    EXPECT_EQ(p.video, QUrl(QStringLiteral("https://video.example/champion-abilities/0001/ability_0001_P1.mp4")));
    const auto& q = d->abilities[1];
    EXPECT_EQ(q.name, QStringLiteral("Disintegrate"));
    EXPECT_EQ(q.text, QStringLiteral("Annie hurls a Mana infused fireball, dealing magic damage."));
    EXPECT_EQ(q.icon, env.dragon.url(QStringLiteral("cdn/15.24.1/img/spell/AnnieQ.png")));
    EXPECT_EQ(q.costs, (std::vector<int>{60, 65, 70, 75, 80}));
    EXPECT_EQ(d->abilities[2].cooldowns, (std::vector<double>{8, 7.5, 7, 6.5, 6}));
    ASSERT_EQ(d->skins.size(), 4u);
    // The first skin has number 0, bears the champion's own name and has no parent, while skins[3]
    // refers to number 31 as its parent.
    EXPECT_EQ(d->skins[0], (ChampionDetail::Skin{0, QStringLiteral("Annie"), std::nullopt}));
    EXPECT_EQ(d->skins[1].name, QStringLiteral("Goth Annie"));
    EXPECT_EQ(d->skins[3].parent, 31);
    EXPECT_EQ(d->allyTips.size(), 2);
    EXPECT_EQ(d->enemyTips.size(), 1);
    EXPECT_EQ(d->stats.at(QStringLiteral("armor")), 21);
    EXPECT_TRUE(QFile::exists(env.cached(QStringLiteral("15.24.1/en_US/champion/Annie.json"))));

    // The detail above has already fetched the file. The tips must come from that same copy, so
    // the count below stays at 1 instead of reaching 2.
    const auto tips = test::runTask(g.championTips(1));
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->first, d->allyTips);
    EXPECT_EQ(tips->second, d->enemyTips);
    EXPECT_EQ(env.server.requestCount(QStringLiteral("cdn/15.24.1/data/en_US/champion/Annie.json")), 1);
}

TEST(ChampionDetail, SixSpellsGiveFourAbilitiesAfterThePassive) {
    test::StaticDataEnv env;
    const QString path = QStringLiteral("cdn/15.24.1/data/en_US/champion/Annie.json");
    auto doc = json::parse(env.server.file(path).toStdString()).value();
    auto& spells = doc["data"]["Annie"]["spells"];
    // Two copies go to the end of the four spells, making six. With the passive that would be
    // seven abilities, but the expected size is 5 and the last key is still R, so the surplus is
    // cut from the end.
    spells.push_back(spells[0]);
    spells.push_back(spells[1]);
    // The changed file must be in place before the first read, or the unchanged one would be
    // cached and used.
    env.server.setFile(path, QByteArray::fromStdString(doc.dump()));
    const auto d = detail(annieData(env.dragon, QStringLiteral("15.24.1"), QStringLiteral("en_US")), 1);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->abilities.size(), 5u);
    EXPECT_EQ(d->abilities.back().key, QStringLiteral("R"));
}

TEST(ChampionDetail, FailuresGiveNothing) {
    test::StaticDataEnv env;
    GameData g = annieData(env.dragon, QStringLiteral("15.24.1"), QStringLiteral("en_US"));
    EXPECT_FALSE(detail(g, 2));  // no such champion
    env.server.setStatus(QStringLiteral("cdn/15.24.1/data/en_US/champion/Annie.json"), 404);
    EXPECT_FALSE(detail(g, 1));
    // Unlike the detail, the tips turn a failure into a present pair of two empty lists, so a
    // caller needs no separate error path.
    const auto tips = test::runTask(g.championTips(1));
    ASSERT_TRUE(tips);
    EXPECT_TRUE(tips->first.isEmpty() && tips->second.isEmpty());
    // The body is valid JSON but not an object, so parsing succeeds and the failure comes from the
    // missing record. The 404 is lifted on the next line, otherwise this body would not be
    // reached.
    env.server.setFile(QStringLiteral("cdn/15.24.1/data/en_US/champion/Annie.json"), "null");
    env.server.clearStatus(QStringLiteral("cdn/15.24.1/data/en_US/champion/Annie.json"));
    EXPECT_FALSE(detail(g, 1));
    // The id stays 1, but the request path follows the alias and now leads to Other.json.
    g.champions[1].alias = QStringLiteral("Other");  // the file has no record under the alias
    env.server.setFile(QStringLiteral("cdn/15.24.1/data/en_US/champion/Other.json"),
                       env.server.file(QStringLiteral("cdn/15.23.1/data/en_US/champion/Annie.json")));
    EXPECT_FALSE(detail(g, 1));
}

TEST(ChampionDetail, ValueTexts) {
    using T = ChampionDetail::Ability::ValueTexts;
    const auto none = std::optional<QString>();
    const auto text = [](const char* s) { return std::optional<QString>(QString::fromUtf8(s)); };
    struct Case {
        ChampionDetail::Ability ability;
        Lang lang;
        T texts;
    };
    // Each case gives cooldowns, costs and ranges in that order. Equal values shrink to one, so
    // 10, 10, 10 gives "10", and a list of zeros gives no text. A range of 25000 is left out:
    // alone it gives none, and {600, 25000} gives "600". Cooldowns are rounded to one decimal,
    // 1.26 to "1.3", and follow the language, with a decimal comma in Hungarian and "1,500"
    // grouped in English. Costs and ranges stay ungrouped, "1500".
    const Case cases[] = {
        {ability({8, 7.5, 7}, {}, {}), Lang::en, T{text("8/7.5/7"), none, none}},
        {ability({8, 7.5, 7}, {}, {}), Lang::hu, T{text("8/7,5/7"), none, none}},
        {ability({10, 10, 10}, {}, {}), Lang::en, T{text("10"), none, none}},
        {ability({0, 0}, {0, 0, 0}, {25000}), Lang::en, T{none, none, none}},
        {ability({1.26}, {50, 60}, {600, 25000}), Lang::en, T{text("1.3"), text("50/60"), text("600")}},
        {ability({1500}, {1500}, {1500, 1500}), Lang::en, T{text("1,500"), text("1500"), text("1500")}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.ability.valueTexts(c.lang), c.texts);
}

TEST(ChampionDetail, VideoPaths) {
    const QUrl host(QStringLiteral("https://v.example/"));
    // The id is padded with zeros to four digits in both the folder and the file name, so 7
    // becomes 0007.
    EXPECT_EQ(abilityVideoURL(host, 7, QStringLiteral("Q")).toString(),
              QStringLiteral("https://v.example/champion-abilities/0007/ability_0007_Q1.mp4"));
    EXPECT_EQ(abilityVideoURL(host, 103, QStringLiteral("R")).toString(),
              QStringLiteral("https://v.example/champion-abilities/0103/ability_0103_R1.mp4"));
    // Four digits are a minimum width: a five-digit id is written whole, not cut.
    EXPECT_EQ(abilityVideoURL(host, 12345, QStringLiteral("P")).toString(),
              QStringLiteral("https://v.example/champion-abilities/12345/ability_12345_P1.mp4"));
}

// The tips are asked for on every team comparison: a file the service lacks (404) is asked
// once for the static data it belongs to; other failures are asked again.
TEST(ChampionDetail, TipsOfAMissingFileAreAskedOnceUntilTheStaticDataChange) {
    struct Case {
        int status;
        int asked;  // over three reads
    };
    const QString path = QStringLiteral("cdn/15.24.1/data/en_US/champion/Annie.json");
    for (const Case& c : {Case{404, 1}, Case{500, 3}}) {
        test::StaticDataEnv env;
        env.server.setStatus(path, c.status);
        // One GameData serves all three reads, because the memory of a missing file lasts as long
        // as the static data. Making it inside the loop would ask three times for the 404 as well.
        const GameData g = annieData(env.dragon, QStringLiteral("15.24.1"), QStringLiteral("en_US"));
        for (int read = 0; read < 3; ++read) {
            const auto tips = test::runTask(g.championTips(1));
            ASSERT_TRUE(tips);
            EXPECT_TRUE(tips->first.isEmpty() && tips->second.isEmpty());
        }
        EXPECT_EQ(env.server.requestCount(path), c.asked) << c.status;

        // New static data ask again, and find the file once it is there.
        env.server.clearStatus(path);
        // The same env.dragon is used with a new GameData, so a remembered 404 must not live in
        // the DataDragon. The temporary lasts until the end of the full expression, which is after
        // runTask has finished the coroutine that uses it.
        const auto tips = test::runTask(annieData(env.dragon, QStringLiteral("15.24.1"), QStringLiteral("en_US")).championTips(1));
        ASSERT_TRUE(tips);
        EXPECT_FALSE(tips->first.isEmpty()) << c.status;
        // One request more than before: 2 in the 404 case and 4 in the 500 case.
        EXPECT_EQ(env.server.requestCount(path), c.asked + 1) << c.status;
    }
}

}  // namespace tovlin::gamedata
