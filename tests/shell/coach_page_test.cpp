// The coach page: a hand-written tree with two overviews, and the states a tree would hide:
// in game, paused in champion select, a download running here, ARAM-only games before the
// first overview, a running challenge, the words' and the questions' states.
#include "shell/builders/coach_page.h"

#include "coach/claude_runner.h"
#include "model/client_connection_seam.h"
#include "model/coach.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "shell/builders/coach_page_offers.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell_test_model.h"
#include "support/fake_claude.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using L10n::Key;
using CoachPageKind = coach::Pattern::Kind;
using CoachPageArea = records::Rating::Area;

// Expected texts come from the same L10n table as the page, so a check through this helper pins
// which key was chosen and survives a rewording of the English text.
std::string coachPageEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Noon in UTC matches the UTC day zone that the fixture gives the coach, so a day keeps its
// calendar date in whatever zone the tests run.
Date coachPageDay(int month, int day) {
    return Date::fromDateTime(QDateTime(QDate(2026, month, day), QTime(12, 0), QTimeZone::utc()));
}

// In the data below, hits is a subset of the ids in games: {102, 104} out of 101 to 105 stands for
// two games of five. Nothing here checks that, so new patterns have to keep to it by hand.
coach::Pattern coachPagePattern(CoachPageKind kind, CoachPageArea area, std::vector<long long> games,
                                std::vector<long long> hits) {
    coach::Pattern p;
    p.kind = kind;
    p.area = area;
    p.games = std::move(games);
    p.hits = std::move(hits);
    return p;
}

// The newest overview of 14 mid games with a survival focus and goal, and an older one.
std::vector<coach::Overview> twoOverviews() {
    coach::Overview newest;
    newest.made = coachPageDay(12, 20);
    newest.account = QStringLiteral("acc");
    newest.position = QStringLiteral("mid");
    // The bound is inclusive, which gives 14 ids. Several tests expect that 14 in the window line,
    // so a change of the range has to be carried into them and into the golden file.
    for (long long id = 101; id <= 114; ++id) newest.games.push_back(id);
    newest.first = coachPageDay(12, 1);
    newest.last = coachPageDay(12, 20);
    // The helper takes no champion, so the matchup pattern gets its own afterwards, before it is
    // copied into the list.
    coach::Pattern matchup = coachPagePattern(CoachPageKind::matchup, CoachPageArea::laning, {101, 103, 105, 107, 109}, {103, 109});
    matchup.champion = 238;
    newest.patterns = {coachPagePattern(CoachPageKind::earlyGanked, CoachPageArea::survival, {101, 102, 103, 104, 105}, {102, 104}),
                       matchup,
                       coachPagePattern(CoachPageKind::strength, CoachPageArea::vision, {101, 102, 103, 104}, {})};
    newest.focus = CoachPageArea::survival;
    newest.goal = coach::Goal{CoachPageArea::survival, 60};
    // ARunningChallengeShowsItsDots puts a challenge with these same four values into the
    // settings; change both together.
    newest.challenge = coach::Challenge{CoachPageArea::survival, 60, 100, QStringLiteral("acc")};
    coach::Overview older;
    older.made = coachPageDay(12, 10);
    older.account = QStringLiteral("acc");
    older.position = QStringLiteral("mid");
    // These ids do not overlap with 101 to 114. The pattern below repeats the newest overview's
    // earlyGanked kind with four hits in six games against two in five there, which gives the look
    // back something to compare.
    older.games = {90, 91, 92, 93, 94, 95};
    older.patterns = {coachPagePattern(CoachPageKind::earlyGanked, CoachPageArea::survival, {90, 91, 92, 93, 94, 95},
                                       {91, 92, 93, 94})};
    older.focus = CoachPageArea::survival;
    // The newest comes first: tests edit front() or element 0 and expect the page's main overview
    // to change.
    return {newest, older};
}

// Queue 450 is ARAM and has no lane, hence the position "all"; other queues become mid games,
// which fits the position chosen by the fixture.
client::RecentGame coachPageGame(std::int64_t id, std::int64_t queue) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = 103;
    g.queueId = queue;
    g.position = queue == 450 ? QStringLiteral("all") : QStringLiteral("mid");
    g.kda = QStringLiteral("1/1/1");
    g.duration = 1500;
    return g;
}

