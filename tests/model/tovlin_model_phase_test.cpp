/*
 * Sends gameflow phases to the model through phaseChanged and checks what each change keeps,
 * drops, stores or switches to. Most tests first bring the model into a starting phase, then plant
 * state through the seams, and only then send the phase under test, because entering the starting
 * phase can itself clear what was planted. The match is replaced at some changes, so state
 * belonging to it has to be planted on the match that will be looked at. The rig's clock moves
 * only on advance, which lets times be compared exactly. Store writes finish after phaseChanged
 * has returned, so a test waits for the writer before it reads rows.
 */
#include "model_rig.h"

#include "client/payload_decoders.h"
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/lobby_plan_seam.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/pick_build_seam.h"
#include "model/static_data.h"
#include "model/stored_games.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

// The walks check only which paths are still in the map, so one payload serves all three.
client::LCUEvents::Value pushedValue() { return client::LCUEvents::Value{QStringLiteral("kept")}; }

// Ranks made here differ only in tier and points, so a row read back from the store can be
// compared whole with a fresh one.
client::Profile::Rank phaseRank(const char* tier, std::int64_t lp) {
    // Without games won and lost: the lp table keeps none.
    return client::Profile::Rank{QString::fromLatin1(tier), QStringLiteral("II"), lp, 0, 0};
}

// The two ranks differ in tier and points, so a test can tell which was taken: queue 420 gives
// GOLD 40, queue 440 gives SILVER 75. The puuid is the one lpHistory is later asked for.
client::Profile rankedProfile() {
    client::Profile p;
    p.name = QStringLiteral("Tester#EUW");
    p.puuid = QStringLiteral("puuid-me");
    p.rank = phaseRank("GOLD", 40);
    p.flex = phaseRank("SILVER", 75);
    return p;
}

// Every piece of state the handler may drop, so each walk shows what it keeps.
void seed(TovlinModel& m) {
    // All three paths are planted so that a walk shows one going while the others stay.
    test::ClientConnectionSeam::pushed(m.connection()) = std::map<QString, client::LCUEvents::Value>{{client::LCUEvents::champSelectPath, pushedValue()},
                                                           {client::LCUEvents::readyCheckPath, pushedValue()},
                                                           {client::LCUEvents::lobbyPath, pushedValue()}};
    test::readyCheckOf(m).set(ReadyCheckState::open);
    test::readyCheckSeenOf(m) = QStringLiteral("state InProgress, response None");
    test::readyCheckLoggedOf(m) = true;
    // Zero polls is still a value. The walk checks has_value, so only an emptied optional counts
    // as dropped.
    test::acceptPollsOf(m) = 0;
    test::editMatch(m).ballot.set(client::Ballot{});
    test::editMatch(m).honoredHere.set({QStringLiteral("puuid-ally")});
    test::editMatch(m).ballotAsked = true;
    test::editMatch(m).deadline.set(Date{1000});
    // Planted after the starting phase was entered, since several changes clear the manual step,
    // for example accepting a ready check.
    m.navigation().setManualStep(view::Step::build);
    model::test::LobbyPlanSeam::laneList(m.lobbyPlan()) = {QStringLiteral("mid")};
    model::test::LobbyPlanSeam::heads(m.lobbyPlan()).set(client::Lobby::Heads{2, 5, false});
    model::test::LobbyPlanSeam::positions(m.lobbyPlan()).set({QStringLiteral("mid")});
    model::test::PickBuildSeam::prefetchKey(m.pickBuild()) = QStringLiteral("ranked|mid");
    // Unlike the lanes, heads and positions above, this is expected to be gone after every walk,
    // even from the lobby into the queue.
    model::test::LobbyPlanSeam::lobby(m.lobbyPlan()) = client::Lobby{};
    m.navigation().setStayHere(true);
}

