/*
 * Pins the exact JSON text that a BuildPage and its nested records turn into. Each test fills
 * records, passes them to wire() and compares the whole result with a literal, so a renamed, added
 * or dropped key fails the comparison. minimalPage() gives two of the tests their starting point,
 * and the full test then sets the optional sections on top of it. In the expected text object keys
 * stand in alphabetical order, whatever order the members were assigned in, while arrays keep the
 * order they were filled in.
 */
#include "view/view_state_build_page.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

// Gives an Item only its name. The text is a plain string and is still written when empty, while
// the three empty braces leave out their keys, so named("Charm") becomes
// {"name":"Charm","text":""}.
Item named(const char* name) { return Item{name, "", {}, {}, {}}; }

// Sets the two titles that the tests expect to see filled and leaves all other members at their
// defaults. Whatever else appears in its JSON is therefore a default that is written even when
// nobody sets it.
BuildPage minimalPage() {
    BuildPage p;
    p.source = "Meta build";
    p.choicesTitle = "Builds";
    return p;
}

// Unset lists must arrive as [] and unset maps as {}, so a reader can loop over them without
// checking for the key. Unset sections such as header or runes have no key at all.
TEST(ViewStateBuildPage, WithoutSectionsWritesEmptyArraysAndObjects) {
    EXPECT_EQ(wire(minimalPage()),
              R"j({"abilities":{},"choices":[],"choicesTitle":"Builds","core":[],"foes":[],"numbers":{},)j"
              R"j("options":[],"own":[],"source":"Meta build"})j");
    // Setting loading to false must give the same text as leaving it unset: the key appears only
    // when the value is true, as in the full test.
    BuildPage notLoading = minimalPage();
    notLoading.loading = false;
    EXPECT_EQ(wire(notLoading), wire(minimalPage()));
}

TEST(ViewStateBuildPage, ChoiceWithoutRate) {
    // The empty braces for rate, tone, note and players remove those keys, but the empty sub is a
    // plain string and stays as "sub":"". The initializer is positional, so its values must follow
    // the member order of Choice.
    Choice c{"foes", "Against another:", "", {}, {}, false, false, "Pick an opponent.", wireWord(BuildRow::Kind::foes),
             {}, {}};
    EXPECT_EQ(wire(c),
              R"j({"faded":false,"help":"Pick an opponent.","key":"foes","kind":"foes","on":false,"sub":"",)j"
              R"j("title":"Against another:"})j");
}

