// The coach page's commands on patterns, downloads, written words and questions: the page and
// phase gate, what each checks on the page's state and what it changes or starts.
#include "shell/commands/command_dispatch.h"

#include "coach/coach_failure.h"
#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/player_lookup_seam.h"
#include "model/static_data_seam.h"
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "shell_test_model.h"
#include "support/coro_test.h"
#include "support/fake_claude.h"
#include "support/fixtures.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::CoachFetch;
using model::TovlinModel;
using Kind = coach::Pattern::Kind;
namespace phases = model::phases;

// The stored overview, the account of the stored games and the history entry in tenGames use this
// one id; a test that changes one has to change the others.
const QString account = QStringLiteral("puuid-1");
const QString mid = QStringLiteral("mid");
constexpr int coachPageCommandsZed = 238;

// The full refusal text for a command name. Dispatch::execute gives nullopt when the command ran,
// so the tests compare its result with either this text or nullopt.
std::optional<QString> notOffered(const char* name) { return q(name) + QStringLiteral(": not offered now"); }

// Builds a pattern over the games 1001 to 1006 with the given hits. The area follows from the
// kind, laning for a matchup and fighting for the rest, and it ends up in the row's key, so
// changing this choice breaks the key constants below.
coach::Pattern pattern(Kind kind, std::vector<long long> hits, std::optional<int> champion = std::nullopt,
                       bool few = false) {
    coach::Pattern p;
    p.kind = kind;
    p.area = kind == Kind::matchup ? records::Rating::Area::laning : records::Rating::Area::fighting;
    p.games = {1001, 1002, 1003, 1004, 1005, 1006};
    p.hits = std::move(hits);
    p.champion = champion;
    p.few = few;
    return p;
}

