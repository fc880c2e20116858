// Editing the pick lists: the limit of five, owned champions, removing, clamped moves, and the
// persisted settings.
#include "model_rig.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

using List = std::vector<int>;

// Tells a lane with no entry (nullopt) from a lane whose list is empty, so a test can see that
// removing the last champion erases the entry itself.
std::optional<List> laneList(const settings::AppSettings& s, const QString& lane) {
    const auto found = s.pickLists().find(lane);
    if (found == s.pickLists().end()) return std::nullopt;
    return found->second;
}

TEST(ModelPickLists, AddingAndRemoving) {
    struct Case {
        const char* name;
        List before;
        // nullopt stands for ownership not known: 5 and 7 are then added without a check, while a
        // set that lacks 7 refuses it.
        std::optional<std::set<std::int64_t>> owned;
        std::int64_t champion;
        bool add;
        std::optional<List> after;
    };
    const std::vector<Case> cases{
        {"fifth fits", {1, 2, 3, 4}, std::nullopt, 5, true, List{1, 2, 3, 4, 5}},
        {"sixth is refused", {1, 2, 3, 4, 5}, std::nullopt, 6, true, List{1, 2, 3, 4, 5}},
        {"already listed stays put", {1, 2, 3}, std::nullopt, 1, true, List{1, 2, 3}},
        {"not owned is refused", {1}, std::set<std::int64_t>{1, 2}, 7, true, List{1}},
        {"owned is added", {1}, std::set<std::int64_t>{1, 7}, 7, true, List{1, 7}},
        {"first into an empty lane", {}, std::nullopt, 7, true, List{7}},
        {"removing keeps the order", {1, 2, 1, 3}, std::nullopt, 1, false, List{2, 3}},
        {"removing the last drops the lane", {4}, std::nullopt, 4, false, std::nullopt},
    };
    for (const Case& c : cases) {
        ModelRig rig;
        settings::PickLists lists;
        // An empty starting list is left out of the map, so the first add has to create the lane's
        // entry.
        if (!c.before.empty()) lists[QStringLiteral("mid")] = c.before;
        rig.settings->setPickLists(lists);
        TovlinModel& m = rig.model();
        client::Profile p;
        p.owned = c.owned;
        m.profile.set(p);
        m.updatePickList(c.champion, QStringLiteral("mid"), c.add);
        EXPECT_EQ(laneList(*rig.settings, QStringLiteral("mid")), c.after) << c.name;
    }
}

TEST(ModelPickLists, MovesAreClampedAndAnUnlistedChampionWritesNothing) {
    struct Case {
        std::int64_t champion;
        int target;
        List after;
    };
    // The target is an index into the list once the champion has been taken out. Moving 1 to 10
    // leaves {2, 3}, the index is cut to 2, the end, and the result is {2, 3, 1}; -1 is raised to
    // 0, the front. Moving 2 to 1 puts it back where it was, and 9 is not in the list, so nothing
    // changes.
    const std::vector<Case> cases{
        {1, 10, {2, 3, 1}},
        {3, -1, {3, 1, 2}},
        {3, 1, {1, 3, 2}},
        {2, 1, {1, 2, 3}},
        {9, 0, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ModelRig rig;
        rig.settings->setPickLists({{QStringLiteral("top"), {1, 2, 3}}});
        TovlinModel& m = rig.model();
        m.savePickList(c.champion, QStringLiteral("top"), c.target);
        EXPECT_EQ(laneList(*rig.settings, QStringLiteral("top")), c.after) << c.champion << " to " << c.target;
    }
    ModelRig rig;
    TovlinModel& m = rig.model();
    // A lane without a list gets no entry from a move, not even an empty one.
    m.savePickList(1, QStringLiteral("jungle"), 0);
    EXPECT_FALSE(laneList(*rig.settings, QStringLiteral("jungle")));
}

TEST(ModelPickLists, RowsFollowTheListOrderWithUnknownIdsNamedByNumber) {
    ModelRig rig;
    // 9999 stands first to show that an id without a known name keeps its place and is not dropped
    // or sorted to the end.
    rig.settings->setPickLists({{QStringLiteral("adc"), {9999, 266}}});
    TovlinModel& m = rig.model();
    const std::vector<ChampionRow> rows = m.pickList(QStringLiteral("adc"));
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].championId, 9999);
    EXPECT_EQ(rows[0].name, QStringLiteral("#9999"));
    EXPECT_EQ(rows[1].championId, 266);
    EXPECT_TRUE(m.pickList(QStringLiteral("support")).empty());
}

}  // namespace
}  // namespace tovlin::model::test
