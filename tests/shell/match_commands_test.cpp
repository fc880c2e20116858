// The match list and open game commands and the commands that open a stored game, dispatched
// against a fresh model each: what each one checks on the state the page is built from, its
// refusal texts, and what it changes.
#include "shell/commands/command_dispatch.h"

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
#include "model/stored_games_seam.h"
#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::MatchesView;
using model::TovlinModel;
using Tab = MatchesView::DetailTab;

// The time grows with the id, so a game with a higher id is also the newer one.
client::RecentGame game(std::int64_t id, std::int64_t champion = 103, bool win = true) {
    client::RecentGame g;
    g.gameId = id;
    g.championId = champion;
    g.win = win;
    g.queueId = 420;
    g.position = q("mid");
    g.played = Date::fromUnix(1'765'000'000 + id);
    return g;
}

// Uses the ids 1 to count in rising order, all on champion 103. Tests refer to games by these
// numbers: with three games, 99 or 9 is not in the list.
std::vector<client::RecentGame> games(int count) {
    std::vector<client::RecentGame> list;
    for (int i = 1; i <= count; ++i) list.push_back(game(i));
    return list;
}

// A detail with the player's line (champion 103) and, when `opponent`, a lane opponent (238).
records::MatchDetail detail(bool own = true, bool opponent = true) {
    records::MatchDetail d;
    records::MatchDetail::Line me;
    me.id = 1;
    me.team = 100;
    me.championId = 103;
    // With own false the line is still there with the same champion, but it is not marked as the
    // player's, so the detail has no line of their own.
    me.me = own;
    records::MatchDetail::Line foe;
    foe.id = 6;
    foe.team = 200;
    foe.championId = 238;
    d.lines = {me, foe};
    // Names the opponent by line id. The enemy line is in the detail either way, so without this
    // the tests show that a line on the other team is not enough.
    if (opponent) d.opponent = 6;
    return d;
}

// A model with a store but no client, plus helpers that bring it to a state where the commands are
// offered. The helpers return the rig so that calls can be chained, and m must follow rig because
// it refers into it.
struct Rig {
    model::test::ModelRig rig{model::test::ModelRigOptions{.withClient = false}};
    TovlinModel& m = rig.model();

    // The profile page's match list of a known player, with `count` games.
    Rig& matches(int count = 3) {
        // The name and puuid make this a known player, which is not the same as an empty profile:
        // a later test shows the home command refused for an empty one.
        client::Profile profile;
        profile.name = q("Me#EUW");
        profile.puuid = q("puuid-1");
        model::test::profileOf(m).set(profile);
        model::test::StoredGamesSeam::games(m.storedGames()).set(games(count));
        m.navigation().showPage(view::Page::profile);
        m.navigation().showProfileTab(model::ProfileTab::matches);
        return *this;
    }
    // Game `id` open with its detail and replay state.
    Rig& open(std::int64_t id, std::optional<records::MatchDetail> d = detail(), const char* replay = nullptr) {
        // Writes only the open game, its detail and perhaps the replay. The detail tab, the extras
        // and the champion filter survive a second call, so a test can swap the game or its detail
        // while staying on the same tab.
        model::test::MatchesPageSeam::view(m.matchesPage()).mutate([&](MatchesView& v) {
            v.open = id;
            v.detail = std::move(d);
            // Without a replay argument an earlier replay state is left standing and not cleared.
            if (replay) v.replay = client::ReplayState{q(replay), std::nullopt};
        });
        return *this;
    }
    // Returns nullopt when the command was accepted and the refusal text otherwise.
    std::optional<QString> run(const Command& command) { return Dispatch::execute(command, m); }
};

// Three conditions gate these commands: the profile page, a known profile and a supported match.
// Each command runs against each one, and the refusal must carry that command's own name.
TEST(MatchCommands, TheProfileGateNamesTheCommandItRefuses) {
    struct Case {
        const char* what;
        Command command;
        const char* refusal;
    };
    const std::vector<Case> cases{
        {"matchChampion", c::MatchChampion{103}, "matchChampion: not offered now"},
        {"openMatch", c::OpenMatch{1}, "openMatch: not offered now"},
        {"replay", c::Replay{true}, "replay: not offered now"},
    };
    for (const Case& k : cases) {
        // Each condition gets its own rig that is otherwise ready, so exactly one thing is wrong
        // at a time.
        Rig champions;
        champions.matches();
        champions.m.navigation().showPage(view::Page::champions);
        EXPECT_EQ(champions.run(k.command), q(k.refusal)) << k.what << " on the champions page";
        Rig noProfile;
        noProfile.matches();
        model::test::profileOf(noProfile.m).set(std::nullopt);
        EXPECT_EQ(noProfile.run(k.command), q(k.refusal)) << k.what << " without a profile";
        Rig unsupported;
        unsupported.matches();
        model::test::editMatch(unsupported.m).unsupported.set(true);
        EXPECT_EQ(unsupported.run(k.command), q(k.refusal)) << k.what << " on an unsupported match";
    }
}

TEST(MatchCommands, TheChampionFilterOffersTheFiveMostPlayedOfTheFilteredGames) {
    Rig r;
    r.matches();
    // Champions 1 to 6 with 3, 2, 2, 2, 2 and 1 games; 2 to 5 tie on games and wins.
    std::vector<client::RecentGame> list;
    // Runs across all champions, so every game has its own id and no two can be taken for the same
    // one.
    std::int64_t id = 1;
    // The order is mixed on purpose, with the least played champion first, so taking the first
    // five of the list would give the wrong set.
    for (const auto& [champion, count] : std::vector<std::pair<int, int>>{{6, 1}, {5, 2}, {4, 2}, {1, 3}, {3, 2}, {2, 2}})
        for (int i = 0; i < count; ++i) list.push_back(game(id++, champion));
    model::test::StoredGamesSeam::games(r.m.storedGames()).set(list);
    // Champion 6 has one game and ranks sixth, behind champion 1 with three and champions 2 to 5
    // with two each.
    EXPECT_EQ(r.run(c::MatchChampion{6}), q("matchFilter: not among the champions"));
    EXPECT_EQ(r.run(c::MatchChampion{5}), std::nullopt);
    EXPECT_EQ(r.m.matchesPage().view().champion, 5);
    // The list is filtered to champion 5 now: only it can be chosen again.
    EXPECT_EQ(r.run(c::MatchChampion{1}), q("matchFilter: not among the champions"));
    // An absent champion clears the filter, and it is accepted although it is not among those
    // offered. Champion 1 can be chosen again afterwards.
    EXPECT_EQ(r.run(c::MatchChampion{std::nullopt}), std::nullopt);
    EXPECT_EQ(r.m.matchesPage().view().champion, std::nullopt);
    EXPECT_EQ(r.run(c::MatchChampion{1}), std::nullopt);
}

TEST(MatchCommands, OpenMatchTakesAListedGame) {
    Rig r;
    r.matches(40);
    EXPECT_EQ(r.run(c::OpenMatch{99}), q("openMatch: not in the list"));
    EXPECT_EQ(r.run(c::OpenMatch{40}), std::nullopt) << "every game is listed, the last one too";
    // Game 40 is open at this point, so opening 21 replaces it. Only choosing the same game a
    // second time closes it.
    EXPECT_EQ(r.run(c::OpenMatch{21}), std::nullopt);
    EXPECT_EQ(r.m.matchesPage().view().open, 21);
    EXPECT_EQ(r.run(c::OpenMatch{21}), std::nullopt);
    EXPECT_EQ(r.m.matchesPage().view().open, std::nullopt);  // the open game closes

    Rig filtered;
    filtered.matches(3);
    // Narrows the list to game 2. Game 1 is still stored, so the refusal shows that the shown list
    // decides, not the history.
    model::test::MatchesPageSeam::only(filtered.m.matchesPage()).set(std::set<std::int64_t>{2});
    EXPECT_EQ(filtered.run(c::OpenMatch{1}), q("openMatch: not in the list"));
}

TEST(MatchCommands, ReplayNeedsAQuietPhaseTheOverviewTabAndTheClientsOffer) {
    using Setup = std::function<void(Rig&)>;
    struct Case {
        const char* what;
        // True asks to watch and false to download. The command must match the state the client
        // reports, so each case gives both.
        bool watch;
        Setup given;
        // An absent text means that the command has to be accepted.
        std::optional<const char*> refusal;
    };
    // The two phase cases have their own refusal text, while a wrong tab, a hidden game or a
    // replay state that does not fit share the general one.
    const std::vector<Case> cases{
        {"champion select", true, [](Rig& r) { model::test::phaseOf(r.m).set(model::phases::champSelect); },
         "replay: not in champion select or a game"},
        {"in game", false, [](Rig& r) { model::test::phaseOf(r.m).set(model::phases::inProgress); },
         "replay: not in champion select or a game"},
        {"rating tab", true,
         [](Rig& r) {
             model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) {
                 v.detailTab = Tab::rating;
             });
         },
         "replay: not offered now"},
        {"open game hidden by a filter", true,
         [](Rig& r) {
             // The open game was played on champion 103, so filtering by 238 removes it from the
             // list while the view still holds it as open.
             model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) { v.champion = 238; });
         },
         "replay: not offered now"},
        {"download while watch is offered", false, [](Rig&) {}, "replay: not offered now"},
        {"no replay state", true,
         [](Rig& r) {
             model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) { v.replay.reset(); });
         },
         "replay: not offered now"},
        {"watch from the lobby", true, [](Rig& r) { model::test::phaseOf(r.m).set(model::phases::lobby); }, std::nullopt},
        {"watch without a client", true, [](Rig&) {}, std::nullopt},
        {"download to retry", false,
         [](Rig& r) {
             // The end of a game counts as quiet again. The state is replaced as well, because
             // downloading is refused while watching is on offer.
             model::test::phaseOf(r.m).set(model::phases::endOfGame);
             r.open(2, detail(), "retryDownload");
         },
         std::nullopt},
    };
    for (const Case& k : cases) {
        Rig r;
        // Starts each case from a state in which watching is accepted, so a refusal comes from
        // what the case changes or from asking for a download.
        r.matches().open(2, detail(), "watch");
        k.given(r);
        const auto refusal = r.run(c::Replay{k.watch});
        if (k.refusal) {
            EXPECT_EQ(refusal, q(*k.refusal)) << k.what;
        } else {
            EXPECT_EQ(refusal, std::nullopt) << k.what;
        }
    }
}

