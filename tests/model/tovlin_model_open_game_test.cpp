// The match list's filters and the open game against the real store and the client stand-in:
// opening and closing a game, its stored detail, the replay state the client reports, the
// replay request, opening a game from elsewhere, and the review of the open game.
#include "model/gameflow_seam.h"
#include "model/matches_page.h"
#include "model/client_connection_seam.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "model/player_lookup_seam.h"
#include "model_rig.h"
#include "recent_game.h"

#include "coach/coach_failure.h"
#include "model/coach.h"
#include "model/match_filters.h"
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/fake_client_state.h"
#include "support/fixtures.h"
#include "support/log_capture.h"
#include "support/pool_hold.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace tovlin::model::test {
namespace {

using tovlin::test::HttpAnswer;
using tovlin::test::spinUntil;

constexpr std::int64_t storedId = 7100000001;  // the fixture game
constexpr std::int64_t missingId = 7100000002;  // in the list, nothing stored
const QByteArray metadata = "/lol-replays/v1/metadata/7100000001";

struct OpenGame : testing::Test {
    ModelRig rig;
    TovlinModel& model() {
        TovlinModel& m = rig.model();
        StoredGamesSeam::account(m.storedGames()).set(QStringLiteral("puuid-1"));
        StoredGamesSeam::games(m.storedGames()).set({recentGame(storedId), recentGame(missingId)});
        clientOf(m) = rig.lcuClient();
        return m;
    }
    void storeFixture() {
        ASSERT_TRUE(rig.store->saveDetails(storedId, tovlin::test::fixture(QStringLiteral("records/game.json")),
                                           tovlin::test::fixture(QStringLiteral("records/timeline.json"))));
    }
    // Answers the replay metadata with the states in turn, the last one from then on.
    // The fake time of each metadata read, as the client saw it.
    std::vector<Clock::TimePoint> metadataReads;
    void replayStates(std::vector<QByteArray> states) {
        rig.client->route("GET", metadata, [this, states, n = std::make_shared<std::size_t>(0)](const auto&) {
            metadataReads.push_back(rig.clock.now());
            const QByteArray& state = states[std::min(*n, states.size() - 1)];
            ++*n;
            return HttpAnswer::json(R"({"state":")" + state + R"(","downloadProgress":12.5,"gameId":1})");
        });
    }
    static bool settled(const TovlinModel& m) {
        return m.matchesPage().view().detail.has_value() || m.matchesPage().view().failed;
    }
};

TEST(MatchFilters, QueuesAndAramGames) {
    using Q = MatchesView::QueueFilter;
    struct Case {
        Q filter;
        std::optional<std::int64_t> queue;
        bool admitted;
    };
    const std::vector<Case> cases{
        {Q::all, std::nullopt, true}, {Q::solo, std::nullopt, false}, {Q::aram, std::nullopt, false},
        {Q::normal, 420, false},      {Q::normal, 430, true},         {Q::normal, 480, true},
        {Q::flex, 440, true},         {Q::solo, 440, false},          {Q::aram, 450, true},
        {Q::normal, 450, false},      {Q::all, 450, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(queueAdmits(c.filter, c.queue), c.admitted)
            << static_cast<int>(c.filter) << " " << c.queue.value_or(-1);
    }

    const std::vector<client::RecentGame> mixed{recentGame(1, 450), recentGame(2, std::nullopt), recentGame(3, 420)};
    const std::vector<client::RecentGame> kept = recentGamesWithoutAram(mixed, false);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].gameId, 2);
    EXPECT_EQ(kept[1].gameId, 3);
    EXPECT_EQ(recentGamesWithoutAram(mixed, true).size(), 3u);
}

TEST_F(OpenGame, OpeningLoadsTheStoredDetailAndTheReplayStateAndOpeningAgainCloses) {
    storeFixture();
    replayStates({"watch"});
    TovlinModel& m = model();
    std::optional<tovlin::test::PoolHold> hold(std::in_place);  // the stored detail is read on the pool
    m.matchesPage().openMatch(storedId);
    EXPECT_EQ(m.matchesPage().view().open, storedId);
    EXPECT_FALSE(settled(m));  // loading
    hold.reset();
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().replay.has_value(); }));
    ASSERT_TRUE(m.matchesPage().view().detail);
    EXPECT_FALSE(m.matchesPage().view().failed);
    EXPECT_EQ(m.matchesPage().view().replay->state, QStringLiteral("watch"));
    EXPECT_EQ(m.matchesPage().view().replay->downloadProgress, 12.5);
    EXPECT_TRUE(m.matchesPage().replayOffered(true));
    EXPECT_FALSE(m.matchesPage().replayOffered(false));

    // A tab chosen for this game goes when the game is closed and opened again.
    MatchesPageSeam::view(m.matchesPage()).mutate([](MatchesView& v) { v.detailTab = MatchesView::DetailTab::rating; });
    m.matchesPage().openMatch(storedId);
    EXPECT_EQ(m.matchesPage().view().open, std::nullopt);
    hold.emplace();
    m.matchesPage().openMatch(storedId);
    EXPECT_EQ(m.matchesPage().view().detailTab, MatchesView::DetailTab::overview);
    EXPECT_FALSE(m.matchesPage().view().detail);
    EXPECT_FALSE(m.matchesPage().view().replay);
    hold.reset();
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().replay.has_value(); }));
    EXPECT_TRUE(m.matchesPage().view().detail);
    EXPECT_EQ(rig.requestsTo(metadata), 2);
}

