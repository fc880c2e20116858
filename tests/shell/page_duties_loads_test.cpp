// The round's keyed loads of the profile and live pages against the real store: the open
// game's extras (and the note they make offered), the LP records the chart reads, and the
// challenge results while the lobby shows, the progress tab's computation, and the search's
// players kept from earlier games.
#include "shell/protocol/page_duties.h"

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
#include "model/recent_game.h"
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "shell/commands/command_dispatch.h"
#include "shell/builders/snapshot_assembly.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <functional>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::MatchesView;
using Tab = MatchesView::DetailTab;
using model::test::recentGame;
using tovlin::test::spinUntil;

// Too large for 32 bits (the limit there is 4294967295), so the tests using it also prove that the
// id survives whole in the keys' text, as in 7100000001@en.
constexpr std::int64_t openId = 7100000001;  // the stored fixture game

// The rig keeps its store but has no client, so what these tests load must have been saved or set
// first. The order of the members matters: m refers into rig and duties is built on m, so neither
// can be declared earlier.
struct PageLoads : testing::Test {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withClient = false}};
    model::TovlinModel& m = rig.model();
    PageDuties duties{m};

    // The profile page's match list of the fixture's player.
    void matches() {
        // The profile, the stored account and the game list must name the same player: the tests
        // save records under puuid-1 and expect them back through this profile.
        client::Profile profile;
        profile.name = q("Me#EUW");
        profile.puuid = q("puuid-1");
        model::test::profileOf(m).set(profile);
        model::test::StoredGamesSeam::account(m.storedGames()).set(q("puuid-1"));
        model::test::StoredGamesSeam::games(m.storedGames()).set({recentGame(openId)});
        m.navigation().showPage(view::Page::profile);
        m.navigation().showProfileTab(model::ProfileTab::matches);
    }
    // The three duties in the order the sender calls them, with a default view state passed in.
    // Nothing is built or sent here, so what a test sees change in the model comes from the duties
    // or from loads they started.
    void round() {
        duties.beforeBuild();
        duties.afterBuild(view::ViewState{});
        duties.afterSnapshot(view::ViewState{});
    }
    // An empty result means the command was accepted. A refusal comes back as text, such as "note:
    // not offered now".
    std::optional<QString> run(const Command& command) { return Dispatch::execute(command, m); }
};

TEST_F(PageLoads, TheExtrasKeyIsTheOpenGameAndLanguageOnTheRatingAndDamageTabs) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> open;
        Tab tab;
        Lang lang;
        std::optional<QString> key;
    };
    // The key joins the open game and the language: game 42 in English gives 42@en, and in
    // Hungarian 42@hu. The overview tab and a page without an open game give no key at all, which
    // is different from an empty one.
    const std::vector<Case> cases{
        {"overview tab", 42, Tab::overview, Lang::en, std::nullopt},
        {"rating tab", 42, Tab::rating, Lang::en, q("42@en")},
        {"damage tab in Hungarian", 42, Tab::damage, Lang::hu, q("42@hu")},
        {"no open game", std::nullopt, Tab::rating, Lang::en, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The view is set directly instead of opening a match, so game 42 need not be in the
        // store: the key depends on the view and the language alone.
        model::test::MatchesPageSeam::view(m.matchesPage()).mutate([&](MatchesView& v) {
            v.open = k.open;
            v.detailTab = k.tab;
        });
        m.settings().setLang(k.lang);
        EXPECT_EQ(m.matchesPage().openExtrasKey(), k.key);
    }
}

