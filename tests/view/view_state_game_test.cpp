/*
 * Pins the JSON of the in-game view and of the records inside it, such as lanes, skills, items,
 * gold and honors. side() builds a player with fixed scores, which the tests adjust where they
 * need more. One test checks bare records, one checks that empty item slots keep their place, and
 * the last fills a whole Game and compares it with a single long text. Keys are expected in
 * alphabetical order and lists in the order they were filled.
 */
#include "view/view_state_game.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

// An item with a name and an empty text; the optional members are left out of the JSON. Used where
// only the item's place or its surroundings matter.
Item viewStateGameNamed(const char* name) { return Item{name, "", {}, {}, {}}; }

// Makes a player whose only variable parts are the champion name and the mine flag. The champion
// id is 1 for each name, so in the full test both Ahri and Zed carry "id":1 in the lane. tint and
// opponent are not set and come out as "mist" and false.
Side side(const char* champion, bool mine) {
    Side s;
    s.champion = Champ{1, champion, {}};
    s.mine = mine;
    s.kda = "1/2/3";
    s.cs = "120";
    s.spoken = champion;
    return s;
}

TEST(ViewStateGame, Minimal) {
    Game g;
    g.objectivesTitle = "Objectives";
    g.cards = "In-game cards: later on Windows";
    // The three captions are plain strings and are written empty, and enemies and objectives are
    // written as []. Sections such as gold, players or honor have no key until they are set.
    EXPECT_EQ(wire(g),
              R"j({"caption":"","cardCaption":"","cards":"In-game cards: later on Windows","enemies":[],"objectives":[],"objectivesTitle":"Objectives","wideCaption":""})j");

    // All members of a lane are optional, including both players and the numbers, so a default
    // lane is an empty object.
    EXPECT_EQ(wire(Lane{}), "{}");
    EXPECT_EQ(wire(side("Ahri", true)),
              R"j({"champion":{"id":1,"name":"Ahri"},"cs":"120","items":[],"kda":"1/2/3","mine":true,)j"
              R"j("opponent":false,"spoken":"Ahri","tint":"mist"})j");
    // Only lead is needed; the points, the texts and the skill order are dropped when empty.
    EXPECT_EQ(wire(Skills{"loading", {}, {}, {}, {}, {}, {}}), R"j({"lead":"loading"})j");
    EXPECT_EQ(wire(Matchup{}), R"j({"facts":[],"tips":[],"title":""})j");
    // open is written as false, while the unset busy and line have no key. The allies list is
    // written even when empty.
    EXPECT_EQ(wire(Honor{"Honor", "Honor a teammate", {}, "Honored", false, {}, {}}),
              R"j({"allies":[],"doneLabel":"Honored","open":false,"sub":"Honor a teammate","title":"Honor"})j");
}

// The index in the list is the item slot. An empty slot is therefore written as null: if it were
// skipped, B would move from index 2 to index 1 and each later item would shift too.
TEST(ViewStateGame, ItemSlotsKeepTheirPositions) {
    Side s = side("Ahri", true);
    s.items = {viewStateGameNamed("A"), std::nullopt, viewStateGameNamed("B"), viewStateGameNamed("C"), std::nullopt, viewStateGameNamed("D")};
    const auto text = wire(s);
    // Searches for the items fragment instead of comparing the whole text, so other fields of the
    // player can't fail this test. The streamed text prints the full JSON when the fragment isn't
    // found.
    EXPECT_NE(text.find(R"j("items":[{"name":"A","text":""},null,{"name":"B","text":""},{"name":"C","text":""},)j"
                        R"j(null,{"name":"D","text":""}])j"),
              std::string::npos)
        << text;
}