// Starts each test with a running client in the lobby, a known player and mid chosen, but with no
// overview and no stored game. Tests add what they need through the seams, which write the model's
// state directly, and then build the page from it.
class CoachPage : public ::testing::Test {
protected:
    CoachPage() {
        model::TovlinModel& model = m.model();
        model::test::runningOf(model).set(true);
        model::test::phaseOf(model).set(model::phases::lobby);
        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        // The same id is the account of the overviews, the challenge and the question built in
        // this file, so they all belong to the player shown.
        profile.puuid = QStringLiteral("acc");
        model::test::profileOf(model).set(profile);
        model::test::CoachSeam::dayZone(model.coach()) = QTimeZone::utc();
        model::test::CoachSeam::chosenPosition(model.coach()).set(QStringLiteral("mid"));
        // Answers any question at once with an empty result, so no external program is started for
        // it. The lambda is a coroutine but captures nothing, so its frame does not depend on the
        // lambda object staying alive.
        model.functions.askRunner = [](QString, QString, Lang) -> QCoro::Task<std::pair<coach::Answer, coach::Usage>> {
            co_return std::pair<coach::Answer, coach::Usage>{};
        };
    }
    void withOverviews() { model::test::CoachSeam::overviews(m.model().coach()).set(twoOverviews()); }
    // Builds a new page from the model's present state and returns it by value. A page taken
    // earlier does not follow later changes, so tests call this again after each one.
    view::CoachPage page() { return tovlin::shell::coachPage(m.model()); }
    test::ShellModel m;
};

