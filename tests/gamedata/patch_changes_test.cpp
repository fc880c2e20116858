#include "support/static_data_env.h"

#include "support/coro_test.h"

#include "gamedata/champion_detail.h"
#include "gamedata/game_data.h"
#include "gamedata/patch_changes.h"

#include <gtest/gtest.h>

namespace tovlin::gamedata {

TEST(PatchChanges, LabelsAndNotes) {
    EXPECT_EQ(patchLabel(QStringLiteral("15.24.1")), QStringLiteral("25.24"));
    EXPECT_EQ(patchLabel(QStringLiteral("14.1")), QStringLiteral("24.1"));
    EXPECT_EQ(patchLabel(QStringLiteral("15")), QStringLiteral("15"));
    EXPECT_EQ(patchLabel(QStringLiteral("x.1")), QStringLiteral("x.1"));
    const QUrl site(QStringLiteral("https://site.example/"));
    EXPECT_EQ(patchNotesURL(QStringLiteral("25.24"), Lang::en, site)->toString(),
              QStringLiteral("https://site.example/en-us/news/game-updates/league-of-legends-patch-25-24-notes/"));
    EXPECT_EQ(patchNotesURL(QStringLiteral("25.24"), Lang::hu, site)->toString(),
              QStringLiteral("https://site.example/hu-hu/news/game-updates/league-of-legends-patch-25-24-notes/"));
    EXPECT_FALSE(patchNotesURL(QStringLiteral("25.24.1"), Lang::en, site));
    EXPECT_FALSE(patchNotesURL(QStringLiteral("25"), Lang::en, site));
}

TEST(PatchChanges, Verdicts) {
    using V = std::vector<double>;
    EXPECT_EQ(changeIsBetter(V{10, 9, 8}, V{9, 8, 7}, true), true);
    EXPECT_EQ(changeIsBetter(V{50}, V{60}, true), false);
    EXPECT_EQ(changeIsBetter(V{600}, V{650}, false), true);
    EXPECT_EQ(changeIsBetter(V{10, 9}, V{9, 10}, true), std::nullopt);
    EXPECT_EQ(changeIsBetter(V{10}, V{10, 9}, true), std::nullopt);
    EXPECT_EQ(changeIsBetter(V{10}, V{10}, true), std::nullopt);
    EXPECT_EQ(parsePatchNumber(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(parsePatchNumber(QStringLiteral("30%")), 30);
    EXPECT_FALSE(parsePatchNumber(QStringLiteral("1.2.3")));
}

namespace {

ChampionDetail withStats(std::map<QString, double> stats, std::vector<ChampionDetail::Ability> abilities = {}) {
    ChampionDetail d;
    d.stats = std::move(stats);
    d.abilities = std::move(abilities);
    return d;
}

ChampionDetail::Ability patchChangesAbility(const char* key, std::vector<double> cooldowns, std::vector<int> costs = {},
                                std::vector<int> ranges = {}) {
    ChampionDetail::Ability a;
    a.key = QLatin1String(key);
    a.name = QStringLiteral("Name");
    a.cooldowns = std::move(cooldowns);
    a.costs = std::move(costs);
    a.ranges = std::move(ranges);
    return a;
}

}  // namespace

TEST(PatchChanges, ChampionRows) {
    const auto older = withStats({{QStringLiteral("attackspeed"), 0.625}, {QStringLiteral("hp"), 600},
                                  {QStringLiteral("armor"), 30}, {QStringLiteral("mp"), 300}},
                                 {patchChangesAbility("P", {}), patchChangesAbility("Q", {10, 9, 8}, {50}, {600}), patchChangesAbility("W", {12, 12, 12}),
                                  patchChangesAbility("E", {10, 9})});
    const auto newer = withStats({{QStringLiteral("attackspeed"), 0.658}, {QStringLiteral("hp"), 600.0000005},
                                  {QStringLiteral("armor"), 28}, {QStringLiteral("movespeed"), 330}},
                                 {patchChangesAbility("Q", {9, 8, 7}, {60}, {650}), patchChangesAbility("W", {10, 10, 10}), patchChangesAbility("E", {9, 10}),
                                  patchChangesAbility("R", {100})});
    const auto en = patchChanges(older, newer, Lang::en);
    ASSERT_EQ(en.size(), 7u);
    EXPECT_EQ(en[0].label, QStringLiteral("Armor"));  // armor first, in stat-key order
    EXPECT_EQ(en[0].before, QStringLiteral("30"));
    EXPECT_EQ(en[0].better, false);
    EXPECT_EQ(en[1], (PatchChange{en[1].label, QStringLiteral("0.625"), QStringLiteral("0.658"), true}));
    EXPECT_EQ(en[2].label, QStringLiteral("Q · Name: cooldown"));
    EXPECT_EQ(en[2].before, QStringLiteral("10/9/8"));
    EXPECT_EQ(en[2].better, true);
    EXPECT_EQ(en[3].label, QStringLiteral("Q · Name: cost"));
    EXPECT_EQ(en[3].better, false);
    EXPECT_EQ(en[4].label, QStringLiteral("Q · Name: range"));
    EXPECT_EQ(en[4].better, true);
    EXPECT_EQ(en[5], (PatchChange{QStringLiteral("W · Name: cooldown"), QStringLiteral("12"), QStringLiteral("10"), true}));
    EXPECT_EQ(en[6].better, std::nullopt);
    const auto hu = patchChanges(older, newer, Lang::hu);
    EXPECT_EQ(hu[1].before, QStringLiteral("0,625"));
    EXPECT_EQ(hu[0].label, QStringLiteral("Páncél"));
    EXPECT_EQ(hu[2].label, QStringLiteral("Q · Name: töltési idő"));
    ChampionDetail passiveOld = withStats({}, {patchChangesAbility("P", {10})});
    ChampionDetail passiveNew = withStats({}, {patchChangesAbility("P", {8})});
    EXPECT_EQ(patchChanges(passiveOld, passiveNew, Lang::hu)[0].label, QStringLiteral("Passzív · Name: töltési idő"));
}

namespace {

ddragon::ItemFile items(std::vector<std::tuple<const char*, const char*, const char*, std::optional<int>>> entries) {
    ddragon::ItemFile f;
    for (const auto& [key, name, description, total] : entries) {
        ddragon::ItemJSON item;
        item.name = QString::fromUtf8(name);
        item.description = description;
        if (total) item.gold = ddragon::ItemJSON::Gold{*total};
        f.data[key] = item;
    }
    return f;
}

}  // namespace

TEST(PatchChanges, ItemRows) {
    const auto older = items({
        {"1", "Zeal", "<stats><attention>40</attention> Armor<br><attention>30%</attention> Speed</stats>", 3000},
        {"2", "Bow", "<stats>1,5 Crit</stats>", 1000},
        {"3", "Added", "Line one", 500},
        {"4", "Price", "Same", 3000},
        {"5", "Reworded", "Gives 10 armor", 100},
        {"10001", "Arena", "10 armor", 100},
        {"6", "Gone", "x", 1},
    });
    const auto newer = items({
        {"1", "Zeal", "<stats><attention>45</attention> Armor<br><attention>25%</attention> Speed</stats>", 3000},
        {"2", "Bow", "<stats>1.5 Crit</stats>", 1000},
        {"3", "Added", "Line one<br>Line two", std::nullopt},
        {"4", "Price", "Same", 3100},
        {"5", "Reworded", "Grants 12 armor", 100},
        {"10001", "Arena", "12 armor", 100},
        {"7", "New", "x", 1},
    });
    const auto changes = itemChangesBetween(older, newer);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0], (ItemChange{3, QStringLiteral("Added"), {}, {500, 0}}));
    EXPECT_EQ(changes[1], (ItemChange{2, QStringLiteral("Bow"), {QStringLiteral("1,5 → 1.5 Crit")}, {}}));
    EXPECT_EQ(changes[2], (ItemChange{4, QStringLiteral("Price"), {}, {3000, 3100}}));
    EXPECT_EQ(changes[3], (ItemChange{1, QStringLiteral("Zeal"),
                                      {QStringLiteral("40 → 45 ▲ Armor"), QStringLiteral("30% → 25% ▼ Speed")}, {}}));
}

TEST(PatchChanges, ReadsThePreviousVersion) {
    test::StaticDataEnv env;
    GameData g(env.dragon);
    g.version = QStringLiteral("15.24.1");
    g.previous = QStringLiteral("15.23.1");
    g.champions[1].alias = QStringLiteral("Annie");

    const auto previous = test::runTask(g.previousChampionDetail(1));
    ASSERT_TRUE(previous && *previous);
    EXPECT_EQ((*previous)->first, QStringLiteral("25.23"));
    EXPECT_EQ((*previous)->second.stats.at(QStringLiteral("armor")), 19);

    const auto changes = test::runTask(g.itemChanges());
    ASSERT_TRUE(changes && *changes);
    EXPECT_EQ((*changes)->first, QStringLiteral("25.24"));
    QStringList names;
    for (const auto& c : (*changes)->second) names << c.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Archangel's Staff"), QStringLiteral("Infinity Edge"),
                                  QStringLiteral("Lord Dominik's Regards"), QStringLiteral("Thornmail")}));
    EXPECT_EQ((*changes)->second[3].lines, QStringList{QStringLiteral("70 → 75 ▲ Armor")});
    EXPECT_EQ((*changes)->second[0].lines, QStringList{});  // a line was added: only the price
    EXPECT_EQ((*changes)->second[0].cost, (std::vector<int>{2900, 3000}));

    GameData latest = g;
    latest.previous.reset();
    const auto none = test::runTask(latest.itemChanges());
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    const auto noDetail = test::runTask(latest.previousChampionDetail(1));
    ASSERT_TRUE(noDetail);
    EXPECT_FALSE(*noDetail);

    env.server.setStatus(QStringLiteral("cdn/15.23.1/data/en_US/item.json"), 404);
    GameData failing = g;
    failing.locale = QStringLiteral("hu_HU");  // nothing cached for this locale yet
    env.server.setStatus(QStringLiteral("cdn/15.23.1/data/hu_HU/item.json"), 404);
    const auto failed = test::runTask(failing.itemChanges());
    ASSERT_TRUE(failed);
    EXPECT_FALSE(*failed);
}

}  // namespace tovlin::gamedata
