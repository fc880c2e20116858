/*
 * Pins the JSON of the build card, the apply panel and the rune page. Each test fills one record
 * by hand, once sparsely and once or more with its optional parts, and compares the full text that
 * wire() returns. Together the pairs show which members are written even when empty and which lose
 * their key. Expected keys are in alphabetical order, so the order of assignments in a test has no
 * effect on the text.
 */
#include "view/view_state_build.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

// Fills only the name. The empty text is still written, while icon, detail and source are left
// out, which keeps the expected JSON short wherever an item's details don't matter.
Item viewStateBuildNamed(const char* name) { return Item{name, "", {}, {}, {}}; }

TEST(ViewStateBuild, MinimalCardWritesEveryArray) {
    // No boots, icon or freshness note: those keys are left out, the arrays are written.
    Build b;
    b.champion = "Ahri";
    b.keystone = viewStateBuildNamed("Electrocute");
    b.primaryStyle = "Domination";
    b.secondaryStyle = "Sorcery";
    // position and statsLine were never set, yet both are expected as empty strings: plain strings
    // behave like the arrays and keep their key.
    EXPECT_EQ(wire(b),
              R"j({"art":[],"caption":[],"champion":"Ahri","core":[],"keystone":{"name":"Electrocute","text":""},)j"
              R"j("levels":[],"position":"","primaryRunes":[],"primaryStyle":"Domination","secondaryRunes":[],)j"
              R"j("secondaryStyle":"Sorcery","shards":[],"skillMax":[],"skillStart":[],"spells":[],"starter":[],)j"
              R"j("statsLine":""})j");
}