// Early solo deaths in 1002 and 1005, a few-games matchup, and the hard matchup against Zed.
coach::Overview overview() {
    coach::Overview o;
    o.made = Date::fromUnix(1'765'000'000);
    o.account = account;
    o.position = mid;
    o.games = {1001, 1002, 1003, 1004, 1005, 1006};
    o.patterns = {pattern(Kind::earlySolo, {1002, 1005}), pattern(Kind::matchup, {1003}, 103, true),
                  pattern(Kind::matchup, {1001, 1004, 1006}, coachPageCommandsZed)};
    return o;
}
// A row's key is its kind, its champion id or 0 when it has none, and its area, joined without
// separators: earlySolo, no champion, fighting gives earlySolo0fighting. Two patterns that agree
// in these three share a key, whatever their hits or few flag.
const QString solo = QStringLiteral("earlySolo0fighting");
const QString fewMatchup = QStringLiteral("matchup103laning");
const QString zedMatchup = QStringLiteral("matchup238laning");

// The coach page on mid with one stored overview, the client running in the lobby.
TovlinModel& coachPageCommandsCoachPage(model::test::ModelRig& rig) {
    // Puts in order what the commands' gates look at: a known account, a chosen position, a
    // running client, a phase outside the game and the coach page in front. Tests then change one
    // of these to provoke a refusal, so a new condition in a command may need its setting here
    // too.
    TovlinModel& m = rig.model();
    model::test::setGameData(m, test::smallGameData(rig.dir.file(QStringLiteral("ddragon"))));
    model::test::StoredGamesSeam::account(m.storedGames()).set(account);
    m.coach().choosePosition(mid);
    model::test::runningOf(m).set(true);
    model::test::phaseOf(m).set(phases::lobby);
    model::test::CoachSeam::overviews(m.coach()).set({overview()});
    m.navigation().showPage(view::Page::coach);
    return m;
}

// A question runner the test holds: a question containing "fail" fails at once, any other
// waits until `release` (never, unless the test sets it).
struct Runner {
    // Filled when the model calls askRunner, before the answer coroutine exists, so a question
    // counts as sent even while its answer is waiting or has failed.
    std::vector<QString> questions;
    std::shared_ptr<Completion> release = std::make_shared<Completion>();

    void install(TovlinModel& m) {
        // The lambda keeps a pointer to this Runner, so the Runner must stay in place for as long
        // as the model may send questions.
        m.functions.askRunner = [this](QString question, QString, Lang) {
            questions.push_back(question);
            return answer(question.contains(QStringLiteral("fail")), release);
        };
    }
    // Static, with its own share of release: a waiting answer needs nothing from the Runner and
    // stays valid after the Runner is destroyed at the end of a test, ahead of the rig declared
    // before it.
    static QCoro::Task<std::pair<coach::Answer, coach::Usage>> answer(bool fail, std::shared_ptr<Completion> release) {
        // Inside a coroutine the throw is stored in the task and reaches whoever awaits it; the
        // call to askRunner itself returns normally.
        if (fail) throw coach::Failure(QStringLiteral("no answer"));
        co_await *release;
        co_return std::pair<coach::Answer, coach::Usage>{coach::Answer{{QStringLiteral("Ward more.")}}, coach::Usage{1, 1}};
    }
};

using ToolAtHome = tovlin::test::ClaudeAtHome;

TEST(CoachPageCommands, EveryCommandIsRefusedOffTheLiveCoachPageAndInAGame) {
    const std::vector<Command> all{c::CoachPattern{solo}, c::CoachMatches{}, c::Ask{q("Why?")}, c::AskChip{0},
                                   c::AskRetry{1},        c::AskStop{},      c::CoachFetch{},  c::CoachFetchStop{},
                                   c::WriteOverview{},    c::StopOverview{}};
    const std::vector<std::pair<const char*, std::function<void(TovlinModel&)>>> states{
        {"in game", [](TovlinModel& m) { model::test::phaseOf(m).set(phases::inProgress); }},
        {"game starting", [](TovlinModel& m) { model::test::phaseOf(m).set(phases::gameStart); }},
        {"reconnecting", [](TovlinModel& m) { model::test::phaseOf(m).set(phases::reconnect); }},
        {"profile page", [](TovlinModel& m) { m.navigation().showPage(view::Page::profile); }},
        {"unsupported match", [](TovlinModel& m) { model::test::editMatch(m).unsupported.set(true); }},
    };
    for (const auto& [name, state] : states) {
        SCOPED_TRACE(name);
        model::test::ModelRig rig;
        TovlinModel& m = coachPageCommandsCoachPage(rig);
        // An open pattern with hits and a download that ended partial would let CoachMatches and
        // CoachFetch through on the live page, so their refusal here comes from the state under
        // test and not from a lack of anything to do.
        model::test::CoachSeam::openKey(m.coach()).set(solo);
        model::test::CoachSeam::fetch(m.coach()).set(CoachFetch{mid, 0, 5, 2, CoachFetch::End{CoachFetch::End::Kind::partial, 0}});
        state(m);
        for (const Command& command : all) {
            const QString expected = commandName(command) + QStringLiteral(": not offered now");
            EXPECT_EQ(Dispatch::execute(command, m), expected);
        }
        // A refusal must leave no trace: the open row stays open, no question is recorded and no
        // download starts.
        EXPECT_EQ(m.coach().openKey(), solo);
        EXPECT_TRUE(m.coach().asks().empty());
        EXPECT_FALSE(m.coach().fetchTask().isRunning());
    }
}

TEST(CoachPageCommands, APatternRowWithGamesOpensAndClosesOnItsKey) {
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    EXPECT_EQ(Dispatch::execute(c::CoachPattern{solo}, m), std::nullopt);
    EXPECT_EQ(m.coach().openKey(), solo);
    // Another key replaces the open one; the same key again closes it, so at most one row is open.
    EXPECT_EQ(Dispatch::execute(c::CoachPattern{zedMatchup}, m), std::nullopt);
    EXPECT_EQ(m.coach().openKey(), zedMatchup);
    EXPECT_EQ(Dispatch::execute(c::CoachPattern{zedMatchup}, m), std::nullopt);
    EXPECT_EQ(m.coach().openKey(), std::nullopt);

    // Rows that cannot be opened, and no rows while a download for the position runs.
    coach::Overview noHits = overview();
    noHits.patterns.push_back(pattern(Kind::csDrop, {}));
    model::test::CoachSeam::overviews(m.coach()).set({noHits});
    // Three separate reasons: the first row is marked few although it has a hit, the second has no
    // hits, and the third key names no row.
    for (const QString& key : {fewMatchup, QStringLiteral("csDrop0fighting"), QStringLiteral("deaths")}) {
        EXPECT_EQ(Dispatch::execute(c::CoachPattern{key}, m), notOffered("coachPattern")) << key.toStdString();
    }
    // A fetch without an end counts as running. For mid it blocks the rows; the same value for top
    // does not.
    model::test::CoachSeam::fetch(m.coach()).set(CoachFetch{mid, 1, 5, 0, std::nullopt});
    EXPECT_EQ(Dispatch::execute(c::CoachPattern{solo}, m), notOffered("coachPattern"));
    model::test::CoachSeam::fetch(m.coach()).set(CoachFetch{QStringLiteral("top"), 1, 5, 0, std::nullopt});
    EXPECT_EQ(Dispatch::execute(c::CoachPattern{solo}, m), std::nullopt);

    // The first row with the key counts, even when a later one could open.
    coach::Overview twice = overview();
    // This row's kind, champion and area give matchup238laning, as the Zed row's do, but it is
    // marked few and stands first. The lookup must stop at it and refuse instead of going on to
    // the row with three hits.
    twice.patterns.insert(twice.patterns.begin(), pattern(Kind::matchup, {1003}, coachPageCommandsZed, true));
    model::test::CoachSeam::overviews(m.coach()).set({twice});
    // The check for top has just opened solo; clearing it lets the last line show that the refusal
    // opened nothing.
    model::test::CoachSeam::openKey(m.coach()).set(std::nullopt);
    EXPECT_EQ(Dispatch::execute(c::CoachPattern{zedMatchup}, m), notOffered("coachPattern"));
    EXPECT_EQ(m.coach().openKey(), std::nullopt);
}

client::RecentGame recent(std::int64_t id) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    return g;
}

