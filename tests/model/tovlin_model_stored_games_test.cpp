// A stored game's detail with its stored review, the match list's line-ups and LP changes and
// when their memo is rebuilt, against a real store file.
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model_rig.h"

#include "coach/review.h"
#include "model/client_connection_seam.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/stored_games_seam.h"
#include "support/coro_test.h"
#include "support/fixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tovlin::model::test {
namespace {

constexpr std::int64_t storedGamesGameId = 7100000001;
const QString storedGamesAccount = QStringLiteral("puuid-1");

client::RecentGame storedGamesRow(std::int64_t id, std::int64_t championId = 86) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = championId;
    return g;
}

// The last two numbers are the same for every rank, so two ranks differ by tier, division and LP
// alone.
client::Profile::Rank storedGamesRank(const char* tier, const char* division, std::int64_t lp) {
    return {QString::fromLatin1(tier), QString::fromLatin1(division), lp, 10, 10};
}

coach::Analysis storedGamesAnalysis(const char* verdict) {
    coach::Analysis a;
    a.review.verdict = QString::fromLatin1(verdict);
    return a;
}

// Inside this namespace the name hides the model's own class `StoredGames`, which the tests reach
// through `m.storedGames()`.
struct StoredGames : testing::Test {
    ModelRig rig;
    QByteArray game = tovlin::test::fixture(QStringLiteral("records/game.json"));
    QByteArray timeline = tovlin::test::fixture(QStringLiteral("records/timeline.json"));

    // Sets the stored account on each call, so a test that wants none, or its own choice, takes
    // `rig.model()` instead.
    TovlinModel& model() {
        TovlinModel& m = rig.model();
        StoredGamesSeam::account(m.storedGames()).set(storedGamesAccount);
        return m;
    }
    std::optional<records::MatchDetail> load(TovlinModel& m, const client::RecentGame& r) {
        // A task that did not finish and a game without a detail both come out as an empty result.
        return tovlin::test::runTask(m.storedGames().loadGameDetail(r)).value_or(std::nullopt);
    }
};

TEST_F(StoredGames, DetailOfAStoredGameBringsBackItsStoredReviewButNeverReplacesAnEntry) {
    ASSERT_TRUE(rig.store->saveDetails(storedGamesGameId, game, timeline));
    ASSERT_TRUE(rig.store->saveReview(storedGamesGameId, storedGamesAnalysis("earlier run")));
    TovlinModel& m = model();

    // No client is set, so whatever comes back was read from the store.
    const auto detail = load(m, storedGamesRow(storedGamesGameId));
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->gold.empty());  // the timeline was read
    ASSERT_TRUE(m.coach().reviews().contains(storedGamesGameId));
    EXPECT_FALSE(m.coach().reviews().at(storedGamesGameId).working);
    EXPECT_EQ(m.coach().reviews().at(storedGamesGameId).analysis->review.verdict, QStringLiteral("earlier run"));

    // A running review keeps its entry.
    CoachSeam::reviews(m.coach()).set({{storedGamesGameId, Coaching{true, std::nullopt, std::nullopt}}});
    ASSERT_TRUE(load(m, storedGamesRow(storedGamesGameId)));
    // The store still holds the finished review, and loading the detail again must not put it over
    // the running one.
    EXPECT_TRUE(m.coach().reviews().at(storedGamesGameId).working);
}