// Each row is one change of phase with the fate of everything seed plants. A new match starts
// without ballot or deadline, so rows with newMatch set have both flags false; the reverse does
// not hold, as a game start clears them on the same match.
TEST(PhaseChanged, WalksThePhaseSequences) {
    struct Walk {
        const char* name;
        QString from;
        QString to;
        bool newMatch;
        // Covers four values that go together: the state, the text last seen, the logged flag and
        // the poll count. Only the row that enters the ready check keeps them.
        bool readyCheckKept;
        // Also covers honoredHere and ballotAsked. Only the step from one end phase to the next
        // keeps them.
        bool ballotKept;
        bool deadlineKept;
        bool lobbyLanesKept;  // lobbyLanes and lobbyHeads
        bool positionsKept;
        bool prefetchKept;
        bool stayHere;
        bool manualStepKept;
        // A pushed value goes when its own phase is left: leaving champion select drops the
        // session (dodge, game starts, client idle), leaving the ready check drops the ready check
        // (declined, accepted).
        bool champSelectPushedKept;
        bool readyCheckPushedKept;
    };
    // A plain string, not one of the phases constants. Its row expects the same flags as waiting
    // for stats.
    const QString unknown = QStringLiteral("CheckedIntoTournament");
    // Short names keep the eleven flags of a row in columns. The rows are filled by position and
    // the flags are all bool, so two swapped columns would still compile.
    constexpr bool T = true;
    constexpr bool F = false;
    const Walk walks[] = {
        // new match, ready check, ballot, deadline, lobby lanes, positions, prefetch, stayHere,
        // manual step, pushed session, pushed ready check
        {"dodge",              phases::champSelect,   phases::lobby,            T, F, F, F, T, T, T, F, F, F, T},
        {"declined",           phases::readyCheck,    phases::lobby,            F, F, F, T, T, T, T, T, T, T, F},
        {"queue",              phases::lobby,         phases::matchmaking,      F, F, F, T, T, T, T, T, T, T, T},
        {"match found",        phases::matchmaking,   phases::readyCheck,       F, T, F, T, T, T, T, T, T, T, T},
        {"accepted",           phases::readyCheck,    phases::champSelect,      T, F, F, F, F, T, T, T, F, T, F},
        {"game starts",        phases::champSelect,   phases::gameStart,        F, F, F, F, F, T, F, T, F, F, T},
        {"game ends",          phases::preEndOfGame,  phases::endOfGame,        F, F, T, F, F, T, F, T, T, T, T},
        {"waiting for stats",  phases::inProgress,    phases::waitingForStats,  F, F, F, F, F, T, F, T, F, T, T},
        {"back to the lobby",  phases::endOfGame,     phases::lobby,            T, F, F, F, T, T, T, F, F, T, T},
        {"client idle",        phases::champSelect,   phases::none,             T, F, F, F, F, F, F, F, F, F, T},
        {"unknown phase",      phases::lobby,         unknown,                  F, F, F, F, F, T, F, T, F, T, T},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        // Enters the starting phase before seeding; the other way round, this change would already
        // drop part of the seed.
        m.phaseChanged(w.from);
        seed(m);
        // Holding the old match keeps it alive, so a new one cannot get the same address and pass
        // for it.
        const std::shared_ptr<Match> old = test::heldMatch(m);
        // Separates the two changes in time, so phaseSince must come from the second one.
        rig.advance(std::chrono::seconds(3));
        // Capture starts after the first change, so the count of one belongs to the change under
        // test.
        tovlin::test::LogCapture logs;

        m.phaseChanged(w.to);
        EXPECT_EQ(logs.count("phase " + w.from.toStdString() + " -> " + w.to.toStdString()), 1);
        EXPECT_EQ(m.gameflow().phase(), w.to);
        EXPECT_EQ(m.gameflow().phaseSince(), rig.now());
        EXPECT_EQ(test::heldMatch(m) != old, w.newMatch);
        EXPECT_EQ(m.gameflow().readyCheck().has_value(), w.readyCheckKept);
        EXPECT_EQ(test::readyCheckSeenOf(m).has_value(), w.readyCheckKept);
        EXPECT_EQ(test::readyCheckLoggedOf(m), w.readyCheckKept);
        EXPECT_EQ(test::acceptPollsOf(m).has_value(), w.readyCheckKept);
        EXPECT_EQ(m.current().ballot->has_value(), w.ballotKept);
        // One player was planted, so an empty set means it was dropped, hence the negated flag.
        EXPECT_EQ(m.current().honoredHere->empty(), !w.ballotKept);
        EXPECT_EQ(m.current().ballotAsked, w.ballotKept);
        EXPECT_EQ(m.current().deadline->has_value(), w.deadlineKept);
        EXPECT_EQ(!m.lobbyPlan().laneList().empty(), w.lobbyLanesKept);
        EXPECT_EQ(m.lobbyPlan().heads().has_value(), w.lobbyLanesKept);
        EXPECT_EQ(!m.lobbyPlan().positions().empty(), w.positionsKept);
        EXPECT_EQ(model::test::PickBuildSeam::prefetchKey(m.pickBuild()).has_value(), w.prefetchKept);
        EXPECT_EQ(m.navigation().stayHere(), w.stayHere);
        EXPECT_EQ(m.navigation().manualStep().has_value(), w.manualStepKept);
        // Asserted, not just expected, because the next lines dereference the optional.
        ASSERT_TRUE(m.connection().pushed().has_value());
        EXPECT_EQ(m.connection().pushed()->count(client::LCUEvents::champSelectPath) == 1, w.champSelectPushedKept);
        EXPECT_EQ(m.connection().pushed()->count(client::LCUEvents::readyCheckPath) == 1, w.readyCheckPushedKept);
        EXPECT_EQ(m.connection().pushed()->count(client::LCUEvents::lobbyPath), 1u);
        EXPECT_FALSE(m.lobbyPlan().lobby().has_value());
    }
}

