// The champions suggested for a lane's pick list: the usual ones of the lane that could still
// join it, at most four.
#include "model_rig.h"

#include "model/champion_rows.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

using PickListSuggestionsIds = std::vector<std::int64_t>;

// Top games: 238 five times, 103 four, 1 three, 2 twice, 3 once; one mid game of 7.
client::Profile topPlayer(std::optional<std::set<std::int64_t>> owned) {
    client::Profile p;
    p.owned = std::move(owned);
    // The counts all differ, so the order by games has no ties.
    for (const auto& [champion, games] : std::vector<std::pair<std::int64_t, int>>{{238, 5}, {103, 4}, {1, 3}, {2, 2}, {3, 1}})
        for (int i = 0; i < games; ++i) {
            client::RecentGame g;
            g.championId = champion;
            g.position = QStringLiteral("top");
            g.queueId = 420;
            p.games.push_back(g);
        }
    // A game in another lane: 7 must not show up for top, even in the case where it is owned.
    client::RecentGame mid;
    mid.championId = 7;
    mid.position = QStringLiteral("mid");
    mid.queueId = 420;
    p.games.push_back(mid);
    return p;
}

TEST(ModelPickListSuggestions, UsualChampionsThatFitTheList) {
    struct Case {
        const char* name;
        std::vector<int> list;
        std::optional<std::set<std::int64_t>> owned;
        PickListSuggestionsIds rows;
    };
    // A list of five is full and gets nothing, while a list of four still gets four rows for its
    // one place. With 103 listed, 3 moves up into the fourth row on a single game. With 2, 7 and
    // 238 owned, the order stays by games: 238 with five, then 2 with two.
    const std::vector<Case> cases{
        {"the four most played", {}, std::nullopt, {238, 103, 1, 2}},
        {"never one already listed", {103, 9}, std::nullopt, {238, 1, 2, 3}},
        {"nothing while the list is full", {9, 10, 11, 12, 13}, std::nullopt, {}},
        {"a list of four still takes one", {9, 10, 11, 12}, std::nullopt, {238, 103, 1, 2}},
        {"only owned ones when ownership is known", {}, std::set<std::int64_t>{2, 238, 7}, {238, 2}},
    };
    for (const Case& c : cases) {
        // A new rig per case keeps lists and profile from carrying over.
        ModelRig rig;
        if (!c.list.empty()) rig.settings->setPickLists({{QStringLiteral("top"), c.list}});
        TovlinModel& m = rig.model();
        test::profileOf(m).set(topPlayer(c.owned));
        PickListSuggestionsIds ids;
        for (const ChampionRow& row : m.lobbyPlan().pickListRows(QStringLiteral("top"))) ids.push_back(row.championId);
        EXPECT_EQ(ids, c.rows) << c.name;
    }
}

// One game in the lane is enough to be suggested. The row must equal a plain championRow, so it
// carries no mark of its own, and a lane without games gives no rows.
TEST(ModelPickListSuggestions, RowsArePlainChampionRows) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    test::profileOf(m).set(topPlayer(std::nullopt));
    const std::vector<ChampionRow> rows = m.lobbyPlan().pickListRows(QStringLiteral("mid"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], championRow(m, 7));
    EXPECT_TRUE(m.lobbyPlan().pickListRows(QStringLiteral("jungle")).empty());
}

}  // namespace
}  // namespace tovlin::model::test
