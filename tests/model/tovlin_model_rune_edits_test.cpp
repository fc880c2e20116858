/*
 * Drives rune edits on the build recommended for the current pick and checks the page, the texts
 * and the apply state that follow from them. An edit is kept per champion and position, under a
 * key such as 103|mid, and exists only while it differs from the recommended page. Every accepted
 * click moves a finished apply back to idle, even when the page ends up unchanged, while a refused
 * click touches nothing. The fixture gives the model two small rune trees, and each click is
 * judged by the row in which its rune stands.
 */
#include "model_rig.h"

#include "foundation/formatters.h"
#include "model/champ_select_seam.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using gamedata::RunePage;
using RuneEditsKind = ApplyState::Kind;

league::Build runeEditsElectrocute() {
    league::Build build;
    build.position = QStringLiteral("mid");
    build.primaryStyleId = 8100;
    build.subStyleId = 8300;
    // Nine slots in a fixed order: the first four are the primary runes with the keystone in
    // front, the next two the secondary runes, the last three the shards. 8304 and 8347 come from
    // the second and third rows of the secondary tree.
    build.perkIds = {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001};
    return build;
}

class RuneEdits : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        // The model's game data is copied, changed and set as a whole, so data already handed out
        // isn't altered. The trees list their rows from the keystones down, and a rune's row
        // decides which slot it may take.
        auto data = std::make_shared<gamedata::GameData>(model->gameData());
        data->trees = {{8100, {{8112, 8128}, {8126, 8139, 8143}, {8136, 8138}, {8135, 8105}}},
                       {8300, {{8351, 8369}, {8306, 8304}, {8345, 8347}, {8410, 8352}}}};
        data->styles = {{8300, QStringLiteral("Inspiration")}, {8100, QStringLiteral("Domination")}};
        data->runes[8112] = gamedata::Described{QStringLiteral("Electrocute"), {}, {}, {}};
        model->game.set(data);
        // Champion 103 and mid form the key under which edits are stored, so a test that sets an
        // edit directly has to use the same pair.
        match().buildPick = client::MyPick{103, QStringLiteral("mid"), 4, 14, true};
        match().build.set(runeEditsElectrocute());
    }
    Match& match() { return test::editMatch(*model); }
    std::optional<RunePage> edit() const { return model->editedRunePage(); }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
};