// Fills the sections one after another and compares once at the end. cardCaption, wideCaption and
// enemies are left alone to show that they keep their keys beside filled sections.
TEST(ViewStateGame, Full) {
    Game g;
    g.champion = Champ{103, "Ahri", {}};
    g.caption = "level 11 · Mid";
    g.objectivesTitle = "Objectives";
    g.objectives = {Timer{"dragon", "Dragon 2:15"}};
    g.notice = "Champion select was missed.";
    g.pending = Line{"Loading from OP.GG…", Tint::haze, {}, {}};
    g.build = Build{};
    // The build has to exist before its champion can be set through the arrow. Its other fields
    // stay at their defaults and match the text in build further down.
    g.build->champion = "Ahri";
    // The start list uses the state plan, and the grid uses done, now and later, so all four cell
    // words appear. "levelUp" is both the value of lead and a key of its own, which holds the
    // skill Q.
    g.skills = Skills{"levelUp", "Skill points to spend: 1", "Q", "Level up: Orb of Deception",
                      "Then: W (level 12)", "Next level: E",
                      Order{"Skill order", "Loading · your first points", "Start",
                            {Key{"Q", wireWord(GridCell::plan)}}, "Max order", {"Q", "W", "E"},
                            {Key{"Q", wireWord(GridCell::done)}, Key{"W", wireWord(GridCell::now)},
                             Key{"E", wireWord(GridCell::later)}},
                            {{"done", "Spent"}}, "Max"}};
    // The core item is owned and not next, so swapping the two flags would be noticed. A part
    // carries its cost twice, as the number 435 and as the text "435".
    g.items = Items{"Starting items", {viewStateGameNamed("Doran's Ring")}, "Items", {Items::Core{viewStateGameNamed("Luden's"), true, false}},
                    "Next item: Rabadon's · 1,200 gold to go", {Items::Part{viewStateGameNamed("Tome"), 435, "435", false}}};
    // Filled as a separate variable and copied into the game afterwards, so a field set on m after
    // that assignment would not reach the JSON.
    Matchup m;
    m.title = "Matchup vs Zed";
    m.opponent = Champ{238, "Zed", {}};
    m.caption = "your likely lane opponent";
    m.against = "Zed all-ins at 6.";
    m.tone = "negative";
    // The order is label, value, tint; the tint is an enum here and is written as the word
    // "alert".
    m.facts = {Matchup::Fact{"Lane advantage", "Zed", Tint::alert}};
    m.tip = "Keep your charm for his ult.";
    m.tipTag = "Early";
    m.tipsTitle = "Tips against Zed";
    m.tips = {"Buy Zhonya's."};
    // The second opponent has a title and tips of its own, nested under bot, and does not mix with
    // the tips above.
    m.bot = Matchup::Bot{Champ{51, "Caitlyn", {}}, "Bot lane", "Tips against Caitlyn", {"Dodge traps."}};
    m.tipHelp = "OP.GG provides this in English only";
    g.matchup = m;
    // The two empty braces between the title and the lines leave no keys, so enemy is written with
    // lines and title only.
    g.enemy = Facts{"Enemy team", {}, {}, {Line{"No frontline · based on 4/5 champions", Tint::mist, {}, {}}}};
    // Each row has text for display and numbers for calculation. The text uses a typographic minus
    // and a thousands comma, while diff is the plain number -1250. A difference of 0 is a real
    // value and is written, not treated as unset.
    g.gold = Gold{"Gold difference", "from item value", {Gold::Row{"Team", "−1,250", -1250, 30500}, Gold::Row{"Bot lane · 2v2", "0", 0, 9000}},
                  "← your team's lead · theirs →"};
    g.respawn = "Respawn in 12 s";
    // Adds the optional fields to the basic player. Zed in the same lane gets none of them, so one
    // lane shows the long and the short form side by side.
    Side ours = side("Ahri", true);
    ours.level = 11;
    ours.art = "https://x.test/tile/Ahri_0.jpg";
    ours.line = "2 kills ahead";
    ours.tint = Tint::lumen;
    ours.premade = Premade{1, "Premade group 1"};
    ours.tag = Tag{"OTP", false, "one-trick"};
    ours.jungler = "clears fast";
    // One slot that is empty gives [null], which differs from the [] of a player without any
    // slots, as Zed has here.
    ours.items = {std::nullopt};
    // Takes a copy of ours, so all of its fields have to be set before this line. The order of the
    // values is lane, text, diff, total and then the two players.
    Lane lane{"mid", "+350", 350, 7000, ours, side("Zed", false)};
    g.players = Players{"Players", "in lane pairs", "lane gold", {lane}};
    g.cards = "In-game cards · Always";
    g.permission = "No permission to record: Settings › Recording";
    g.reconnect = "Reconnect";
    // busy is a number, not a flag: it is written as 12, the same value as the champion id of the
    // one ally in the list. open is true here, and line holds the failure message.
    g.honor = Honor{"Honor", "Honor a teammate", {Honor::Ally{Champ{12, "#12", {}}, "Honor #12", false}},
                    "Honored", true, 12, "Couldn't honor. Honor them in the client."};

    // The JSON of a default build apart from the champion, which was set to Ahri above. It is kept
    // separate and joined into the expected text after "build":, so the long literal below
    // continues with the comma that follows it.
    const std::string build =
        R"j({"art":[],"caption":[],"champion":"Ahri","core":[],"keystone":{"name":"","text":""},"levels":[],)j"
        R"j("position":"","primaryRunes":[],"primaryStyle":"","secondaryRunes":[],"secondaryStyle":"","shards":[],)j"
        R"j("skillMax":[],"skillStart":[],"spells":[],"starter":[],"statsLine":""})j";
    EXPECT_EQ(wire(g),
              R"j({"build":)j" + build +
                  R"j(,"caption":"level 11 · Mid","cardCaption":"","cards":"In-game cards · Always","champion":{"id":103,"name":"Ahri"},)j"
                  R"j("enemies":[],"enemy":{"lines":[{"text":"No frontline · based on 4/5 champions","tint":"mist"}],"title":"Enemy team"},)j"
                  R"j("gold":{"foot":"← your team's lead · theirs →","rows":[{"diff":-1250,"label":"Team","text":"−1,250",)j"
                  R"j("total":30500},{"diff":0,"label":"Bot lane · 2v2","text":"0","total":9000}],"sub":"from item value",)j"
                  R"j("title":"Gold difference"},)j"
                  R"j("honor":{"allies":[{"champion":{"id":12,"name":"#12"},"done":false,"label":"Honor #12"}],"busy":12,)j"
                  R"j("doneLabel":"Honored","line":"Couldn't honor. Honor them in the client.","open":true,)j"
                  R"j("sub":"Honor a teammate","title":"Honor"},)j"
                  R"j("items":{"core":[{"item":{"name":"Luden's","text":""},"next":false,"owned":true}],)j"
                  R"j("next":"Next item: Rabadon's · 1,200 gold to go","parts":[{"affordable":false,"cost":435,"item":{"name":"Tome","text":""},"text":"435"}],)j"
                  R"j("starter":[{"name":"Doran's Ring","text":""}],)j"
                  R"j("starterTitle":"Starting items","title":"Items"},)j"
                  R"j("matchup":{"against":"Zed all-ins at 6.","bot":{"champion":{"id":51,"name":"Caitlyn"},)j"
                  R"j("tips":["Dodge traps."],"tipsTitle":"Tips against Caitlyn","title":"Bot lane"},)j"
                  R"j("caption":"your likely lane opponent","facts":[{"label":"Lane advantage","tint":"alert","value":"Zed"}],)j"
                  R"j("opponent":{"id":238,"name":"Zed"},"tip":"Keep your charm for his ult.",)j"
                  R"j("tipHelp":"OP.GG provides this in English only","tipTag":"Early","tips":["Buy Zhonya's."],)j"
                  R"j("tipsTitle":"Tips against Zed","title":"Matchup vs Zed","tone":"negative"},)j"
                  R"j("notice":"Champion select was missed.","objectives":[{"kind":"dragon","text":"Dragon 2:15"}],)j"
                  R"j("objectivesTitle":"Objectives","pending":{"text":"Loading from OP.GG…","tint":"haze"},)j"
                  R"j("permission":"No permission to record: Settings › Recording",)j"
                  R"j("players":{"caption":"in lane pairs","laneGold":"lane gold","rows":[{"diff":350,"lane":"mid",)j"
                  R"j("ours":{"art":"https://x.test/tile/Ahri_0.jpg","champion":{"id":1,"name":"Ahri"},"cs":"120",)j"
                  R"j("items":[null],"jungler":"clears fast","kda":"1/2/3","level":11,"line":"2 kills ahead","mine":true,)j"
                  R"j("opponent":false,"premade":{"group":1,"label":"Premade group 1"},"spoken":"Ahri",)j"
                  R"j("tag":{"good":false,"spoken":"one-trick","text":"OTP"},"tint":"lumen"},"text":"+350",)j"
                  R"j("theirs":{"champion":{"id":1,"name":"Zed"},"cs":"120","items":[],"kda":"1/2/3","mine":false,)j"
                  R"j("opponent":false,"spoken":"Zed","tint":"mist"},"total":7000}],"title":"Players"},)j"
                  R"j("reconnect":"Reconnect","respawn":"Respawn in 12 s",)j"
                  R"j("skills":{"lead":"levelUp","levelUp":"Q","levelUpText":"Level up: Orb of Deception",)j"
                  R"j("next":"Next level: E","order":{"grid":[{"key":"Q","state":"done"},{"key":"W","state":"now"},)j"
                  R"j({"key":"E","state":"later"}],"legend":[{"key":"done","title":"Spent"}],)j"
                  R"j("loading":"Loading · your first points","max":["Q","W","E"],"maxLabel":"Max order","maxShort":"Max",)j"
                  R"j("start":[{"key":"Q","state":"plan"}],"startLabel":"Start","title":"Skill order"},)j"
                  R"j("points":"Skill points to spend: 1","then":"Then: W (level 12)"},"wideCaption":""})j");
}

}  // namespace
}  // namespace tovlin::view