TEST_F(StoredGames, DamagedTextsAndMissingIds) {
    struct Case {
        const char* name;
        QByteArray game;
        QByteArray timeline;
        bool detail;
        bool gold;
    };
    // The two texts fail differently: a bad timeline costs only the gold curve, while a bad game
    // text costs the whole detail even though its timeline is good.
    const std::vector<Case> cases{
        {"damaged timeline", game, "{not json", true, false},
        {"empty timeline", game, QByteArray(), true, false},
        {"damaged game", "{\"participants\": 3}", timeline, false, false},
    };
    TovlinModel& m = model();
    std::int64_t id = 1;
    for (const Case& c : cases) {
        // Each case is stored under an id of its own, so nothing kept from one case can answer for
        // the next.
        ASSERT_TRUE(rig.store->saveDetails(id, c.game, c.timeline)) << c.name;
        const auto detail = load(m, storedGamesRow(id));
        EXPECT_EQ(detail.has_value(), c.detail) << c.name;
        if (detail) {
            EXPECT_EQ(!detail->gold.empty(), c.gold) << c.name;
        }
        ++id;
    }
    EXPECT_FALSE(load(m, storedGamesRow(999)));  // not stored, no client read here
    client::RecentGame noId = storedGamesRow(0);
    // The id is taken away altogether, which is not the same as an id of 0; such a row has nothing
    // to be looked up by and must give empty results.
    noId.gameId.reset();
    EXPECT_FALSE(load(m, noId));
    EXPECT_EQ(m.matchesPage().historyRows(noId).lineup, std::nullopt);
}

TEST_F(StoredGames, LineupsAppearOnceDetailsAreStoredAndFoundOnesAreNotReadAgain) {
    ASSERT_TRUE(rig.store->saveDetails(storedGamesGameId, game, timeline));
    TovlinModel& m = model();
    const auto first = m.matchesPage().historyRows(storedGamesRow(storedGamesGameId));
    ASSERT_TRUE(first.lineup);
    EXPECT_EQ(first.lineup->ours.size(), 5U);
    EXPECT_FALSE(m.matchesPage().historyRows(storedGamesRow(42)).lineup);  // no details yet: remembered as none

    // Details of game 42 arrive; the found line-up of the first game stays remembered even
    // though its stored text is gone now.
    ASSERT_TRUE(rig.store->saveDetails(42, game, timeline));
    // Spoils the stored text on purpose: a line-up still found for this game afterwards can only
    // come from memory.
    ASSERT_TRUE(rig.store->saveDetails(storedGamesGameId, "{}", QByteArray()));
    EXPECT_FALSE(m.matchesPage().historyRows(storedGamesRow(42)).lineup);  // same generation: still the miss
    // Raises the count by hand, as saving straight to the store goes past the model. A new count
    // makes remembered misses be looked up again, while found line-ups stay.
    StoredGamesSeam::detailsKept(m.storedGames()).set(m.storedGames().detailsKept() + 1);
    EXPECT_TRUE(m.matchesPage().historyRows(storedGamesRow(42)).lineup);
    EXPECT_EQ(m.matchesPage().historyRows(storedGamesRow(storedGamesGameId)).lineup, first.lineup);
}

TEST_F(StoredGames, AGameWithFewerThanTenLinesHasNoLineup) {
    QJsonDocument doc = QJsonDocument::fromJson(game);
    QJsonObject o = doc.object();
    QJsonArray participants = o[QStringLiteral("participants")].toArray();
    // Takes one line from a complete game and leaves nine, the nearest case below the ten that a
    // line-up needs.
    participants.removeLast();
    o[QStringLiteral("participants")] = participants;
    ASSERT_TRUE(rig.store->saveDetails(storedGamesGameId, QJsonDocument(o).toJson(), QByteArray()));
    EXPECT_FALSE(model().matchesPage().historyRows(storedGamesRow(storedGamesGameId)).lineup);
}

