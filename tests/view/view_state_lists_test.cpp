/*
 * Builds list, editor and home page records by hand, turns each into JSON text with wire, and
 * compares the text with a literal, character by character. Keys stand in alphabetical order
 * within an object, whatever order the fields are set in, so a new field's place in a literal
 * follows from its name. Helpers hold the smallest records, which are checked bare and then filled
 * in further. An unset optional field leaves no key, while an empty plain list or a plain false is
 * still written.
 */
#include "view/view_state_home.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

// Sets three fields, yet four keys come out, because dim is written as false without being set.
// FullRecords builds on this row and also uses a fresh one as the editor's search result, so a
// change here shifts three expected strings.
Row minimalRow() {
    Row r;
    r.id = 103;
    r.name = "Ahri";
    r.detail = "52.1%";
    return r;
}

TEST(ViewStateLists, MinimalRecords) {
    EXPECT_EQ(wire(minimalRow()), R"j({"detail":"52.1%","dim":false,"id":103,"name":"Ahri"})j");

    // Lane, note and editor stay unset and their keys are missing, but rows is a plain list and
    // comes out as [].
    List list;
    list.title = "Your ban list";
    EXPECT_EQ(wire(list), R"j({"rows":[],"title":"Your ban list"})j");

    // An editor on an empty list still writes its arrays.
    Editor editor;
    editor.placeholder = "Add to your ban list…";
    editor.label = "Add a champion to your ban list";
    EXPECT_EQ(wire(editor),
              R"j({"found":[],"label":"Add a champion to your ban list","moves":[],)j"
              R"j("placeholder":"Add to your ban list…","removes":[],"search":""})j");

    EXPECT_EQ(wire(Usual{"Your usual champions in this lane:", {}}),
              R"j({"champions":[],"title":"Your usual champions in this lane:"})j");
}

TEST(ViewStateLists, FullRecords) {
    Row r = minimalRow();
    r.icon = "https://x.test/Ahri.png";
    r.caption = "not owned";
    r.mastery = "M7";
    r.tier = 1;
    r.place = 4;
    r.dim = true;
    // The minimal row has no form key, so this list can be absent, unlike the editor's found,
    // which is written as [] when empty.
    r.form = std::vector<bool>{true, false, true};
    r.rate = "52.1%";
    r.tone = "positive";
    r.pick = "8.0% pick rate";
    r.detailTone = "neutral";
    r.synergy = "pairs with Lulu";
    r.rare = "rare · Top";
    r.moved = Moved{"▲5", Tint::signal, "Last patch: #9"};
    // Setting false differs from not setting: the key is missing from the minimal row and appears
    // here as "faint":false.
    r.faint = false;
    r.help = "Help";
    r.toneHelp = "1 game";
    // Kept in a variable because the same row is checked alone and then spliced into the rows
    // array of the list below.
    const std::string fullRow =
        R"j({"caption":"not owned","detail":"52.1%","detailTone":"neutral","dim":true,"faint":false,)j"
        R"j("form":[true,false,true],"help":"Help","icon":"https://x.test/Ahri.png","id":103,"mastery":"M7",)j"
        R"j("moved":{"help":"Last patch: #9","text":"▲5","tint":"signal"},"name":"Ahri",)j"
        R"j("pick":"8.0% pick rate","place":4,"rare":"rare · Top","rate":"52.1%","synergy":"pairs with Lulu",)j"
        R"j("tier":1,"tone":"positive","toneHelp":"1 game"})j";
    EXPECT_EQ(wire(r), fullRow);

    Editor e;
    e.search = "ah";
    e.placeholder = "Add to your list · Mid…";
    e.label = "Add a champion to your pick list: Mid";
    e.found = {minimalRow()};
    e.target = 103;
    e.returnHint = "Return: Ahri";
    e.noMatch = "No champion found.";
    e.full = "Full: up to 5 champions per lane. Remove one to add another.";
    // Arrays keep the order given here: first, up, down. Sorting applies to the keys within an
    // object, so each pair is written as key, then title.
    e.moves = {{"first", "First"}, {"up", "Up"}, {"down", "Down"}};
    e.removes = {"Remove Ahri from your pick list"};

    List list;
    list.lane = "mid";
    list.title = "Your pick list";
    list.rows = {r};
    list.note = "Loading from OP.GG…";
    // The editor is copied into the list, so it has to be complete by now; a later change to e
    // would not reach the output.
    list.editor = e;
    list.lanePicker = true;
    // The empty third value is the champion's icon, so the object holds id and name and no icon
    // key.
    list.usual = Usual{"Your usual champions in this lane:", {Champ{7, "LeBlanc", {}}}};
    list.notice = "Ahri is on your pick list too, so it won't be among the ban suggestions.";
    // A name that is the start of another sorts first, so lane precedes lanePicker; note precedes
    // notice because e comes before i.
    EXPECT_EQ(wire(list),
              R"j({"editor":{"found":[{"detail":"52.1%","dim":false,"id":103,"name":"Ahri"}],)j"
              R"j("full":"Full: up to 5 champions per lane. Remove one to add another.",)j"
              R"j("label":"Add a champion to your pick list: Mid",)j"
              R"j("moves":[{"key":"first","title":"First"},{"key":"up","title":"Up"},{"key":"down","title":"Down"}],)j"
              R"j("noMatch":"No champion found.","placeholder":"Add to your list · Mid…",)j"
              R"j("removes":["Remove Ahri from your pick list"],"returnHint":"Return: Ahri","search":"ah",)j"
              R"j("target":103},)j"
              R"j("lane":"mid","lanePicker":true,"note":"Loading from OP.GG…",)j"
              R"j("notice":"Ahri is on your pick list too, so it won't be among the ban suggestions.",)j"
              R"j("rows":[)j" +
                  fullRow +
                  R"j(],"title":"Your pick list",)j"
                  R"j("usual":{"champions":[{"id":7,"name":"LeBlanc"}],"title":"Your usual champions in this lane:"}})j");
}