// The open game's view goes with its page or its profile tab: coming back shows its overview,
// while the game stays open; a change that leaves both where they were keeps the tab.
TEST_F(OpenGame, LeavingThePageOrTheMatchesTabBringsTheOverviewBack) {
    TovlinModel& m = model();
    m.navigation().showPage(view::Page::profile);
    m.navigation().showProfileTab(ProfileTab::matches);
    MatchesPageSeam::view(m.matchesPage()).mutate([](MatchesView& v) { v.open = storedId; });
    const auto choose = [&](MatchesView::DetailTab tab) { m.matchesPage().chooseDetailTab(tab); };
    const struct {
        const char* leave;
        std::function<void()> go;
        std::function<void()> back;
        MatchesView::DetailTab after;
    } cases[] = {
        {"another page", [&] { m.navigation().showPage(view::Page::coach); },
         [&] { m.navigation().showPage(view::Page::profile); }, MatchesView::DetailTab::overview},
        {"another profile tab", [&] { m.navigation().showProfileTab(ProfileTab::season); },
         [&] { m.navigation().showProfileTab(ProfileTab::matches); }, MatchesView::DetailTab::overview},
        {"the same page again", [&] { m.navigation().showPage(view::Page::profile); }, [] {},
         MatchesView::DetailTab::damage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leave);
        choose(MatchesView::DetailTab::damage);
        c.go();
        c.back();
        EXPECT_EQ(m.matchesPage().view().detailTab, c.after);
        EXPECT_EQ(m.matchesPage().view().open, storedId);
    }
}

TEST_F(OpenGame, AGameWithoutStoredDetailFailsAndOneOutsideTheListStaysLoading) {
    rig.client->route("GET", "/lol-replays/v1/metadata/7100000002", HttpAnswer::json("{}", 404));
    TovlinModel& m = model();
    m.matchesPage().openMatch(missingId);
    ASSERT_TRUE(spinUntil([&] { return settled(m); }));
    EXPECT_TRUE(m.matchesPage().view().failed);
    EXPECT_FALSE(m.matchesPage().view().detail);
    // The refresh still asks the client; its refusal leaves no state.
    ASSERT_TRUE(spinUntil([&] { return rig.requestsTo("/lol-replays/v1/metadata/7100000002") == 1; }));
    tovlin::test::drainEvents();
    EXPECT_FALSE(m.matchesPage().view().replay);

    m.matchesPage().openMatch(99);  // not among the recent games: nothing loads
    tovlin::test::drainEvents();
    EXPECT_EQ(m.matchesPage().view().open, 99);
    EXPECT_FALSE(settled(m));
}

TEST_F(OpenGame, ADetailArrivingAfterAnotherGameOpenedIsDropped) {
    storeFixture();
    ASSERT_TRUE(rig.store->saveDetails(missingId, tovlin::test::fixture(QStringLiteral("records/game.json")),
                                       QByteArray()));
    TovlinModel& m = model();
    m.matchesPage().openMatch(storedId);
    m.matchesPage().openMatch(missingId);  // before the first game's detail is read
    ASSERT_TRUE(spinUntil([&] { return settled(m); }));
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 3; ++i) tovlin::test::drainEvents();
    EXPECT_EQ(m.matchesPage().view().open, missingId);
    ASSERT_TRUE(m.matchesPage().view().detail);
    EXPECT_TRUE(m.matchesPage().view().detail->gold.empty());  // the second game's, stored without a timeline
    EXPECT_EQ(rig.requestsTo(metadata), 0);             // no refresh for the first game
}

