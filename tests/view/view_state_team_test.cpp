/*
 * Checks the JSON text of the team view: seats with their tags, offers and verdicts, and the
 * team's bans, facts, scaling, damage and scout. The first test takes the records one at a time
 * with little in them, which shows what is written by default. The second builds one seat and one
 * team around it and compares the whole nested text. Numbers and the texts that describe them are
 * separate inputs, so neither is worked out from the other.
 */
#include "view/view_state_team.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

// An unpicked seat still has a champion key, with 0 as its number. The icon, player, place and
// verdict are optional and stay out of the text.
Slot emptySeat() {
    Slot s;
    s.cell = 7;
    s.name = "Not picked yet";
    return s;
}

TEST(ViewStateTeam, MinimalRecords) {
    EXPECT_EQ(wire(emptySeat()),
              R"j({"captions":[],"cell":7,"champion":0,"locked":false,"mine":false,"name":"Not picked yet",)j"
              R"j("offers":[],"opponent":false,"picking":false,"splash":[],"tags":[]})j");

    // The enemy team: no tip, no scout.
    Team enemy;
    enemy.title = "Enemy team";
    EXPECT_EQ(wire(enemy), R"j({"bans":[],"facts":[],"signals":false,"slots":[],"title":"Enemy team"})j");

    // Tag takes text, good and spoken in that order, but good is written first because the keys
    // are sorted.
    EXPECT_EQ(wire(Tag{"OTP", false, "one-trick"}), R"j({"good":false,"spoken":"one-trick","text":"OTP"})j");
    // The empty fourth value is games; with no number of games given, the key is missing.
    EXPECT_EQ(wire(Verdict{Champ{238, "Zed", {}}, "▲ 52.3%", "positive", {}, "Ahri's win rate against Zed."}),
              R"j({"help":"Ahri's win rate against Zed.","opponent":{"id":238,"name":"Zed"},"text":"▲ 52.3%",)j"
              R"j("tone":"positive"})j");
    // Phases and legend are plain lists and come out as [], while the empty missing and same texts
    // leave no key.
    EXPECT_EQ(wire(Scaling{"Scaling", {}, {}, {}, "From win rates by game length.", {}}),
              R"j({"help":"From win rates by game length.","legend":[],"phases":[],"title":"Scaling"})j");
    // The three numbers are magic, mixed and physical, in that order: 2, 0 and 3. Mixed is written
    // even at 0, though the split text beside it does not mention it, and the empty second value
    // means there is no based key.
    EXPECT_EQ(wire(Team::Damage{"Mixed damage", {}, "magic: 2 · physical: 3", 2, 0, 3, "From the client."}),
              R"j({"help":"From the client.","label":"Mixed damage","magic":2,"mixed":0,"physical":3,)j"
              R"j("split":"magic: 2 · physical: 3"})j");
}

