#include "app/tool_coach_check.h"

#include "coach/review_run.h"
#include "records/match_store.h"

#include "support/coro_test.h"
#include "support/fake_claude.h"
#include "support/fixtures.h"
#include "support/static_data_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;

constexpr std::int64_t fixtureGame = 7100000001;

// A stored game of the fixture: Garen (86) of "puuid-1", with its game and timeline.
void storeGame(const records::MatchStore& store, std::int64_t gameId) {
    // The duration is in seconds: 1920 is 32:00, so the 40:00 and 41:00 in the coach's answer lie
    // past the end.
    client::RecentGame game;
    game.gameId = gameId;
    game.championId = 86;
    game.win = true;
    game.kda = QStringLiteral("5/2/7");
    game.position = QStringLiteral("top");
    game.queueId = 420;
    game.duration = 1920;
    game.cs = 200;
    (void)store.mergedRecentGames({game}, QStringLiteral("puuid-1"));
    // A failed ASSERT in a helper ends the helper and not the test that called it, so the test
    // would go on without this game's details.
    ASSERT_TRUE(store.saveDetails(gameId, tovlin::test::fixture(QStringLiteral("records/game.json")),
                                  tovlin::test::fixture(QStringLiteral("records/timeline.json"))));
}

// The coach's answer as the Claude Code tool prints it: three moments past the game's end and
// one "next" step (a review-level count issue).
QString claudeAnswer() {
    // The third moment's time, "late", is no clock time at all, yet it is counted under the same
    // "clock" kind as the two that are too late.
    return QStringLiteral(
        R"({"type":"result","is_error":false,"result":"done","structured_output":{"verdict":"Steady game",)"
        R"("moments":[{"time":"40:00","what":"a fight","better":"wait"},{"time":"41:00","what":"a fight","better":"wait"},)"
        R"({"time":"late","what":"a fight","better":"wait"}],"missed":[],"next":["farm"]},)"
        R"("usage":{"input_tokens":10,"output_tokens":3,"cache_creation_input_tokens":0,"cache_read_input_tokens":0}})");
}

struct CheckRig {
    tovlin::test::TempDir store;
    tovlin::test::StaticDataEnv data;
    QStringList printed;

    // The cache folder is the one that fillStaticData's load leaves its files in. Without that
    // call it is empty, which is what the last test needs.
    CoachCheckSources sources() const {
        return CoachCheckSources{store.path(), DiskCache(data.dir.file(QStringLiteral("caches/ddragon"))), Lang::en};
    }
    // The run is expected to end with a true result even when there is no static data, so the
    // tests tell the outcomes apart by the printed text.
    void run() {
        const Print print = [this](const QString& text) { printed.append(text); };
        EXPECT_TRUE(tovlin::test::runTask(coachCheck(sources(), print)));
    }
    void fillStaticData() { ASSERT_TRUE(tovlin::test::runTask(data.dragon.load(QStringLiteral("en_US")))); }
};

TEST(CoachCheck, RechecksStoredReviewsWrittenThroughTheTool) {
    CheckRig rig;
    rig.fillStaticData();
    // The tool gets the folder and not this object, so it sees what was saved to disk here.
    const auto store = records::MatchStore::open(rig.store.path());
    storeGame(store, fixtureGame);
    storeGame(store, fixtureGame + 1);
    storeGame(store, fixtureGame + 2);  // no review: skipped
    storeGame(store, fixtureGame + 3);  // a review that does not decode: skipped

    // Game 1: the review the coach wrote through the Claude Code tool (usage kept, framed
    // unknown: exempted from the number check).
    tovlin::test::FakeClaude claude(tovlin::test::FakeClaude::printLines({claudeAnswer()}));
    coach::RunLimits limits;
    limits.limit = 10s;
    const auto answer = tovlin::test::runTask(
        coach::claudeReview(QStringLiteral("facts"), {}, Lang::en, {claude.path()}, limits));
    ASSERT_TRUE(answer);
    const auto& [review, usage] = *answer;
    ASSERT_EQ(review.moments.size(), 3u);
    ASSERT_TRUE(store.saveReview(fixtureGame, coach::Analysis{review, usage, std::nullopt, std::nullopt}));

    // Game 2: framed false with usage: not exempted; two moments past the end, three steps.
    coach::Review second = review;
    // Keeps the moments at 40:00 and 41:00 and drops the one at "late". Three next steps, unlike
    // the first review's single one, raise no count issue.
    second.moments.resize(2);
    second.next = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    ASSERT_TRUE(store.saveReview(fixtureGame + 1, coach::Analysis{second, usage, false, std::nullopt}));
    ASSERT_TRUE(store.saveReview(fixtureGame + 3, std::map<std::string, int>{{"verdict", 1}}));

    rig.run();
    ASSERT_EQ(rig.printed.size(), 1);
    // The first review has 3 moments and the second 2, which makes 5 checked. All of them are
    // flagged by clock and dropped, which leaves both reviews with 0, under the limit of 2. The
    // one count issue is the first review's single next step. The 3 exempted moments are the first
    // review's, whose framing is unknown.
    EXPECT_EQ(rig.printed[0].toStdString(),
              "reviews checked: 2 \u00B7 moments checked: 5 \u00B7 moments dropped: 5 \u00B7 reviews left under 2 "
              "moments: 2\n"
              "moments flagged by kind (a moment counts once per kind): clock 5\n"
              "review-level issues (verdict, missed, next, counts): count 1\n"
              "moments exempted from the number check (frames may have been sent): 3, of them a number flag "
              "without the exemption: 0");
}

TEST(CoachCheck, EmptyStoreGivesZeroSummary) {
    CheckRig rig;
    rig.fillStaticData();
    rig.run();
    ASSERT_EQ(rig.printed.size(), 1);
    // With nothing to list, the two lines of kinds say "none" while the counts stay as zeros.
    EXPECT_EQ(rig.printed[0].toStdString(),
              "reviews checked: 0 \u00B7 moments checked: 0 \u00B7 moments dropped: 0 \u00B7 reviews left under 2 "
              "moments: 0\n"
              "moments flagged by kind (a moment counts once per kind): none\n"
              "review-level issues (verdict, missed, next, counts): none\n"
              "moments exempted from the number check (frames may have been sent): 0, of them a number flag "
              "without the exemption: 0");
}

TEST(CoachCheck, WithoutCachedStaticDataItSaysSoAndNeverFetches) {
    CheckRig rig;  // nothing loaded: the cache is empty
    rig.run();
    EXPECT_EQ(rig.printed, QStringList{QStringLiteral("no Data Dragon on disk")});
    EXPECT_TRUE(rig.data.server.requests().empty());
}

}  // namespace
}  // namespace tovlin::app