TEST(CoachPageCommands, AGameOfTheOpenPatternOpensWhenItIsARecentGame) {
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    // Of the Zed hits 1001, 1004 and 1006 the first two are recent; 1002 is recent but a hit of
    // the solo row. That gives an id for each way to be refused, and 1004 for success.
    model::test::StoredGamesSeam::games(m.storedGames()).set({recent(1001), recent(1004), recent(1002)});
    EXPECT_EQ(Dispatch::execute(c::CoachGame{1001}, m), notOffered("coachGame"));  // no pattern open
    model::test::CoachSeam::openKey(m.coach()).set(zedMatchup);
    EXPECT_EQ(Dispatch::execute(c::CoachGame{1002}, m), notOffered("coachGame"));  // not among its hits
    EXPECT_EQ(Dispatch::execute(c::CoachGame{1006}, m), notOffered("coachGame"));  // a hit, but not recent
    EXPECT_EQ(m.navigation().page(), view::Page::coach);
    EXPECT_EQ(Dispatch::execute(c::CoachGame{1004}, m), std::nullopt);
    EXPECT_EQ(m.matchesPage().pendingGame(), 1004);
    EXPECT_EQ(m.navigation().profileTab(), model::ProfileTab::matches);
    EXPECT_EQ(m.navigation().page(), view::Page::profile);
}

TEST(CoachPageCommands, TheOpenPatternsGamesBecomeTheMatchListsOnlyFilter) {
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    EXPECT_EQ(Dispatch::execute(c::CoachMatches{}, m), notOffered("coachMatches"));
    // Set directly, since the command would refuse to open this row. CoachMatches has to check for
    // itself that the open key belongs to a row that can open.
    model::test::CoachSeam::openKey(m.coach()).set(fewMatchup);  // names a row that cannot open
    EXPECT_EQ(Dispatch::execute(c::CoachMatches{}, m), notOffered("coachMatches"));

    // Queue, lane, losses and champion are moved off the values expected below, and a looked-up
    // player, another tab and typed text are added. Without them the test would pass even if the
    // command reset nothing.
    model::MatchesView filtered = m.matchesPage().view();
    filtered.queue = model::MatchesView::QueueFilter::aram;
    filtered.position = QStringLiteral("top");
    filtered.lossesOnly = true;
    filtered.champion = 103;
    model::test::MatchesPageSeam::view(m.matchesPage()).set(filtered);
    model::test::PlayerLookupSeam::show(m.playerLookup(), model::Lookup{});
    m.navigation().showProfileTab(model::ProfileTab::season);
    m.playerLookup().setTyped(QStringLiteral("Faker"));
    tovlin::model::test::CoachSeam::openKey(m.coach()).set(zedMatchup);
    EXPECT_EQ(Dispatch::execute(c::CoachMatches{}, m), std::nullopt);
    EXPECT_EQ(m.matchesPage().view().queue, model::MatchesView::QueueFilter::all);
    EXPECT_EQ(m.matchesPage().view().position, std::nullopt);
    EXPECT_FALSE(m.matchesPage().view().lossesOnly);
    EXPECT_EQ(m.matchesPage().view().champion, std::nullopt);
    EXPECT_EQ(m.playerLookup().result(), std::nullopt);
    EXPECT_EQ(m.matchesPage().only(), (std::set<std::int64_t>{1001, 1004, 1006}));
    EXPECT_EQ(m.navigation().profileTab(), model::ProfileTab::matches);
    EXPECT_EQ(m.navigation().page(), view::Page::profile);
    EXPECT_EQ(m.playerLookup().typed(), QString());  // the page really changed
    // The profile page does not offer it again.
    EXPECT_EQ(Dispatch::execute(c::CoachMatches{}, m), notOffered("coachMatches"));
}