Home minimalHome() {
    Home h;
    h.title = "Connected to the League client.";
    h.hint = "Join a lobby.";
    h.meta.title = "Strong right now";
    h.meta.note = "Loading from OP.GG…";
    return h;
}

TEST(ViewStateHome, WithoutProfileOnlyTitleHintAndMeta) {
    EXPECT_EQ(wire(minimalHome()),
              R"j({"hint":"Join a lobby.","meta":{"note":"Loading from OP.GG…","rows":[],"title":"Strong right now"},)j"
              R"j("title":"Connected to the League client."})j");
}

TEST(ViewStateHome, Full) {
    Home h = minimalHome();
    // A default Band is blank but present, so its key is written with empty strings and arrays. An
    // unset band, as in the test above, leaves no key.
    h.band = Band{};
    h.focus = Focus{"Coach · Focus", "Vision", "pattern: few wards · 3 of 5 games", "After the first overview.",
                    "Open in the Coach ›"};
    // The third value, none, is empty here and its key is missing. The last check turns this
    // round: none is filled, hint is empty, and just none is written.
    h.picks = Picks{"Your pick list", "Join a lobby.", {}, {{"mid", "Mid", {Champ{103, "Ahri", "https://x.test/a.png"}}, "Mid, Ahri"}}};
    h.recent = Recent{"Recent games", {MatchRow{}, MatchRow{}}};
    // An empty row still writes every field that is always there.
    const std::string row = R"j({"champion":{"id":0,"name":""},"cs":"","csRate":"","duration":"","game":0,"items":[],)j"
                            R"j("open":false,"result":"","win":false})j";
    EXPECT_EQ(wire(h),
              R"j({"band":{"masteries":[],"masteryTitle":"","name":"","ranks":[],"recent":[],"subtitle":""},"focus":{"area":"Vision","empty":"After the first overview.",)j"
              R"j("line":"pattern: few wards · 3 of 5 games","link":"Open in the Coach ›","title":"Coach · Focus"},)j"
              R"j("hint":"Join a lobby.","meta":{"note":"Loading from OP.GG…","rows":[],"title":"Strong right now"},)j"
              R"j("picks":{"hint":"Join a lobby.","lanes":[{"champions":[{"icon":"https://x.test/a.png","id":103,)j"
              R"j("name":"Ahri"}],"lane":"mid","spoken":"Mid, Ahri","title":"Mid"}],"title":"Your pick list"},)j"
              R"j("recent":{"rows":[)j" + row + "," + row + R"j(],"title":"Recent games"},"title":"Connected to the League client."})j");

    // No pick list in any lane.
    EXPECT_EQ(wire(Picks{"Your pick list", {}, "No pick list yet.", {}}),
              R"j({"lanes":[],"none":"No pick list yet.","title":"Your pick list"})j");
}

}  // namespace
}  // namespace tovlin::view
