/*
 * Checks the view of the Apply box that `applySection` derives from the model. The fixture puts
 * the model into champion select with a build loaded, a test then changes a piece of state, and
 * `apply()` computes the section afresh. The result depends on several inputs at once: the phase,
 * the apply state, the ticked parts, the validity of the edited runes, the turn on the draft and
 * the language. State words and check keys are fixed identifiers, while titles, buttons and
 * messages follow the language.
 */
#include "shell/builders/apply_section.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using ApplyKind = model::ApplyState::Kind;

// The constructor's state is the starting point in which the section exists, so each test needs to
// set only what it is about.
class ApplySection : public ::testing::Test {
protected:
    ApplySection() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        m.match().unsupported.set(false);
        m.match().build.set(league::Build{});
        m.match().buildPick = client::MyPick{103, QStringLiteral("mid"), 4, 14, false};
    }
    std::optional<view::Apply> apply() { return applySection(m.model()); }
    // Puts an empty rune page in as the edit for the current pick, which counts as unfinished. The
    // edit is looked up by the pick's key, so `buildPick` must be set before this is called.
    void invalidRunes() { m.match().runeEdits.set({{model::pickKey(*m.match().buildPick), gamedata::RunePage{}}}); }

    test::ShellModel m;
};

// The section is shown to exist first, then each condition is taken away. The build is put back
// before the phase changes, so the second absence is due to the phase alone.
TEST_F(ApplySection, AbsentOutsideChampSelectOrWithoutBuild) {
    ASSERT_TRUE(apply());
    m.match().build.set(std::nullopt);
    EXPECT_FALSE(apply());
    m.match().build.set(league::Build{});
    model::test::phaseOf(m.model()).set(model::phases::inProgress);
    EXPECT_FALSE(apply());
}

TEST_F(ApplySection, EveryState) {
    // One row per apply state. The last three flags say whether the matching detail is present; at
    // most one of them is true in a row.
    struct Case {
        const char* name;
        model::ApplyState state;
        const char* word;
        std::optional<std::string> button;
        bool primary, enabled;
        bool applied, failed, pagesFull;
    };
    const std::vector<Case> cases{
        {"idle", model::ApplyState{}, "idle", "Apply", true, true, false, false, false},
        {"applying", model::ApplyState::of(ApplyKind::applying), "applying", "Applying…", true, false, false, false,
         false},
        {"applied", model::ApplyState::of(ApplyKind::applied), "applied", "Apply", false, true, true, false, false},
        // The header's box keeps its Apply at the page limit, in the secondary look.
        {"pages full", model::ApplyState::of(ApplyKind::pagesFull), "pagesFull", "Apply", false, true, false, false,
         true},
        {"declined", model::ApplyState::of(ApplyKind::declined), "declined", "Apply", true, true, false, false, false},
        {"failed", model::ApplyState::failedWith(QStringLiteral("The client said no.")), "failed", "Apply", true, true,
         false, true, false},
    };
    // The name is set for all rows, so the false `pagesFull` flags show that the detail follows
    // the state and not the mere presence of a name.
    m.match().pagesFullName.set(QStringLiteral("Page 3"));
    for (const Case& c : cases) {
        m.match().applyState.set(c.state);
        const auto a = apply();
        // Stops at the first missing section, because the lines below dereference it.
        ASSERT_TRUE(a) << c.name;
        EXPECT_EQ(a->state, c.word) << c.name;
        EXPECT_EQ(a->button, c.button) << c.name;
        EXPECT_EQ(a->primary, c.primary) << c.name;
        EXPECT_EQ(a->enabled, c.enabled) << c.name;
        EXPECT_FALSE(a->help) << c.name;
        EXPECT_EQ(a->applied.has_value(), c.applied) << c.name;
        EXPECT_EQ(a->failed.has_value(), c.failed) << c.name;
        EXPECT_EQ(a->pagesFull.has_value(), c.pagesFull) << c.name;
    }
    // The loop checks only whether the details are there; their texts are compared from here on.
    m.match().applyState.set(model::ApplyState::of(ApplyKind::applied));
    EXPECT_EQ(apply()->applied,
              (view::Line{"\u2713 Applied · You can change them in the client anytime.", view::Tint::signal, {}, {}}));
    m.match().applyState.set(model::ApplyState::failedWith(QStringLiteral("The client said no.")));
    EXPECT_EQ(apply()->failed, "The client said no.");
    m.match().applyState.set(model::ApplyState::of(ApplyKind::pagesFull));
    EXPECT_EQ(apply()->pagesFull->overwrite, "Overwrite \u201CPage 3\u201D");
}