TEST(CoachPageCommands, AQuestionIsSentOnlyWhileTheInputIsShownAndOpen) {
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    Runner runner;
    runner.install(m);

    const std::vector<std::pair<const char*, std::function<void(TovlinModel&)>>> refused{
        {"no overview and no window", [](TovlinModel& m) { model::test::CoachSeam::overviews(m.coach()).set({}); }},
        {"champion select", [](TovlinModel& m) { model::test::phaseOf(m).set(phases::champSelect); }},
        {"coach off", [&](TovlinModel&) { rig.settings->setCoach(coach::Engine::off); }},
    };
    for (const auto& [name, state] : refused) {
        SCOPED_TRACE(name);
        state(m);
        EXPECT_EQ(Dispatch::execute(c::Ask{q("Why do I die?")}, m), notOffered("ask"));
        // Undoes whichever state was applied, since the cases share a model. One left in place
        // would give the next refusal a second cause and would block the question sent after the
        // loop.
        model::test::CoachSeam::overviews(m.coach()).set({overview()});
        model::test::phaseOf(m).set(phases::lobby);
        rig.settings->setCoach(coach::Engine::apple);
    }
    EXPECT_TRUE(runner.questions.empty());

    // The runner's release is not set in this test, so the question stays unanswered until the
    // stop. The runner is called before execute returns, which is why its list can be read without
    // spinning the event loop.
    EXPECT_EQ(Dispatch::execute(c::Ask{q("Why do I die?")}, m), std::nullopt);
    ASSERT_EQ(runner.questions, std::vector<QString>{q("Why do I die?")});
    // Being answered: no input, nothing asked twice; the stop button is shown instead.
    EXPECT_EQ(Dispatch::execute(c::Ask{q("And now?")}, m), notOffered("ask"));
    EXPECT_EQ(Dispatch::execute(c::AskChip{0}, m), notOffered("askChip"));
    EXPECT_EQ(runner.questions.size(), 1u);
    EXPECT_EQ(Dispatch::execute(c::AskStop{}, m), std::nullopt);
    // Stopping removes the question from the list and puts its text back as the draft, so the
    // words typed aren't lost.
    EXPECT_TRUE(m.coach().asks().empty());
    EXPECT_EQ(m.coach().askDraft(), q("Why do I die?"));
    EXPECT_EQ(Dispatch::execute(c::AskStop{}, m), notOffered("askStop"));
}

TEST(CoachPageCommands, AChipSendsTheExampleQuestionItShows) {
    struct Case {
        const char* name;
        std::vector<coach::Pattern> patterns;
        int index;
        std::optional<QString> sent;  // none: refused
    };
    // With an openable matchup there are three chips, the Zed question first; without one there
    // are two, so a different question stands at index 0 and index 2 is past the end. The
    // overview's matchup against 103 comes before Zed's but is marked few, and the chip skips it.
    const std::vector<Case> cases{
        {"the matchup chip", overview().patterns, 0, q("Why do I lose against Zed?")},
        {"the third of three", overview().patterns, 2, q("Which of my champions dies early most often?")},
        {"no matchup: the first of two", {pattern(Kind::earlySolo, {1002})}, 0, q("What changed in my last 10 games?")},
        {"no matchup: two chips only", {pattern(Kind::earlySolo, {1002})}, 2, std::nullopt},
        {"a few-games matchup gives no chip", {pattern(Kind::matchup, {1003}, coachPageCommandsZed, true)}, 2, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        model::test::ModelRig rig;
        TovlinModel& m = coachPageCommandsCoachPage(rig);
        Runner runner;
        runner.install(m);
        coach::Overview o = overview();
        o.patterns = k.patterns;
        model::test::CoachSeam::overviews(m.coach()).set({o});
        const auto refusal = Dispatch::execute(c::AskChip{k.index}, m);
        if (k.sent) {
            EXPECT_EQ(refusal, std::nullopt);
            EXPECT_EQ(runner.questions, std::vector<QString>{*k.sent});
        } else {
            EXPECT_EQ(refusal, notOffered("askChip"));
            EXPECT_TRUE(runner.questions.empty());
        }
    }

    // After a first question the chips are gone.
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    Runner runner;
    runner.install(m);
    // The text contains "fail", so the question soon ends with a failure. From then on no answer
    // is pending, and the chip is refused because a question is in the list.
    ASSERT_EQ(Dispatch::execute(c::Ask{q("Please fail")}, m), std::nullopt);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().asks().front().failure.has_value(); }));
    EXPECT_EQ(Dispatch::execute(c::AskChip{0}, m), notOffered("askChip"));
}

