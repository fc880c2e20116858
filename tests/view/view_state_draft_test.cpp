/*
 * Pins the JSON of the draft view, from an almost empty one to one with its optional sections
 * filled. minimalDraft() supplies the base for both, and the full test changes some of its values
 * and adds sections. The rows for swap requests are checked on their own in between. All
 * comparisons are on the complete text, with keys in alphabetical order, so an unexpected extra
 * key fails as well.
 */
#include "view/view_state_draft.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

// Sets titles only on sections that are part of each draft: both teams, the pick card and the meta
// list. They can be filled without being created first, unlike apply or matchup in the full test.
Draft minimalDraft() {
    Draft d;
    d.title = "Draft";
    d.ours.title = "Your team";
    d.theirs.title = "Enemy team";
    d.pick.title = "Your pick";
    d.pick.status = Line{"Waiting for your turn", Tint::quiet, {}, {}};
    d.meta.title = "Strong right now";
    d.meta.note = "Loading from OP.GG…";
    return d;
}

// The adjacent literals form one string. The four turn and phase flags are written even when
// false, unlike optional flags such as the mark of a Line, which vanish when unset.
const char* const kMinimalDraft =
    R"j({"abilities":{},"banPhase":false,"banTurn":false,"declaring":false,)j"
    R"j("meta":{"note":"Loading from OP.GG…","rows":[],"title":"Strong right now"},)j"
    R"j("ours":{"bans":[],"facts":[],"signals":false,"slots":[],"title":"Your team"},)j"
    R"j("pick":{"bold":false,"clickable":false,"done":false,"heads":[],"rows":[],)j"
    R"j("status":{"text":"Waiting for your turn","tint":"quiet"},"title":"Your pick"},"pickTurn":false,)j"
    R"j("theirs":{"bans":[],"facts":[],"signals":false,"slots":[],"title":"Enemy team"},"title":"Draft"})j";

// The pick card is a fixed part of the draft and appears even without rows. ban, build and apply
// are optional, so here they must have no key, not an empty object or null.
TEST(ViewStateDraft, MinimalHasPickButNoBanBuildOrApply) {
    EXPECT_EQ(wire(minimalDraft()), kMinimalDraft);
}

TEST(ViewStateDraft, SwapRows) {
    // An incoming request with its outcome. The one below is outgoing and has no outcome, so that
    // key disappears, while incoming is still written as false.
    EXPECT_EQ(wire(Swaps::Row{"champion-swaps", 4, true, "Faker asks: Champion trade", "you'd get Zed, they'd get Ahri"}),
              R"j({"id":4,"incoming":true,"kind":"champion-swaps","outcome":"you'd get Zed, they'd get Ahri",)j"
              R"j("text":"Faker asks: Champion trade"})j");
    EXPECT_EQ(wire(Swaps::Row{"pick-order-swaps", 5, false, "Sent: Pick order swap · Faker", {}}),
              R"j({"id":5,"incoming":false,"kind":"pick-order-swaps","text":"Sent: Pick order swap · Faker"})j");
}

