/*
 * Checks the JSON text of the settings page, from single rows up to a page with sections and the
 * block for deleting data. One Row type serves for switches, choices, steppers and buttons, and
 * the keys that are written tell them apart. The rows are filled by position, so the order of
 * Row's members matters to each initializer here.
 */
#include "view/view_state_settings.h"

#include "golden.h"

#include <gtest/gtest.h>

namespace tovlin::view {
namespace {

using test::wire;

using Row = SettingsPage::Row;

// Blank about, aboutTitle and disclaimer are written as empty strings, while erase and notices are
// optional and missing.
TEST(ViewStateSettings, MinimalPage) {
    SettingsPage p;
    p.title = "Settings";
    EXPECT_EQ(wire(p),
              R"j({"about":"","aboutTitle":"","disclaimer":"",)j"
              R"j("sections":[],"title":"Settings"})j");
}

TEST(ViewStateSettings, RowsAreToldApartByTheirKeys) {
    // The true in fourth place is the switch state and gives the on key. The two later false
    // values give no key: such flags are written when true and left out when false, unlike on.
    Row toggle{"discordPresence", "Show status on Discord", {}, true, {}, {}, {}, {}, {},
               {}, false, {}, false, {}, {}, {}, {}};
    EXPECT_EQ(wire(toggle), R"j({"key":"discordPresence","on":true,"title":"Show status on Discord"})j");

    // Here the switch state is empty, so there is no on key; value and options mark the row as a
    // choice, and value holds the key of one option.
    Row choice{"lang", "Language", {}, {}, "hu", std::vector<Labeled>{{"hu", "Magyar"}, {"en", "English"}},
               {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    EXPECT_EQ(wire(choice),
              R"j({"key":"lang","options":[{"key":"hu","title":"Magyar"},{"key":"en","title":"English"}],)j"
              R"j("title":"Language","value":"hu"})j");

    // Covers the edges of the row: on is false yet written because it is set, and the empty
    // options vector gives "options":[] where {} would give no key. The stepper's 100 is the value
    // and 2000 the maximum, with 5 as both minimum and step. The outer value is the text "1" and
    // is separate from the stepper's number.
    Row full{"recordLimitGB", "The folder's size limit: 100 GB", "Now: 101.2 GB", false, "1", std::vector<Labeled>{},
             "Tab", "Arrange the cards", SettingsPage::Stepper{100, 5, 2000, 5},
             std::vector<SettingsPage::Action>{{"choose", "Choose…", true}, {"default", "Default", false}}, true,
             "exclamationmark.triangle", true, true, "Drag the cards.", true, true};
    EXPECT_EQ(wire(full),
              R"j({"actions":[{"enabled":true,"key":"choose","title":"Choose…"},)j"
              R"j({"enabled":false,"key":"default","title":"Default"}],"alert":true,"button":"Arrange the cards",)j"
              R"j("disabled":true,"hint":"Now: 101.2 GB","hintFirst":true,"inlineActions":true,)j"
              R"j("key":"recordLimitGB","menu":true,)j"
              R"j("number":{"max":2000,"min":5,"step":5,"value":100},"on":false,"options":[],)j"
              R"j("sub":"Drag the cards.","symbol":"exclamationmark.triangle","text":"Tab",)j"
              R"j("title":"The folder's size limit: 100 GB","value":"1"})j");
}

TEST(ViewStateSettings, FullPage) {
    SettingsPage p;
    p.title = "Settings";
    // A section holds a title, rows and a group. The first has no title and so no title key; the
    // second has no rows and still writes "rows":[].
    p.sections = {SettingsPage::Section{{}, {Row{"breakHint", "Break hint", "In the Lobby.", false, {}, {}, {}, {},
                                                 {}, {}, false, {}, false, {}, {}, {}, {}}},
                                        "general"},
                  SettingsPage::Section{"Appearance", {}, "general"}};
    p.aboutTitle = "About";
    p.about = "Version: dev · Data sources: OP.GG, Riot Data Dragon";
    p.disclaimer = "Tovlin isn't endorsed by Riot Games.";
    // The texts go in as title, stored, storedValue, button, hint, ask, body, confirm and cancel,
    // then the enabled flag and the failure text. Button and confirm differ just by the ellipsis,
    // so swapping them is easy to overlook.
    p.erase = SettingsPage::Erase{"Your data", "Stored on this computer", "–", "Delete all data…", "Removes it.",
                                  "Delete all data?", "12 games.", "Delete all data", "Cancel", true,
                                  "The data could not be deleted."};
    p.notices = "Third-party notices";
    EXPECT_EQ(wire(p),
              R"j({"about":"Version: dev · Data sources: OP.GG, Riot Data Dragon","aboutTitle":"About",)j"
              R"j("disclaimer":"Tovlin isn't endorsed by Riot Games.",)j"
              R"j("erase":{"ask":"Delete all data?","body":"12 games.","button":"Delete all data…","cancel":"Cancel",)j"
              R"j("confirm":"Delete all data","enabled":true,"failed":"The data could not be deleted.",)j"
              R"j("hint":"Removes it.","stored":"Stored on this computer","storedValue":"–","title":"Your data"},)j"
              R"j("notices":"Third-party notices",)j"
              R"j("sections":[{"group":"general","rows":[{"hint":"In the Lobby.","key":"breakHint","on":false,)j"
              R"j("title":"Break hint"}]},{"group":"general","rows":[],"title":"Appearance"}],"title":"Settings"})j");
}

}  // namespace
}  // namespace tovlin::view