TEST(PhaseChanged, AMatchLivesFromChampionSelectToTheNextLobby) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    std::vector<std::shared_ptr<Match>> seen;  // held, so no address is reused
    // The ready check is passed twice, with a return to the queue between, to show that a match
    // which falls through before champion select does not start a new one.
    for (const QString& p : {phases::lobby, phases::matchmaking, phases::readyCheck, phases::matchmaking,
                             phases::readyCheck, phases::champSelect, phases::gameStart, phases::inProgress,
                             phases::preEndOfGame, phases::endOfGame, phases::lobby, phases::matchmaking}) {
        m.phaseChanged(p);
        // Comparing with the last entry is enough: a match that stays adds nothing, and a replaced
        // one is never brought back.
        if (seen.empty() || seen.back() != test::heldMatch(m)) seen.push_back(test::heldMatch(m));
    }
    // One match for the first lobby, one from champion select to the end, one for the next lobby.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(PhaseChanged, RecordsTheGameEndOncePerEntry) {
    test::ModelRig rig;
    // The stored choice carries the same game id, 42, that the match gets below, so the end of
    // that game has a row to clear.
    ASSERT_TRUE(rig.store->saveOngoing(records::store::Ongoing{42, 103, QStringLiteral("mid"), QStringLiteral("opgg"),
                                                              std::nullopt, std::nullopt}));
    TovlinModel& m = rig.model();
    m.phaseChanged(phases::inProgress);
    test::editMatch(m).gameId.set(42);
    // An empty seat is enough to make the reset visible.
    test::editMatch(m).seats.push_back({});
    const Date endedAt = rig.now();

    m.phaseChanged(phases::preEndOfGame);
    EXPECT_EQ(m.gameflow().gameEndedAt(), endedAt);
    EXPECT_EQ(m.gameflow().endedGameId(), 42);
    EXPECT_TRUE(m.current().seats.empty());
    // The row is removed through the writer, after phaseChanged has returned; reading sooner could
    // still find it.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    EXPECT_FALSE(rig.store->ongoing(42).has_value());  // the kept choice is cleared

    // Moves the clock so that recording the end a second time would give another time than
    // endedAt.
    rig.advance(std::chrono::seconds(5));
    test::editMatch(m).ballot.set(client::Ballot{});
    test::editMatch(m).seats.push_back({});
    m.phaseChanged(phases::endOfGame);
    EXPECT_EQ(m.gameflow().gameEndedAt(), endedAt);
    EXPECT_TRUE(m.current().ballot->has_value());  // both are ballot phases
    EXPECT_TRUE(m.current().seats.empty());        // the players are reset at each end phase

    // A match without a game id keeps the id of the last ended game.
    m.phaseChanged(phases::lobby);
    // Champion select brings a new match, which has no game id. The end that follows moves
    // gameEndedAt on by the five seconds advanced above, while endedGameId stays 42.
    m.phaseChanged(phases::champSelect);
    m.phaseChanged(phases::preEndOfGame);
    EXPECT_EQ(m.gameflow().endedGameId(), 42);
    EXPECT_EQ(m.gameflow().gameEndedAt(), rig.now());
}