// Starts from a game with a review on offer and takes away one requirement per case. The last case
// makes sure that an earlier finished review does not block a new one.
TEST(MatchCommands, AnalyseNeedsTheShownCoachBlockAndAnIdleReview) {
    using Setup = std::function<void(Rig&)>;
    struct Case {
        const char* what;
        Setup given;
        std::optional<const char*> refusal;
    };
    const std::vector<Case> cases{
        {"no open game",
         [](Rig& r) {
             model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) { v.open.reset(); });
         },
         "analyse: not offered now"},
        {"detail loading", [](Rig& r) { r.open(2, std::nullopt); }, "analyse: not offered now"},
        {"no line of the player", [](Rig& r) { r.open(2, detail(false)); }, "analyse: not offered now"},
        {"damage tab",
         [](Rig& r) {
             model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) {
                 v.detailTab = Tab::damage;
             });
         },
         "analyse: not offered now"},
        {"review working",
         [](Rig& r) {
             // The reviews are kept by game id, so this marks the open game 2 as being worked on.
             tovlin::model::test::CoachSeam::reviews(r.m.coach()).mutate([](auto& all) { all[2] = model::Coaching{true, std::nullopt, std::nullopt}; });
         },
         "analyse: not offered now"},
        {"preview even with the coach off",
         [](Rig& r) {
             // Both reasons to refuse hold here, and the expected text names the preview, so that
             // check has to come before the one for the coach.
             r.m.setPreview(true);
             r.rig.settings->setCoach(coach::Engine::off);
         },
         "analyse: not in a preview"},
        {"coach off", [](Rig& r) { r.rig.settings->setCoach(coach::Engine::off); }, "analyse: the coach is off"},
        {"coach page", [](Rig& r) { r.m.navigation().showPage(view::Page::coach); }, "analyse: not offered now"},
        {"a finished review again",
         [](Rig& r) {
             // Same entry as in the working case but with the flag off and an analysis present.
             // The flag alone decides whether the command is refused.
             tovlin::model::test::CoachSeam::reviews(r.m.coach()).mutate([](auto& all) { all[2] = model::Coaching{false, coach::Analysis{}, std::nullopt}; });
         },
         std::nullopt},
    };
    for (const Case& k : cases) {
        Rig r;
        r.matches().open(2);
        // Comes before the case's own change, so that a case can switch the coach off again.
        r.rig.settings->setCoach(coach::Engine::apple);
        k.given(r);
        // Keeps a copy, since comparing a reference with itself could not reveal a review that was
        // started by mistake.
        const auto before = r.m.coach().reviews();
        const auto refusal = r.run(c::Analyse{});
        if (k.refusal) {
            EXPECT_EQ(refusal, q(*k.refusal)) << k.what;
            EXPECT_EQ(r.m.coach().reviews(), before) << k.what << ": a refusal starts nothing";
        } else {
            EXPECT_EQ(refusal, std::nullopt) << k.what;
            // The entry has to exist as soon as the command returns, before any event is
            // processed. It also guards the at() call in the wait below.
            ASSERT_TRUE(r.m.coach().reviews().contains(2)) << k.what;
            // Waits for the review to end, so no work is still running when the rig is destroyed
            // at the end of the loop body.
            EXPECT_TRUE(tovlin::test::spinUntil([&] { return !r.m.coach().reviews().at(2).working; }));
        }
    }
}