TEST_F(StoredGames, LPChangesAreRebuiltOnANewRecordAndOnAnotherAccount) {
    ASSERT_TRUE(rig.store->saveLP({1, 420, storedGamesRank("GOLD", "II", 40), storedGamesRank("GOLD", "II", 58)}, storedGamesAccount));
    ASSERT_TRUE(rig.store->saveLP({2, 420, std::nullopt, storedGamesRank("GOLD", "II", 20)}, storedGamesAccount));
    ASSERT_TRUE(rig.store->saveLP({3, 420, storedGamesRank("GOLD", "I", 90), storedGamesRank("PLATINUM", "IV", 0)}, QStringLiteral("other")));
    TovlinModel& m = model();
    EXPECT_EQ(m.matchesPage().historyRows(storedGamesRow(1)).lpChange, 18);
    EXPECT_EQ(m.matchesPage().historyRows(storedGamesRow(2)).lpChange, std::nullopt);  // no rank before
    // Both records of this account give a point, including game 2, which has no change to show;
    // game 3 belongs to the other account.
    EXPECT_EQ(m.matchesPage().storedLPPoints().size(), 2U);

    ASSERT_TRUE(rig.store->saveLP({4, 420, storedGamesRank("GOLD", "II", 58), storedGamesRank("GOLD", "II", 40)}, storedGamesAccount));
    // The changes were already worked out above and are reused, so a row saved behind the model's
    // back is not seen yet.
    EXPECT_EQ(m.matchesPage().historyRows(storedGamesRow(4)).lpChange, std::nullopt);  // not yet announced
    StoredGamesSeam::lpKept(m.storedGames()).set(m.storedGames().lpKept() + 1);
    // 40 LP after 58 gives -18; the raised count made the list be built anew.
    EXPECT_EQ(m.matchesPage().historyRows(storedGamesRow(4)).lpChange, -18);

    // The count stays as it is here, so the change of account alone has to cause the rebuild.
    StoredGamesSeam::account(m.storedGames()).set(QStringLiteral("other"));
    EXPECT_EQ(m.matchesPage().historyRows(storedGamesRow(1)).lpChange, std::nullopt);
    // The change is carried across the promotion: 10 LP from Gold I 90 to the top of the division
    // at 100, then 0 in Platinum IV, which makes 10 and not 0 - 90.
    EXPECT_EQ(m.matchesPage().historyRows(storedGamesRow(3)).lpChange, 10);
}

TEST_F(StoredGames, TheMatchListReadsTheOneCurrentAccount) {
    ASSERT_TRUE(rig.store->saveLP({1, 420, std::nullopt, storedGamesRank("GOLD", "II", 20)}, QStringLiteral("me")));
    ASSERT_TRUE(rig.store->saveLP({2, 420, std::nullopt, storedGamesRank("GOLD", "I", 20)}, storedGamesAccount));
    ASSERT_TRUE(rig.store->saveLP({3, 420, std::nullopt, storedGamesRank("GOLD", "I", 40)}, storedGamesAccount));
    // Taken from the rig, as `model()` would set a stored account and hide the case with none.
    TovlinModel& m = rig.model();
    EXPECT_FALSE(m.storedGames().currentAccount());
    EXPECT_TRUE(m.matchesPage().storedLPPoints().empty());

    client::Profile own;
    own.puuid = QStringLiteral("me");
    // With no stored account the profile's id is used, which leads to the single record saved
    // under it.
    profileOf(m).set(own);
    EXPECT_EQ(m.storedGames().currentAccount(), QStringLiteral("me"));
    EXPECT_EQ(m.matchesPage().storedLPPoints().size(), 1U);

    StoredGamesSeam::account(m.storedGames()).set(storedGamesAccount);
    EXPECT_EQ(m.storedGames().currentAccount(), storedGamesAccount) << "the stored account comes first";
    EXPECT_EQ(m.matchesPage().storedLPPoints().size(), 2U);
}

TEST_F(StoredGames, TheRevisionsRiseOnlyWhenTheGamesOrTheProfileChange) {
    TovlinModel& m = rig.model();
    const std::uint64_t games = m.storedGames().gamesRevision();
    m.storedGames().setGames({storedGamesRow(1)});
    m.storedGames().setGames({storedGamesRow(1)});
    EXPECT_EQ(m.storedGames().gamesRevision(), games + 1) << "the same list again is no change";
    // Goes by another route than setGames and must raise the same number, or a reader that
    // compares revisions would keep the old list.
    m.storedGames().keepAccountGames(storedGamesAccount, {storedGamesRow(2)});
    EXPECT_EQ(m.storedGames().gamesRevision(), games + 2);

    const std::uint64_t profile = m.gameflow().profileRevision();
    client::Profile own;
    own.games = {storedGamesRow(3)};
    profileOf(m).set(own);
    // Setting an equal profile is no change, so the two calls together raise the revision by one.
    profileOf(m).set(own);
    EXPECT_EQ(m.gameflow().profileRevision(), profile + 1);
}

