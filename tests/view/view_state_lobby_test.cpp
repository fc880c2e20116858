/*
 * Checks the JSON text of the lobby and ARAM records, each in a sparse form and in one with nearly
 * every part filled. The lobby tests share one build and its expected text, which is spliced into
 * the larger literal wherever that build appears. The ARAM tests share a sparse record that the
 * full test then overrides field by field. The comparisons are exact, so a changed default, a
 * renamed key or a different number format fails them.
 */
#include "view/view_state_aram.h"
#include "view/view_state_lobby.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

// Expected text of the build made by ahriBuild, so the two must change together. Apart from the
// champion it shows a build's defaults: blank strings and empty arrays are written, and even the
// keystone appears as an object with a blank name and text.
const char* const kEmptyBuild =
    R"j({"art":[],"caption":[],"champion":"Ahri","core":[],"keystone":{"name":"","text":""},"levels":[],)j"
    R"j("position":"","primaryRunes":[],"primaryStyle":"","secondaryRunes":[],"secondaryStyle":"","shards":[],)j"
    R"j("skillMax":[],"skillStart":[],"spells":[],"starter":[],"statsLine":""})j";

Build ahriBuild() {
    Build b;
    b.champion = "Ahri";
    return b;
}

// The three list fields lanes, lists and meta are never set here and still appear as []. Parts
// such as build, banList and swiftplay are optional and leave no trace.
TEST(ViewStateLobby, AramLobbyIsMinimal) {
    Lobby l;
    l.title = "Get ready";
    l.aram = true;
    l.note = "In ARAM the game hands you your champion.";
    l.listsTitle = "Your pick list";
    EXPECT_EQ(wire(l),
              R"j({"aram":true,"lanes":[],"lists":[],"listsTitle":"Your pick list","meta":[],)j"
              R"j("note":"In ARAM the game hands you your champion.","title":"Get ready"})j");
}

TEST(ViewStateLobby, Full) {
    Lobby l;
    l.title = "Get ready";
    l.subtitle = "Your positions in the lobby: Mid and Top.";
    // The values go by position: lane first, title second, rows third and note fourth. A new
    // member in the middle of List would shift the values in these initializers, so each of them
    // has to be updated with it.
    l.lists = {List{"mid", "Your pick list", {}, {}, {}, {}, {}, {}, {}, {}}};
    l.hint = "In champion select, the list of the lane you get leads Your pick.";
    l.build = ahriBuild();
    l.meta = {List{{}, "Strong right now · Mid", {}, "Loading from OP.GG…", {}, {}, {}, {}, {}, {}}};
    l.banList = List{{}, "Your ban list", {}, {}, {}, {}, {}, {}, {}, {}};
    l.form = List{{}, "Your form", {}, {}, {}, {}, {}, {}, {}, {}};
    l.note = "Tier and win rate are for the champion's main position (OP.GG, current patch).";
    l.listsTitle = "Your pick list";
    Swiftplay sp;
    sp.apply.checks = {{"swiftRunes", "Rune page", true, true}};
    sp.apply.state = "idle";
    sp.apply.button = "Apply to both";
    // The button's own enabled flag is not set and is written as false, even though the check
    // above it has enabled true; the two flags belong to different objects.
    sp.apply.primary = true;
    sp.hint = "Apply writes the runes and summoner spells to your two Swiftplay slots.";
    // A slot has a title, an optional build and an optional missing text. The first slot fills the
    // build and the second the text. An empty build value means no build key at all, not the blank
    // build of kEmptyBuild.
    sp.slots = {Swiftplay::Slot{"Slot 1 · Mid · Ahri", ahriBuild(), {}},
                Swiftplay::Slot{"Slot 2 · Top · –", {}, "No champion in this slot yet."}};
    sp.art = {"https://x.test/splash/Ahri_0.jpg"};
    l.swiftplay = sp;
    l.pending = Line{"Loading from OP.GG…", Tint::haze, {}, {}};
    l.hideBreaks = "Hide for today";
    l.challenge = "Challenge · 2/5";
    l.listsFull = "Full: up to 5 champions per lane. Remove one to add another.";
    l.pickSet = true;
    l.lanes = {{"jungle", "Jgl"}};
    // The cast to std::string is needed because a literal and a const char* cannot be added.
    // Further on kEmptyBuild is added without it, since the left side is a std::string by then.
    // The aram flag is not set in this test and still appears as false.
    EXPECT_EQ(wire(l),
              R"j({"aram":false,"banList":{"rows":[],"title":"Your ban list"},"build":)j" + std::string(kEmptyBuild) +
                  R"j(,"challenge":"Challenge · 2/5","form":{"rows":[],"title":"Your form"},"hideBreaks":"Hide for today",)j"
                  R"j("hint":"In champion select, the list of the lane you get leads Your pick.",)j"
              R"j("lanes":[{"key":"jungle","title":"Jgl"}],)j"
                  R"j("lists":[{"lane":"mid","rows":[],"title":"Your pick list"}],)j"
                  R"j("listsFull":"Full: up to 5 champions per lane. Remove one to add another.",)j"
                  R"j("listsTitle":"Your pick list",)j"
                  R"j("meta":[{"note":"Loading from OP.GG…","rows":[],"title":"Strong right now · Mid"}],)j"
                  R"j("note":"Tier and win rate are for the champion's main position (OP.GG, current patch).",)j"
                  R"j("pending":{"text":"Loading from OP.GG…","tint":"haze"},"pickSet":true,)j"
                  R"j("subtitle":"Your positions in the lobby: Mid and Top.",)j"
                  R"j("swiftplay":{"apply":{"button":"Apply to both","checks":[{"enabled":true,"key":"swiftRunes",)j"
                  R"j("on":true,"title":"Rune page"}],"enabled":false,"primary":true,"state":"idle"},)j"
                  R"j("art":["https://x.test/splash/Ahri_0.jpg"],)j"
                  R"j("hint":"Apply writes the runes and summoner spells to your two Swiftplay slots.",)j"
                  R"j("slots":[{"build":)j" +
                  kEmptyBuild +
                  R"j(,"title":"Slot 1 · Mid · Ahri"},{"missing":"No champion in this slot yet.",)j"
                  R"j("title":"Slot 2 · Top · –"}]},"title":"Get ready"})j");
}

