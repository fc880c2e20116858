// The pick's build with the player's rune edit, the apply reports and the Swiftplay message.
#include "model_rig.h"
#include "model/champ_select_seam.h"

#include "foundation/l10n.h"

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

client::MyPick pick(std::int64_t championId, const char* position) {
    client::MyPick p;
    p.championId = championId;
    p.position = QString::fromLatin1(position);
    return p;
}

// The 321 games mark this build. The rune edit carries no games, so the number shows whether the
// rest of the build survived the edit.
league::Build shownBuild() {
    league::Build b;
    b.primaryStyleId = 8000;
    b.subStyleId = 8100;
    b.perkIds = {8005, 9111, 9104, 8299, 8139, 8135, 5005, 5008, 5001};
    b.games = 321;
    return b;
}

// The rune edit is stored under "266|top", champion and position of the pick it belongs to. Every
// call of model() sets the shown build and the edit again, so a test calls it once and changes the
// pick afterwards.
struct BuildEdits : testing::Test {
    ModelRig rig;
    TovlinModel& model() {
        TovlinModel& m = rig.model();
        Match& match = test::editMatch(m);
        match.build.set(shownBuild());
        match.runeEdits.set({{QStringLiteral("266|top"),
                              gamedata::RunePage::fromList(8200, 8300, {8214, 8226, 8210, 8237, 8313, 8347, 5008, 5008, 5011})}});
        return m;
    }
};

// editedMatchBuild lays the edit over the shown build if the key of the current pick matches.
// Styles and runes come from the edit, the games from the build below it.
TEST_F(BuildEdits, TheEditOfThePickReplacesOnlyItsRunes) {
    TovlinModel& m = model();
    test::editMatch(m).buildPick = pick(266, "top");
    const auto edited = m.editedMatchBuild();
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->primaryStyleId, 8200);
    EXPECT_EQ(edited->subStyleId, 8300);
    EXPECT_EQ(edited->perkIds.front(), 8214);
    EXPECT_EQ(edited->games, 321);

    // The same champion in another position has the key "266|mid" and thus no edit, so the shown
    // build comes back as it is.
    test::editMatch(m).buildPick = pick(266, "mid");
    EXPECT_EQ(m.editedMatchBuild(), shownBuild());
    // Without a shown build there is nothing to lay an edit over, and the result is empty.
    test::editMatch(m).build.set(std::nullopt);
    EXPECT_FALSE(m.editedMatchBuild());
}

// reportApply compares the build that was applied with the one that editedMatchBuild gives at that
// moment. If they differ, the result says nothing about the build now on show, so the state goes
// to idle and not to applied.
TEST_F(BuildEdits, AReportForAnotherBuildOnlyEndsApplying) {
    TovlinModel& m = model();
    test::editMatch(m).buildPick = pick(266, "mid");
    const std::shared_ptr<Match> match = test::heldMatch(m);
    match->applyState.set(ApplyState::of(ApplyState::Kind::applying));
    test::editMatch(m).buildPick = pick(266, "top");  // the edit applies now: the applied build is stale
    m.reportApply(ApplyState::of(ApplyState::Kind::applied), shownBuild());
    EXPECT_EQ(match->applyState.get(), ApplyState::of(ApplyState::Kind::idle));

    // This report carries the current edited build, so its state is taken over unchanged.
    m.reportApply(ApplyState::of(ApplyState::Kind::pagesFull), *m.editedMatchBuild());
    EXPECT_EQ(match->applyState.get(), ApplyState::of(ApplyState::Kind::pagesFull));
}

// With a count of 0 the planned state passes through. With 2 the message becomes the text for
// pages only, even though the planned state was a failure of its own.
TEST_F(BuildEdits, SwiftplayMessage) {
    TovlinModel& m = model();
    const ApplyState planned = ApplyState::failedWith(QStringLiteral("lobby changed"));
    EXPECT_EQ(m.swiftplayApplyMessage(planned, 0), planned);
    EXPECT_EQ(m.swiftplayApplyMessage(planned, 2),
              ApplyState::failedWith(L10n::text(L10n::Key::swiftplayPagesOnly, Lang::en)));
}

}  // namespace
}  // namespace tovlin::model::test