TEST_F(PageLoads, TheRatingTabLoadsTheExtrasOnceAndTheirNoteIsOffered) {
    // The details must be in the store before the match is opened, since without a client the
    // store is the place to find them.
    ASSERT_TRUE(rig.store->saveDetails(openId, tovlin::test::fixture(q("records/game.json")),
                                       tovlin::test::fixture(q("records/timeline.json"))));
    matches();
    m.matchesPage().openMatch(openId);
    // Opening a match delivers its detail later, so the test waits for it. Otherwise the missing
    // extras below could be put down to a missing detail instead of the overview tab.
    ASSERT_TRUE(spinUntil([&] { return m.matchesPage().view().detail.has_value(); }));
    round();
    EXPECT_FALSE(m.matchesPage().extrasLoad().key()) << "the overview tab loads nothing";
    // The same command is sent again after the load. Refused here and accepted there, it shows
    // that the note hangs on the loaded extras and not on the open match alone.
    EXPECT_EQ(run(c::Note{q("champion"), q("ward more")}), q("note: not offered now"));

    ASSERT_EQ(run(c::DetailTabChoice{DetailTab::rating}), std::nullopt);
    round();
    EXPECT_EQ(m.matchesPage().extrasLoad().key(), q("7100000001@en"));
    // The handle identifies this one load. Later comparisons with it tell a load left alone from
    // one started again, which the key could not show.
    const TaskHandle first = m.matchesPage().extrasLoad().task();
    ASSERT_FALSE(first.isEmpty());
    round();
    EXPECT_EQ(m.matchesPage().extrasLoad().task(), first) << "the same key starts nothing";
    ASSERT_TRUE(spinUntil([&] { return first.isFinished(); }));
    // Both levels are asserted, because extras can be present without a card.
    ASSERT_TRUE(m.matchesPage().view().extras);
    ASSERT_TRUE(m.matchesPage().view().extras->card);

    EXPECT_EQ(run(c::Note{q("champion"), q("ward more")}), std::nullopt);
    // The command only said "champion". The model turns that into the key 86 under which the
    // settings keep the text.
    EXPECT_EQ(m.settings().notes(), (settings::Notes{{q("86"), q("ward more")}}));

    // Back to the overview the key goes; the damage tab loads again for its key.
    ASSERT_EQ(run(c::DetailTabChoice{DetailTab::overview}), std::nullopt);
    round();
    EXPECT_FALSE(m.matchesPage().extrasLoad().key());
    // The tab and the language both change before the next round, so the duties meet one new key,
    // 7100000001@hu, and never 7100000001@en again.
    ASSERT_EQ(run(c::DetailTabChoice{DetailTab::damage}), std::nullopt);
    m.settings().setLang(Lang::hu);
    round();
    EXPECT_EQ(m.matchesPage().extrasLoad().key(), q("7100000001@hu"));
    EXPECT_NE(m.matchesPage().extrasLoad().task(), first);
    // Waiting for the language, and not just for extras to be present, keeps English extras from
    // the first load from ending the wait too early.
    ASSERT_TRUE(
        spinUntil([&] { return m.matchesPage().view().extras && m.matchesPage().view().extras->lang == Lang::hu; }));
}

TEST_F(PageLoads, TheLPKeyIsTheKeptCountAndThePlayer) {
    struct Case {
        const char* name;
        std::optional<const char*> puuid;
        std::optional<const char*> name_;
        const char* key;
    };
    // The count is set by hand and no record is saved: the key is made from the count and the
    // profile without reading the store.
    model::test::StoredGamesSeam::lpKept(m.storedGames()).set(3);
    // The puuid wins over the name when both are known, so the first case gives 3|p-1 although the
    // name is Me#EUW. The name stands in without a puuid, and without a profile the part after the
    // bar stays empty while the key itself still exists.
    const std::vector<Case> cases{
        {"puuid", "p-1", "Me#EUW", "3|p-1"},
        {"name without a puuid", std::nullopt, "Me#EUW", "3|Me#EUW"},
        {"no profile", std::nullopt, std::nullopt, "3|"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.name_) {
            client::Profile profile;
            profile.name = q(*k.name_);
            if (k.puuid) profile.puuid = q(*k.puuid);
            model::test::profileOf(m).set(profile);
        } else {
            model::test::profileOf(m).set(std::nullopt);
        }
        EXPECT_EQ(m.matchesPage().lpKey(), q(k.key));
    }
}

TEST_F(PageLoads, TheProfilePageReadsTheLPRecordsWhenTheirKeyChanges) {
    const client::Profile::Rank gold{q("GOLD"), q("II"), 40, 10, 10};
    // Saved under puuid-1, the account that matches() sets below. Under another account the read
    // would find nothing.
    ASSERT_TRUE(rig.store->saveLP(records::store::LP{openId, 420, std::nullopt, gold}, q("puuid-1")));
    matches();
    // The same player and record are in place on the live page, so the absent lpAt can only come
    // from the page shown.
    m.navigation().showPage(view::Page::live);
    round();
    EXPECT_FALSE(m.matchesPage().view().lpAt) << "read on the profile page only";

    m.navigation().showPage(view::Page::profile);
    m.navigation().showProfileTab(model::ProfileTab::overview);
    round();
    // Checked right after the round without waiting: the records are read within the round itself,
    // unlike the extras and the progress.
    EXPECT_EQ(m.matchesPage().view().lpAt, m.matchesPage().lpKey());
    ASSERT_EQ(m.matchesPage().view().lp.size(), 1u);
    EXPECT_EQ(run(c::LpWindow{false}), std::nullopt) << "the chart has its point";

    // A record kept meanwhile is read once the kept count moves.
    ASSERT_TRUE(rig.store->saveLP(records::store::LP{openId + 1, 420, gold, gold}, q("puuid-1")));
    round();
    EXPECT_EQ(m.matchesPage().view().lp.size(), 1u);
    model::test::StoredGamesSeam::lpKept(m.storedGames()).set(m.storedGames().lpKept() + 1);
    round();
    EXPECT_EQ(m.matchesPage().view().lp.size(), 2u);

    // Another player: that account's records (none).
    client::Profile other = *m.gameflow().profile();
    other.puuid = q("puuid-2");
    model::test::profileOf(m).set(other);
    model::test::StoredGamesSeam::account(m.storedGames()).set(q("puuid-2"));
    round();
    // The earlier player's two records must go even though the new read finds nothing, and with an
    // empty chart the window command is refused again.
    EXPECT_TRUE(m.matchesPage().view().lp.empty());
    EXPECT_EQ(run(c::LpWindow{true}), q("lpWindow: not offered now"));
}