// On the live page the review belongs to the game that just ended, and the open game in the
// matches view must be that same game.
TEST(MatchCommands, AnalyseOnTheSummaryReviewsTheEndedGame) {
    Rig r;
    r.matches();
    r.m.navigation().showPage(view::Page::live);
    model::test::runningOf(r.m).set(true);
    model::test::editMatch(r.m).unsupported.set(false);
    model::test::phaseOf(r.m).set(model::phases::endOfGame);
    // The ended game is number 3. Opening 2 is therefore refused and opening 3 accepted, with
    // nothing else changed in between.
    model::test::gameEndOf(r.m).set(model::GameEnd{3, 420, std::nullopt});
    r.rig.settings->setCoach(coach::Engine::apple);
    r.open(2);
    EXPECT_EQ(r.run(c::Analyse{}), q("analyse: not offered now")) << "the open game is not the ended one";
    r.open(3);
    EXPECT_EQ(r.run(c::Analyse{}), std::nullopt);
    EXPECT_TRUE(r.m.coach().reviews().contains(3));
}

// Builds up to the accepted state step by step: nothing open, no detail, a detail without the
// player's line, then a complete one. The open game stays the same from the second step on, so
// only the detail explains the change.
TEST(MatchCommands, DetailTabNeedsTheTabsOfTheShownGame) {
    Rig r;
    r.matches();
    EXPECT_EQ(r.run(c::DetailTabChoice{DetailTab::rating}), q("detailTab: not offered now")) << "nothing open";
    r.open(2, std::nullopt);
    EXPECT_EQ(r.run(c::DetailTabChoice{DetailTab::rating}), q("detailTab: not offered now")) << "loading";
    r.open(2, detail(false));
    EXPECT_EQ(r.run(c::DetailTabChoice{DetailTab::rating}), q("detailTab: not offered now")) << "no own line";
    r.open(2);
    EXPECT_EQ(r.run(c::DetailTabChoice{DetailTab::damage}), std::nullopt);
    EXPECT_EQ(r.m.matchesPage().view().detailTab, Tab::damage);
    // The game and its detail are still in the view. What is missing is the matches tab that shows
    // them.
    r.m.navigation().showProfileTab(model::ProfileTab::overview);
    EXPECT_EQ(r.run(c::DetailTabChoice{DetailTab::overview}), q("detailTab: not offered now")) << "tab hidden";
}

