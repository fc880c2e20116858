// Keeping the ended game's detail: when it is read from the client and stored, when the coach
// window grows by it, and when a failed read is tried again.
#include "model_rig.h"

#include "model/client_connection_seam.h"
#include "model/coach.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "model/stored_games_seam.h"
#include "support/coro_test.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::model::test {
namespace {

// One id ties the recent-game row, the game end and both routed answers together. They must agree,
// because a game end whose id is not among the recent games is not read, as the case with row 42
// shows.
constexpr std::int64_t ended = 7100000001;
const QString endedGameAccount = QStringLiteral("me-puuid");

// The id is appended in decimal, giving /lol-match-history/v1/games/7100000001. The timeline has a
// path of its own, so requestsTo on this one counts game reads alone.
QByteArray endedGameGamePath(std::int64_t id) { return "/lol-match-history/v1/games/" + QByteArray::number(id); }
QByteArray endedGameTimelinePath(std::int64_t id) { return "/lol-match-history/v1/game-timelines/" + QByteArray::number(id); }

client::RecentGame endedGameRow(std::int64_t id, bool practice = false) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    g.queueId = 420;
    g.practice = practice;
    g.position = QStringLiteral("mid");
    return g;
}

QByteArray fixtureText(const char* name) { return tovlin::test::fixture(QString::fromLatin1(name)); }

// The ended game is the only recent game; the coach shows its position.
TovlinModel& endedModel(ModelRig& rig, bool practice = false) {
    // The reference belongs to the rig's model, so it must not outlive the rig.
    TovlinModel& m = rig.model();
    // The client is set directly and polling is never started, so the tests call
    // keepEndedGameDetail themselves and can count its requests.
    clientOf(m) = rig.lcuClient();
    StoredGamesSeam::account(m.storedGames()).set(endedGameAccount);
    StoredGamesSeam::games(m.storedGames()).set({endedGameRow(ended, practice)});
    m.coach().choosePosition(QStringLiteral("mid"));
    test::phaseOf(m).set(phases::endOfGame);
    test::gameEndOf(m).set(GameEnd{ended, 420, std::nullopt});
    return m;
}

// Routes both halves of the detail. Called after an earlier failing answer, it replaces that
// answer for the game path, which the retry test needs.
void clientGives(ModelRig& rig) {
    rig.answer(endedGameGamePath(ended), fixtureText("records/game.json"));
    rig.answer(endedGameTimelinePath(ended), fixtureText("records/timeline.json"));
}

TEST(EndedGame, TheClientsDetailIsStoredAndTheWindowGrowsByACountedGame) {
    // Each pass builds a new rig, so the stored detail, the kept count and the request count start
    // from zero for the practice game too.
    for (const bool practice : {false, true}) {
        SCOPED_TRACE(practice ? "practice" : "counted");
        ModelRig rig;
        TovlinModel& m = endedModel(rig, practice);
        clientGives(rig);
        m.storedGames().keepEndedGameDetail();
        // The end is marked before the event loop is spun, so the mark means that a read has
        // begun, not that it has succeeded. The kept count and the stored texts are checked only
        // after spinning.
        EXPECT_EQ(StoredGamesSeam::keptEnd(m.storedGames()), ended);
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().keptGames() == 1; }));
        EXPECT_TRUE(rig.store->detailTexts(ended));
        // A counted game refreshes the coach window, which now holds it.
        if (!practice) {
            EXPECT_TRUE(tovlin::test::spinUntil([&] { return m.coach().windowGames().size() == 1; }));
        }
        EXPECT_EQ(StoredGamesSeam::keptEnd(m.storedGames()), ended);

        m.storedGames().keepEndedGameDetail();  // the same end again: nothing more
        // Lets a second read, if one had been started, send its request before the count below is
        // taken.
        tovlin::test::drainEvents();
        EXPECT_EQ(m.coach().keptGames(), 1);
        EXPECT_EQ(rig.requestsTo(endedGameGamePath(ended)), 1);
    }
}

TEST(EndedGame, NothingIsReadWhenItCannotOrNeedNot) {
    // Each case breaks one condition that endedModel set up and leaves the others as they were.
    struct Case {
        const char* name;
        std::function<void(TovlinModel&, ModelRig&)> change;
    };
    const std::vector<Case> cases{
        {"no game end", [](TovlinModel& m, ModelRig&) { test::gameEndOf(m).set(std::nullopt); }},
        {"a busy phase", [](TovlinModel& m, ModelRig&) { test::phaseOf(m).set(phases::champSelect); }},
        {"not among the recent games",
         [](TovlinModel& m, ModelRig&) { StoredGamesSeam::games(m.storedGames()).set({endedGameRow(42)}); }},
        {"already stored",
         [](TovlinModel&, ModelRig& rig) {
             ASSERT_TRUE(rig.store->saveDetails(ended, fixtureText("records/game.json"), fixtureText("records/timeline.json")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelRig rig;
        TovlinModel& m = endedModel(rig);
        // The answers are routed even though no read is expected, so zero requests shows that the
        // model did not ask, not that the client had nothing to give.
        clientGives(rig);
        c.change(m, rig);
        m.storedGames().keepEndedGameDetail();
        tovlin::test::drainEvents();
        // A call that reads nothing must not mark the end either, since a marked end is not read
        // again.
        EXPECT_EQ(StoredGamesSeam::keptEnd(m.storedGames()), std::nullopt);
        EXPECT_EQ(m.coach().keptGames(), 0);
        EXPECT_EQ(rig.requestsTo(endedGameGamePath(ended)), 0);
    }
}

TEST(EndedGame, AFailedReadIsTriedAgainLater) {
    ModelRig rig;
    TovlinModel& m = endedModel(rig);
    // Only the game path is routed here, and it fails with 500.
    rig.answer(endedGameGamePath(ended), "{}", 500);
    m.storedGames().keepEndedGameDetail();
    EXPECT_EQ(StoredGamesSeam::keptEnd(m.storedGames()), ended);
    // The failure clears the mark that was set when the read began. Without that, the second call
    // below would count as the same end again and do nothing.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !StoredGamesSeam::keptEnd(m.storedGames()).has_value(); }));
    EXPECT_EQ(m.coach().keptGames(), 0);

    clientGives(rig);
    m.storedGames().keepEndedGameDetail();
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().keptGames() == 1; }));
    EXPECT_TRUE(rig.store->detailTexts(ended));
}

}  // namespace
}  // namespace tovlin::model::test