TEST_F(OpenGame, ReplayStateIsAskedAgainEachSecondWhileTheClientWorksOnIt) {
    storeFixture();
    replayStates({"checking", "downloading", "download"});
    TovlinModel& m = model();
    m.matchesPage().openMatch(storedId);
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().replay.has_value(); }));
    EXPECT_EQ(m.matchesPage().view().replay->state, QStringLiteral("checking"));
    EXPECT_EQ(rig.requestsTo(metadata), 1);
    rig.advance(std::chrono::milliseconds(999));
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(metadata), 1);
    rig.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().replay->state == QStringLiteral("downloading"); }));
    EXPECT_FALSE(m.matchesPage().replayOffered(false));
    rig.advance(std::chrono::seconds(1));
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().replay->state == QStringLiteral("download"); }));
    EXPECT_TRUE(m.matchesPage().replayOffered(false));
    rig.advance(std::chrono::seconds(5));
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(metadata), 3);  // a settled state ends the loop

    // Closing the game ends a loop that is still waiting.
    replayStates({"checking"});
    m.matchesPage().openMatch(storedId);
    m.matchesPage().openMatch(storedId);
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().replay.has_value(); }));
    const int asked = rig.requestsTo(metadata);
    m.matchesPage().openMatch(storedId);  // closes
    rig.advance(std::chrono::seconds(3));
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(metadata), asked);
}

TEST_F(OpenGame, AClientStuckInOneStateIsAskedLessOftenAfterAMinute) {
    storeFixture();
    replayStates({"checking"});
    TovlinModel& m = model();
    m.matchesPage().openMatch(storedId);
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().replay.has_value(); }));
    ASSERT_EQ(metadataReads.size(), 1u);
    // Time moves only while the model waits for its next read: each answer is taken in and the
    // model's wait is set before the clock jumps to that wait's end, so the reads fall where the
    // model puts them, however late the network's thread hands an answer over.
    const Clock::TimePoint start = metadataReads[0];
    while (rig.clock.now() - start < std::chrono::seconds(150)) {
        const std::size_t reads = metadataReads.size();
        ASSERT_TRUE(spinUntil([&] { return rig.clock.pendingTimers() == 1; })) << "no wait after read " << reads;
        rig.advance(std::chrono::duration_cast<Clock::Duration>(*rig.clock.nextDue() - rig.clock.now()));
        ASSERT_TRUE(spinUntil([&] { return metadataReads.size() == reads + 1; })) << "no read after wait " << reads;
    }
    // A second apart for the first minute, then each wait twice the one before, at most half a
    // minute.
    std::vector<std::int64_t> gaps;
    for (std::size_t i = 1; i < metadataReads.size(); ++i)
        gaps.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(metadataReads[i] - metadataReads[i - 1]).count());
    std::vector<std::int64_t> expected(60, 1000);
    for (const std::int64_t wait : {2000, 4000, 8000, 16000, 30000, 30000}) expected.push_back(wait);
    EXPECT_EQ(gaps, expected);
}

TEST(ReplayOffer, WatchAndDownloadStates) {
    struct Case {
        std::optional<QString> state;
        bool watch, download;
    };
    const std::vector<Case> cases{
        {std::nullopt, false, false},
        {QStringLiteral("watch"), true, false},
        {QStringLiteral("download"), false, true},
        {QStringLiteral("retryDownload"), false, true},
        {QStringLiteral("downloading"), false, false},
        {QStringLiteral("lost"), false, false},
    };
    ModelRig rig{ModelRigOptions{.withStore = false, .withClient = false}};
    TovlinModel& m = rig.model();
    EXPECT_FALSE(m.matchesPage().replayOffered(true));  // no replay state at all
    for (const Case& c : cases) {
        MatchesPageSeam::view(m.matchesPage()).mutate([&](MatchesView& v) {
            v.replay = client::ReplayState{c.state, std::nullopt};
        });
        EXPECT_EQ(m.matchesPage().replayOffered(true), c.watch)
            << c.state.value_or(QStringLiteral("none")).toStdString();
        EXPECT_EQ(m.matchesPage().replayOffered(false), c.download)
            << c.state.value_or(QStringLiteral("none")).toStdString();
    }
}