TEST(ViewStateTeam, FullTeam) {
    Slot s;
    s.cell = 2;
    s.champion = 103;
    s.name = "Ahri";
    s.icon = "https://x.test/Ahri.png";
    s.mine = true;
    s.opponent = false;
    s.locked = true;
    s.captions = {Line{"locked in", Tint::quiet, {}, {}}};
    s.verdict = Verdict{Champ{238, "Zed", {}}, "= 49.9%", "muted", "212 games", "Few games."};
    s.splash = {"https://x.test/splash/Ahri_0.jpg"};
    s.player = "Faker#KR1";
    s.place = 3;
    s.placeText = "pick 3";
    // The values are kind, id and title; the id is written as a number and the kind as the plain
    // string given here.
    s.offers = {Offer{"position-swaps", 11, "Lane swap: you'd play Top, they'd play Mid"}};
    s.tags = {Tag{"Win streak", true, "on a win streak"}};
    s.premade = Premade{1, "Premade group 1"};

    Team t;
    t.title = "Your team";
    t.bans = {Champ{157, "Yasuo", {}}};
    // The seat is copied into the team, so its fields must be set before this point to show up in
    // the output.
    t.slots = {s};
    t.facts = {Line{"Frontline: Ornn", Tint::mist, {}, {}}};
    // Steps are signed: Late has -1 and is written with its minus sign. The legend is a list of
    // its own with three names, although there are two phases.
    t.scaling = Scaling{"Scaling", {{"Early", 2}, {"Late", -1}}, {"Early", "Mid", "Late"},
                        "Ahri: low data, left out", "Help.", "Both teams' lines overlap."};
    t.tip = "Both teams scale alike: neither gains from a short or a long game.";
    Scout scout;
    scout.title = "Lobby scout";
    scout.line = "Gold II · Queued together: 1, 2";
    // The line break in this string is one real character. The expected text is a raw literal,
    // where \n stays a backslash and an n, which is how JSON escapes a line break.
    scout.help = "Gold II\nQueued together: 1, 2";
    // The member ends in an underscore because short is a C++ keyword; the key in the JSON is
    // plain "short".
    scout.short_ = "Together: 1, 2";
    scout.average = "Gold II (4 ranked)";
    scout.averageLabel = "Team average";
    scout.together = "1, 2";
    scout.togetherLabel = "Played together";
    t.scout = scout;
    // Magic 3, mixed 0 and physical 1 add up to the 4 champions that the based text names. That
    // text is given by hand, so changed numbers need a changed text too.
    t.damage = Team::Damage{"Mostly magic damage", "based on 4/5 champions", "magic: 3 · physical: 1 · mixed: 0", 3,
                            0, 1, "From the client's champion data."};
    t.signals = true;

    // In contrast to the enemy team above, damage, scaling, scout and tip now have keys. The
    // verdict's opponent is a champion object, while the seat's opponent is a flag.
    EXPECT_EQ(wire(t),
              R"j({"bans":[{"id":157,"name":"Yasuo"}],)j"
              R"j("damage":{"based":"based on 4/5 champions","help":"From the client's champion data.",)j"
              R"j("label":"Mostly magic damage","magic":3,"mixed":0,"physical":1,)j"
              R"j("split":"magic: 3 · physical: 1 · mixed: 0"},)j"
              R"j("facts":[{"text":"Frontline: Ornn","tint":"mist"}],)j"
              R"j("scaling":{"help":"Help.","legend":["Early","Mid","Late"],"missing":"Ahri: low data, left out",)j"
              R"j("phases":[{"name":"Early","step":2},{"name":"Late","step":-1}],)j"
              R"j("same":"Both teams' lines overlap.","title":"Scaling"},)j"
              R"j("scout":{"average":"Gold II (4 ranked)","averageLabel":"Team average",)j"
              R"j("help":"Gold II\nQueued together: 1, 2","line":"Gold II · Queued together: 1, 2",)j"
              R"j("short":"Together: 1, 2","title":"Lobby scout","together":"1, 2",)j"
              R"j("togetherLabel":"Played together"},"signals":true,)j"
              R"j("slots":[{"captions":[{"text":"locked in","tint":"quiet"}],"cell":2,"champion":103,)j"
              R"j("icon":"https://x.test/Ahri.png","locked":true,"mine":true,"name":"Ahri",)j"
              R"j("offers":[{"id":11,"kind":"position-swaps","title":"Lane swap: you'd play Top, they'd play Mid"}],)j"
              R"j("opponent":false,"picking":false,"place":3,"placeText":"pick 3","player":"Faker#KR1",)j"
              R"j("premade":{"group":1,"label":"Premade group 1"},"splash":["https://x.test/splash/Ahri_0.jpg"],)j"
              R"j("tags":[{"good":true,"spoken":"on a win streak","text":"Win streak"}],)j"
              R"j("verdict":{"games":"212 games","help":"Few games.","opponent":{"id":238,"name":"Zed"},)j"
              R"j("text":"= 49.9%","tone":"muted"}}],)j"
              R"j("tip":"Both teams scale alike: neither gains from a short or a long game.","title":"Your team"})j");
}

}  // namespace
}  // namespace tovlin::view
