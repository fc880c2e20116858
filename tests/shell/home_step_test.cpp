#include "shell/builders/home_step.h"

#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using Area = records::Rating::Area;
using HomePageKind = coach::Pattern::Kind;

std::string homePageEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

client::Profile profileWithGames(int count) {
    client::Profile profile;
    profile.name = QStringLiteral("Me#EUW");
    for (int i = 0; i < count; ++i) {
        client::RecentGame game;
        game.championId = 103;
        game.gameId = 100 + i;
        profile.games.push_back(game);
    }
    return profile;
}

coach::Pattern homePagePattern(HomePageKind kind, Area area, int hits, int games, bool few = false) {
    coach::Pattern p;
    p.kind = kind;
    p.area = area;
    p.hits.assign(static_cast<std::size_t>(hits), 1);
    p.games.assign(static_cast<std::size_t>(games), 1);
    p.few = few;
    return p;
}

class HomePage : public ::testing::Test {
protected:
    view::Home page() { return homePage(m.model()); }
    test::ShellModel m;
};

TEST_F(HomePage, WithoutAProfileOnlyTheGreetingAndMeta) {
    const view::Home p = page();
    EXPECT_EQ(p.title, homePageEn(Key::idleTitle));
    EXPECT_EQ(p.meta.note, homePageEn(Key::fetching));
    EXPECT_FALSE(p.band || p.focus || p.picks || p.recent);
}

TEST_F(HomePage, WithAProfileGolden) {
    model::test::profileOf(m.model()).set(profileWithGames(3));
    // An empty list does not count; the lanes come in lane order.
    m.settings().setPickLists({{QStringLiteral("adc"), {103}}, {QStringLiteral("top"), {238, 999}},
                               {QStringLiteral("mid"), {}}});
    EXPECT_EQ(json::encodeText(page()), test::golden(QStringLiteral("home_with_profile.json")));
}

TEST_F(HomePage, MetaAndRecentAreCapped) {
    std::vector<opgg::MetaChampion> table;
    for (int i = 12; i >= 1; --i) {
        opgg::MetaChampion entry;
        entry.name = QStringLiteral("Champion%1").arg(i);
        entry.rank = i;
        table.push_back(entry);
    }
    model::test::setLanes(m.model(), {{QStringLiteral("mid"), table}});
    model::test::profileOf(m.model()).set(profileWithGames(7));
    const view::Home p = page();
    ASSERT_EQ(p.meta.rows.size(), 8u);
    EXPECT_EQ(p.meta.rows.front().name, "Champion1");  // by rank
    EXPECT_FALSE(p.meta.note);
    ASSERT_TRUE(p.recent);
    EXPECT_EQ(p.recent->rows.size(), 5u);
    ASSERT_TRUE(p.picks);
    EXPECT_TRUE(p.picks->lanes.empty());
    EXPECT_EQ(p.picks->none, homePageEn(Key::homePicksNone));
    EXPECT_FALSE(p.picks->hint);

    model::test::profileOf(m.model()).set(profileWithGames(0));
    ASSERT_TRUE(page().recent);
    EXPECT_TRUE(page().recent->rows.empty());
}

TEST_F(HomePage, FocusFromTheFirstOverview) {
    model::test::profileOf(m.model()).set(profileWithGames(0));
    struct Case {
        const char* name;
        std::optional<Area> focus;
        std::vector<coach::Pattern> patterns;
        std::optional<std::string> area, line, empty;
    };
    const std::vector<Case> cases{
        {"no focus", std::nullopt, {}, std::nullopt, std::nullopt, homePageEn(Key::coachFocusFirst)},
        {"only a few-games pattern", Area::vision, {homePagePattern(HomePageKind::focus, Area::vision, 2, 4, true)}, "Vision",
         std::nullopt, std::nullopt},
        {"strength skipped, other area skipped",
         Area::survival,
         {homePagePattern(HomePageKind::strength, Area::survival, 1, 10), homePagePattern(HomePageKind::csDrop, Area::farming, 5, 10),
          homePagePattern(HomePageKind::earlyGanked, Area::survival, 3, 10)},
         "Survival",
         "pattern: Early deaths to ganks · 3/10",
         std::nullopt},
    };
    for (const Case& c : cases) {
        coach::Overview overview;
        overview.focus = c.focus;
        overview.patterns = c.patterns;
        model::test::CoachSeam::overviews(m.model().coach()).set({overview});
        const view::Home p = page();
        ASSERT_TRUE(p.focus) << c.name;
        EXPECT_EQ(p.focus->title, "Coach · Focus") << c.name;
        EXPECT_EQ(p.focus->area, c.area) << c.name;
        EXPECT_EQ(p.focus->line, c.line) << c.name;
        EXPECT_EQ(p.focus->empty, c.empty) << c.name;
        EXPECT_EQ(p.focus->link, homePageEn(Key::homeCoachLink)) << c.name;
    }
}

TEST_F(HomePage, PatternTitles) {
    coach::Pattern matchup = homePagePattern(HomePageKind::matchup, Area::laning, 1, 2);
    EXPECT_EQ(coachPatternTitle(m.model(), matchup), QStringLiteral("Against \u2013"));
    matchup.champion = 238;
    EXPECT_EQ(coachPatternTitle(m.model(), matchup), QStringLiteral("Against Zed"));
    EXPECT_EQ(coachPatternTitle(m.model(), homePagePattern(HomePageKind::focus, Area::objectives, 1, 2)),
              QStringLiteral("Focus candidate: Objectives"));
    EXPECT_EQ(coachPatternTitle(m.model(), homePagePattern(HomePageKind::strength, Area::damage, 1, 2)),
              QStringLiteral("Strength: Damage"));
}

}  // namespace
}  // namespace tovlin::shell