TEST_F(RuneEdits, PicksChangeThePage) {
    struct Case {
        const char* what;
        std::function<void(TovlinModel&)> edit;
        std::optional<RunePage> after;  // none: back to the recommended page
        bool edits;                     // an edit ran: what was applied is no longer what is shown
    };
    // Take the pick of 8410 from the fourth secondary row. The page holds 8304 and 8347 from two
    // other rows, and only two secondary runes fit, so the older 8304 goes, 8347 moves up and 8410
    // takes the last slot. Removing a chosen rune leaves 0 in its slot instead.
    const std::vector<Case> cases{
        {"a primary keystone", [](TovlinModel& m) { m.pickRune(8128); },
         RunePage(8100, 8300, {8128, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001}), true},
        {"a chosen secondary rune is removed", [](TovlinModel& m) { m.pickRune(8347); },
         RunePage(8100, 8300, {8112, 8143, 8138, 8135, 8304, 0, 5008, 5008, 5001}), true},
        {"a secondary rune of a third row drops the older one", [](TovlinModel& m) { m.pickRune(8410); },
         RunePage(8100, 8300, {8112, 8143, 8138, 8135, 8347, 8410, 5008, 5008, 5001}), true},
        {"a shard of its row", [](TovlinModel& m) { m.pickShard(5010, 1); },
         RunePage(8100, 8300, {8112, 8143, 8138, 8135, 8304, 8347, 5008, 5010, 5001}), true},
        {"edited back to the recommended page",
         [](TovlinModel& m) {
             // The first pick stores an edited page and the second makes it equal to the
             // recommended one again, so no edit is left to return, though the apply state has
             // already dropped to idle.
             m.pickRune(8128);
             m.pickRune(8112);
         },
         std::nullopt, true},
        // Edits that leave the page as it was are edits all the same.
        {"the chosen keystone again", [](TovlinModel& m) { m.pickRune(8112); }, std::nullopt, true},
        {"the chosen shard again", [](TovlinModel& m) { m.pickShard(5008, 0); }, std::nullopt, true},
        {"the current primary tree", [](TovlinModel& m) { m.chooseRuneStyle(true, 8100); }, std::nullopt, true},
        // Refused clicks change nothing at all.
        {"a secondary keystone", [](TovlinModel& m) { m.pickRune(8351); }, std::nullopt, false},
        {"a rune of neither tree", [](TovlinModel& m) { m.pickRune(9923); }, std::nullopt, false},
        {"a shard of row 1 given for row 2", [](TovlinModel& m) { m.pickShard(5010, 2); }, std::nullopt, false},
        {"a row out of range", [](TovlinModel& m) { m.pickShard(5008, 3); }, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Every case starts without an edit and with a finished apply, so the state tells the
        // outcomes apart: idle means the click was accepted, applied means it was refused.
        match().runeEdits.set({});
        match().applyState.set(ApplyState::of(RuneEditsKind::applied));
        int notices = 0;
        // Listening starts after the resets above, so only changes made by the case itself are
        // counted.
        const Connection listening = match().runeEdits.onChange([&] { ++notices; });
        c.edit(*model);
        EXPECT_EQ(edit(), c.after) << c.what;
        EXPECT_EQ(match().applyState.get(), ApplyState::of(c.edits ? RuneEditsKind::idle : RuneEditsKind::applied)) << c.what;
        // An accepted click notifies even when the page stays the same, as picking the chosen
        // keystone again does.
        EXPECT_EQ(notices > 0, c.edits) << c.what;
    }
}

TEST_F(RuneEdits, EditDuringAnApplyKeepsApplying) {
    match().applyState.set(ApplyState::of(RuneEditsKind::applying));
    // An apply under way keeps its state through both the edit and the reset; only its own end may
    // replace it.
    model->pickRune(8128);
    EXPECT_EQ(match().applyState.get(), ApplyState::of(RuneEditsKind::applying));
    model->resetRuneEdit();
    EXPECT_FALSE(edit().has_value());
    EXPECT_EQ(match().applyState.get(), ApplyState::of(RuneEditsKind::applying));
    // A reset that finds no edit changes nothing, so the report of a failed apply stays visible.
    match().applyState.set(ApplyState::of(RuneEditsKind::failed));
    model->resetRuneEdit();  // nothing to remove
    EXPECT_EQ(match().applyState.get(), ApplyState::of(RuneEditsKind::failed));
}

TEST_F(RuneEdits, EditedBuildAndItsDisplay) {
    EXPECT_EQ(model->editedMatchBuild(), runeEditsElectrocute());
    EXPECT_FALSE(model->pickBuildDisplay()->runesEdited);
    model->pickRune(8128);
    league::Build expected = runeEditsElectrocute();
    // Slot 0 is the keystone; the rest of the build has to come through the edit untouched.
    expected.perkIds[0] = 8128;
    EXPECT_EQ(model->editedMatchBuild(), expected);
    EXPECT_TRUE(model->pickBuildDisplay()->runesEdited);
    // The display belongs to the current pick, so without one there is none, even though the build
    // is still set.
    match().buildPick.reset();
    EXPECT_FALSE(model->pickBuildDisplay().has_value());
}

TEST_F(RuneEdits, ProblemText) {
    struct Case {
        RunePage page;
        std::optional<QString> text;
    };
    // A 0 marks an empty slot. Empty shards, as in the first page, raise no problem, while runes
    // are counted per tree and the keystone has a sentence of its own. In the third page the two
    // zeros after 8112 give "Pick 2 more" for the primary tree, and the two in slots 4 and 5 give
    // the same for the secondary tree.
    const std::vector<Case> cases{
        {RunePage(8100, 8300, {8112, 8143, 8138, 8135, 8304, 8347, 0, 0, 0}), std::nullopt},
        {RunePage(8100, 8300, {0, 8143, 8138, 8135, 8304, 0, 5008, 5008, 5001}),
         QStringLiteral("Pick a keystone. Pick 1 more from the secondary tree.")},
        {RunePage(8100, 8300, {8112, 0, 0, 8135, 0, 0, 5008, 5008, 5001}),
         QStringLiteral("Pick 2 more from the primary tree. Pick 2 more from the secondary tree.")},
        // Runes the trees no longer hold in their rows need choosing again: the apply refuses them.
        {RunePage(8100, 8300, {8112, 8143, 8999, 8135, 8304, 8347, 5008, 5008, 5001}),
         QStringLiteral("Pick 1 more from the primary tree.")},
        {RunePage(8100, 8300, {8128, 8143, 8138, 8135, 8304, 8112, 5008, 5008, 5001}),
         QStringLiteral("Pick 1 more from the secondary tree.")},
        {RunePage(8100, 8300, {8999, 8143, 8138, 8135, 8304, 8347, 5008, 5008, 5001}),
         QStringLiteral("Pick a keystone.")},
    };
    EXPECT_EQ(model->runeEditProblem(), std::nullopt) << "no edit";
    for (const Case& c : cases) {
        // The page is stored directly under the key of the current pick, because clicks would
        // refuse some of these runes and couldn't build such pages.
        match().runeEdits.set({{QStringLiteral("103|mid"), c.page}});
        EXPECT_EQ(model->runeEditProblem(), c.text);
    }
}

TEST_F(RuneEdits, ResetHelpAndStyles) {
    EXPECT_EQ(model->runesResetHelp(), L10n::text(L10n::Key::runesResetHelp, Lang::en,
                                                  {QStringLiteral("Electrocute · Domination + Inspiration")}));
    // The styles come back with 8100 first, although the fixture names 8300 first.
    EXPECT_EQ(model->runeStyles(), (std::vector<std::pair<int, QString>>{{8100, QStringLiteral("Domination")},
                                                                          {8300, QStringLiteral("Inspiration")}}));
    // The help names the recommended keystone and trees, so it has nothing to say once the build
    // is gone.
    match().build.set(std::nullopt);
    EXPECT_EQ(model->runesResetHelp(), std::nullopt);
}

TEST_F(RuneEdits, HoverTextEstimatesTheGames) {
    opgg::Matchup matchup;
    // The estimate divides the first number, the games with the rune, by the third, its pick rate:
    // 120 / 0.5 gives 240 and 60 / 0.8 gives 75. The smaller estimate selects the wording for few
    // games, which leaves out the percentage. A rate of 0.0 can't be divided by, so that rune gets
    // no text.
    matchup.primaryRunes = {{8112, {120, 60, 0.5}}, {8143, {60, 30, 0.8}}, {8138, {10, 5, 0.0}}};
    matchup.secondaryRunes = {{8304, {1000, 500, 0.25}}};
    match().matchup.set(matchup);
    // This has to equal the champion of the current pick, or the matchup is taken as belonging to
    // another pick and gives no text.
    match().matchupPick.set(103);
    match().counterTarget.set(QStringLiteral("Zed"));
    EXPECT_EQ(model->runeHoverText(8112, false),
              L10n::text(L10n::Key::hoverRunePick, Lang::en, {QStringLiteral("Zed"), QStringLiteral("50%"), QStringLiteral("240")}));
    EXPECT_EQ(model->runeHoverText(8143, false),
              L10n::text(L10n::Key::hoverRunePickFew, Lang::en, {QStringLiteral("Zed"), QStringLiteral("75")}));
    // The flag selects the secondary runes. Here 1000 / 0.25 gives 4,000, and the 25% shown is the
    // pick rate, not the 500 out of 1000 that stand before it.
    EXPECT_EQ(model->runeHoverText(8304, true),
              L10n::text(L10n::Key::hoverRunePick, Lang::en, {QStringLiteral("Zed"), QStringLiteral("25%"), QStringLiteral("4,000")}));
    EXPECT_EQ(model->runeHoverText(8138, false), std::nullopt) << "no pick rate";
    EXPECT_EQ(model->runeHoverText(8304, false), std::nullopt) << "not among the primary runes";
    // Hungarian groups the estimate with a no-break space, as every other number.
    rig.settings->setLang(Lang::hu);
    EXPECT_EQ(model->runeHoverText(8304, true),
              L10n::text(L10n::Key::hoverRunePick, Lang::hu,
                         {QStringLiteral("Zed"), L10n::percent(0.25, 0, Lang::hu), QStringLiteral("4\u00a0000")}));
    rig.settings->setLang(Lang::en);
    match().matchupPick.set(64);
    EXPECT_EQ(model->runeHoverText(8112, false), std::nullopt) << "the matchup of another pick";
}

}  // namespace
}  // namespace tovlin::model