// A plain title keeps no placeholder in any form, nor the separator before it.
TEST(CoachPageTitle, WithoutFillerInEveryPlaceholderForm) {
    // The forms differ in numbering, type letter and separator. In "%@ · Overview" the placeholder
    // comes first, so there the separator after it has to go; the last pair has no placeholder and
    // must come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Overview · %@", "Overview"},  {"Összkép · %1$@", "Összkép"}, {"Overview: %@", "Overview"},
        {"Overview – %2$d", "Overview"}, {"%@ · Overview", "Overview"}, {"Overview", "Overview"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(withoutFiller(QString::fromUtf8(text)), QString::fromUtf8(plain)) << text;
}

TEST_F(CoachPage, TwoOverviewsWithTheirLookBackGolden) {
    // Claude Code, the engine here by default, is not on this computer.
    const tovlin::test::ClaudeAtHome home{tovlin::test::ClaudeAtHome::Empty{}};
    // An executable found even with an empty home would change what the page says about the
    // engine, and the golden text would no longer fit, so the test is skipped instead of failing.
    if (coach::claudeExecutable()) GTEST_SKIP() << "Claude Code is installed outside HOME";
    withOverviews();
    // Compares the whole encoded page, so a change to any field, text or order of items shows up
    // here and needs a new golden file.
    EXPECT_EQ(json::encodeText(page()), test::golden(QStringLiteral("coach_two_overviews.json")));
}

// The player's name travels beside the window line, never inside it, so the compact form
// (which never names the player) shows the line whatever the frame knows of the profile.
TEST_F(CoachPage, ThePlayersNameIsCarriedBesideTheWindowLine) {
    withOverviews();
    view::CoachStatus status = coachStatus(m.model());
    EXPECT_EQ(status.window, L10n::text(Key::coachCounted, Lang::en, {14}).toStdString());
    EXPECT_EQ(status.player, "Me#EUW");
    // Without a profile the overviews still give 14 games; only the optional name becomes empty.
    model::test::profileOf(m.model()).set(std::nullopt);
    status = coachStatus(m.model());
    EXPECT_EQ(status.window, L10n::text(Key::coachCounted, Lang::en, {14}).toStdString());
    EXPECT_FALSE(status.player);
}

// In every game phase the page is only its note (the top bar keeps only the chip); with
// nothing counted and no overview the status text is left out too.
TEST_F(CoachPage, InAGameOnlyTheHeadAndTheNote) {
    for (const QString& phase : {model::phases::gameStart, model::phases::inProgress, model::phases::reconnect}) {
        SCOPED_TRACE(phase.toStdString());
        // Set again in each round, because the end of the previous one cleared the list.
        model::test::CoachSeam::overviews(m.model().coach()).set(twoOverviews());
        model::test::phaseOf(m.model()).set(phase);
        view::CoachPage p = page();
        EXPECT_EQ(p.inGame, coachPageEn(Key::coachInGame));
        EXPECT_EQ(p.positions.size(), 5u);
        EXPECT_EQ(p.window, L10n::text(Key::coachCounted, Lang::en, {14}).toStdString());
        // No game is stored after the newest overview, so the line still asks for 10, the same
        // number the first overview needs in the ARAM test.
        EXPECT_EQ(p.next, L10n::text(Key::coachNextGames, Lang::en, {10}).toStdString());
        // Each part is optional, and joining them with || makes the check fail as soon as one of
        // them is filled.
        EXPECT_FALSE(p.overview || p.focus || p.ask || p.memory);

        // The phase stays as it is, so the note must remain while both status texts go.
        model::test::CoachSeam::overviews(m.model().coach()).set({});
        p = page();
        EXPECT_TRUE(p.inGame);
        EXPECT_FALSE(p.window || p.next);
    }
}

// One game is said in the singular.
TEST_F(CoachPage, OneGameInTheWindowAndTheOverview) {
    std::vector<coach::Overview> overviews = twoOverviews();
    // The id is copied into the braces before games is assigned, so reading front() of the list
    // being replaced works.
    overviews.front().games = {overviews.front().games.front()};
    model::test::CoachSeam::overviews(m.model().coach()).set(overviews);
    const view::CoachPage p = page();
    // Written out instead of taken from L10n, because the singular wording itself is under test.
    EXPECT_EQ(p.window, "last 1 counting game");
    ASSERT_TRUE(p.overview);
    // The separators on both sides matter: "· 1 games ·" would not match.
    EXPECT_NE(p.overview->sub.find("· 1 game ·"), std::string::npos) << p.overview->sub;
}

// With no overview and no stored game, champion select shows the paused text in the overview
// block, and neither the count of games needed nor the hint about the client may stand beside it.
// The memory part is still there but marked empty.
TEST_F(CoachPage, PausedInChampionSelectWithNothingLoaded) {
    model::test::phaseOf(m.model()).set(model::phases::champSelect);
    const view::CoachPage p = page();
    EXPECT_FALSE(p.window);
    EXPECT_FALSE(p.next);
    ASSERT_TRUE(p.overview);
    EXPECT_EQ(p.overview->paused, coachPageEn(Key::coachPausedEmpty));
    EXPECT_FALSE(p.overview->needs || p.overview->needsClient);
    EXPECT_FALSE(p.ask);  // neither an overview nor a window
    EXPECT_TRUE(p.memory && p.memory->empty);
}

TEST_F(CoachPage, ADownloadRunningHereHoldsTheBlock) {
    withOverviews();
    // The numbers 7 and 5 are expected as "7/7" with a total of 7: the total shown does not fall
    // below the count, even when the download has passed its first estimate.
    model::test::CoachSeam::fetch(m.model().coach()).set(model::CoachFetch{QStringLiteral("mid"), 7, 5, 0, std::nullopt});
    view::CoachPage p = page();
    EXPECT_EQ(p.window, coachPageEn(Key::coachWindowFetching));
    ASSERT_TRUE(p.overview && p.overview->fetching);
    EXPECT_EQ(p.overview->fetching->count, "7/7");
    EXPECT_EQ(p.overview->fetching->total, 7);
    // While the block shows the download, the overview's own content is held back, although two
    // overviews are loaded.
    EXPECT_TRUE(p.overview->patterns.empty());
    EXPECT_FALSE(p.overview->words || p.overview->lookBack || p.overview->writes);
    // The separate query must agree with what the page has just shown.
    EXPECT_TRUE(coach_page::showsFetching(m.model()));

    // Another position's download does not count here; the first overview then waits for it.
    model::test::CoachSeam::overviews(m.model().coach()).set({});
    model::test::CoachSeam::fetch(m.model().coach()).set(model::CoachFetch{QStringLiteral("mid"), 0, 0, 0, std::nullopt});
    p = page();
    EXPECT_EQ(p.overview->fetching->count, "0/0");
    // The text stays "0/0", but the numeric total is raised to 1, so a share of it can be worked
    // out without dividing by zero.
    EXPECT_EQ(p.overview->fetching->total, 1);
    EXPECT_EQ(p.next, coachPageEn(Key::coachFirstAfterFetch));
    // The download now runs for top while mid is chosen, so the page behaves as if none were
    // running.
    model::test::CoachSeam::fetch(m.model().coach()).set(model::CoachFetch{QStringLiteral("top"), 3, 9, 0, std::nullopt});
    p = page();
    EXPECT_FALSE(p.overview->fetching);
    EXPECT_FALSE(p.next);
    // In the lobby the window line is kept even at zero games, unlike in champion select or in a
    // game, where the tests above expect it to be left out.
    EXPECT_EQ(p.window, L10n::text(Key::coachCounted, Lang::en, {0}).toStdString());
}

TEST_F(CoachPage, BeforeTheFirstOverviewWithOnlyAramGames) {
    model::test::StoredGamesSeam::games(m.model().storedGames()).set({coachPageGame(1, 450), coachPageGame(2, 450)});
    view::CoachPage p = page();
    ASSERT_TRUE(p.overview);
    EXPECT_EQ(p.overview->title, "Overview");
    // With no overview there is no game count to put into the line, so only the position remains,
    // still with its leading separator.
    EXPECT_EQ(p.overview->sub, "· Mid");
    EXPECT_EQ(p.overview->riftOnly, coachPageEn(Key::coachRiftOnly));
    EXPECT_EQ(p.overview->riftOnlyEmpty, coachPageEn(Key::coachRiftOnlyEmpty));
    EXPECT_FALSE(p.overview->needs);

    // One counting game: the needs instead.
    model::test::StoredGamesSeam::games(m.model().storedGames()).set({coachPageGame(3, 420), coachPageGame(1, 450)});
    // One game in queue 420 is enough to replace the ARAM notice by the needs, even with an ARAM
    // game still in the list.
    p = page();
    EXPECT_FALSE(p.overview->riftOnly);
    ASSERT_TRUE(p.overview->needs);
    EXPECT_EQ(p.overview->needs->of, 10);
    EXPECT_EQ(p.overview->needs->left, L10n::text(Key::coachGamesLeft, Lang::en, {10}).toStdString());
}

TEST_F(CoachPage, ARunningChallengeShowsItsDots) {
    withOverviews();
    m.settings().setChallenge(coach::Challenge{CoachPageArea::survival, 60, 100, QStringLiteral("acc")});
    // Two games are judged, one met and one not. Of the five dots three therefore stay open, and
    // the progress text takes {2, 1}: two games played, one of them met.
    model::test::CoachSeam::challengeResults(m.model().coach()).set({true, false});
    view::CoachPage p = page();
    ASSERT_TRUE(p.focus && p.focus->challenge);
    const view::ChallengeCard& card = *p.focus->challenge;
    EXPECT_EQ(card.dots, (std::vector<std::optional<bool>>{true, false, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_EQ(card.progress, L10n::text(Key::challengeProgress, Lang::en, {2, 1}).toStdString());
    EXPECT_EQ(card.stop, coachPageEn(Key::challengeStop));
    EXPECT_FALSE(card.start || card.line || card.counts);
    // The nulls of the dots travel as nulls.
    EXPECT_NE(json::encodeText(card).find("[true,false,null,null,null]"), std::string::npos);

    // Decided: the goal is offered again.
    model::test::CoachSeam::challengeResults(m.model().coach()).set({true, true, true});
    // Three successes settle the challenge before all five dots are used. The test leaves the
    // challenge in the settings, so the results alone turn the card back into an offer.
    p = page();
    EXPECT_EQ(p.focus->challenge->start, coachPageEn(Key::challengeStart));
    EXPECT_TRUE(p.focus->challenge->dots.empty());
}

TEST_F(CoachPage, TheWordsFollowTheRunAndTheEngine) {
    withOverviews();
    // Builds a new page on each call and dereferences overview and words unchecked, so it may only
    // be used while overviews are loaded.
    const auto words = [&] { return *page().overview->words; };
    m.settings().setCoach(coach::Engine::off);
    view::CoachPage::Words w = words();
    EXPECT_EQ(w.line, coachPageEn(Key::coachOffNumbers));
    EXPECT_FALSE(w.note || w.write || w.lead);

    m.settings().setCoach(coach::Engine::claude);
    // Runs are keyed by position. Across the three cases below the first flag means working, the
    // second stopped, and the text carries a failure; at most one is set at a time.
    model::test::CoachSeam::runs(m.model().coach()).set({{QStringLiteral("mid"), model::CoachRun{true, false, std::nullopt}}});
    w = words();
    EXPECT_TRUE(w.working);
    EXPECT_EQ(w.stop, coachPageEn(Key::challengeStop));
    EXPECT_FALSE(page().overview->writes);

    model::test::CoachSeam::runs(m.model().coach()).set({{QStringLiteral("mid"), model::CoachRun{false, true, std::nullopt}}});
    w = words();
    EXPECT_EQ(w.note, coachPageEn(Key::coachStopped));
    EXPECT_EQ(w.retry, coachPageEn(Key::retry));
    // A stop is not shown as an alert, whereas the failure below is.
    EXPECT_FALSE(w.alert || w.write);

    // The raw failure text is not shown as it is: this one, which asks for /login, turns into the
    // translated sign-in note.
    model::test::CoachSeam::runs(m.model().coach()).set(
        {{QStringLiteral("mid"), model::CoachRun{false, false, QStringLiteral("Claude Code: run /login first")}}});
    w = words();
    EXPECT_EQ(w.note, coachPageEn(Key::coachClaudeSignIn));
    EXPECT_TRUE(w.alert);
}

TEST_F(CoachPage, WordsWrittenByClaudeWithTheirTokens) {
    std::vector<coach::Overview> overviews = twoOverviews();
    // The words are present though all their texts are empty. That counts as written, so the
    // source and the rewrite button appear, while the empty lead is dropped.
    overviews[0].words = coach::Words{QString(), {}, QString()};
    overviews[0].writer = QStringLiteral("claude");
    overviews[0].usage = coach::Usage{12345, 678};
    model::test::CoachSeam::overviews(m.model().coach()).set(overviews);
    m.settings().setCoach(coach::Engine::claude);
    view::CoachPage p = page();
    EXPECT_EQ(p.overview->usage, "12,345 + 678 tokens");
    EXPECT_EQ(p.overview->source, "Written by Claude Opus · from your Claude plan");
    EXPECT_EQ(p.overview->rewrite, coachPageEn(Key::coachRewrite));
    EXPECT_FALSE(p.overview->words->lead);  // an empty lead is left out

    m.settings().setLang(Lang::hu);
    p = page();
    // Hungarian groups digits with a no-break space where English uses a comma; 678 is too short
    // to be grouped in either.
    EXPECT_EQ(p.overview->usage, L10n::text(Key::coachTokens, Lang::hu, {QStringLiteral("12\u00A0345"),
                                                                         QStringLiteral("678")}).toStdString());
}

TEST_F(CoachPage, AQuestionBeingAnsweredHidesTheInput) {
    withOverviews();
    // The question gets neither an answer nor a failure, which is the state of being answered. Its
    // account and position match the page, so it appears there.
    model::CoachAsk ask;
    ask.id = 3;
    ask.account = QStringLiteral("acc");
    ask.position = QStringLiteral("mid");
    ask.question = QStringLiteral("Why?");
    model::test::CoachSeam::asks(m.model().coach()).set({ask});
    view::CoachPage::Ask a = *page().ask;
    EXPECT_FALSE(a.open);
    EXPECT_FALSE(a.placeholder || a.send || a.note || a.quiet);
    EXPECT_TRUE(a.chips.empty());
    ASSERT_EQ(a.exchanges.size(), 1u);
    EXPECT_EQ(a.exchanges[0].working, coachPageEn(Key::coachAskWorking));
    // This offer is worked out separately from the page. Its input flag has to agree with the
    // placeholder, so that what can be sent and what is drawn do not drift apart.
    std::optional<coach_page::Ask> offered = coach_page::ask(m.model());
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->input, a.placeholder.has_value());
    EXPECT_TRUE(offered->stop);

    ask.failure = QStringLiteral("Claude Code stopped");
    // The seam receives a copy, so the changed question has to be set again. The failure ends the
    // wait: the input returns with the text for a further question.
    model::test::CoachSeam::asks(m.model().coach()).set({ask});
    a = *page().ask;
    // The plain space in "Claude Code" is expected back as a no-break space, which keeps the name
    // on one line.
    EXPECT_EQ(a.exchanges[0].failure, L10n::text(Key::coachAskFailed, Lang::en, {QStringLiteral("Claude\u00A0Code stopped")}).toStdString());
    EXPECT_EQ(a.placeholder, coachPageEn(Key::coachAskMore));
    EXPECT_TRUE(a.chips.empty());
    offered = coach_page::ask(m.model());
    EXPECT_EQ(offered->open, a.open);
    EXPECT_EQ(offered->input, a.placeholder.has_value());
}

TEST_F(CoachPage, TheSnapshotCarriesThePageOnlyOnTheCoachPage) {
    withOverviews();
    // The model starts on another page, so the snapshot leaves the coach page out even though
    // overviews are loaded.
    EXPECT_FALSE(viewState(m.model()).coach);
    m.model().navigation().showPage(view::Page::coach);
    EXPECT_EQ(viewState(m.model()).coach, page());
}

}  // namespace
}  // namespace tovlin::shell