TEST(StoredGamesHeadless, NothingWithoutAStore) {
    ModelRig rig({.withStore = false});
    TovlinModel& m = rig.model();
    // The account is set so that the empty results below are due to the absent store and not to an
    // absent account.
    StoredGamesSeam::account(m.storedGames()).set(storedGamesAccount);
    EXPECT_TRUE(m.matchesPage().storedLPPoints().empty());
    EXPECT_FALSE(m.matchesPage().historyRows(storedGamesRow(storedGamesGameId)).lineup);
    EXPECT_FALSE(
        tovlin::test::runTask(m.storedGames().loadGameDetail(storedGamesRow(storedGamesGameId))).value_or(std::nullopt));
}

TEST_F(StoredGames, ADetailNotStoredYetIsReadFromTheClientAndKept) {
    TovlinModel& m = model();
    clientOf(m) = rig.lcuClient();
    const QByteArray path = "/lol-match-history/v1/games/" + QByteArray::number(storedGamesGameId);
    rig.answer(path, game);
    rig.answer("/lol-match-history/v1/game-timelines/" + QByteArray::number(storedGamesGameId), timeline);
    const auto detail = load(m, storedGamesRow(storedGamesGameId));
    ASSERT_TRUE(detail);
    EXPECT_FALSE(detail->gold.empty());
    EXPECT_TRUE(rig.store->detailTexts(storedGamesGameId));
    EXPECT_EQ(m.storedGames().detailsKept(), 1);
    ASSERT_TRUE(load(m, storedGamesRow(storedGamesGameId)));
    // One request after two loads: the first load stored both texts, and the second found them
    // there.
    EXPECT_EQ(rig.requestsTo(path), 1);  // stored now: the client is not asked again

    rig.answer("/lol-match-history/v1/games/42", "{}", 500);
    // A server error from the client ends as an empty detail, the same result as for a game nobody
    // has.
    EXPECT_FALSE(load(m, storedGamesRow(42)));
}

TEST(ModelGameEnd, LPLineByQueue) {
    struct Case {
        std::optional<std::int64_t> queueId;
        std::optional<LPDelta> text;
    };
    // A line exists for the two queues with a rank of their own, 420 and 440. The flag is true for
    // a gain, and the loss is written with the minus sign U+2212, not with a hyphen.
    const std::vector<Case> cases{
        {420, LPDelta{QStringLiteral("+18 LP"), true}},
        {440, LPDelta{QStringLiteral("\u221218 LP"), false}},
        {450, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ModelRig rig;
        TovlinModel& m = rig.model();
        // Without a finished game there is nothing to compare, so no line may appear even before
        // the profile is set.
        EXPECT_FALSE(m.storedGames().gameEndLPText());
        client::Profile p;
        p.rank = storedGamesRank("GOLD", "II", 58);
        p.flex = storedGamesRank("GOLD", "II", 22);
        test::profileOf(m).set(p);
        // The rank before is 40 LP in each case; the queue decides which rank it is compared with.
        // Queue 420 takes `rank`, 58 - 40 = 18, and queue 440 takes `flex`, 22 - 40 = -18.
        test::gameEndOf(m).set(GameEnd{1, c.queueId, storedGamesRank("GOLD", "II", 40)});
        EXPECT_EQ(m.storedGames().gameEndLPText(), c.text) << c.queueId.value_or(-1);
    }
}

}  // namespace
}  // namespace tovlin::model::test