TEST(MatchCommands, NotesAreStoredUnderTheChampionAndTheMatchupKeys) {
    Rig r;
    r.matches().open(2);
    model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) { v.detailTab = Tab::rating; });
    // The tab and the open game are right, but the extras that hold the rating card have not been
    // set.
    EXPECT_EQ(r.run(c::Note{q("champion"), q("ward more")}), q("note: not offered now")) << "no rating data yet";
    model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) {
        // The extras carry the game id and the language they were made for. They have to fit the
        // open game and the current language, as the switch to Hungarian further down shows.
        v.extras = model::OpenExtras{2, Lang::en, records::Rating::Card{}, {}, {}};
    });

    EXPECT_EQ(r.run(c::Note{q("champion"), q("ward more")}), std::nullopt);
    EXPECT_EQ(r.run(c::Note{q("matchup"), q("respect level 6\nback off")}), std::nullopt);
    // The champion note is stored under the player's champion alone, the matchup note under the
    // player's champion followed by the opponent's. The line break inside the text is kept.
    const settings::Notes expected{{q("103"), q("ward more")}, {q("103-238"), q("respect level 6\nback off")}};
    EXPECT_EQ(r.rig.settings->notes(), expected);
    // An empty text removes the entry instead of storing it empty, and the matchup note next to it
    // is untouched.
    EXPECT_EQ(r.run(c::Note{q("champion"), QString()}), std::nullopt);
    EXPECT_EQ(r.rig.settings->notes(), (settings::Notes{{q("103-238"), q("respect level 6\nback off")}}));

    r.rig.settings->setLang(Lang::hu);  // the rating data were made in English
    EXPECT_EQ(r.run(c::Note{q("champion"), q("x")}), q("note: not offered now"));
    // Going back to English makes the same extras valid again, so the next refusal is not about
    // the language.
    r.rig.settings->setLang(Lang::en);
    // Opens the game without an opponent, which leaves the matchup note without the second half of
    // its key.
    r.open(2, detail(true, false));
    model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) {
        v.extras = model::OpenExtras{2, Lang::en, records::Rating::Card{}, {}, {}};
    });
    EXPECT_EQ(r.run(c::Note{q("matchup"), q("x")}), q("note: not offered now")) << "no lane opponent";
    // The extras are still in place and a champion note needs no opponent, so only the tab can
    // cause this refusal.
    model::test::MatchesPageSeam::view(r.m.matchesPage()).mutate([](MatchesView& v) { v.detailTab = Tab::overview; });
    EXPECT_EQ(r.run(c::Note{q("champion"), q("x")}), q("note: not offered now")) << "overview tab";
}

