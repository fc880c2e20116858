/*
 * Checks the toggle that puts a champion on a lane's pick list or takes it off, including its
 * wording and whether it may be used. Each table case builds a new model, stores the list and the
 * owned set, and compares the whole toggle. Limits apply to adding alone: a listed champion can be
 * removed from a full list or when it is not owned. Without a real lane there is no toggle.
 */
#include "shell/builders/list_toggle.h"

#include "champions_test_model.h"
#include "model/gameflow_seam.h"
#include "settings/app_settings.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

TEST(ListToggle, OnOffFullOwnedAndLane) {
    struct Case {
        const char* name;
        std::vector<int> list;
        // nullopt means ownership is not known, which refuses nothing.
        std::optional<std::set<std::int64_t>> owned;
        std::int64_t champion;
        std::optional<QString> lane;
        // Picks the title's wording, the menu's or the button's; the help of a listed champion
        // uses the menu's wording either way.
        bool menu;
        std::optional<view::ListToggle> want;
    };
    // Five entries fill a list. Champion 3 is among them and can be taken off, while 103 would be
    // the sixth.
    const std::vector<int> full{1, 2, 3, 4, 5};
    const std::string addMenu = "Add to my Mid list";
    const std::string removeMenu = "Remove from my Mid list";
    const std::vector<Case> cases{
        {"free slot, menu wording", {}, std::nullopt, test::ahri, QStringLiteral("mid"), true,
         view::ListToggle{addMenu, "mid", false, true, std::nullopt}},
        {"free slot, button wording", {}, std::nullopt, test::ahri, QStringLiteral("mid"), false,
         view::ListToggle{"+ to my Mid list", "mid", false, true, std::nullopt}},
        {"on the list, button wording keeps the menu help", {103}, std::nullopt, test::ahri, QStringLiteral("mid"),
         false, view::ListToggle{"on my Mid list", "mid", true, true, removeMenu}},
        {"a full list refuses a sixth", full, std::nullopt, test::ahri, QStringLiteral("mid"), true,
         view::ListToggle{addMenu, "mid", false, false, std::nullopt}},
        {"a full list still removes its own", full, std::nullopt, 3, QStringLiteral("mid"), true,
         view::ListToggle{removeMenu, "mid", true, true, removeMenu}},
        {"not owned", {}, std::set<std::int64_t>{test::zed}, test::ahri, QStringLiteral("mid"), true,
         view::ListToggle{addMenu, "mid", false, false, std::nullopt}},
        {"not owned but already listed", {103}, std::set<std::int64_t>{test::zed}, test::ahri, QStringLiteral("mid"),
         true, view::ListToggle{removeMenu, "mid", true, true, removeMenu}},
        {"aram is no lane", {}, std::nullopt, test::ahri, QStringLiteral("aram"), true, std::nullopt},
        {"no lane", {}, std::nullopt, test::ahri, std::nullopt, true, std::nullopt},
    };
    for (const Case& c : cases) {
        test::ChampionsModel m;
        m.settings().setPickLists({{QStringLiteral("mid"), c.list}});
        // Copies the model's profile and changes the owned set alone, so the rest of the test
        // model's setup stays.
        client::Profile profile = *m.model().gameflow().profile();
        profile.owned = c.owned;
        model::test::profileOf(m.model()).set(profile);
        EXPECT_EQ(listToggle(m.model(), c.champion, c.lane, c.menu), c.want) << c.name;
    }
}

TEST(ListToggle, HungarianLaneLabel) {
    test::ChampionsModel m;
    m.settings().setLang(Lang::hu);
    const auto toggle = listToggle(m.model(), test::ahri, QStringLiteral("support"), false);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->title, "+ a listámhoz: Support");
}

}  // namespace
}  // namespace tovlin::shell