TEST(PhaseChanged, TheEndOfASupportedGameKeepsItsRecord) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    // The profile has to be there before the game begins, because the rank before the game is
    // taken from it then.
    test::profileOf(m).set(rankedProfile());
    m.phaseChanged(phases::champSelect);
    // This optional has three states: empty while not settled, true and false. Only false lets the
    // end of the game be recorded.
    test::editMatch(m).unsupported.set(false);
    // Set before the game begins, since the queue decides which rank is kept: 420 takes the GOLD
    // 40 one.
    test::editMatch(m).queueId.set(420);
    m.phaseChanged(phases::inProgress);
    test::editMatch(m).gameId.set(42);
    m.navigation().showPage(view::Page::profile);
    // Any count other than zero would do; it makes the reset visible.
    test::endReloadsOf(m) = 3;

    m.phaseChanged(phases::endOfGame);
    EXPECT_EQ(m.navigation().page(), view::Page::live);
    EXPECT_EQ(m.matchesPage().pendingGame(), 42);
    EXPECT_EQ(m.gameflow().endReloads(), 0);
    // The third value is the rank kept when the game began, not one read at its end.
    EXPECT_EQ(m.gameflow().gameEnd(), (GameEnd{42, 420, phaseRank("GOLD", 40)}));
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.storedGames().writer().writing(); }));
    const auto rows = rig.store->lpHistory(QStringLiteral("puuid-me"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].gameId, 42);
    EXPECT_EQ(rows[0].before, phaseRank("GOLD", 40));
    // The end of the game writes only the rank before it; the rank after stays open at this point.
    EXPECT_FALSE(rows[0].after.has_value());
    EXPECT_EQ(m.storedGames().lpKept(), 1);

    // The next champion select forgets the ended game.
    m.phaseChanged(phases::lobby);
    m.phaseChanged(phases::champSelect);
    EXPECT_FALSE(m.gameflow().gameEnd().has_value());
}

TEST(PhaseChanged, TheEndOfAnUnsettledOrUnsupportedGameChangesNothing) {
    // Runs once with the optional empty and once with true. Both must leave the page, the pending
    // game, the reload count and the lp rows alone.
    for (const std::optional<bool> unsupported : {std::optional<bool>(), std::optional<bool>(true)}) {
        SCOPED_TRACE(unsupported ? "unsupported" : "not settled");
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        test::profileOf(m).set(rankedProfile());
        m.phaseChanged(phases::champSelect);
        test::editMatch(m).unsupported.set(unsupported);
        test::editMatch(m).queueId.set(420);
        test::editMatch(m).gameId.set(42);
        m.navigation().showPage(view::Page::profile);
        test::endReloadsOf(m) = 3;
        m.phaseChanged(phases::endOfGame);
        EXPECT_EQ(m.navigation().page(), view::Page::profile);
        EXPECT_FALSE(m.matchesPage().pendingGame().has_value());
        EXPECT_FALSE(m.gameflow().gameEnd().has_value());
        EXPECT_EQ(m.gameflow().endReloads(), 3);
        EXPECT_EQ(m.storedGames().lpKept(), 0);
        EXPECT_EQ(m.gameflow().endedGameId(), 42);  // the game end itself is still recorded
    }
}

// The page switches for champion select or a running game, if the user has not chosen to stay and
// the last input is long enough ago. The limit lies above 9.5 seconds and includes 10.
TEST(PhaseChanged, SwitchesToTheLivePageOnlyWhenIdle) {
    struct Case {
        const char* name;
        QString to;
        bool stayHere;
        double secondsSinceInput;
        bool live;
    };
    const Case cases[] = {
        {"idle champion select", phases::champSelect, false, 10.0, true},
        {"busy champion select", phases::champSelect, false, 9.5, false},
        {"idle game", phases::inProgress, false, 60.0, true},
        {"kept page", phases::champSelect, true, 1e6, false},
        {"kept page in game", phases::inProgress, true, 1e6, false},
        {"idle lobby", phases::lobby, false, 60.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        m.phaseChanged(phases::matchmaking);
        m.navigation().showPage(view::Page::champions);
        m.navigation().setStayHere(c.stayHere);
        // Dates the last input back instead of moving the clock: with 9.5 the input lies 9.5
        // seconds before now, which still counts as busy.
        m.navigation().noteInput(Date{rig.now().sinceReference - c.secondsSinceInput});
        m.phaseChanged(c.to);
        EXPECT_EQ(m.navigation().page(), c.live ? view::Page::live : view::Page::champions);
    }
}

TEST(PhaseChanged, KeepsTheRankBeforeRankedGames) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> queue;
        bool withProfile;
        std::optional<client::Profile::Rank> before;
    };
    // Only the two ranked queues give a rank, each its own. Without a queue or a profile the value
    // stays empty and nothing fails.
    const Case cases[] = {
        {"solo", 420, true, phaseRank("GOLD", 40)},
        {"flex", 440, true, phaseRank("SILVER", 75)},
        {"aram", 450, true, std::nullopt},
        {"no queue", std::nullopt, true, std::nullopt},
        {"solo without profile", 420, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        if (c.withProfile) test::profileOf(m).set(rankedProfile());
        m.phaseChanged(phases::champSelect);
        // Set after champion select, which can replace the match and with it the queue.
        test::editMatch(m).queueId.set(c.queue);
        m.phaseChanged(phases::gameStart);
        m.phaseChanged(phases::inProgress);
        EXPECT_EQ(m.current().rankBefore.get(), c.before);
    }

    // A rank already kept stays (a reconnect during the game).
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    test::profileOf(m).set(rankedProfile());
    m.phaseChanged(phases::champSelect);
    test::editMatch(m).queueId.set(420);
    // Differs from the profile's GOLD 40, so overwriting it would show.
    test::editMatch(m).rankBefore.set(phaseRank("PLATINUM", 1));
    m.phaseChanged(phases::inProgress);
    EXPECT_EQ(m.current().rankBefore.get(), phaseRank("PLATINUM", 1));
}