// A stored record is not enough: its game must be in the history and the page must have read the
// records since it was saved. The test adds these one after another and tries the command in
// between.
TEST(MatchCommands, LpWindowNeedsAChartWithPoints) {
    Rig r;
    r.matches();
    // Uses the same account id that the records are saved under below.
    model::test::StoredGamesSeam::account(r.m.storedGames()).set(q("puuid-1"));
    r.m.navigation().showProfileTab(model::ProfileTab::overview);
    EXPECT_EQ(r.run(c::LpWindow{false}), q("lpWindow: not offered now")) << "no LP history";
    const client::Profile::Rank gold{q("GOLD"), q("II"), 40, 10, 10};
    // A kept record reaches the chart when the round reads the records again.
    const auto keep = [&](std::int64_t gameId) {
        ASSERT_TRUE(r.rig.store->saveLP(records::store::LP{gameId, 420, std::nullopt, gold}, q("puuid-1")));
        model::test::StoredGamesSeam::lpKept(r.m.storedGames()).set(r.m.storedGames().lpKept() + 1);
    };
    // The history holds games 1 to 3, so this record finds no game and gives the chart no point
    // even after it is read.
    keep(9);
    r.m.matchesPage().followLPKey();
    EXPECT_EQ(r.run(c::LpWindow{false}), q("lpWindow: not offered now")) << "its game is not in the history";
    keep(2);
    EXPECT_EQ(r.run(c::LpWindow{false}), q("lpWindow: not offered now")) << "not read yet: the chart lacks it";
    // Reads the records again. Game 2 is in the history, so the chart now has a point and the
    // command is offered.
    r.m.matchesPage().followLPKey();
    EXPECT_EQ(r.run(c::LpWindow{false}), std::nullopt);
    EXPECT_FALSE(r.m.matchesPage().view().lpWeek);
    r.m.navigation().showProfileTab(model::ProfileTab::progress);
    // The progress tab offers the window too, and the choice made on the overview is shared: the
    // same flag goes back to week.
    EXPECT_EQ(r.run(c::LpWindow{true}), std::nullopt);
    EXPECT_TRUE(r.m.matchesPage().view().lpWeek);
    r.m.navigation().showProfileTab(model::ProfileTab::season);
    EXPECT_EQ(r.run(c::LpWindow{false}), q("lpWindow: not offered now")) << "no chart on the season tab";
}

