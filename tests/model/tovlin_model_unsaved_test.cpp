// A review, an overview or an LP record the store refused is shown as not saved, and a later
// write that takes clears the mark; erasing everything clears every mark.
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model_rig.h"

#include "foundation/database.h"
#include "model/matches_page.h"
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace tovlin::model::test {
namespace {

const QString unsavedAccount = QStringLiteral("puuid-1");

// Makes every write into `table` fail, as a full disk would (or lets it take again).
void refuseWrites(const records::MatchStore& store, const char* table, bool refuse) {
    // The trigger's name comes from the table, for example refuse_reviews, so a call with refuse
    // false removes the trigger an earlier call made for that table. Without that earlier call the
    // DROP fails. Inserts are refused, while deletes still go through.
    const std::string name = std::string("refuse_") + table;
    const std::string sql = refuse ? "CREATE TRIGGER " + name + " BEFORE INSERT ON " + table +
                                         " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"
                                   : "DROP TRIGGER " + name + ";";
    ASSERT_TRUE(Database::run(*store.database(), [&](Database::Connection c) { Database::execute(sql, c); }));
}

// Stands in for the coach's answer. The analysis is taken by value, so the coroutine frame holds
// its own copy after the caller's temporary is gone.
QCoro::Task<coach::Analysis> answered(coach::Analysis a) { co_return a; }

coach::Analysis unsavedAnalysis() {
    coach::Analysis a;
    a.review.verdict = QStringLiteral("A steady game.");
    return a;
}

TEST(UnsavedWrites, ARefusedReviewIsShownAsNotSavedUntilAWriteTakes) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    m.timing.storeTries = 1;  // a refused write counts as failed at once
    tovlin::test::LogCapture logs;  // the database layer logs the refusal
    refuseWrites(*rig.store, "reviews", true);
    auto review = m.coach().startGameReview(7, coach::Facts{}, [] { return answered(unsavedAnalysis()); });
    ASSERT_TRUE(review && tovlin::test::runTask(review->finished()));
    // A finished review does not mean its write is over, so the writer is waited for separately
    // before the store and the marks are read.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_EQ(m.coach().reviews().at(7).analysis, unsavedAnalysis());  // still shown
    EXPECT_FALSE(rig.store->review<coach::Analysis>(7));
    EXPECT_EQ(m.storedGames().unsaved().reviews, std::set<std::int64_t>{7});

    refuseWrites(*rig.store, "reviews", false);
    // The same game id as before: the accepted write for 7 is what takes 7 out of the unsaved
    // reviews.
    review = m.coach().startGameReview(7, coach::Facts{}, [] { return answered(unsavedAnalysis()); });
    ASSERT_TRUE(review && tovlin::test::runTask(review->finished()));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_TRUE(rig.store->review<coach::Analysis>(7));
    EXPECT_TRUE(m.storedGames().unsaved().empty());
}

TEST(UnsavedWrites, RefusedOverviewAndLPRecordsAreMarkedAndEraseClearsThem) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    m.timing.storeTries = 1;  // a refused write counts as failed at once
    tovlin::test::LogCapture logs;
    StoredGamesSeam::account(m.storedGames()).set(unsavedAccount);
    client::Profile profile;
    profile.puuid = unsavedAccount;
    test::profileOf(m).set(profile);

    coach::Overview overview;
    overview.made = Date::fromUnix(1'750'000'000);
    // The store is later asked for this account and position, so the overview must carry both for
    // the empty answer to mean a refused write.
    overview.account = unsavedAccount;
    overview.position = QStringLiteral("jungle");
    overview.goal = coach::Goal{records::Rating::Area::laning, 61};
    CoachSeam::overviews(m.coach()).set({overview});
    refuseWrites(*rig.store, "overviews", true);
    // Starting the challenge changes the overview held by the model and has it written. The
    // trigger refuses the write, so the model and the store differ from here on.
    m.coach().startGoalChallenge();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_TRUE(m.coach().overviews().front().challenge);  // shown with its challenge
    EXPECT_TRUE(rig.store->overviews<coach::Overview>(unsavedAccount, QStringLiteral("jungle")).empty());
    // An overview is marked by its position and the time it was made, while reviews and LP records
    // are marked by game id.
    EXPECT_EQ(m.storedGames().unsaved().overviews,
              (std::set<std::pair<QString, Date>>{{QStringLiteral("jungle"), overview.made}}));

    refuseWrites(*rig.store, "lp", true);
    const client::Profile::Rank before{QStringLiteral("GOLD"), QStringLiteral("II"), 40, 10, 10};
    // The rank is the same before and after the game. The mark comes from the refused write, under
    // game id 55, and not from a change in LP.
    m.storedGames().keepLP(GameEnd{55, 420, before}, before);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_TRUE(m.matchesPage().storedLPPoints().empty());
    EXPECT_EQ(m.storedGames().unsaved().lp, std::set<std::int64_t>{55});

    // Both triggers are still in place. They act on inserts, so they need not be dropped before
    // erasing.
    ASSERT_TRUE(m.storedGames().eraseAll());
    EXPECT_TRUE(m.storedGames().unsaved().empty());
}

TEST(UnsavedWrites, ADownloadedDetailTheStoreRefusedIsNotCountedAsKept) {
    ModelRig rig;
    TovlinModel& m = rig.model();
    m.timing.storeTries = 1;  // a refused write counts as failed at once
    tovlin::test::LogCapture logs;
    // A fixture that cannot be opened gives empty bytes instead of stopping the test here.
    const auto bytes = [](const char* relative) {
        QFile file(tovlin::test::fixturePath(QString::fromUtf8(relative)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    rig.answer("/lol-match-history/v1/games/42", bytes("records/game.json"));
    rig.answer("/lol-match-history/v1/game-timelines/42", bytes("records/timeline.json"));
    refuseWrites(*rig.store, "details", true);
    // Two levels of result: the outer one says that the task came to an end, the inner bool
    // whether the detail was kept. A refused write therefore gives a value that holds false.
    const auto refused = tovlin::test::runTask(m.storedGames().readGameDetail(42, rig.lcuClient()));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused) << "asked for again later";
    EXPECT_EQ(m.storedGames().detailsKept(), 0);
    EXPECT_TRUE(logs.contains("game 42: detail not saved"));

    refuseWrites(*rig.store, "details", false);
    // The rig's answers for game 42 still stand, so the same download runs again and differs only
    // in that the table now takes the insert.
    const auto saved = tovlin::test::runTask(m.storedGames().readGameDetail(42, rig.lcuClient()));
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ(m.storedGames().detailsKept(), 1);
    EXPECT_TRUE(rig.store->detailTexts(42));
}

}  // namespace
}  // namespace tovlin::model::test