TEST(PhaseChanged, MarksAGameEnteredWithoutAPanelStep) {
    struct Case {
        QString from;
        QString to;
        bool started;
    };
    // The flag is set when a game phase follows no phase at all or none. Coming from champion
    // select or even the end of another game does not set it, nor does entering champion select
    // first.
    const Case cases[] = {
        {QString(), phases::inProgress, true},
        {phases::none, phases::gameStart, true},
        {phases::champSelect, phases::gameStart, false},
        {phases::endOfGame, phases::gameStart, false},
        {QString(), phases::champSelect, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.from + QStringLiteral(" -> ") + c.to).toStdString());
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        // An empty string stands for no earlier phase: the model's first change is then the one
        // under test.
        if (!c.from.isEmpty()) m.phaseChanged(c.from);
        m.phaseChanged(c.to);
        EXPECT_EQ(m.current().startedInGame.get(), c.started);
    }
}

TEST(PhaseChanged, ChampionSelectFromABlindLobbyTakesTheMetaLane) {
    for (const bool blind : {true, false}) {
        SCOPED_TRACE(blind ? "blind" : "positions");
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        m.phaseChanged(phases::lobby);
        // The lane is copied at the moment champion select begins, so both the blind flag and the
        // lane must be set while still in the lobby.
        model::test::LobbyPlanSeam::blind(m.lobbyPlan()).set(blind);
        test::metaLaneOf(m).set(QStringLiteral("top"));
        m.phaseChanged(phases::champSelect);
        EXPECT_EQ(m.current().blindLane.get(), blind ? std::optional<QString>(QStringLiteral("top")) : std::nullopt);
    }
}

// The layout is set again before each change, as the one before has cleared it. Entering the game
// and its first end phase reset it; the step to endOfGame leaves it as the user set it.
TEST(PhaseChanged, ResetsTheCardLayoutAroundTheGame) {
    test::ModelRig rig;
    TovlinModel& m = rig.model();
    m.phaseChanged(phases::gameStart);
    m.navigation().setCardLayout(true);
    m.phaseChanged(phases::inProgress);
    EXPECT_FALSE(m.navigation().cardLayout());
    m.navigation().setCardLayout(true);
    m.phaseChanged(phases::preEndOfGame);
    EXPECT_FALSE(m.navigation().cardLayout());
    m.navigation().setCardLayout(true);
    m.phaseChanged(phases::endOfGame);
    EXPECT_TRUE(m.navigation().cardLayout());
}

TEST(PhaseChanged, StopsTheCoachWhenAGameBegins) {
    for (const QString& to : {phases::champSelect, phases::gameStart, phases::inProgress, phases::reconnect,
                              phases::lobby, phases::endOfGame}) {
        SCOPED_TRACE(to.toStdString());
        test::ModelRig rig;
        TovlinModel& m = rig.model();
        test::CoachSeam::pending(m.coach()) = QStringLiteral("mid");
        m.phaseChanged(to);
        // Champion select and the game phases drop the pending request; the lobby and the end of
        // the game leave it waiting.
        EXPECT_EQ(m.coach().pending().has_value(), to == phases::lobby || to == phases::endOfGame);
    }
}

TEST(PhaseChanged, TheLobbyRefreshesTheLaneMeta) {
    test::ModelRig rig;
    rig.mcp.onTool([](const json::Json& message) {
        // The answer repeats the request's id, by which JSON-RPC matches a reply to its call.
        return tovlin::test::FakeMcpServer::toolText(message["id"].get<std::int64_t>(),
                                             tovlin::test::fixture(QStringLiteral("opgg/lane_meta.txt")).toStdString());
    });
    TovlinModel& m = rig.model();
    m.phaseChanged(phases::matchmaking);
    EXPECT_TRUE(rig.mcp.toolCalls().empty());
    m.phaseChanged(phases::lobby);
    // The lanes arrive with the server's answer, after phaseChanged has returned.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.staticData().lanes().empty(); }));
    EXPECT_EQ(m.staticData().lanes().size(), 5u);
}

}  // namespace
}  // namespace tovlin::model
