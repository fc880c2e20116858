// The lane matchup of a game restored after a start mid-game, against the OP.GG stand-in.
#include "draft_stand_ins.h"
#include "model_rig.h"

#include "model/pick_build.h"
#include "model/champ_select_seam.h"
#include "support/champion_ids.h"
#include "support/coro_test.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using tovlin::test::runTask;
using namespace tovlin::test::champions;

class RestoredMatchup : public ::testing::Test {
protected:
    void SetUp() override {
        model = &rig.model();
        test::useChampions(*model, {{ahri, "Ahri"}, {zed, "Zed"}});
        // The lambda reads guideUp at the time of each call, so a test can turn the guide off
        // after SetUp. Every other tool gets nullopt.
        test::serveTools(rig.mcp, [this](const std::string& tool, const json::Json&) -> std::optional<std::string> {
            if (tool != test::matchupTool || !guideUp) return std::nullopt;
            return test::matchupText({{zed, 40, 10}}, 60);
        });
        row.gameId = 7;
        row.championId = ahri;
        row.position = QStringLiteral("mid");
        row.choice = QStringLiteral("against");
        row.opponent = zed;
    }

    // Looks the match up anew on each call, so after resetMatch it gives the replacement and not
    // the match held before.
    Match& match() { return test::editMatch(*model); }

    test::ModelRig rig;
    TovlinModel* model = nullptr;
    records::store::Ongoing row;
    bool guideUp = true;
};

TEST_F(RestoredMatchup, GuideAndTheKeptChoiceComeBack) {
    league::Build meta;
    meta.champion = QStringLiteral("AHRI");
    meta.position = QStringLiteral("mid");
    meta.games = 300;
    client::MyPick pick;
    pick.championId = ahri;
    pick.position = QStringLiteral("mid");
    match().buildPick = pick;
    match().meta.set(meta);
    match().build.set(meta);
    // Filled in beforehand so that the test can see the restore use it up: it must be empty at the
    // end.
    match().restored = row;
    match().laneOpponent.set(zed);
    match().againstOff = zed;  // the automatic rule stays out: only the kept choice switches

    ASSERT_TRUE(runTask(model->champSelect().restoreMatchup(test::heldMatch(*model), row)));
    EXPECT_EQ(match().counterTarget.get(), QStringLiteral("Zed"));
    ASSERT_TRUE(match().matchup.get());
    EXPECT_EQ(match().matchupPick.get(), ahri);
    EXPECT_EQ(match().enemyTips.get(), std::vector<QString>{});  // the champion file is not served
    EXPECT_EQ(match().choice.get(), Match::Choice::of(Match::Choice::Kind::against));
    EXPECT_EQ(match().build.get(), PickBuild::withMetaIdentity(*match().matchup.get()->against, meta));
    EXPECT_EQ(match().restored, std::nullopt);
}

TEST_F(RestoredMatchup, FailedGuideStillMarksThePick) {
    guideUp = false;
    ASSERT_TRUE(runTask(model->champSelect().restoreMatchup(test::heldMatch(*model), row)));
    EXPECT_EQ(match().matchup.get(), std::nullopt);
    // The pick and the target name do not depend on the guide; only the matchup itself stays
    // empty.
    EXPECT_EQ(match().matchupPick.get(), ahri);
    EXPECT_EQ(match().counterTarget.get(), QStringLiteral("Zed"));
}

TEST_F(RestoredMatchup, UnknownOpponentOrReplacedMatchSetsNothing) {
    // This id is not among the two champions given in SetUp, so there is no name to set as the
    // target.
    row.opponent = 4242;
    ASSERT_TRUE(runTask(model->champSelect().restoreMatchup(test::heldMatch(*model), row)));
    EXPECT_EQ(match().counterTarget.get(), std::nullopt);
    EXPECT_EQ(match().matchupPick.get(), std::nullopt);

    row.opponent = zed;
    const std::shared_ptr<Match> old = test::heldMatch(*model);
    // A QCoro task starts running when it is called, so the restore is already under way for the
    // old match when resetMatch replaces it. The shared pointer keeps that match readable for the
    // checks below.
    QCoro::Task<> restore = model->champSelect().restoreMatchup(old, row);
    model->resetMatch();  // before the guide arrives
    ASSERT_TRUE(runTask(std::move(restore)));
    EXPECT_EQ(old->matchup.get(), std::nullopt);
    EXPECT_EQ(old->matchupPick.get(), std::nullopt);
    EXPECT_EQ(match().counterTarget.get(), std::nullopt);
    EXPECT_EQ(match().matchupPick.get(), std::nullopt);
}

}  // namespace
}  // namespace tovlin::model