TEST(ViewStateBuildPage, Full) {
    BuildPage p = minimalPage();
    // A section that holds a default record is still present and is written out with all its empty
    // fields. Only a section that was never assigned loses its key.
    p.build = Build{};
    p.pending = Line{"Loading from OP.GG…", Tint::haze, {}, {}};
    // on is true and faded is false here, so swapping these two neighbouring flags would show up
    // in the JSON. The players keep their order, Faker before Chovy.
    p.choices = {Choice{"otp", "Leaderboard build", "12 Master+ players · 345 games", "54.2%", "positive", true, false,
                        "Help.", wireWord(BuildRow::Kind::pick), "few Master+ games in this position",
                        std::vector<std::string>{"Faker", "Chovy"}}};
    p.own = {OwnGame{"own:7", "12 May", named("Electrocute"), {named("Luden's")}, false, "12 May · Win · Electrocute · Luden's", "Click one to see it."}};
    p.foes = {Foe{"foe:238", Champ{238, "Zed", {}}, "vs Zed", false}};
    // The section has to be assigned before the arrow can reach its state. The other Apply fields
    // stay at their defaults, which gives empty checks and false for enabled and primary.
    p.apply = Apply{};
    p.apply->state = "idle";
    p.augments = Augments{"Popular augments", {Augments::Augment{1, "Quest", "Do it."}},
                          "Popularity order from OP.GG, with no win rates.", "Couldn't load the OP.GG data."};
    // The three stats step through the optional parts: the first has tone and bar, the second only
    // bar, the third neither. The bar 0.5785714285714285 must come out with all its digits, so
    // rounding in the number writer would fail here.
    p.header = Header{"Mid", "patch 15.12.1", 1, "Tier 1", "Rank: #3 / 60",
                      {Header::Stat{"52.1%", "Win rate", "positive", 0.5785714285714285},
                       Header::Stat{"8%", "Pick rate", {}, 0.4}, Header::Stat{"12,345", "Games", {}, {}}},
                      "Main position: Mid (91%). A rare pick in this position.", "Possible focus · Vision: wards",
                      "Your record · Ahri: 12 games · 58.3%"};
    p.runes = Runes{};
    // Indexing creates the entry, and the map key "runes" becomes the JSON key inside numbers.
    p.numbers["runes"] = Numbers{"53.0%", "positive", "1,204 games · 40% pick rate"};
    p.matchup = Matchup{};
    // The two lists cover opposite cases. hard has a row and no note, so the note key is missing;
    // easy has a note and no rows, so rows is written as [].
    p.hard = Matchups{"Hard matchups", {Matchups::Row{Champ{238, "Zed", {}}, "45.0%", "negative", "1,000"}}, {}};
    p.easy = Matchups{"Easy matchups", {}, "note"};
    // combos carries videos but no line, and tips just below carries a line but no videos, so each
    // optional of Fold is seen both present and absent.
    p.combos = Fold{"Combos", {}, {"E Q W"}, std::vector<bool>{true}};
    p.tips = Fold{"Tips", "Ahri (1)", {"Charm first."}, {}};
    p.options = {Options{"4th item", {Options::Option{named("Zhonya's"), "0.0%", "muted", "0", "Zhonya's, 0.0%, 0 games"}}}};
    p.aram = Aram{};
    p.loading = true;
    p.hint = "Plan your champion on the Lobby step.";
    // The shares are plain fractions, 0.75 and 0.25, and are written as numbers, not as percentage
    // text.
    p.damage = Damage{"Mostly magic damage", {{"magic", "Magic", 0.75}, {"physical", "Physical", 0.25}}};
    // The second part has no price, so its object holds only the item, while the first one also
    // has "price":"1,200".
    p.core = {Core{named("Luden's"), "2,900", {Core::Part{named("Lost Chapter"), "1,200"}, Core::Part{named("Amp"), {}}}}};
    p.mostBuilt = MostBuilt{"Most built items", {MostBuilt::Row{named("Luden's"), "81%"}}, "Built in this share of games."};
    p.veryLow = "Very little data.";
    // R is inserted before E on purpose to matter: the expected JSON lists E first, so the output
    // must not depend on insertion order.
    p.abilities["R"] = named("Spirit Rush");
    p.abilities["E"] = named("Charm");

    // The JSON of a default Build, kept apart so that the page text below stays readable. It has
    // no boots, icon or standIn key, because those are written only when set.
    const std::string emptyBuild =
        R"j({"art":[],"caption":[],"champion":"","core":[],"keystone":{"name":"","text":""},"levels":[],"position":"",)j"
        R"j("primaryRunes":[],"primaryStyle":"","secondaryRunes":[],"secondaryStyle":"","shards":[],"skillMax":[],)j"
        R"j("skillStart":[],"spells":[],"starter":[],"statsLine":""})j";
    // Adjacent raw literals are joined first, and then the std::string in the middle makes both
    // plus signs string concatenations. A comma or brace lost next to emptyBuild breaks the match,
    // so the pieces have to meet exactly.
    EXPECT_EQ(wire(p),
              R"j({"abilities":{"E":{"name":"Charm","text":""},"R":{"name":"Spirit Rush","text":""}},)j"
              R"j("apply":{"checks":[],"enabled":false,"primary":false,"state":"idle"},)j"
              R"j("aram":{"bench":[],"benchTitle":"","hint":{"text":"","tint":"mist"},"map":"","swapping":false,)j"
              R"j("team":{"bans":[],"facts":[],"signals":false,"slots":[],"title":""},"title":""},)j"
              R"j("augments":{"failed":"Couldn't load the OP.GG data.","note":"Popularity order from OP.GG, with no win rates.",)j"
              R"j("rows":[{"name":"Quest","rank":1,"text":"Do it."}],"title":"Popular augments"},)j"
              R"j("build":)j" + emptyBuild +
                  R"j(,"choices":[{"faded":false,"help":"Help.","key":"otp","kind":"pick",)j"
                  R"j("note":"few Master+ games in this position","on":true,"players":["Faker","Chovy"],"rate":"54.2%",)j"
                  R"j("sub":"12 Master+ players · 345 games","title":"Leaderboard build","tone":"positive"}],)j"
                  R"j("choicesTitle":"Builds","combos":{"rows":["E Q W"],"title":"Combos","videos":[true]},)j"
                  R"j("core":[{"item":{"name":"Luden's","text":""},"parts":[{"item":{"name":"Lost Chapter","text":""},)j"
                  R"j("price":"1,200"},{"item":{"name":"Amp","text":""}}],"price":"2,900"}],)j"
                  R"j("damage":{"label":"Mostly magic damage","parts":[{"key":"magic","share":0.75,"title":"Magic"},)j"
                  R"j({"key":"physical","share":0.25,"title":"Physical"}]},)j"
                  R"j("easy":{"note":"note","rows":[],"title":"Easy matchups"},)j"
                  R"j("foes":[{"champion":{"id":238,"name":"Zed"},"key":"foe:238","on":false,"title":"vs Zed"}],)j"
                  R"j("hard":{"rows":[{"champion":{"id":238,"name":"Zed"},"games":"1,000","rate":"45.0%","tone":"negative"}],)j"
                  R"j("title":"Hard matchups"},)j"
                  R"j("header":{"focus":"Possible focus · Vision: wards",)j"
                  R"j("offRole":"Main position: Mid (91%). A rare pick in this position.","position":"Mid",)j"
                  R"j("record":"Your record · Ahri: 12 games · 58.3%","rest":"Rank: #3 / 60","source":"patch 15.12.1",)j"
                  R"j("stats":[{"bar":0.5785714285714285,"label":"Win rate","tone":"positive","value":"52.1%"},)j"
                  R"j({"bar":0.4,"label":"Pick rate","value":"8%"},{"label":"Games","value":"12,345"}],)j"
                  R"j("tier":1,"tierText":"Tier 1"},)j"
                  R"j("hint":"Plan your champion on the Lobby step.","loading":true,)j"
                  R"j("matchup":{"facts":[],"tips":[],"title":""},)j"
                  R"j("mostBuilt":{"help":"Built in this share of games.","rows":[{"item":{"name":"Luden's","text":""},)j"
                  R"j("pick":"81%"}],"title":"Most built items"},)j"
                  R"j("numbers":{"runes":{"rate":"53.0%","rest":"1,204 games · 40% pick rate","tone":"positive"}},)j"
                  R"j("options":[{"rows":[{"games":"0","item":{"name":"Zhonya's","text":""},"rate":"0.0%","spoken":"Zhonya's, 0.0%, 0 games",)j"
                  R"j("tone":"muted"}],)j"
                  R"j("title":"4th item"}],)j"
                  R"j("own":[{"help":"Click one to see it.","items":[{"name":"Luden's","text":""}],"key":"own:7",)j"
                  R"j("keystone":{"name":"Electrocute","text":""},"on":false,)j"
                  R"j("spoken":"12 May · Win · Electrocute · Luden's","when":"12 May"}],)j"
                  R"j("pending":{"text":"Loading from OP.GG…","tint":"haze"},)j"
                  R"j("runes":{"primary":{"name":"","rows":[]},"secondary":{"name":"","rows":[]},"shards":[],)j"
                  R"j("shardsTitle":""},"source":"Meta build",)j"
                  R"j("tips":{"line":"Ahri (1)","rows":["Charm first."],"title":"Tips"},"veryLow":"Very little data."})j");
}

}  // namespace
}  // namespace tovlin::view
