/*
 * Checks the JSON text of the shell record, which holds the state around the pages: navigation,
 * client phase, notices, chips and menu. One test pins the keys that are written even when little
 * is set, one fills nearly every field, and one looks at two small records with parts left empty.
 * Several names occur at more than one level with different content, such as open, queue and ring,
 * so a literal has to be read by its nesting.
 */
#include "view/view_state_shell.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

// Fills the five texts that the minimal test expects with a value. The remaining seven keys of
// that literal come from defaults: client and ring as false, and five empty arrays.
Shell minimalShell() {
    Shell s;
    s.phase = "None";
    s.status = "Idle";
    s.page = "live";
    s.lang = "en";
    s.skin = "a";
    return s;
}

TEST(ViewStateShell, MinimalWritesEveryRequiredKey) {
    EXPECT_EQ(wire(minimalShell()),
              R"j({"client":false,"groups":[],"labels":[],"lang":"en","open":[],"page":"live","pages":[],)j"
              R"j("phase":"None","ring":false,"skin":"a","status":"Idle","steps":[]})j");
}

// Starts from a blank Shell and not from minimalShell, so each required text is set again. The
// groups field is left alone and shows up as [] in the expected text.
TEST(ViewStateShell, Full) {
    Shell s;
    s.phase = "ChampSelect";
    s.client = true;
    s.status = "Champion select";
    s.page = "live";
    s.pages = {{"live", "Live"}};
    s.step = "draft";
    s.steps = {{"draft", "Draft"}};
    s.lang = "hu";
    s.skin = "b";
    s.noData = "No recommendations for this game mode.";
    // The order is state, button, enabled, line and queue. This queue belongs to the ready check
    // and is written inside it, apart from the shell's own queue text set below.
    s.readyCheck = ReadyCheck{"open", "Accept", true, Line{"You can decline in the client.", Tint::haze, {}, {}},
                              "Ranked Solo/Duo"};
    s.profile = ProfileChip{"Faker#KR1", "Challenger · 1,234 LP", "Today: 2 won · 1 lost", {"Take a break."}};
    s.raise = Raise{3, "start"};
    s.queue = "Ranked Solo/Duo · patch 15.12.1";
    s.clientStep = "draft";
    s.deadline = 1766336400;
    // Our seats come first, then theirs, then the two titles and the text between them. In a seat
    // the third value is the opponent flag and the last the icon; the enemy seat has no icon and
    // so no icon key.
    s.strip = Strip{{{"Ahri", true, false, true, "https://x.test/Ahri.png"}},
                    {{"Not picked yet", false, true, false, {}}},
                    "Your team",
                    "Enemy team",
                    "VS"};
    s.labels = {{"name", "Tovlin"}};
    // These are bare strings and are written as such, while pages, steps and labels hold pairs and
    // become objects with key and title.
    s.open = {"lobby", "draft"};
    s.badge = "1";
    s.presence = "yourTurn";
    // Goes in as head, lines, patch, full, entries and hero. The full text is a string of the menu
    // and is not taken from the fullNotice set below.
    s.menu = Menu{"Your turn: pick a champion", {"Champion select"}, "patch 15.12.1",
                  "The recordings folder is full: 101.2 GB / 100 GB", {{"open", "Open Tovlin"}},
                  "https://ddragon.test/cdn/img/champion/Ahri.png"};
    s.readyNotice = ReadyNotice{"Match found!", "Accept it here or in the client.", "Accept"};
    // Both this and folderNotice use the type FullNotice, with a number, a title and a body; the
    // field name alone decides the key they appear under.
    s.fullNotice = FullNotice{2, "Full", "Move some."};
    s.folderNotice = FullNotice{1, "Gone", "Connect the drive."};
    s.clientOff = ClientOff{"League client isn't running.", "Start the client."};
    s.queued = Queued{"In queue", 1766336000};
    s.phaseLength = 93;
    s.ring = true;
    // The tint is a plain string here, where a Line takes a Tint value. The chip's ring is false
    // while the shell's ring above is true, so the expected text shows whether the two get mixed
    // up.
    s.live = LiveChip{"Live · up to date", "signal", false, "Live · up to date"};
    s.phaseChip = PhaseChip{"Champion select", "your turn", "Live ›", true, "Stay here", "Stays."};
    s.liveDot = "ember";
    s.coachDot = "Your new overview is ready (May, 20 games)";
    s.crumb = "Ahri";
    s.sources = "patch 15.12.1 · OP.GG · Data Dragon";
    s.announce = "Locked in: Ahri";
    s.preview = "Preview";

    // Shorter names come before the longer ones they begin: live before liveDot, phase before
    // phaseChip and phaseLength, queue before queued, step before steps. The numbers n, deadline,
    // since and phaseLength stand without quotes, while the badge "1" is text and keeps them.
    EXPECT_EQ(wire(s),
              R"j({"announce":"Locked in: Ahri","badge":"1","client":true,)j"
              R"j("clientOff":{"hint":"Start the client.","title":"League client isn't running."},)j"
              R"j("clientStep":"draft","coachDot":"Your new overview is ready (May, 20 games)","crumb":"Ahri",)j"
              R"j("deadline":1766336400,)j"
              R"j("folderNotice":{"body":"Connect the drive.","n":1,"title":"Gone"},)j"
              R"j("fullNotice":{"body":"Move some.","n":2,"title":"Full"},)j"
              R"j("groups":[],)j"
              R"j("labels":[{"key":"name","title":"Tovlin"}],"lang":"hu",)j"
              R"j("live":{"help":"Live · up to date","ring":false,"text":"Live · up to date","tint":"signal"},)j"
              R"j("liveDot":"ember",)j"
              R"j("menu":{"entries":[{"key":"open","title":"Open Tovlin"}],)j"
              R"j("full":"The recordings folder is full: 101.2 GB / 100 GB","head":"Your turn: pick a champion",)j"
              R"j("hero":"https://ddragon.test/cdn/img/champion/Ahri.png",)j"
              R"j("lines":["Champion select"],"patch":"patch 15.12.1"},)j"
              R"j("noData":"No recommendations for this game mode.","open":["lobby","draft"],"page":"live",)j"
              R"j("pages":[{"key":"live","title":"Live"}],"phase":"ChampSelect",)j"
              R"j("phaseChip":{"open":"Live ›","stay":true,"stayHelp":"Stays.","stayLabel":"Stay here",)j"
              R"j("text":"Champion select","turn":"your turn"},)j"
              R"j("phaseLength":93,"presence":"yourTurn","preview":"Preview",)j"
              R"j("profile":{"breaks":["Take a break."],"name":"Faker#KR1","rank":"Challenger · 1,234 LP",)j"
              R"j("today":"Today: 2 won · 1 lost"},)j"
              R"j("queue":"Ranked Solo/Duo · patch 15.12.1","queued":{"since":1766336000,"title":"In queue"},)j"
              R"j("raise":{"n":3,"reason":"start"},)j"
              R"j("readyCheck":{"button":"Accept","enabled":true,)j"
              R"j("line":{"text":"You can decline in the client.","tint":"haze"},"queue":"Ranked Solo/Duo",)j"
              R"j("state":"open"},)j"
              R"j("readyNotice":{"accept":"Accept","body":"Accept it here or in the client.","title":"Match found!"},)j"
              R"j("ring":true,"skin":"b","sources":"patch 15.12.1 · OP.GG · Data Dragon",)j"
              R"j("status":"Champion select","step":"draft","steps":[{"key":"draft","title":"Draft"}],)j"
              R"j("strip":{"ours":[{"icon":"https://x.test/Ahri.png","label":"Ahri","locked":true,"mine":true,)j"
              R"j("opponent":false}],"oursTitle":"Your team",)j"
              R"j("theirs":[{"label":"Not picked yet","locked":false,"mine":false,"opponent":true}],)j"
              R"j("theirsTitle":"Enemy team","versus":"VS"}})j");
}

// Shows that empty optional texts drop out of a record while its flags stay: the accepted check
// loses button and queue but keeps "enabled":false.
TEST(ViewStateShell, AcceptedReadyCheckAndPhaseChipInQueue) {
    // Accepted: no button, not enabled; in Matchmaking the phase chip has no text.
    EXPECT_EQ(wire(ReadyCheck{"accepted", {}, false,
                              Line{"✓ Accepted. Waiting for the others.", Tint::signal, {}, {}}, {}}),
              R"j({"enabled":false,"line":{"text":"✓ Accepted. Waiting for the others.","tint":"signal"},)j"
              R"j("state":"accepted"})j");
    // The first two values are text and turn, both empty and so missing; stay is false and still
    // written.
    EXPECT_EQ(wire(PhaseChip{{}, {}, "Live ›", false, "Stay here", "Stays."}),
              R"j({"open":"Live ›","stay":false,"stayHelp":"Stays.","stayLabel":"Stay here"})j");
}

}  // namespace
}  // namespace tovlin::view