TEST(CoachPageCommands, OnlyAShownFailedQuestionIsAskedAgain) {
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    Runner runner;
    runner.install(m);
    runner.release->set();  // questions that do not fail are answered at once
    ASSERT_EQ(Dispatch::execute(c::Ask{q("Answered")}, m), std::nullopt);
    // The answer has to arrive before the next question is sent: Ask is refused while one is being
    // answered.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().asks().back().answer.has_value(); }));
    ASSERT_EQ(Dispatch::execute(c::Ask{q("First fail")}, m), std::nullopt);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().asks().back().failure.has_value(); }));
    const int answered = m.coach().asks().front().id;
    const int failed = m.coach().asks().back().id;

    EXPECT_EQ(Dispatch::execute(c::AskRetry{answered}, m), notOffered("askRetry"));
    EXPECT_EQ(Dispatch::execute(c::AskRetry{failed + 10}, m), notOffered("askRetry"));
    m.coach().choosePosition(QStringLiteral("top"));  // the failed question is not shown there
    EXPECT_EQ(Dispatch::execute(c::AskRetry{failed}, m), notOffered("askRetry"));
    m.coach().choosePosition(mid);
    model::test::phaseOf(m).set(phases::champSelect);  // shown, but no question can be asked
    EXPECT_EQ(Dispatch::execute(c::AskRetry{failed}, m), notOffered("askRetry"));
    model::test::phaseOf(m).set(phases::lobby);
    // Two questions from before and none from the four refused retries.
    EXPECT_EQ(runner.questions.size(), 2u);

    EXPECT_EQ(Dispatch::execute(c::AskRetry{failed}, m), std::nullopt);
    EXPECT_EQ(runner.questions.back(), q("First fail"));
    // Still two: the failed entry is replaced by the new one, not kept beside it.
    ASSERT_EQ(m.coach().asks().size(), 2u);
    EXPECT_NE(m.coach().asks().back().id, failed);  // asked again under a new id
}

// The ten mid games the client gives in full; it has nothing older.
void tenGames(model::test::ModelRig& rig, TovlinModel& m) {
    // One recorded game and one timeline serve as the answer for all ten ids; the ids differ in
    // the request path alone, so tests can rely on how many details were kept but not on the games
    // differing.
    const QByteArray game = tovlin::test::fixture(QStringLiteral("records/game.json"));
    const QByteArray timeline = tovlin::test::fixture(QStringLiteral("records/timeline.json"));
    model::test::clientOf(m) = rig.lcuClient();
    std::vector<client::RecentGame> rows;
    for (int i = 0; i < 10; ++i) {
        client::RecentGame g;
        g.gameId = 1000 + i;
        g.championId = 103;
        g.queueId = 420;
        g.position = mid;
        // One day apart, newest first: 86,400 seconds times i puts game 1000 at the start and game
        // 1009 nine days before it.
        g.played = Date::fromUnix(1'750'000'000.0 - 86'400.0 * i);
        g.duration = 1800;
        rows.push_back(g);
        rig.answer("/lol-match-history/v1/games/" + QByteArray::number(1000 + i), game);
        rig.answer("/lol-match-history/v1/game-timelines/" + QByteArray::number(1000 + i), timeline);
    }
    model::test::StoredGamesSeam::games(m.storedGames()).set(rig.store->mergedRecentGames(rows, account));
    model::test::StoredGamesSeam::historyNext(m.storedGames())[account] = 100;
}

