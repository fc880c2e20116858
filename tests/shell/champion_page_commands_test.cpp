// The champion page's tab commands and the progress tab's and coach page's challenge commands:
// what each checks on the model and what it changes.
#include "shell/commands/command_dispatch.h"

#include "model/champion_page_seam.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/model_rig.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/static_data_seam.h"
#include "settings/app_settings.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::shell {
namespace {

using tovlin::test::q;

namespace c = commands;
using model::TovlinModel;
namespace phases = model::phases;

// The ids are 64-bit here, while the champion map and ChampionDetail::id take an int, hence the
// casts below.
constexpr std::int64_t championPageCommandsAhri = 103;
constexpr std::int64_t zed = 238;
// Used to build the expected article addresses. The tests don't hand it to the model themselves,
// so changing it here alone makes the comparison of opened links fail.
const QString site = QStringLiteral("https://site.example/");

// Ahri (listed in the mid and support meta tables) and Zed (in none).
void champions(TovlinModel& m) {
    // The edit is made on a copy of the model's current game data, which then replaces the old one
    // as a whole, so whatever else the data held is kept.
    auto data = std::make_shared<gamedata::GameData>(m.gameData());
    for (const auto& [id, name] : {std::pair{championPageCommandsAhri, "Ahri"}, std::pair{zed, "Zed"}}) {
        gamedata::GameData::Champion champion;
        champion.alias = champion.name = champion.english = q(name);
        data->champions[static_cast<int>(id)] = champion;
    }
    // Called once both champions are in the map, so that what it derives from the map covers them.
    data->fillByName();
    model::test::setGameData(m, data);
    // The rates differ on purpose: 0.2 in mid against 0.01 in support makes mid the lane used when
    // no role is chosen. The partner cases and the build key 103@mid@en depend on that.
    opgg::MetaChampion row;
    row.name = q("Ahri");
    row.pickRate = 0.2;
    opgg::MetaChampion rare = row;
    rare.pickRate = 0.01;
    model::test::setLanes(m, {{q("mid"), {row}}, {q("support"), {rare}}});
}

// Skins 0 and 1 are base skins. Skin 2 names skin 1 as its base in the third field, which makes it
// a chroma. The skin commands accept the first kind and refuse the second.
gamedata::ChampionDetail ahriDetail() {
    gamedata::ChampionDetail d;
    d.id = static_cast<int>(championPageCommandsAhri);
    d.skins = {{0, q("default"), std::nullopt}, {1, q("Dynasty"), std::nullopt}, {2, q("Dynasty ruby"), 1}};
    return d;
}

// The champions page shows Ahri with her detail loaded in English on `tab`.
void ahriPage(TovlinModel& m, int tab) {
    // The champions have to be in the game data before one is chosen. The loaded data is written
    // last and directly, so nothing the navigation or the choices do can replace it. Its language
    // is English, so a case that then switches the settings to Hungarian holds data the page no
    // longer accepts.
    champions(m);
    m.navigation().showPage(view::Page::champions);
    m.championPage().chooseChampion(championPageCommandsAhri);
    m.championPage().chooseTab(tab);
    model::test::ChampionPageSeam::loaded(m.championPage()).set(model::ChampionPageData{championPageCommandsAhri, Lang::en, ahriDetail(), {}, {}});
}

// Her mid build with the matchup rows against Zed, loaded under the page's key.
void ahriBuilt(TovlinModel& m) {
    // One row, against Zed: 90 / 200 = 0.45. The key is champion, lane and language, and must
    // equal the one the page works out for itself. 103@mid@en therefore needs ahriPage first, no
    // chosen role, ARAM off and English settings.
    league::Build build;
    build.position = q("mid");
    build.counters = {league::Counter{zed, q("Zed"), 200, 90, 0.45}};
    model::test::ChampionPageSeam::built(m.championPage()).set(model::ChampionPage::KeyedBuild{q("103@mid@en"), std::pair{build, model::BuildDisplay{}}});
}

// The progress commands need both the profile and the tab. The cases below start from here and
// take one of them away.
void progressTab(TovlinModel& m) {
    client::Profile p;
    p.name = q("Tester#EUW");
    model::test::profileOf(m).set(p);
    m.navigation().showPage(view::Page::profile);
    m.navigation().showProfileTab(model::ProfileTab::progress);
}

// Its area and 40 equal the goal of the overview in coachPage, so there it passes for the
// challenge taken from that goal. On the progress tab the offer is damage instead of vision, so
// the area tells whether this challenge was kept or replaced.
const coach::Challenge running{records::Rating::Area::vision, 40, 100, std::nullopt};

// Kept progress of `lane` whose weakest area is damage (median 22 over six games).
void keepProgress(TovlinModel& m, const char* lane) {
    // The middle pair of the six damage scores is 22 and 23, and the target expected from it is
    // 22, so the half is dropped. Vision lies 40 points higher, which leaves no doubt about the
    // weakest area.
    model::ProgressKept kept;
    kept.lane = q(lane);
    kept.count = 6;
    kept.progress.scores = {{records::Rating::Area::damage, {20, 21, 22, 23, 24, 25}},
                            {records::Rating::Area::vision, {60, 61, 62, 63, 64, 65}}};
    // The progress and the chosen lane are written in one step, so the kept progress belongs to
    // the lane the tab shows.
    model::test::MatchesPageSeam::view(m.matchesPage()).mutate([&](model::MatchesView& v) {
        v.progress = kept;
        v.progressLane = kept.lane;
    });
}

// The coach page whose newest overview has a focus and a goal, and (when `taken`) the
// running challenge taken from it.
void coachPage(TovlinModel& m, bool taken) {
    // With `taken` false the page offers the goal to start; with it true the challenge is running,
    // until a case adds three results that decide it.
    m.navigation().showPage(view::Page::coach);
    coach::Overview o;
    o.made = Date::fromUnix(1'750'000'000);
    o.position = q("mid");
    o.focus = records::Rating::Area::vision;
    o.goal = coach::Goal{records::Rating::Area::vision, 40};
    // The challenge goes to two places: the overview records that it was taken from there, and the
    // settings hold the one in force, which coach().challenge() returns.
    if (taken) {
        o.challenge = running;
        m.settings().setChallenge(running);
    }
    model::test::CoachSeam::overviews(m.coach()).set({o});
}

// One row of a table test: `given` prepares a new model, the command is executed on it, and
// `refusal` is the exact text expected back.
struct Case {
    const char* what;
    Command command;
    std::function<void(TovlinModel&)> given;
    std::optional<QString> refusal;  // none: carried out
    // Runs after a refusal too, which lets a row show that a refused command left the model as it
    // was. Rows that leave it out get this empty function, so run() can call it without a check.
    std::function<void(TovlinModel&)> then = [](TovlinModel&) {};
};

// A new rig for each row keeps choices, settings and results from leaking into the next one. The
// trace adds the row's name to a failure, since the rows share the same check lines.
void run(const std::vector<Case>& cases) {
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
        TovlinModel& m = rig.model();
        row.given(m);
        // execute() answers with nothing when the command was carried out and with the reason when
        // it was refused. The check doesn't end the row, so `then` still runs when it fails.
        EXPECT_EQ(Dispatch::execute(row.command, m), row.refusal);
        row.then(m);
    }
}

// A refusal has the same words whatever its ground, so a row shows its reason just by what it
// alters in a state that would otherwise be accepted.
TEST(ChampionPageCommands, RoleAndPartner) {
    run({
        {"role of a meta lane", c::ChampionRole{q("support")}, [](TovlinModel& m) { ahriPage(m, 1); }, std::nullopt,
         [](TovlinModel& m) { EXPECT_EQ(m.championPage().role(), q("support")); }},
        {"role outside her meta lanes", c::ChampionRole{q("top")}, [](TovlinModel& m) { ahriPage(m, 1); },
         q("championRole: not offered now")},
        {"role in ARAM", c::ChampionRole{q("mid")},
         [](TovlinModel& m) {
             // Mid is one of her meta lanes and the page is the right one, so the ARAM flag is
             // what makes the role unavailable.
             ahriPage(m, 1);
             model::test::ChampionPageSeam::aram(m.championPage()).set(true);
         },
         q("championRole: not offered now")},
        {"role on another page", c::ChampionRole{q("mid")},
         [](TovlinModel& m) {
             // The champion, tab and loaded data stay in place; leaving the page is enough for a
             // refusal.
             ahriPage(m, 1);
             m.navigation().showPage(view::Page::profile);
         },
         q("championRole: not offered now")},
        // Without a role the most picked lane (mid) is the entry; its partners exclude mid.
        {"partner of the lane entry", c::ChampionPartner{q("jungle")}, [](TovlinModel& m) { ahriPage(m, 4); },
         std::nullopt, [](TovlinModel& m) { EXPECT_EQ(m.championPage().partner(), q("jungle")); }},
        {"the entry's own lane is no partner", c::ChampionPartner{q("mid")}, [](TovlinModel& m) { ahriPage(m, 4); },
         q("championPartner: not offered now")},
        {"the chosen role's partners", c::ChampionPartner{q("mid")},
         [](TovlinModel& m) {
             // The partners exclude the lane of the entry in use. With support chosen that is
             // support, so mid, refused in the row above, becomes a valid partner.
             ahriPage(m, 4);
             m.championPage().chooseRole(q("support"));
         },
         std::nullopt, [](TovlinModel& m) { EXPECT_EQ(m.championPage().partner(), q("mid")); }},
        {"partner off the synergies tab", c::ChampionPartner{q("jungle")}, [](TovlinModel& m) { ahriPage(m, 3); },
         q("championPartner: not offered now")},
        {"partner of a champion without meta lanes", c::ChampionPartner{q("jungle")},
         [](TovlinModel& m) {
             // Zed is in no meta table, so there is no lane entry whose partners could be offered,
             // even on the synergies tab.
             ahriPage(m, 4);
             m.championPage().chooseChampion(zed);
         },
         q("championPartner: not offered now")},
    });
}

// The opponent must be in a counter row of a build stored under the page's current key. That key
// holds the language, so a language switch also invalidates a loaded build.
TEST(ChampionPageCommands, OpponentAndMatchupSortNeedTheLoadedBuild) {
    run({
        {"opponent of a row", c::ChampionOpponent{zed},
         [](TovlinModel& m) {
             ahriPage(m, 3);
             ahriBuilt(m);
         },
         std::nullopt, [](TovlinModel& m) { EXPECT_EQ(m.championPage().opponent(), zed); }},
        {"opponent without a row", c::ChampionOpponent{championPageCommandsAhri},
         [](TovlinModel& m) {
             // The build's one counter row is against Zed, so Ahri herself has no row to open.
             ahriPage(m, 3);
             ahriBuilt(m);
         },
         q("championOpponent: not offered now")},
        {"a build loaded for another key", c::ChampionOpponent{zed},
         [](TovlinModel& m) {
             // The build is stored as 103@mid@en before the switch. It still has Zed's row, but no
             // longer counts as the page's build.
             ahriPage(m, 3);
             ahriBuilt(m);
             m.settings().setLang(Lang::hu);  // the key now ends in @hu
         },
         q("championOpponent: not offered now")},
        {"sort off the matchups tab", c::MatchupSort{}, [](TovlinModel& m) {
             // The build is loaded here as well, so the tab is what refuses the sort.
             ahriPage(m, 1);
             ahriBuilt(m);
         },
         q("matchupSort: not offered now")},
    });

    // The sort depends on the previous one, so these commands must run in turn on one model; run()
    // would start each on a new one.
    model::test::ModelRig rig(model::test::ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    ahriPage(m, 3);
    ahriBuilt(m);
    using Column = model::MatchupTableSort::Column;
    // Starts ascending, so that the first step can show that a new column doesn't take over the
    // old direction.
    model::test::ChampionPageSeam::matchupSort(m.championPage()).set({Column::winRate, false});
    // A new column starts descending and the same column again flips. From win rate ascending:
    // games gives games descending, games again gives ascending, and win rate then gives
    // descending, not the ascending it had at the start.
    for (const auto& [column, descending] : {std::pair{Column::games, true}, std::pair{Column::games, false},
                                             std::pair{Column::winRate, true}}) {
        EXPECT_EQ(Dispatch::execute(c::MatchupSort{column}, m), std::nullopt);
        EXPECT_EQ(m.championPage().matchupSort(), (model::MatchupTableSort{column, descending}));
    }
}

TEST(ChampionPageCommands, SkinsAndTheFavourite) {
    run({
        {"a base skin", c::ChampionSkin{1}, [](TovlinModel& m) { ahriPage(m, 2); }, std::nullopt,
         [](TovlinModel& m) {
             // skin() is the selected skin and skinShown() the one on display; choosing a base
             // skin must move both.
             EXPECT_EQ(m.championPage().skin(), 1);
             EXPECT_EQ(m.championPage().skinShown(), 1);
         }},
        {"a chroma", c::ChampionSkin{2}, [](TovlinModel& m) { ahriPage(m, 2); }, q("championSkin: not offered now")},
        {"a detail in another language", c::ChampionSkin{1},
         [](TovlinModel& m) {
             // The detail stays English while the settings turn Hungarian, so its skin list isn't
             // accepted for the page now shown, although it has skin 1.
             ahriPage(m, 2);
             m.settings().setLang(Lang::hu);
         },
         q("championSkin: not offered now")},
        {"favourite off the skins tab", c::ChampionSkinFavourite{1}, [](TovlinModel& m) { ahriPage(m, 1); },
         q("championSkinFavourite: not offered now")},
        {"a new favourite is stored", c::ChampionSkinFavourite{1}, [](TovlinModel& m) { ahriPage(m, 2); },
         std::nullopt,
         [](TovlinModel& m) {
             // Favourites are keyed by the champion's id as text, one skin for a champion.
             EXPECT_EQ(m.settings().favouriteSkins(), (settings::FavouriteSkins{{q("103"), 1}}));
             EXPECT_EQ(m.championPage().skin(), 0);  // none chosen yet: the favourite (none) first
         }},
        {"the favourite again removes it", c::ChampionSkinFavourite{1},
         [](TovlinModel& m) {
             ahriPage(m, 2);
             // Zed's entry is there to show that removing Ahri's favourite leaves those of other
             // champions alone.
             m.settings().setFavouriteSkins({{q("103"), 1}, {q("238"), 3}});
         },
         std::nullopt,
         [](TovlinModel& m) {
             EXPECT_EQ(m.settings().favouriteSkins(), (settings::FavouriteSkins{{q("238"), 3}}));
             // The selection stays on the skin the favourite gave before the command. Here that
             // was 1, so 1 remains after the favourite is gone; in the row above there was none,
             // so 0 remains although 1 has become the favourite.
             EXPECT_EQ(m.championPage().skin(), 1);
         }},
        {"skin 0 without a favourite leaves none", c::ChampionSkinFavourite{0}, [](TovlinModel& m) { ahriPage(m, 2); },
         std::nullopt, [](TovlinModel& m) { EXPECT_TRUE(m.settings().favouriteSkins().empty()); }},
    });
}

TEST(ChampionPageCommands, PatchNotesOfTheChampionAndOfTheItems) {
    // Declared outside the table because each row has its own model: the openers of all rows add
    // to this one list, which is checked at the end.
    std::vector<QUrl> opened;
    const auto withLink = [&opened](TovlinModel& m) {
        m.functions.openLink = [&opened](const QUrl& url) { opened.push_back(url); };
        ahriPage(m, 0);
        // Must follow ahriPage, which fills the optional dereferenced here. One default change is
        // enough, as the link depends on the list having an entry, not on what the entry says.
        model::test::ChampionPageSeam::loaded(m.championPage()).mutate([](std::optional<model::ChampionPageData>& p) {
            p->changes = {gamedata::PatchChange{}};
            p->patch = q("25.24");
        });
    };
    run({
        {"no link opener", c::PatchNotes{false},
         [](TovlinModel& m) {
             ahriPage(m, 0);
             m.functions.openLink = nullptr;
         },
         q("patchNotes: not offered now")},
        {"the champion's changes", c::PatchNotes{false}, withLink, std::nullopt},
        {"items outside the augments tab", c::PatchNotes{true}, withLink, q("patchNotes: not offered now")},
        {"items on the augments tab", c::PatchNotes{true},
         [&](TovlinModel& m) {
             // ARAM is switched on before tab 5 is chosen, the augments tab being part of the ARAM
             // page. The item changes carry patch 25.23 and the champion's 25.24, so the opened
             // address shows which of the two was used.
             withLink(m);
             model::test::ChampionPageSeam::aram(m.championPage()).set(true);
             m.championPage().chooseTab(5);
             model::test::ChampionPageSeam::itemChanges(m.championPage()).set(model::ChampionPage::ItemChanges{q("25.23"), {gamedata::ItemChange{}}});
         },
         std::nullopt},
        {"champion without changes", c::PatchNotes{false},
         [&](TovlinModel& m) {
             // The opener and the patch label stay; emptying the list of changes alone withdraws
             // the link.
             withLink(m);
             model::test::ChampionPageSeam::loaded(m.championPage()).mutate([](std::optional<model::ChampionPageData>& p) { p->changes.clear(); });
         },
         q("patchNotes: not offered now")},
    });
    // Two rows open a link, in table order: the champion's 25.24 as 25-24, then the items' 25.23
    // as 25-23. Comparing the whole list also proves that the refused rows opened nothing.
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(site + q("en-us/news/game-updates/league-of-legends-patch-25-24-notes/")),
                                         QUrl(site + q("en-us/news/game-updates/league-of-legends-patch-25-23-notes/"))}));
}

