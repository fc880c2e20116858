/*
 * Checks the champion table that metaTable builds from the model: its order, tier groups, columns,
 * bars, filters and the player's own pool. The fixture opens the table on the mid lane; a test
 * then changes the browse settings, the lane data or the profile and builds again, because a
 * finished table is a plain value that does not follow the model. Sorting, the pool and a single
 * pool row are also called directly, where a case needs rows or game counts that the shared model
 * does not hold.
 */
#include "shell/builders/meta_table.h"

#include "champions_test_model.h"
#include "model/gameflow_seam.h"
#include "settings/app_settings.h"
#include "shell/builders/personal_pool.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovlin::shell {
namespace {

using L10n::Key;
using Sort = model::ChampionBrowse::Sort;
using model::test::ChampionPageSeam;

// Looks the text up by key, so a check through it survives a rewording, while the checks with
// literal text must be edited by hand.
std::string tableEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Flattens the groups in display order, so one comparison covers the order of the groups and the
// order inside them.
std::vector<std::int64_t> tableIds(const view::MetaTable& table) {
    std::vector<std::int64_t> ids;
    for (const auto& group : table.groups)
        for (const auto& row : group.rows) ids.push_back(row.champion.id);
    return ids;
}

// The score is the same in every game, so the ratio stays (6 + 8) / 2 = 7.0 however many games a
// test adds.
client::RecentGame rankedGame(std::int64_t champion, bool win, const char* lane = "mid") {
    client::RecentGame game;
    game.championId = champion;
    game.win = win;
    game.kda = QStringLiteral("6/2/8");
    game.position = QString::fromLatin1(lane);
    game.queueId = 420;
    game.duration = 1800;
    return game;
}

// Inside the tests this name hides the view type, which is why results are written as
// view::MetaTable.
class MetaTable : public ::testing::Test {
protected:
    MetaTable() {
        // The edit works on the current settings in place, so later browse calls in a test add to
        // these. The sort is left alone: a test that sets none gets the tier order.
        m.browse([](model::ChampionBrowse& b) {
            b.position = QStringLiteral("mid");
            b.table = true;
        });
    }
    // Builds afresh at each call, so a test calls it again after a change and keeps the earlier
    // result to compare the two.
    view::MetaTable table() { return metaTable(m.model()); }
    test::ChampionsModel m;
};

// The whole encoded table is compared as one text, so a change to an encoded field, a label or the
// order needs a new golden file.
TEST_F(MetaTable, ByWinRateGolden) {
    ChampionPageSeam::chosen(m.page()).set(test::akali);
    m.browse([](model::ChampionBrowse& b) { b.sort = Sort::win; });
    EXPECT_EQ(json::encodeText(table()), test::compactGolden(QStringLiteral("meta_table_by_win.json")));
}

// Column 3 is the win rate and column 2 the tier. The arrow points up when the smallest value
// comes first, and the sorted mark has to leave the tier column.
TEST_F(MetaTable, LargestFirstOffReversesAndTurnsTheArrow) {
    m.browse([](model::ChampionBrowse& b) {
        b.sort = Sort::win;
        b.largestFirst = false;
    });
    const view::MetaTable t = table();
    EXPECT_EQ(tableIds(t), (std::vector<std::int64_t>{test::zed, test::akali, test::ahri})) << "lowest win rate first";
    EXPECT_EQ(t.heads.at(3).title, "Win rate ↑");
    EXPECT_TRUE(t.heads.at(3).sorted);
    EXPECT_FALSE(t.heads.at(2).sorted);
}

// OP is tier 0 and leads. A tier without champions gets no group, so Tier 1 is followed directly
// by Tier 4.
TEST_F(MetaTable, ByTierGroupsInTierOrder) {
    const view::MetaTable t = table();  // sorted by tier by default
    // The indexing below is unchecked, so a wrong count has to stop the test here.
    ASSERT_EQ(t.groups.size(), 3u);
    EXPECT_EQ(t.groups[0].title, "OP · 1 champion");
    EXPECT_EQ(t.groups[0].tier, 0);
    EXPECT_EQ(t.groups[1].title, "Tier 1 · 1 champion");
    EXPECT_EQ(t.groups[2].title, "Tier 4 · 1 champion");
    EXPECT_EQ(t.heads.at(2).title, "Tier ↓");

    m.browse([](model::ChampionBrowse& b) { b.largestFirst = false; });
    EXPECT_EQ(table().groups[0].tier, 0) << "groups keep the tier order whatever the direction";
}

// A NaN compares false with every number, so a plain comparison of rates would give std::sort no
// valid order. The sort has to place such a row by a rule of its own: last, in both directions.
TEST(MetaTableSort, TotalOrderWithTiesAndNonFiniteKeys) {
    const auto entry = [](std::int64_t id, std::int64_t tier, std::int64_t rank, double win,
                          std::optional<std::int64_t> previous = std::nullopt) {
        return MetaTableEntry{id, test::metaRow("X", tier, rank, win, 0.1, 0.1, 5000, previous)};
    };
    const double nan = std::nan("");
    // The numbers are id, tier, place, win rate and previous place. For the moved order, id 1 rose
    // 9 - 2 = 7 and id 3 rose 1 - 1 = 0; the rows without a previous place count 0 too, so 3, 2, 5
    // and 9 follow by their places 1, 2, 4 and 9. Reversing the win order also turns the tie at
    // 0.50: 5 then comes before 2.
    const std::vector<MetaTableEntry> rows{entry(5, 1, 4, 0.50), entry(2, 1, 2, 0.50), entry(9, 0, 9, nan),
                                           entry(1, 2, 2, 0.55, 9), entry(3, 1, 1, 0.48, 1)};
    struct Case {
        const char* name;
        Sort sort;
        bool largestFirst;
        std::vector<std::int64_t> ids;
    };
    const std::vector<Case> cases{
        {"win: equal rates by the better place, then the id; no number last", Sort::win, true, {1, 2, 5, 3, 9}},
        {"win reversed: the row without a number stays last", Sort::win, false, {3, 5, 2, 1, 9}},
        {"tier: lower tier, then better place", Sort::tier, true, {9, 3, 2, 5, 1}},
        {"moved: no previous rank counts 0", Sort::moved, true, {1, 3, 2, 5, 9}},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> ids;
        for (const auto& [id, meta] : sortedMetaRows(rows, c.sort, c.largestFirst)) ids.push_back(id);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST_F(MetaTable, RowBarsAndMoves) {
    struct Case {
        opgg::MetaChampion meta;
        double winBar, pickBar, banBar;
        std::string moved;
        view::Tint tint;
    };
    const std::vector<Case> cases{
        {test::metaRow("Ahri", 1, 6, 0.51, 0.3, 0.05, 5000, 9), 0.5, 1.0, 0.25, "▲3", view::Tint::signal},
        {test::metaRow("Ahri", 1, 5, 0.44, 0.1, 0.5, 5000, 2), 0.0, 0.5, 1.0, "▼3", view::Tint::alert},
        {test::metaRow("Ahri", 1, 5, std::nan(""), std::nan(""), std::nan(""), 5000, 5), 0.0, 0.0, 0.0, "–",
         view::Tint::quiet},
    };
    for (const Case& c : cases) {
        // The lane is replaced by a single champion, so group 0 and row 0 are the case under test.
        model::test::setLanes(m.model(), {{QStringLiteral("mid"), {c.meta}}});
        const view::MetaTable t = table();
        ASSERT_EQ(t.groups.size(), 1u);
        const view::MetaTable::Row& row = t.groups[0].rows.at(0);
        EXPECT_DOUBLE_EQ(row.winBar, c.winBar) << c.meta.winRate;
        EXPECT_DOUBLE_EQ(row.pickBar, c.pickBar) << c.meta.pickRate;
        EXPECT_DOUBLE_EQ(row.banBar, c.banBar) << c.meta.banRate;
        EXPECT_EQ(row.moved, c.moved);
        EXPECT_EQ(row.movedTint, c.tint);
    }
}

// The shared model has a profile, and with it the ninth column. Clearing the profile drops that
// column and sets the flag.
TEST_F(MetaTable, MasteryColumnOnlyWithABadge) {
    EXPECT_EQ(table().heads.size(), 9u);
    EXPECT_FALSE(table().noMastery);
    model::test::profileOf(m.model()).set(std::nullopt);
    const view::MetaTable t = table();
    EXPECT_EQ(t.heads.size(), 8u);
    EXPECT_TRUE(t.noMastery);
    // The count alone would also pass if another column had gone.
    for (const auto& head : t.heads) EXPECT_NE(head.title, tableEn(Key::masteryLevel));
}

// Without rows, the tier sort gives no group at all, while another sort still gives one group,
// untitled and empty. Code that reads the first group must allow for both.
TEST_F(MetaTable, EmptyLaneAndNoMatch) {
    m.browse([](model::ChampionBrowse& b) { b.position = QStringLiteral("jungle"); });
    view::MetaTable t = table();
    EXPECT_TRUE(t.groups.empty()) << "no tier group without rows";
    EXPECT_EQ(t.title, "Jungle · 0 champions");
    m.browse([](model::ChampionBrowse& b) { b.sort = Sort::games; });
    t = table();
    ASSERT_EQ(t.groups.size(), 1u);
    EXPECT_TRUE(t.groups[0].rows.empty());
    EXPECT_FALSE(t.groups[0].title);

    m.browse([](model::ChampionBrowse& b) { b.position.reset(); });  // the meta lane, mid
    t = table();
    EXPECT_EQ(t.lane, "mid");
}

// The list views' search text has no field in table mode, so it leaves the table whole: the
// meta rows, their count and the own rows are the same with and without it.
TEST_F(MetaTable, TheSearchTextDoesNotApply) {
    client::Profile profile = *m.model().gameflow().profile();
    for (int i = 0; i < 6; ++i) profile.games.push_back(rankedGame(test::ahri, true));
    model::test::profileOf(m.model()).set(profile);
    const view::MetaTable before = table();
    // Two empty tables would also be equal, so the comparison below needs rows to mean something.
    ASSERT_FALSE(tableIds(before).empty());
    ChampionPageSeam::search(m.page()).set(QStringLiteral("zzz"));
    const view::MetaTable searched = table();
    EXPECT_EQ(tableIds(searched), tableIds(before));
    EXPECT_EQ(searched.title, before.title);
    m.browse([](model::ChampionBrowse& b) { b.mine = true; });
    const view::MetaTable mine = table();
    ASSERT_TRUE(mine.mine);
    EXPECT_EQ(mine.mine->rows.size(), 1u) << "the own champions ignore the search too";
}

// The chosen classes are alternatives: Ahri matches one, Ashe the other, and Aatrox neither. The
// equal rates leave the tags as the only reason for a row to go.
TEST_F(MetaTable, ClassFilterKeepsAnyMatchingTag) {
    model::test::setLanes(m.model(), {{QStringLiteral("mid"),
                                        {test::metaRow("Ahri", 1, 1, 0.5, 0.1, 0.1, 5000, 1),
                                         test::metaRow("Ashe", 1, 2, 0.5, 0.1, 0.1, 5000, 2),
                                         test::metaRow("Aatrox", 1, 3, 0.5, 0.1, 0.1, 5000, 3)}}});
    m.browse([](model::ChampionBrowse& b) { b.roles = {QStringLiteral("Mage"), QStringLiteral("Support")}; });
    EXPECT_EQ(tableIds(table()), (std::vector<std::int64_t>{test::ahri, test::ashe}));
}

TEST_F(MetaTable, MineSourceShowsThePool) {
    client::Profile profile = *m.model().gameflow().profile();
    // Five wins and one loss. Six games are enough for a grade; the single Zed game below is not
    // and lands in the short list, which the title still counts. The Aatrox game is in another
    // lane and counts nowhere.
    for (int i = 0; i < 6; ++i) profile.games.push_back(rankedGame(test::ahri, i < 5));
    profile.games.push_back(rankedGame(test::zed, true));
    profile.games.push_back(rankedGame(test::aatrox, true, "top"));
    model::test::profileOf(m.model()).set(profile);
    m.browse([](model::ChampionBrowse& b) { b.mine = true; });
    const view::MetaTable t = table();
    EXPECT_EQ(t.source, "mine");
    EXPECT_TRUE(t.groups.empty());
    EXPECT_FALSE(t.movedHelp);
    EXPECT_FALSE(t.noMastery);
    EXPECT_EQ(t.title, "Mid · 2 champions") << "the own champions of the lane";
    ASSERT_TRUE(t.mine);
    ASSERT_EQ(t.mine->rows.size(), 1u);
    const view::Personal::Row& graded = t.mine->rows[0];
    EXPECT_EQ(graded.champion.id, test::ahri);
    EXPECT_EQ(graded.place, 1);
    EXPECT_EQ(graded.letter, "S") << "(5 + 2.5) / (6 + 5) is above 0.58";
    EXPECT_EQ(graded.letterTier, 0);
    EXPECT_EQ(graded.win, "83.3%");
    EXPECT_EQ(graded.tone, "muted") << "under ten games";
    EXPECT_EQ(graded.kda, "7.0") << "(6 + 8) / 2";
    ASSERT_EQ(t.mine->few.size(), 1u);
    const view::Personal::Row& few = t.mine->few[0];
    EXPECT_EQ(few.champion.id, test::zed);
    // One check for all three: a champion with too few games has no place, letter or letter tier.
    EXPECT_FALSE(few.place || few.letter || few.letterTier);
    EXPECT_EQ(few.win, "100.0%") << "one won game";
    EXPECT_DOUBLE_EQ(few.winBar, 1.0);
    EXPECT_EQ(t.mine->heads, (std::vector<std::string>{"#", "Champion", "Tier", "Win rate", "Games", "KDA"}));
    EXPECT_FALSE(t.mine->empty);
}

TEST_F(MetaTable, PoolFitsNoneOrEmpty) {
    struct Case {
        const char* name;
        std::vector<client::RecentGame> games;
        std::optional<std::string> fitEmpty;
        bool empty;
    };
    // Six wins are enough to be graded, so the second case gets past the too-few-games text and
    // fails only for want of a similar champion.
    std::vector<client::RecentGame> good;
    for (int i = 0; i < 6; ++i) good.push_back(rankedGame(test::aatrox, true));
    const std::vector<Case> cases{
        {"no game in the lane", {}, tableEn(Key::fitFew), true},
        {"good games but no meta champion like them", good, tableEn(Key::fitNone), false},
    };
    for (const Case& c : cases) {
        client::Profile profile = *m.model().gameflow().profile();
        profile.games = c.games;
        model::test::profileOf(m.model()).set(profile);
        // The statistics come from the same games as the profile set above; the two must agree for
        // the case to be a real state.
        const view::Personal pool = personalPool(m.model(), records::MatchStats::champions(c.games, QStringLiteral("mid")),
                                                 QStringLiteral("mid"));
        EXPECT_TRUE(pool.fit.empty()) << c.name;
        EXPECT_EQ(pool.fitEmpty, c.fitEmpty) << c.name;
        EXPECT_FALSE(pool.fitNote) << c.name;
        EXPECT_EQ(pool.empty.has_value(), c.empty) << c.name;
    }
}

TEST_F(MetaTable, PoolToneNeedsTenGames) {
    // Integer division gives 6 wins of 9 and 7 of 10. Both rates are well above half, so only the
    // number of games can explain the different tone.
    for (const auto& [games, tone] : {std::pair{9, "muted"}, std::pair{10, "positive"}}) {
        records::MatchStats::Tiered tiered;
        tiered.champion = {test::ahri, games, games * 7 / 10, 3.0};
        tiered.tier = records::MatchStats::Tier::a;
        EXPECT_EQ(personalRow(m.model(), tiered, 1, QStringLiteral("mid")).tone, tone) << games;
    }
}

}  // namespace
}  // namespace tovlin::shell