TEST(CoachPageCommands, TheDownloadButtonShowsForAPartialOrStoppedEnd) {
    using End = CoachFetch::End;
    struct Case {
        const char* name;
        // The model's record of a download. The command of the same name is c::CoachFetch; the
        // using declaration above makes the bare name mean this one.
        std::optional<CoachFetch> fetch;
        bool withOverview;
        QString phase;
        bool clientRunning;
        bool offered;
    };
    const End partial{End::Kind::partial, 0};
    const End stopped{End::Kind::stopped, 0};
    const QString lobby = phases::lobby;
    // With an overview, a partial end offers the button even with the client off, while a stopped
    // one also needs a running client and is refused in champion select. A finished, still running
    // or absent download, or one for another position, offers nothing. Without an overview even a
    // partial end is refused when the client is off or in champion select.
    const std::vector<Case> cases{
        {"partial", CoachFetch{mid, 3, 10, 3, partial}, true, lobby, true, true},
        {"partial, client off", CoachFetch{mid, 3, 10, 3, partial}, true, lobby, false, true},
        {"stopped in the lobby", CoachFetch{mid, 3, 10, 0, stopped}, true, lobby, true, true},
        {"stopped, client off", CoachFetch{mid, 3, 10, 0, stopped}, true, lobby, false, false},
        {"stopped in champion select", CoachFetch{mid, 3, 10, 0, stopped}, true, phases::champSelect, true, false},
        {"done", CoachFetch{mid, 10, 10, 0, End{End::Kind::done, 0}}, true, lobby, true, false},
        {"older not given", CoachFetch{mid, 10, 10, 0, End{End::Kind::olderNot, 10}}, true, lobby, true, false},
        {"still running", CoachFetch{mid, 3, 10, 0, std::nullopt}, true, lobby, true, false},
        {"another position's", CoachFetch{QStringLiteral("top"), 3, 10, 3, partial}, true, lobby, true, false},
        {"no download yet", std::nullopt, true, lobby, true, false},
        {"first overview, partial", CoachFetch{mid, 3, 10, 3, partial}, false, lobby, true, true},
        // Without an overview and games, the client-off note stands in its place.
        {"first overview, client off", CoachFetch{mid, 3, 10, 3, partial}, false, lobby, false, false},
        // ... and the paused note in champion select.
        {"first overview, champion select", CoachFetch{mid, 3, 10, 3, partial}, false, phases::champSelect, true,
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        model::test::ModelRig rig;
        TovlinModel& m = coachPageCommandsCoachPage(rig);
        tenGames(rig, m);
        // The case's values replace what the two helpers set, so they have to come after both.
        if (!k.withOverview) model::test::CoachSeam::overviews(m.coach()).set({});
        model::test::runningOf(m).set(k.clientRunning);
        model::test::phaseOf(m).set(k.phase);
        model::test::CoachSeam::fetch(m.coach()).set(k.fetch);
        const auto refusal = Dispatch::execute(c::CoachFetch{}, m);
        if (!k.offered) {
            EXPECT_EQ(refusal, notOffered("coachFetch"));
            // Comparing the whole record shows that a refused command didn't reset or restart the
            // download.
            EXPECT_EQ(m.coach().fetch(), k.fetch);
            continue;
        }
        EXPECT_EQ(refusal, std::nullopt);
        // A new download of the coach position runs, and ends with every detail kept.
        EXPECT_TRUE(m.coach().fetchTask().isRunning());
        // Keep a handle now: the end is recorded before the task itself is over, so the test has
        // to wait for both, first the end and then this handle.
        const TaskHandle download = m.coach().fetchTask().task();
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().fetch() && m.coach().fetch()->end; }));
        EXPECT_EQ(m.coach().fetch()->position, mid);
        EXPECT_EQ(m.coach().fetch()->done, 10);
        // All ten details are kept, and the end is still olderNot rather than done, because the
        // client set up by tenGames has no more games to give.
        EXPECT_EQ(m.coach().fetch()->end, (End{End::Kind::olderNot, 0}));
        // The window refresh after it ends reads the store: let it finish before the folder goes.
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !download.isRunning(); }));
    }
}