// Sets the optional members boots, icon and standIn and puts something in each list. position and
// statsLine stay unset and so are still written as "".
TEST(ViewStateBuild, FullCard) {
    Build b;
    b.champion = "Ahri";
    b.icon = "https://x.test/Ahri.png";
    b.caption = {"Mid", "no. 1 on your list"};
    // This item has an icon and a source but no detail. Source takes its text, rate and tone in
    // that order, while the JSON lists rate, text, tone.
    b.keystone = Item{"Electrocute", "Burst", "https://x.test/r/8112.png", {},
                      Source{"rune page: 53.0% · 1,204 games (OP.GG)", "53.0%", "positive"}};
    b.primaryStyle = "Domination";
    b.primaryRunes = {viewStateBuildNamed("Taste of Blood")};
    b.secondaryStyle = "Sorcery";
    b.secondaryRunes = {viewStateBuildNamed("Transcendence")};
    b.shards = {viewStateBuildNamed("Adaptive Force")};
    b.spells = {viewStateBuildNamed("Flash"), viewStateBuildNamed("Ignite")};
    // The counterpart of the keystone above: a detail, but no icon and no source. Between the two,
    // each optional member of Item is seen both written and left out.
    b.starter = {Item{"Doran's Ring", "Mana", {}, "400 gold", {}}};
    b.core = {viewStateBuildNamed("Luden's Companion")};
    b.boots = viewStateBuildNamed("Sorcerer's Shoes");
    b.skillStart = {"Q", "W", "E"};
    b.skillMax = {"Q", "W", "E"};
    // A plain sequence in which repeats count: the second Q must survive, and the entries must not
    // be sorted or merged.
    b.levels = {"Q", "W", "E", "Q"};
    b.standIn = "OP.GG isn't responding, so you're seeing the last saved build (3 hours ago).";
    b.art = {"https://x.test/splash/Ahri_0.jpg"};
    EXPECT_EQ(wire(b),
              R"j({"art":["https://x.test/splash/Ahri_0.jpg"],"boots":{"name":"Sorcerer's Shoes","text":""},)j"
              R"j("caption":["Mid","no. 1 on your list"],"champion":"Ahri",)j"
              R"j("core":[{"name":"Luden's Companion","text":""}],"icon":"https://x.test/Ahri.png",)j"
              R"j("keystone":{"icon":"https://x.test/r/8112.png","name":"Electrocute",)j"
              R"j("source":{"rate":"53.0%","text":"rune page: 53.0% · 1,204 games (OP.GG)","tone":"positive"},)j"
              R"j("text":"Burst"},"levels":["Q","W","E","Q"],"position":"",)j"
              R"j("primaryRunes":[{"name":"Taste of Blood","text":""}],"primaryStyle":"Domination",)j"
              R"j("secondaryRunes":[{"name":"Transcendence","text":""}],"secondaryStyle":"Sorcery",)j"
              R"j("shards":[{"name":"Adaptive Force","text":""}],"skillMax":["Q","W","E"],)j"
              R"j("skillStart":["Q","W","E"],"spells":[{"name":"Flash","text":""},{"name":"Ignite","text":""}],)j"
              R"j("standIn":"OP.GG isn't responding, so you're seeing the last saved build (3 hours ago).",)j"
              R"j("starter":[{"detail":"400 gold","name":"Doran's Ring","text":"Mana"}],"statsLine":""})j");
}

// Builds a fresh Apply for each state, so no button, message or flag from one case can leak into
// the next. The state is a plain word that the test assigns itself; the other fields are not
// derived from it.
TEST(ViewStateBuild, ApplyStates) {
    Apply idle;
    idle.state = "idle";
    EXPECT_EQ(wire(idle), R"j({"checks":[],"enabled":false,"primary":false,"state":"idle"})j");

    Apply applied;
    // The checks stay in the order given, runes before items, and each is written with both of its
    // flags, also when they are false.
    applied.checks = {{"optRunes", "Rune page", true, true}, {"optItems", "Item set", false, false}};
    applied.state = "applied";
    applied.button = "Apply";
    applied.primary = true;
    applied.enabled = true;
    applied.help = "Finish the rune page first, or untick Rune page.";
    // The member applied holds the line to show and is separate from the state word "applied". The
    // empty braces drop the line's mark and busy keys, so only text and tint remain.
    applied.applied = Line{"✓ Applied · You can change them in the client anytime.", Tint::signal, {}, {}};
    EXPECT_EQ(wire(applied),
              R"j({"applied":{"text":"✓ Applied · You can change them in the client anytime.","tint":"signal"},)j"
              R"j("button":"Apply","checks":[{"enabled":true,"key":"optRunes","on":true,"title":"Rune page"},)j"
              R"j({"enabled":false,"key":"optItems","on":false,"title":"Item set"}],"enabled":true,)j"
              R"j("help":"Finish the rune page first, or untick Rune page.","primary":true,"state":"applied"})j");

    // A button label alone does not switch the button on: enabled and primary keep their default
    // and are written as false. The failure text goes under its own key, not under help.
    Apply failed;
    failed.state = "failed";
    failed.button = "Apply";
    failed.failed = "The client refused the rune page.";
    EXPECT_EQ(wire(failed),
              R"j({"button":"Apply","checks":[],"enabled":false,"failed":"The client refused the rune page.",)j"
              R"j("primary":false,"state":"failed"})j");

    Apply full;
    // The name pagesFull is used twice, as the state word here and as the nested object with the
    // question and its two answers. Setting one does not set the other, so both are assigned.
    full.state = "pagesFull";
    // The values are in the order text, overwrite, cancel. The curly quotes are not ASCII and must
    // reach the JSON unescaped.
    full.pagesFull = Apply::PagesFull{"You already have the maximum number of rune pages.", "Overwrite “Mid”", "Cancel"};
    EXPECT_EQ(wire(full),
              R"j({"checks":[],"enabled":false,"pagesFull":{"cancel":"Cancel","overwrite":"Overwrite “Mid”",)j"
              R"j("text":"You already have the maximum number of rune pages."},"primary":false,"state":"pagesFull"})j");
}

// Compares a page without runes first, and then the same page with rows, shards and the editing
// part added.
TEST(ViewStateBuild, RunePage) {
    Runes minimal;
    minimal.primary.name = "Domination";
    minimal.secondary.name = "Sorcery";
    minimal.shardsTitle = "Stat shards";
    // No edit key is expected, because edit was not set. Both trees still carry a rows array,
    // though it is empty.
    EXPECT_EQ(wire(minimal),
              R"j({"primary":{"name":"Domination","rows":[]},"secondary":{"name":"Sorcery","rows":[]},)j"
              R"j("shards":[],"shardsTitle":"Stat shards"})j");

    // Neither recommended nor open: those keys are absent, never false.
    Runes::Rune plain{"Cheap Shot", "Damage", {}, false, 8126, false, false, {}, {}};
    // Sets all that the plain rune leaves out: icon, source, note, recommended and open. The \n in
    // the note is a real line break here, while in the raw literals below it is a backslash and an
    // n, so the test also checks that the break is escaped.
    Runes::Rune chosen{"Electrocute", "Burst", "https://x.test/r/8112.png", true, 8112, true, true,
                       Source{"rune page", "53.0%", "positive"}, "on the recommended page\npick rate vs Zed: 9%"};
    // Copies the minimal page, which is why the tree names and the shard title appear again in the
    // expected text without being set here.
    Runes full = minimal;
    // Two rows, the second of them empty. The empty row must be kept as [], giving [[chosen,
    // plain],[]], so that the row positions do not shift.
    full.primary.rows = {{chosen, plain}, {}};
    // The double braces make one row with one rune, which is written as [[plain]]. Shards are
    // nested by row in the same way as the runes of a tree.
    full.shards = {{plain}};
    // After the two tree lists come five strings in the order help, treeHelp, edited, reset,
    // resetHelp. Two of them swapped would still compile, and only the comparison below would
    // notice.
    full.edit = Runes::Edit{{{"8100", "Domination"}, {"8200", "Sorcery"}},
                            {{"8200", "Sorcery"}},
                            "Click a rune to swap it in; Apply writes the edited page.",
                            "Choose another tree",
                            "Pick a keystone.",
                            "Reset",
                            "Brings back the build's recommended rune page: Electrocute, Sorcery."};
    // The plain rune was put into both a tree row and a shard row, so its JSON is written once
    // here and inserted twice below.
    const std::string plainJson = R"j({"id":8126,"name":"Cheap Shot","on":false,"text":"Damage"})j";
    EXPECT_EQ(wire(full),
              R"j({"edit":{"edited":"Pick a keystone.","help":"Click a rune to swap it in; Apply writes the edited page.",)j"
              R"j("primaryTrees":[{"key":"8100","title":"Domination"},{"key":"8200","title":"Sorcery"}],)j"
              R"j("reset":"Reset","resetHelp":"Brings back the build's recommended rune page: Electrocute, Sorcery.",)j"
              R"j("secondaryTrees":[{"key":"8200","title":"Sorcery"}],"treeHelp":"Choose another tree"},)j"
              R"j("primary":{"name":"Domination","rows":[[{"icon":"https://x.test/r/8112.png","id":8112,)j"
              R"j("name":"Electrocute","note":"on the recommended page\npick rate vs Zed: 9%","on":true,"open":true,)j"
              R"j("recommended":true,"source":{"rate":"53.0%","text":"rune page","tone":"positive"},"text":"Burst"},)j" +
                  plainJson + R"j(],[]]},"secondary":{"name":"Sorcery","rows":[]},"shards":[[)j" + plainJson +
                  R"j(]],"shardsTitle":"Stat shards"})j");
}

}  // namespace
}  // namespace tovlin::view