TEST(GameOpeningCommands, SummaryDetailsOpensTheEndedGame) {
    Rig r;
    r.matches();
    r.m.navigation().showPage(view::Page::live);
    // The live page alone is not enough. The command becomes available once a running client, the
    // end phase and the ended game are in place.
    EXPECT_EQ(r.run(c::SummaryDetails{}), q("summaryDetails: not offered now"));
    model::test::runningOf(r.m).set(true);
    model::test::editMatch(r.m).unsupported.set(false);
    model::test::phaseOf(r.m).set(model::phases::endOfGame);
    model::test::gameEndOf(r.m).set(model::GameEnd{3, 420, std::nullopt});
    EXPECT_EQ(r.run(c::SummaryDetails{}), std::nullopt);
    EXPECT_EQ(r.m.navigation().page(), view::Page::profile);
    EXPECT_EQ(r.m.navigation().profileTab(), model::ProfileTab::matches);
    // The game is handed over as pending and not opened directly, so this is where the target has
    // to be checked.
    EXPECT_EQ(r.m.matchesPage().pendingGame(), 3);
}

TEST(GameOpeningCommands, HomeMatchOfAGameWithoutAnIdOpensTheMatchesTab) {
    Rig home;
    home.matches(3);
    std::vector<client::RecentGame> list = games(3);
    // One game without an id among three is enough for the command without an id to be offered.
    list[1].gameId.reset();
    model::test::StoredGamesSeam::games(home.m.storedGames()).set(list);
    home.m.navigation().showPage(view::Page::live);
    model::test::runningOf(home.m).set(true);
    // Together with a running client and the live page, this is a state in which the home page
    // offers its games.
    model::test::profileOf(home.m).set(std::nullopt);
    EXPECT_EQ(home.run(c::HomeMatch{}), std::nullopt);
    EXPECT_EQ(home.m.navigation().page(), view::Page::profile);
    EXPECT_EQ(home.m.navigation().profileTab(), model::ProfileTab::matches);
    // There is no id to hand over, so the tab is opened without a game waiting to be shown.
    EXPECT_EQ(home.m.matchesPage().pendingGame(), std::nullopt);

    Rig allNamed;
    allNamed.matches(3);
    allNamed.m.navigation().showPage(view::Page::live);
    model::test::runningOf(allNamed.m).set(true);
    EXPECT_EQ(allNamed.run(c::HomeMatch{}), q("homeMatch: not offered now")) << "every game has its id";
}

// Takes away the reasons for refusal one by one on a single rig. Each refused try for game 5 is
// followed by a change, and the last change leads to acceptance.
TEST(GameOpeningCommands, HomeMatchTakesOneOfTheFiveNewestGames) {
    Rig home;
    home.matches(6);
    home.m.navigation().showPage(view::Page::live);
    EXPECT_EQ(home.run(c::HomeMatch{1}), q("homeMatch: not offered now")) << "no client: no home page";
    model::test::runningOf(home.m).set(true);
    // The games stand in the list by rising id, so 6 is past the fifth place and is refused while
    // 5 is still within reach.
    EXPECT_EQ(home.run(c::HomeMatch{6}), q("homeMatch: not offered now")) << "the sixth game";
    home.m.navigation().setManualStep(view::Step::lobby);
    EXPECT_EQ(home.run(c::HomeMatch{5}), q("homeMatch: not offered now")) << "a step is shown";
    // Clears the chosen step, so the next refusal is caused by the profile.
    home.m.navigation().setManualStep(std::nullopt);
    model::test::profileOf(home.m).set(client::Profile{});
    EXPECT_EQ(home.run(c::HomeMatch{5}), q("homeMatch: not offered now")) << "an empty profile";
    // No profile at all is accepted, unlike a profile that is present but empty.
    model::test::profileOf(home.m).set(std::nullopt);
    EXPECT_EQ(home.run(c::HomeMatch{5}), std::nullopt);
    EXPECT_EQ(home.m.navigation().page(), view::Page::profile);
    EXPECT_EQ(home.m.matchesPage().pendingGame(), 5);

    Rig overview;
    overview.matches(3);
    // The command is also offered from the profile overview, and no running client is set for it
    // here.
    overview.m.navigation().showProfileTab(model::ProfileTab::overview);
    // An empty lookup is enough: that one is shown counts, not what it contains. Clearing it makes
    // the same command work.
    model::test::PlayerLookupSeam::show(overview.m.playerLookup(), model::Lookup{});
    EXPECT_EQ(overview.run(c::HomeMatch{1}), q("homeMatch: not offered now")) << "a lookup is shown";
    overview.m.playerLookup().clear();
    EXPECT_EQ(overview.run(c::HomeMatch{1}), std::nullopt);
    EXPECT_EQ(overview.m.navigation().profileTab(), model::ProfileTab::matches);
}

}  // namespace
}  // namespace tovlin::shell