TEST(CoachPageCommands, StoppingTheShownDownloadEndsItStopped) {
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    tenGames(rig, m);
    EXPECT_EQ(Dispatch::execute(c::CoachFetchStop{}, m), notOffered("coachFetchStop"));

    model::test::CoachSeam::fetch(m.coach()).set(CoachFetch{QStringLiteral("top"), 0, 5, 0, std::nullopt});  // not shown on mid
    EXPECT_EQ(Dispatch::execute(c::CoachFetchStop{}, m), notOffered("coachFetchStop"));

    // Started through the model and not by the command, which wants a partial or stopped end that
    // this model doesn't have.
    m.coach().fetchCoachGames(mid);
    ASSERT_TRUE(m.coach().coachFetchingHere());
    // Taken before the stop, so the test can still wait for the stopped task to unwind; fetchTask
    // reports it as not running at once.
    const TaskHandle download = m.coach().fetchTask().task();
    EXPECT_EQ(Dispatch::execute(c::CoachFetchStop{}, m), std::nullopt);
    EXPECT_FALSE(m.coach().fetchTask().isRunning());
    // The end may be written after the command returns, so it is waited for instead of read at
    // once.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().fetch()->end.has_value(); }));
    EXPECT_EQ(m.coach().fetch()->end->kind, CoachFetch::End::Kind::stopped);
    EXPECT_LT(m.coach().fetch()->done, 10);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return !download.isRunning(); }));
    EXPECT_EQ(Dispatch::execute(c::CoachFetchStop{}, m), notOffered("coachFetchStop"));
}

// One result message as the fake tool prints it, with lead, lines and focus in its structured
// output. The two raw strings join into a single line; a break between them would split the
// message, as printLines works with lines.
QString wordsResult() {
    return QStringLiteral(
        R"({"type":"result","is_error":false,"structured_output":{"lead":"Your laning holds.","lines":[],)"
        R"("focus":"Keep it up."},"usage":{"input_tokens":10,"output_tokens":5}})");
}

TEST(CoachPageCommands, WritingTheOverviewNeedsALabelAndAFreeWriter) {
    struct Case {
        const char* name;
        std::function<void(TovlinModel&, settings::AppSettings&)> state;
        std::optional<QString> refusal;
    };
    const auto written = [](TovlinModel& m) {
        coach::Overview o = m.coach().overviews().front();
        // Words with a writer count as a finished text that may be rewritten; the cases below that
        // have words but no writer show the difference.
        o.words = coach::Words{q("Old lead."), {}, q("Old focus.")};
        o.writer = QStringLiteral("claude");
        model::test::CoachSeam::overviews(m.coach()).set({o});
    };
    const std::vector<Case> cases{
        {"first words, Claude found", [](TovlinModel&, settings::AppSettings&) {}, std::nullopt},
        {"rewrite", [&](TovlinModel& m, settings::AppSettings&) { written(m); }, std::nullopt},
        {"retry after a stop",
         [](TovlinModel& m, settings::AppSettings&) {
             coach::Overview o = m.coach().overviews().front();
             o.words = coach::Words{q("Lead."), {}, q("Focus.")};  // words without a writer: no rewrite
             model::test::CoachSeam::overviews(m.coach()).set({o});
             // The run a stop leaves behind, the same value the last test expects after
             // StopOverview. It is what brings the button back; the next case has the same words
             // without it and is refused.
             model::test::CoachSeam::runs(m.coach()).set({{mid, model::CoachRun{false, true, std::nullopt}}});
         },
         std::nullopt},
        {"words without a writer, no trouble",
         [](TovlinModel& m, settings::AppSettings&) {
             coach::Overview o = m.coach().overviews().front();
             o.words = coach::Words{q("Lead."), {}, q("Focus.")};
             model::test::CoachSeam::overviews(m.coach()).set({o});
         },
         notOffered("writeOverview")},
        {"coach off", [&](TovlinModel& m, settings::AppSettings& s) { written(m); s.setCoach(coach::Engine::off); },
         notOffered("writeOverview")},
        {"a stored on-device choice writes with Claude Code here",
         [](TovlinModel&, settings::AppSettings& s) { s.setCoach(coach::Engine::apple); }, std::nullopt},
        {"no overview", [](TovlinModel& m, settings::AppSettings&) { model::test::CoachSeam::overviews(m.coach()).set({}); },
         notOffered("writeOverview")},
        {"download running here",
         [](TovlinModel& m, settings::AppSettings&) { model::test::CoachSeam::fetch(m.coach()).set(CoachFetch{mid, 0, 5, 0, std::nullopt}); },
         notOffered("writeOverview")},
        {"champion select", [](TovlinModel& m, settings::AppSettings&) { model::test::phaseOf(m).set(phases::champSelect); },
         notOffered("writeOverview")},
        {"another position's run working",
         [](TovlinModel& m, settings::AppSettings&) { model::test::CoachSeam::runs(m.coach()).set({{QStringLiteral("top"), model::CoachRun{true, false, std::nullopt}}}); },
         notOffered("writeOverview")},
        {"preview", [](TovlinModel& m, settings::AppSettings&) { m.setPreview(true); },
         q("writeOverview: not in a preview")},
        {"preview, no label", [](TovlinModel& m, settings::AppSettings& s) {
             // Both conditions fail here, and the expected text is the general refusal: the
             // missing label is checked ahead of the preview.
             m.setPreview(true);
             s.setCoach(coach::Engine::off);
         },
         notOffered("writeOverview")},
    };
    // Declared outside the loop, so one fake tool serves all the cases and is in place before a
    // run starts.
    ToolAtHome tool(tovlin::test::FakeClaude::printLines({wordsResult()}));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        model::test::ModelRig rig;
        TovlinModel& m = coachPageCommandsCoachPage(rig);
        // Set before the case's own state, which may switch the engine off or to another one.
        rig.settings->setCoach(coach::Engine::claude);
        // Store and model begin with the same overview. The cases then edit the model's copy, not
        // the stored one.
        ASSERT_TRUE(rig.store->saveOverview(overview()));
        k.state(m, *rig.settings);
        EXPECT_EQ(Dispatch::execute(c::WriteOverview{}, m), k.refusal);
        if (k.refusal) {
            EXPECT_FALSE(m.coach().currentCoachRun().working);
            continue;
        }
        EXPECT_TRUE(m.coach().currentCoachRun().working);
        ASSERT_TRUE(tovlin::test::spinUntil([&] { return !m.coach().coachRunWorking(); }));
        ASSERT_TRUE(m.coach().overviews().front().words);
        // The lead comes from the fake tool, so in the rewrite case the old lead has been
        // replaced, and in the on-device case it was Claude that wrote.
        EXPECT_EQ(m.coach().overviews().front().words->lead, q("Your laning holds."));
    }
}