TEST_F(PageLoads, TheProgressTabComputesItsProgressOncePerKey) {
    ASSERT_TRUE(rig.store->saveDetails(openId, tovlin::test::fixture(q("records/game.json")),
                                       tovlin::test::fixture(q("records/timeline.json"))));
    matches();
    round();
    EXPECT_FALSE(m.matchesPage().view().progressAt) << "the matches tab computes nothing";
    EXPECT_TRUE(m.matchesPage().progressTask().isEmpty());

    m.navigation().showProfileTab(model::ProfileTab::progress);
    round();
    // The key starts with the lane, then the listed game's id, and ends with the player after the
    // bar. It is set in the round that starts the computation, before the result is there.
    EXPECT_EQ(m.matchesPage().view().progressAt, q("top/7100000001/0|puuid-1"));
    const TaskHandle first = m.matchesPage().progressTask();
    ASSERT_FALSE(first.isEmpty());
    // The computation runs on its own task, so its result may be read only after the handle
    // reports that it has finished.
    ASSERT_TRUE(spinUntil([&] { return first.isFinished(); }));
    ASSERT_TRUE(m.matchesPage().view().progress);
    EXPECT_EQ(m.matchesPage().view().progress->lane, q("top"));
    EXPECT_EQ(m.matchesPage().view().progress->count, 1);
    ASSERT_EQ(m.matchesPage().view().progress->matchups.size(), 1u);
    EXPECT_EQ(m.matchesPage().view().progress->matchups.front().id, 24);
    // The challenge key is worked out from the parts the presence shows. Here it ends in the id of
    // the listed game.
    EXPECT_EQ(challengeKey(m, view::shownParts(presenceInput(m))), q("-1/7100000001"))
        << "the progress tab follows the challenge too";
    round();
    EXPECT_EQ(m.matchesPage().progressTask(), first) << "the same key starts nothing";

    // Another lane is another key.
    ASSERT_EQ(run(c::ProgressLane{q("aram")}), std::nullopt);
    round();
    EXPECT_EQ(m.matchesPage().view().progressAt, q("aram/7100000001/0|puuid-1"));
    const TaskHandle second = m.matchesPage().progressTask();
    EXPECT_NE(second, first);
    ASSERT_TRUE(spinUntil([&] { return second.isFinished(); }));
    EXPECT_EQ(m.matchesPage().view().progress->lane, q("aram"));
    EXPECT_EQ(m.matchesPage().view().progress->count, 0);

    // In a game the progress still follows its key; the challenge waits.
    model::test::phaseOf(m).set(model::phases::inProgress);
    round();
    EXPECT_TRUE(m.matchesPage().view().progressAt);
    // Being in a game holds back the challenge load only; the progress key checked just above is
    // still set.
    EXPECT_FALSE(duties.challengeLoad().key());

    // Leaving the tab forgets the key, so coming back computes again.
    m.navigation().showProfileTab(model::ProfileTab::matches);
    round();
    EXPECT_FALSE(m.matchesPage().view().progressAt);
    EXPECT_TRUE(m.matchesPage().view().progress) << "what was computed stays";
    m.navigation().showProfileTab(model::ProfileTab::progress);
    round();
    EXPECT_EQ(m.matchesPage().view().progressAt, q("aram/7100000001/0|puuid-1"));
    // The key is equal to the one that started the second task, yet a new task runs, because
    // leaving the tab cleared progressAt and there was no earlier key left to compare with.
    EXPECT_NE(m.matchesPage().progressTask(), second);
}