TEST_F(OpenGame, AReplayRequestAsksTheClientThenReadsTheStateHalfASecondLater) {
    storeFixture();
    rig.setPhase(QStringLiteral("Lobby"));
    tovlin::test::FakeClientState state{*rig.client};
    state.allowReplay(storedId);
    replayStates({"download", "downloading", "watch"});
    TovlinModel& m = model();
    test::phaseOf(m).set(QStringLiteral("Lobby"));
    m.matchesPage().startReplay(false);  // no open game: nothing
    m.matchesPage().openMatch(storedId);
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().replay.has_value(); }));
    m.matchesPage().startReplay(false);
    ASSERT_TRUE(spinUntil([&] { return !state.replaysAsked.empty(); }));
    EXPECT_EQ(state.replaysAsked, std::vector<QString>{QStringLiteral("7100000001/download")});
    const Clock::TimePoint asked = rig.clock.now();  // the clock has not moved since the ask
    tovlin::test::drainEvents();
    EXPECT_EQ(rig.requestsTo(metadata), 1);
    // The pauses count from the client's answers, which come at or after its reads, so the
    // reads are at least that far apart. The clock moves on in steps until the last one.
    ASSERT_TRUE(spinUntil([&] {
        if (m.matchesPage().view().replay->state == QLatin1String("watch")) return true;
        rig.advance(std::chrono::milliseconds(50));
        return false;
    }));
    ASSERT_EQ(metadataReads.size(), 3u);
    EXPECT_GE(metadataReads[1] - asked, std::chrono::milliseconds(500));
    EXPECT_GE(metadataReads[2] - metadataReads[1], std::chrono::seconds(1));
    EXPECT_EQ(rig.requestsTo(metadata), 3);
}

TEST_F(OpenGame, OpeningFromElsewhereWaitsForTheListAndResetsItsFilters) {
    storeFixture();
    TovlinModel& m = model();
    m.navigation().showPage(view::Page::coach);
    m.navigation().showProfileTab(ProfileTab::overview);
    model::test::PlayerLookupSeam::show(m.playerLookup(), Lookup{});
    const int writes = model::test::PlayerLookupSeam::writes(m.playerLookup());
    StoredGamesSeam::games(m.storedGames()).set({recentGame(missingId)});  // the game is not in the history yet

    m.matchesPage().openGame(storedId);
    EXPECT_EQ(m.navigation().page(), view::Page::profile);
    EXPECT_EQ(m.navigation().profileTab(), ProfileTab::matches);
    EXPECT_FALSE(m.playerLookup().result().has_value());
    EXPECT_EQ(model::test::PlayerLookupSeam::writes(m.playerLookup()), writes + 1);
    m.matchesPage().applyPendingOpenGame();
    EXPECT_EQ(m.matchesPage().pendingGame(), storedId);  // not found: tried again on the next pass
    EXPECT_EQ(m.matchesPage().view().open, std::nullopt);

    StoredGamesSeam::games(m.storedGames()).set({recentGame(missingId), recentGame(storedId, 450)});
    MatchesPageSeam::view(m.matchesPage()).mutate([](MatchesView& v) {
        v.queue = MatchesView::QueueFilter::solo;
        v.lossesOnly = true;
        v.champion = 103;
        v.position = QStringLiteral("mid");
    });
    MatchesPageSeam::only(m.matchesPage()).set(std::set<std::int64_t>{missingId});
    m.matchesPage().applyPendingOpenGame();
    EXPECT_EQ(m.matchesPage().pendingGame(), std::nullopt);
    EXPECT_EQ(m.coach().autoGameId(), storedId);
    EXPECT_EQ(m.matchesPage().view().open, storedId);
    EXPECT_EQ(m.matchesPage().view().queue, MatchesView::QueueFilter::all);
    EXPECT_FALSE(m.matchesPage().view().lossesOnly);
    EXPECT_FALSE(m.matchesPage().view().champion);
    EXPECT_FALSE(m.matchesPage().view().position);
    EXPECT_FALSE(m.matchesPage().only().has_value());
    ASSERT_EQ(m.matchesPage().filteredGames().size(), 2u);

    // The ended game opens once; a pass while it is open leaves it open.
    test::gameEndOf(m).set(GameEnd{missingId, 420, std::nullopt});
    m.matchesPage().openEndedGame();
    EXPECT_EQ(m.matchesPage().view().open, missingId);
    m.matchesPage().openEndedGame();
    EXPECT_EQ(m.matchesPage().view().open, missingId);
}

// The review run with the engines replaced: its answer or failure lands in the game's entry.
struct Review : OpenGame {
    TovlinModel& opened() {
        storeFixture();
        TovlinModel& m = model();
        m.matchesPage().openMatch(storedId);
        EXPECT_TRUE(spinUntil([&] { return settled(m); }));
        return m;
    }
    static bool reviewed(const TovlinModel& m) {
        const auto it = m.coach().reviews().find(storedId);
        return it != m.coach().reviews().end() && !it->second.working;
    }
};

