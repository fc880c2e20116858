#include "gamedata/static_champions.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tovlin::gamedata {

namespace {

QSet<int> idsWhere(bool (*test)(const StaticChampions::Entry&)) {
    QSet<int> out;
    for (const auto& [id, e] : StaticChampions::table())
        if (test(e)) out.insert(id);
    return out;
}

QSet<int> set(std::initializer_list<int> ids) { return QSet<int>(ids.begin(), ids.end()); }

}  // namespace

TEST(StaticChampions, Table) {
    const auto& t = StaticChampions::table();
    EXPECT_EQ(t.size(), 171u);
    EXPECT_EQ(t.begin()->first, 1);
    EXPECT_EQ(t.rbegin()->first, 950);
    EXPECT_EQ(t.at(555), (StaticChampions::Entry{{QStringLiteral("ASSASSIN"), QStringLiteral("CATCHER"), QStringLiteral("SUPPORT")},
                                                 false, false, {2, 1, 3, 3, 1}}));
    EXPECT_EQ(t.at(99).ratings, (std::vector<int>{3, 1, 2, 1, 2}));
    EXPECT_EQ(idsWhere([](const auto& e) {
                  return e.roles.contains(QStringLiteral("VANGUARD")) || e.roles.contains(QStringLiteral("CATCHER")) ||
                         e.roles.contains(QStringLiteral("DIVER"));
              }),
              set({2, 5, 12, 14, 19, 20, 25, 32, 33, 39, 53, 54, 57, 58, 59, 60, 62, 64, 72, 79, 80, 89, 107, 111, 113,
                   120, 131, 143, 154, 164, 202, 233, 254, 412, 421, 427, 432, 497, 516, 518, 526, 555, 799}));
    EXPECT_EQ(idsWhere([](const auto& e) { return e.ratings[2] == 3; }).size(), 44);
    EXPECT_EQ(idsWhere([](const auto& e) { return e.ratings[2] == 1; }).size(), 45);
    EXPECT_EQ(idsWhere([](const auto& e) { return e.ratings[2] == 2; }).size(), 82);
    for (const auto& [id, e] : t) {
        EXPECT_EQ(e.ratings.size(), 5u) << id;
        EXPECT_TRUE(e.roles.size() >= 1 && e.roles.size() <= 4) << id;
        QStringList sorted = e.roles;
        sorted.sort();
        EXPECT_EQ(sorted, e.roles) << id;
    }
}

TEST(StaticChampions, LowCrowdControl) {
    // Rated 1: 8 10 11 15; rated 2: 2 4; rated 3: 1 3; no entry: 46, 47.
    struct Case {
        std::vector<int> ids;
        bool low;
    };
    const Case cases[] = {
        {{8, 10, 11, 15}, true},   {{8, 10, 11, 2}, true},     {{8, 10, 2, 4}, false}, {{8, 10, 11, 1}, false},
        {{8, 10, 11, 46, 47}, false}, {{}, false},             {{8, 8, 8, 8}, true},   {{8, 10, 11, 15, 2}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(StaticChampions::ratings(c.ids), c.low);
}

}  // namespace tovlin::gamedata