TEST_F(PageLoads, TheSearchReadsTheKeptPlayersEachTimeItAppears) {
    // The game is saved with an empty timeline: the search needs only the players from the game's
    // detail.
    ASSERT_TRUE(rig.store->saveDetails(7, tovlin::test::fixture(q("client/game-detail.json")), QByteArray()));
    model::test::StoredGamesSeam::account(m.storedGames()).set(q("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11"));
    round();
    tovlin::test::drainEvents();
    EXPECT_TRUE(m.playerLookup().kept().empty()) << "no profile page";

    m.navigation().showPage(view::Page::profile);
    round();
    ASSERT_TRUE(spinUntil([&] { return !m.playerLookup().kept().empty(); }));
    // Emptying the list makes a second read visible: if the next round read the store again, the
    // players would come back.
    model::test::PlayerLookupSeam::kept(m.playerLookup()).set({});
    round();
    // First the pool finishes its jobs, then the events they posted are handled. The other way
    // round, a late result could arrive after the check and go unnoticed.
    QThreadPool::globalInstance()->waitForDone();
    tovlin::test::drainEvents();
    EXPECT_TRUE(m.playerLookup().kept().empty()) << "read once while the search stays";

    m.navigation().showPage(view::Page::coach);
    // This round runs while the search is away, so the duties can see it gone. The return to the
    // profile page then counts as a new appearance and reads the players again.
    round();
    m.navigation().showPage(view::Page::profile);
    round();
    EXPECT_TRUE(spinUntil([&] { return !m.playerLookup().kept().empty(); }));
}

// The live page's lobby of a known player, with the client running.
struct ChallengeLoads : PageLoads {
    // Sets up the state in which a challenge key exists, so that a test can take away one
    // condition at a time. The base class is already complete here, so its model can be used.
    ChallengeLoads() {
        client::Profile profile;
        profile.name = q("Me#EUW");
        model::test::profileOf(m).set(profile);
        model::test::runningOf(m).set(true);
        model::test::editMatch(m).unsupported.set(false);
        model::test::phaseOf(m).set(model::phases::lobby);
        m.navigation().showPage(view::Page::live);
    }
};

TEST_F(ChallengeLoads, TheKeyNeedsTheLobbyOfTheLivePageAProfileAndNoGame) {
    // The key ends in the id of the first listed game: 0 without games, then 7 for the list 7, 5.
    // The shown parts are computed once and used for both checks, since only the games change
    // between them.
    const view::ShownParts shown = view::shownParts(presenceInput(m));
    EXPECT_EQ(challengeKey(m, shown), q("-1/0"));
    model::test::StoredGamesSeam::games(m.storedGames()).set({recentGame(7), recentGame(5)});
    EXPECT_EQ(challengeKey(m, shown), q("-1/7"));
    // The coach page shows the running challenge's results too.
    m.navigation().showPage(view::Page::coach);
    EXPECT_EQ(challengeKey(m, view::shownParts(presenceInput(m))), q("-1/7"));
    m.navigation().showPage(view::Page::live);

    // Each case breaks one condition of the starting state and leaves the rest alone, so a missing
    // key points to that condition.
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"in game", [&] { model::test::phaseOf(m).set(model::phases::inProgress); }},
        {"the profile page", [&] { m.navigation().showPage(view::Page::profile); }},
        {"no profile", [&] { model::test::profileOf(m).set(std::nullopt); }},
        {"champion select", [&] { model::test::phaseOf(m).set(model::phases::champSelect); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // Saved before the change because one case clears the profile. The phase, page and profile
        // are then put back after the check, or a later case would pass because of an earlier one.
        const std::optional<client::Profile> profile = m.gameflow().profile();
        change();
        EXPECT_EQ(challengeKey(m, view::shownParts(presenceInput(m))), std::nullopt);
        model::test::phaseOf(m).set(model::phases::lobby);
        m.navigation().showPage(view::Page::live);
        model::test::profileOf(m).set(profile);
    }
}

TEST_F(ChallengeLoads, ANewKeyRefreshesTheResultsAndAStartedChallengeChangesIt) {
    // Results are put in with no challenge running, so that the load has something to clear. With
    // an empty list the wait below would end at once and prove nothing.
    model::test::CoachSeam::challengeResults(m.coach()).set({true, false});
    round();
    EXPECT_EQ(duties.challengeLoad().key(), q("-1/0"));
    ASSERT_TRUE(spinUntil([&] { return m.coach().challengeResults().empty(); })) << "no challenge: no results";
    const TaskHandle first = duties.challengeLoad().task();
    round();
    EXPECT_EQ(duties.challengeLoad().task(), first);

    // The game list stays empty through this whole test, so a change in the key has to come from
    // the challenge itself.
    m.coach().startChallenge(records::Rating::Area::vision, 40);
    round();
    ASSERT_TRUE(duties.challengeLoad().key());
    EXPECT_NE(duties.challengeLoad().key(), q("-1/0"));
    // Kept to compare with the next challenge. Its start from the same game must still give a
    // different key, or the results of the first would be taken for those of the second.
    const std::optional<QString> vision = duties.challengeLoad().key();
    m.coach().stopChallenge();
    m.coach().startChallenge(records::Rating::Area::farming, 40);
    round();
    EXPECT_NE(duties.challengeLoad().key(), vision) << "another challenge from the same game";

    model::test::phaseOf(m).set(model::phases::inProgress);
    round();
    EXPECT_FALSE(duties.challengeLoad().key());
}

}  // namespace
}  // namespace tovlin::shell