TEST_F(ApplySection, ChecksAndInvalidRunes) {
    league::Build riot;
    // A build marked `fromRiot` offers the same three parts as another one.
    riot.fromRiot = true;
    m.match().build.set(riot);
    // Unticking turns off both flags of the item check, while the check itself stays in the list.
    m.settings().setOptItems(false);
    const auto a = apply();
    ASSERT_EQ(a->checks.size(), 3u);
    EXPECT_EQ(a->checks[0], (view::Apply::Check{"optRunes", "Rune page", true, true}));
    EXPECT_EQ(a->checks[1], (view::Apply::Check{"optSpells", "Summoner spells", true, true}));
    EXPECT_EQ(a->checks[2], (view::Apply::Check{"optItems", "Item set", false, false}));

    invalidRunes();
    // Applying by itself disables the button but keeps it primary, as the table above shows. The
    // false `primary` below is therefore the effect of the unfinished runes.
    m.match().applyState.set(model::ApplyState::of(ApplyKind::applying));
    EXPECT_FALSE(apply()->enabled);
    EXPECT_FALSE(apply()->primary);
    EXPECT_EQ(apply()->help, "Finish the rune page first, or untick Rune page.");
    // Once rune pages are not going to be applied, their state no longer matters and the help text
    // goes away, although the invalid edit is still there.
    m.settings().setOptRunes(false);
    EXPECT_FALSE(apply()->help) << "an unticked rune page is never in the way";
}

// During the turn the main action belongs to the draft step, so Apply loses its primary look but
// can still be pressed. Choosing the build step by hand gives the look back while the turn is
// still on.
TEST_F(ApplySection, NotTheMainActionDuringTheTurnOnTheDraft) {
    m.match().banTurn.set(true);
    EXPECT_FALSE(apply()->primary) << "the draft step is shown in champion select";
    EXPECT_TRUE(apply()->enabled);
    m.model().navigation().setManualStep(view::Step::build);
    EXPECT_TRUE(apply()->primary);
}

// A failure stored in English reads in Hungarian once the interface is Hungarian, and back; a
// text of no known failure stands as it is.
TEST_F(ApplySection, AFailureReadsInTheCurrentLanguage) {
    // The stored failure is plain text in the language it was made in. To show it in another one,
    // the text has to be recognised as one of the known messages, so both directions are tried for
    // each key.
    for (const L10n::Key key : {L10n::Key::applyFailed, L10n::Key::overwriteChanged}) {
        m.settings().setLang(Lang::en);
        m.match().applyState.set(model::ApplyState::failedWith(L10n::text(key, Lang::en)));
        m.settings().setLang(Lang::hu);
        EXPECT_EQ(QString::fromStdString(*apply()->failed), L10n::text(key, Lang::hu));
        m.settings().setLang(Lang::en);
        m.match().applyState.set(model::ApplyState::failedWith(L10n::text(key, Lang::hu)));
        EXPECT_EQ(QString::fromStdString(*apply()->failed), L10n::text(key, Lang::en));
    }
    // The client's own words match no known message and must come through unchanged, even in
    // Hungarian.
    m.settings().setLang(Lang::hu);
    m.match().applyState.set(model::ApplyState::failedWith(QStringLiteral("The client said no.")));
    EXPECT_EQ(apply()->failed, "The client said no.");
}

TEST_F(ApplySection, HungarianKeepsWordsAndKeys) {
    m.settings().setLang(Lang::hu);
    m.match().applyState.set(model::ApplyState::of(ApplyKind::pagesFull));
    const auto a = apply();
    // The state word and the check key stay the same in any language, because they are identifiers
    // and not text for the reader.
    EXPECT_EQ(a->state, "pagesFull");
    EXPECT_EQ(a->checks[0].key, "optRunes");
    EXPECT_EQ(a->checks[0].title, "Rúnaoldal");
    // No page name was set in this test, so nothing stands between the Hungarian quotation marks.
    EXPECT_EQ(a->pagesFull->overwrite, "\u201E\u201D felülírása");
}

}  // namespace
}  // namespace tovlin::shell