TEST_F(Review, TheOnDeviceEngineGetsTheEnglishFactSheet) {
    TovlinModel& m = opened();
    rig.settings->setCoach(coach::Engine::apple);
    rig.settings->setLang(Lang::hu);
    QString sheet;
    std::optional<Lang> asked;
    m.functions.appleAnalysis = [&](QString facts, Lang lang) -> QCoro::Task<coach::Review> {
        sheet = facts;
        asked = lang;
        coach::Review r;
        r.verdict = QStringLiteral("fine");
        co_return r;
    };
    m.matchesPage().analyseOpenGame(std::nullopt);
    ASSERT_TRUE(spinUntil([&] { return reviewed(m); }));
    const Coaching& entry = m.coach().reviews().at(storedId);
    ASSERT_TRUE(entry.analysis);
    EXPECT_EQ(entry.analysis->review.verdict, QStringLiteral("fine"));
    EXPECT_FALSE(entry.analysis->usage);
    EXPECT_TRUE(sheet.contains(QStringLiteral("Solo/Duo"))) << sheet.toStdString();
    EXPECT_EQ(asked, Lang::hu);
}

TEST_F(Review, TheRunnerGetsAtMostFourFramesOfTwoImagesAndTheRunIsLogged) {
    TovlinModel& m = opened();
    rig.settings->setCoach(coach::Engine::claude);
    m.functions.deathFrames = [](recording::Saved) -> QCoro::Task<std::vector<coach::Frame>> {
        std::vector<coach::Frame> frames;
        for (int i = 0; i < 6; ++i) frames.push_back({60.0 * (i + 1), {"a", "b", "c"}});
        frames[1].jpegs.clear();
        co_return frames;
    };
    std::vector<coach::Frame> sent;
    m.functions.analysisRunner = [&](QString, std::vector<coach::Frame> frames,
                                     Lang) -> QCoro::Task<std::pair<coach::Review, coach::Usage>> {
        sent = frames;
        co_return std::pair{coach::Review{}, coach::Usage{41250, 900}};
    };
    recording::Saved saved;
    saved.hasVideo = true;
    tovlin::test::LogCapture logs;
    m.matchesPage().analyseOpenGame(saved);
    ASSERT_TRUE(spinUntil([&] { return reviewed(m); }));
    ASSERT_EQ(sent.size(), 4u);
    for (const coach::Frame& f : sent) EXPECT_LE(f.jpegs.size(), 2u);
    EXPECT_TRUE(logs.contains("coach: 4 deaths' frames, 41250 + 900 tokens"));
    const coach::Analysis& a = *m.coach().reviews().at(storedId).analysis;
    EXPECT_EQ(a.frameTimes, (std::vector<double>{60, 180, 240}));
    EXPECT_EQ(a.framed, true);

    // A recording without its video sends no frames.
    sent.assign(1, coach::Frame{});
    saved.hasVideo = false;
    m.matchesPage().analyseOpenGame(saved);
    ASSERT_TRUE(spinUntil([&] { return sent.empty(); }));
    ASSERT_TRUE(spinUntil([&] { return reviewed(m); }));
    EXPECT_EQ(m.coach().reviews().at(storedId).analysis->framed, false);
}

TEST_F(Review, FailuresLandInTheEntryAndNothingStartsWithoutADetail) {
    TovlinModel& m = opened();
    // No on-device review here: a stored on-device choice runs the Claude Code step.
    rig.settings->setCoach(coach::Engine::apple);
    m.functions.analysisRunner = [](QString, std::vector<coach::Frame>,
                                    Lang) -> QCoro::Task<std::pair<coach::Review, coach::Usage>> {
        throw coach::Failure(QStringLiteral("The tool said no."));
        co_return std::pair<coach::Review, coach::Usage>{};
    };
    m.matchesPage().analyseOpenGame(std::nullopt);
    ASSERT_TRUE(spinUntil([&] { return reviewed(m); }));
    EXPECT_EQ(m.coach().reviews().at(storedId).failure, QStringLiteral("The tool said no."));

    rig.settings->setCoach(coach::Engine::off);
    m.matchesPage().analyseOpenGame(std::nullopt);
    ASSERT_TRUE(spinUntil([&] { return reviewed(m); }));
    EXPECT_EQ(m.coach().reviews().at(storedId).failure, L10n::text(L10n::Key::coachOff, Lang::en));

    m.matchesPage().openMatch(missingId);
    ASSERT_TRUE(spinUntil([&] { return settled(m); }));
    m.matchesPage().analyseOpenGame(std::nullopt);
    EXPECT_FALSE(m.coach().reviews().contains(missingId));
}

}  // namespace
}  // namespace tovlin::model::test
