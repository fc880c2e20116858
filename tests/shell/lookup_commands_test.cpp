/*
 * Dispatches the player lookup commands against a model whose tool server answers from fixture
 * files. A refusal comes back as text and acceptance as nullopt, while the lookup itself finishes
 * later on the event loop. The tests therefore check the refusal or acceptance at once and wait
 * before they read the result.
 */
#include "shell/commands/command_dispatch.h"

#include "model/champ_select_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/player_lookup_seam.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::TovlinModel;

// The member order matters: the reference m is taken from rig, so rig has to be constructed first.
// The tool handler captures this, so an instance must stay where it was created.
struct LookupShell {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    TovlinModel& m = rig.model();
    int calls = 0;

    LookupShell() {
        rig.mcp.onTool([this](const json::Json& message) {
            ++calls;
            // Tells the requests apart by tool name: the profile tool gets the profile fixture,
            // and any other tool gets the match tiers.
            const bool profile = message["params"]["name"] == "lol_get_summoner_profile";
            const QString file = profile ? q("opgg/profile.txt") : q("opgg/match_tiers.txt");
            return tovlin::test::FakeMcpServer::toolText(message["id"].get<std::int64_t>(),
                                                         tovlin::test::fixture(file).toStdString());
        });
        m.navigation().showPage(view::Page::profile);
    }
};

TEST(LookupCommands, LookUpIsOfferedOnTheProfilePageWhileNoLookupRuns) {
    const std::function<void(TovlinModel&)> refusedWhen[] = {
        [](TovlinModel& m) { m.navigation().showPage(view::Page::live); },
        [](TovlinModel& m) { model::test::editMatch(m).unsupported.set(true); },
        [](TovlinModel& m) { model::test::PlayerLookupSeam::lookingUp(m.playerLookup()).set(true); },
    };
    // A new shell for each condition keeps one refusal reason from hiding another.
    for (const auto& given : refusedWhen) {
        LookupShell s;
        given(s.m);
        EXPECT_EQ(Dispatch::execute(c::LookUp{q("Faker"), q("KR1"), q("KR")}, s.m), q("lookUp: not offered now"));
        // Runs the work that is already queued, so a lookup started in spite of the refusal could
        // show up in the call count.
        tovlin::test::drainEvents();
        EXPECT_EQ(s.calls, 0);
        EXPECT_EQ(s.m.playerLookup().result(), std::nullopt);
    }

    LookupShell s;
    model::test::editMatch(s.m).unsupported.set(false);
    EXPECT_EQ(Dispatch::execute(c::LookUp{q("Faker"), q("KR1"), q("KR")}, s.m), std::nullopt);
    EXPECT_TRUE(s.m.playerLookup().lookingUp());
    // The first lookup is still running because no events have been processed since it was
    // accepted, so a different player is refused as well.
    EXPECT_EQ(Dispatch::execute(c::LookUp{q("Other"), q("EUW"), q("EUW")}, s.m), q("lookUp: not offered now"));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !s.m.playerLookup().lookingUp(); }));
    ASSERT_TRUE(s.m.playerLookup().result());
    EXPECT_EQ(s.m.playerLookup().result()->riotId, q("Faker#KR1"));
    EXPECT_EQ(s.m.playerLookup().result()->region, q("KR"));
    // The total is two requests for the one accepted lookup, so the refused one added none.
    EXPECT_EQ(s.calls, 2);
}

TEST(LookupCommands, LookupBackClearsTheResultAndTheField) {
    LookupShell s;
    EXPECT_EQ(Dispatch::execute(c::LookupBack{}, s.m), q("lookupBack: not offered now"));
    model::test::PlayerLookupSeam::show(s.m.playerLookup(), model::Lookup{q("Faker#KR1"), {}, true, q("KR")});
    s.m.playerLookup().setTyped(q("Fa"));
    s.m.navigation().showPage(view::Page::champions);
    // A result is present and only the page is wrong. The same command succeeds once the profile
    // page is back.
    EXPECT_EQ(Dispatch::execute(c::LookupBack{}, s.m), q("lookupBack: not offered now"));
    s.m.navigation().showPage(view::Page::profile);
    // Fills the field again just before the command, so that the empty text checked afterwards is
    // the command's doing.
    s.m.playerLookup().setTyped(q("Fa"));
    EXPECT_EQ(Dispatch::execute(c::LookupBack{}, s.m), std::nullopt);
    EXPECT_EQ(s.m.playerLookup().result(), std::nullopt);
    EXPECT_EQ(s.m.playerLookup().typed(), QString());
    EXPECT_EQ(model::test::PlayerLookupSeam::writes(s.m.playerLookup()), 2);
}

}  // namespace
}  // namespace tovlin::shell