// The bench title is plain text, so its 0 is not counted from the bench; a test that adds a
// champion has to set the title as well, as the full one does.
Aram minimalAram() {
    Aram a;
    a.title = "ARAM · your champion: Ahri";
    a.map = "Howling Abyss";
    a.team.title = "Your team";
    a.benchTitle = "Available champions · 0";
    a.hint = Line{"click to switch", Tint::haze, {}, {}};
    return a;
}

// Without any setting, swapping is written as false while benchWaiting and offer are left out, so
// the first is a plain flag and the others are optional.
TEST(ViewStateAram, Minimal) {
    EXPECT_EQ(wire(minimalAram()),
              R"j({"bench":[],"benchTitle":"Available champions · 0","hint":{"text":"click to switch","tint":"haze"},)j"
              R"j("map":"Howling Abyss","swapping":false,)j"
              R"j("team":{"bans":[],"facts":[],"signals":false,"slots":[],"title":"Your team"},)j"
              R"j("title":"ARAM · your champion: Ahri"})j");
    // Without statistics a bench champion holds only its champion, label, place and art.
    EXPECT_EQ(wire(Aram::Benched{Champ{1, "Annie", {}}, "Switch to Annie", 1, "https://x.test/a.jpg", {}, {}, {}, {},
                                 {}, {}}),
              R"j({"art":"https://x.test/a.jpg","champion":{"id":1,"name":"Annie"},"label":"Switch to Annie","place":1})j");
}

TEST(ViewStateAram, Full) {
    Aram a = minimalAram();
    a.title = "ARAM · pick your champion";
    a.benchTitle = "Available champions · 1";
    // After champion, label and place come art, tier, tier text, rate, tone, bar and games. Art is
    // empty and has no key, but tier 0 is a real value and is written as "tier":0, so presence
    // decides here and not whether the number is zero.
    a.bench = {Aram::Benched{Champ{1, "Annie", {}}, "Switch to Annie", 1, {}, 0, "OP", "53.5%", "positive", 0.675,
                             "1,234 games"}};
    a.swapping = true;
    // The offer carries its own hint beside the page's, which still reads "click to switch" from
    // minimalAram. Its champion has a bar of 0.0, which comes out as 0 without a decimal point,
    // while 0.675 above keeps its digits.
    a.offer = Aram::Offer{"Offered champions · 1", Line{"Locking in…", Tint::haze, {}, {}},
                          {Aram::Benched{Champ{2, "Olaf", {}}, "Pick and lock in Olaf", 1, {}, 3, "T3", "44.0%",
                                         "negative", 0.0, "99 games"}},
                          true};
    // False has to be set explicitly to get this key; the minimal record, where it is unset, has
    // none.
    a.benchWaiting = false;
    EXPECT_EQ(wire(a),
              R"j({"bench":[{"bar":0.675,"champion":{"id":1,"name":"Annie"},"games":"1,234 games",)j"
              R"j("label":"Switch to Annie","place":1,"rate":"53.5%","tier":0,"tierText":"OP","tone":"positive"}],)j"
              R"j("benchTitle":"Available champions · 1","benchWaiting":false,)j"
              R"j("hint":{"text":"click to switch","tint":"haze"},"map":"Howling Abyss",)j"
              R"j("offer":{"champions":[{"bar":0,"champion":{"id":2,"name":"Olaf"},"games":"99 games",)j"
              R"j("label":"Pick and lock in Olaf","place":1,"rate":"44.0%","tier":3,"tierText":"T3","tone":"negative"}],)j"
              R"j("hint":{"text":"Locking in…","tint":"haze"},"picking":true,"title":"Offered champions · 1"},)j"
              R"j("swapping":true,"team":{"bans":[],"facts":[],"signals":false,"slots":[],"title":"Your team"},)j"
              R"j("title":"ARAM · pick your champion"})j");
}

}  // namespace
}  // namespace tovlin::view