TEST(CoachPageCommands, AppleWritesWhenItsModelIsThere) {
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    rig.settings->setCoach(coach::Engine::apple);
    ASSERT_TRUE(rig.store->saveOverview(overview()));
    // This function is what tells the test apart from the on-device case in the table above: with
    // it set, the apple engine writes; without it, that case got its words from Claude. No fake
    // tool is installed here.
    m.functions.appleOverview = [](QString, Lang) -> QCoro::Task<coach::Words> {
        co_return coach::Words{QStringLiteral("Apple lead."), {}, QStringLiteral("Apple focus.")};
    };
    EXPECT_EQ(Dispatch::execute(c::WriteOverview{}, m), std::nullopt);
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return m.coach().overviews().front().writer.has_value(); }));
    EXPECT_EQ(m.coach().overviews().front().writer, QStringLiteral("apple"));
}

TEST(CoachPageCommands, TheWordsStopEndsTheWorkingRun) {
    model::test::ModelRig rig;
    TovlinModel& m = coachPageCommandsCoachPage(rig);
    rig.settings->setCoach(coach::Engine::claude);
    ASSERT_TRUE(rig.store->saveOverview(overview()));
    EXPECT_EQ(Dispatch::execute(c::StopOverview{}, m), notOffered("stopOverview"));

    // The fake tool sleeps for 30 seconds, so the run doesn't finish by itself while the checks
    // below go on.
    ToolAtHome tool(QStringLiteral("sleep 30\n"));
    ASSERT_EQ(Dispatch::execute(c::WriteOverview{}, m), std::nullopt);
    ASSERT_TRUE(m.coach().currentCoachRun().working);
    // Not shown for another position's run, nor with the coach off.
    m.coach().choosePosition(QStringLiteral("top"));
    // The run belongs to mid and goes on while top is shown; the refused stop must not end it.
    EXPECT_EQ(Dispatch::execute(c::StopOverview{}, m), notOffered("stopOverview"));
    m.coach().choosePosition(mid);
    rig.settings->setCoach(coach::Engine::off);
    EXPECT_EQ(Dispatch::execute(c::StopOverview{}, m), notOffered("stopOverview"));
    rig.settings->setCoach(coach::Engine::claude);

    EXPECT_EQ(Dispatch::execute(c::StopOverview{}, m), std::nullopt);
    // No longer working, and the second flag is now set: the state that the writing test uses for
    // its retry case.
    EXPECT_EQ(m.coach().currentCoachRun(), (model::CoachRun{false, true, std::nullopt}));
    EXPECT_EQ(Dispatch::execute(c::StopOverview{}, m), notOffered("stopOverview"));
}

}  // namespace
}  // namespace tovlin::shell