TEST(ChampionPageCommands, ProgressLaneAndChallenges) {
    run({
        {"progress lane", c::ProgressLane{q("top")}, progressTab, std::nullopt,
         [](TovlinModel& m) { EXPECT_EQ(m.matchesPage().view().progressLane, q("top")); }},
        {"progress lane on the matches tab", c::ProgressLane{q("top")},
         [](TovlinModel& m) {
             // The profile is still loaded; the tab alone is wrong.
             progressTab(m);
             m.navigation().showProfileTab(model::ProfileTab::matches);
         },
         q("progressLane: not offered now")},
        {"progress lane without a profile", c::ProgressLane{q("top")},
         [](TovlinModel& m) {
             progressTab(m);
             // The tab stays open and just the profile is taken away, after progressTab has set
             // it.
             model::test::profileOf(m).set(std::nullopt);
         },
         q("progressLane: not offered now")},
        {"stop a running challenge on the progress tab", c::ChallengeStop{},
         [](TovlinModel& m) {
             progressTab(m);
             m.settings().setChallenge(running);
             // Two results leave a challenge undecided, so it can still be stopped. The rows with
             // a decided challenge set three.
             model::test::CoachSeam::challengeResults(m.coach()).set({true, false});
         },
         std::nullopt, [](TovlinModel& m) { EXPECT_FALSE(m.coach().challenge()); }},
        {"a decided challenge is not stopped there", c::ChallengeStop{},
         [](TovlinModel& m) {
             progressTab(m);
             m.settings().setChallenge(running);
             // Three results decide the challenge. The stop is then refused and the challenge
             // stays in the settings.
             model::test::CoachSeam::challengeResults(m.coach()).set({true, true, true});
         },
         q("challengeStop: not offered now"), [](TovlinModel& m) { EXPECT_EQ(m.coach().challenge(), running); }},
        {"nothing to start on the progress tab", c::ChallengeStart{}, progressTab,
         q("challengeStart: not offered now")},
        {"start the kept progress's weakest area", c::ChallengeStart{},
         [](TovlinModel& m) {
             progressTab(m);
             keepProgress(m, "mid");
             // Three results are left over although no challenge is set. If the start kept them,
             // the new challenge would count as decided at once, so the row checks that they are
             // cleared.
             model::test::CoachSeam::challengeResults(m.coach()).set({false, false, false});
         },
         std::nullopt,
         [](TovlinModel& m) {
             // Ends this check if nothing was started, as the next lines dereference the optional.
             ASSERT_TRUE(m.coach().challenge());
             EXPECT_EQ(m.coach().challenge()->area, records::Rating::Area::damage);
             EXPECT_EQ(m.coach().challenge()->target, 22);
             EXPECT_TRUE(m.coach().challengeResults().empty());
         }},
        {"a decided challenge gives way to the offer", c::ChallengeStart{},
         [](TovlinModel& m) {
             progressTab(m);
             keepProgress(m, "mid");
             m.settings().setChallenge(running);
             // Once decided, the old vision challenge no longer blocks the offer, and damage as
             // the area in force proves that it was replaced.
             model::test::CoachSeam::challengeResults(m.coach()).set({true, true, true});
         },
         std::nullopt, [](TovlinModel& m) { EXPECT_EQ(m.coach().challenge()->area, records::Rating::Area::damage); }},
        {"no start while the progress tab's challenge runs", c::ChallengeStart{},
         [](TovlinModel& m) {
             progressTab(m);
             keepProgress(m, "mid");
             m.settings().setChallenge(running);
             // With one result the challenge is still running. The same offer is there as in the
             // row above, so the running challenge is what refuses the start.
             model::test::CoachSeam::challengeResults(m.coach()).set({true});
         },
         q("challengeStart: not offered now"), [](TovlinModel& m) { EXPECT_EQ(m.coach().challenge(), running); }},
        {"no start from ARAM's progress", c::ChallengeStart{},
         [](TovlinModel& m) {
             progressTab(m);
             // The scores are the same as for mid, so the lane alone rules the offer out.
             keepProgress(m, "aram");
         },
         q("challengeStart: not offered now"), [](TovlinModel& m) { EXPECT_FALSE(m.coach().challenge()); }},
        {"no start off the progress tab", c::ChallengeStart{},
         [](TovlinModel& m) {
             progressTab(m);
             keepProgress(m, "mid");
             // The kept progress remains in the matches page; the offer is tied to its tab being
             // open.
             m.navigation().showProfileTab(model::ProfileTab::overview);
         },
         q("challengeStart: not offered now"), [](TovlinModel& m) { EXPECT_FALSE(m.coach().challenge()); }},
        {"start the overview's goal", c::ChallengeStart{}, [](TovlinModel& m) { coachPage(m, false); }, std::nullopt,
         [](TovlinModel& m) {
             ASSERT_TRUE(m.coach().challenge());
             EXPECT_EQ(m.coach().challenge()->target, 40);
             // The start also writes the challenge into the overview it came from. Without that
             // the page couldn't tell later that the running challenge belongs to this overview.
             EXPECT_EQ(m.coach().overviews().front().challenge, m.coach().challenge());
         }},
        {"no start while a game runs", c::ChallengeStart{},
         [](TovlinModel& m) {
             coachPage(m, false);
             // The page would accept the start as in the row above; a game in progress withdraws
             // it.
             model::test::phaseOf(m).set(phases::inProgress);
         },
         q("challengeStart: not offered now"), [](TovlinModel& m) { EXPECT_FALSE(m.coach().challenge()); }},
        {"no start while the overview's challenge runs", c::ChallengeStart{},
         [](TovlinModel& m) { coachPage(m, true); }, q("challengeStart: not offered now")},
        {"stop the overview's challenge", c::ChallengeStop{}, [](TovlinModel& m) { coachPage(m, true); }, std::nullopt,
         [](TovlinModel& m) { EXPECT_FALSE(m.coach().challenge()); }},
        {"a decided overview challenge offers its goal again", c::ChallengeStart{},
         [](TovlinModel& m) {
             coachPage(m, true);
             // Three results decide the challenge, so the overview's goal can be taken once more
             // although the overview already records a challenge.
             model::test::CoachSeam::challengeResults(m.coach()).set({false, false, false});
         },
         std::nullopt},
    });
}

}  // namespace
}  // namespace tovlin::shell