// Starts from the minimal draft, so the team, pick and meta sections must come out unchanged
// beside the new ones. Only the title is replaced.
TEST(ViewStateDraft, Full) {
    Draft d = minimalDraft();
    d.title = "You're picking · Mid";
    d.picksLeft = "Still to pick: 2 on your team, 3 on theirs.";
    d.banPhase = true;
    d.banTurn = true;
    d.pickTurn = true;
    d.declaring = true;
    // Only the search text is set. The editor's label, placeholder and lists are still written
    // empty once it is placed in the ban card.
    Editor search;
    search.search = "z";
    // The flags are bold false, clickable true and, after the empty list, done true. The selected
    // champion is written as the bare number 238, not as a champion object.
    d.ban = Card{"Ban suggestions", Line{"Your turn: ban", Tint::lumen, {}, {}}, false, true, {}, true,
                 "Banned and picked champions, and those on your pick list, are left out.", 238, search, {}, {}};
    // The first braces are the rows, which are written as []. The braces after the title are
    // optional parts and leave no trace, so only rows and title remain.
    d.counters = List{{}, "Strong against Zed", {}, {}, {}, {}, {}, {}, {}, {}};
    d.mine = List{{}, "Your pool · Mid", {}, {}, {}, {}, {}, {}, {}, {}};
    d.build = Build{};
    // Creates the section first, because the next lines write into it through the arrow.
    d.apply = Apply{};
    d.apply->state = "applying";
    d.apply->button = "Applying…";
    d.runes = Runes{};
    d.side = "Blue side · your team picks first";
    // Has no rows but is still written with its labels, the failure text and busy, so the section
    // can be shown without any open request.
    d.swaps = Swaps{{}, "Swap", "Accept", "Decline", "The swap didn't go through. You can do it in the client too.",
                    true};
    // A default matchup with a title put in afterwards; its facts and tips are expected as empty
    // arrays.
    d.matchup = Matchup{};
    d.matchup->title = "Matchup vs Zed";
    d.pending = Line{"Hover a champion in the client.", Tint::haze, {}, {}};
    // A list without rows can explain itself: the note is written next to the empty array.
    d.hard = Matchups{"Hard matchups · Ahri", {}, "Once your lane opponent picks, the matchup shows here."};
    // Sections keep their own empty fields, for example the default build, while abilities, which
    // no line here fills, stays {}.
    EXPECT_EQ(wire(d),
              R"j({"abilities":{},"apply":{"button":"Applying…","checks":[],"enabled":false,"primary":false,"state":"applying"},)j"
              R"j("ban":{"bold":false,"clickable":true,"done":true,"heads":[],)j"
              R"j("note":"Banned and picked champions, and those on your pick list, are left out.","rows":[],)j"
              R"j("search":{"found":[],"label":"","moves":[],"placeholder":"","removes":[],"search":"z"},)j"
              R"j("selected":238,"status":{"text":"Your turn: ban","tint":"lumen"},"title":"Ban suggestions"},)j"
              R"j("banPhase":true,"banTurn":true,)j"
              R"j("build":{"art":[],"caption":[],"champion":"","core":[],"keystone":{"name":"","text":""},)j"
              R"j("levels":[],"position":"","primaryRunes":[],"primaryStyle":"","secondaryRunes":[],)j"
              R"j("secondaryStyle":"","shards":[],"skillMax":[],"skillStart":[],"spells":[],"starter":[],)j"
              R"j("statsLine":""},)j"
              R"j("counters":{"rows":[],"title":"Strong against Zed"},"declaring":true,)j"
              R"j("hard":{"note":"Once your lane opponent picks, the matchup shows here.","rows":[],)j"
              R"j("title":"Hard matchups · Ahri"},)j"
              R"j("matchup":{"facts":[],"tips":[],"title":"Matchup vs Zed"},)j"
              R"j("meta":{"note":"Loading from OP.GG…","rows":[],"title":"Strong right now"},)j"
              R"j("mine":{"rows":[],"title":"Your pool · Mid"},)j"
              R"j("ours":{"bans":[],"facts":[],"signals":false,"slots":[],"title":"Your team"},)j"
              R"j("pending":{"text":"Hover a champion in the client.","tint":"haze"},)j"
              R"j("pick":{"bold":false,"clickable":false,"done":false,"heads":[],"rows":[],)j"
              R"j("status":{"text":"Waiting for your turn","tint":"quiet"},)j"
              R"j("title":"Your pick"},"pickTurn":true,"picksLeft":"Still to pick: 2 on your team, 3 on theirs.",)j"
              R"j("runes":{"primary":{"name":"","rows":[]},"secondary":{"name":"","rows":[]},"shards":[],)j"
              R"j("shardsTitle":""},"side":"Blue side · your team picks first",)j"
              R"j("swaps":{"accept":"Accept","busy":true,"decline":"Decline",)j"
              R"j("failed":"The swap didn't go through. You can do it in the client too.","menu":"Swap","rows":[]},)j"
              R"j("theirs":{"bans":[],"facts":[],"signals":false,"slots":[],"title":"Enemy team"},)j"
              R"j("title":"You're picking · Mid"})j");
}

}  // namespace
}  // namespace tovlin::view
