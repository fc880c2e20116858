// Building and encoding the whole snapshot tree from the model: the game step of a full
// ten-player game (with the players card of that game), the lobby step, a filled lobby page with
// and without the build card of the plan, the home page with the profile band, and the draft
// and build steps of a ten-player champion select (with the build page's abilities, focus and
// records).
#include "model/gameflow_seam.h"
#include "model/static_data_seam.h"
#include "shell/builders/game_step.h"
#include "shell/builders/snapshot_assembly.h"
#include "view/snapshot_encoding.h"

#include "model/client_connection_seam.h"
#include "model/live_game_seam.h"
#include "model/lobby_plan_seam.h"
#include "model/stored_games_seam.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "records/live_client.h"
#include "settings/app_settings.h"
#include "model/champ_select_seam.h"
#include "model/champion_page_seam.h"
#include "model/champion_rows.h"
#include "records/objective.h"

#include <benchmark/benchmark.h>

#include "offline_model.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace tovlin::shell {
namespace {

using Player = records::LiveClient::Player;

// An offline model put into a given situation by writing its state through the test seams, with no
// client or game to drive it. Each method arranges one situation on top of the constructor's
// static data, and some build on others: inDraft first runs inLobby and buildInPlay, then
// overrides the phase they leave. The benchmarks below create and arrange one outside the timed
// loop and then time only the building of the view from it, in most cases with its encoding.
struct Bench : bench::OfflineModel {
    Bench() {
        // Champions 1 to 170 cover every champion id the methods below use, and the items run from
        // 1000 to 1299.
        giveData(170);
        model::test::runningOf(*model).set(true);
        model::test::editMatch(*model).unsupported.set(false);
    }

    // Ten players, the first five ORDER and the rest CHAOS, with the five lanes repeated per team,
    // so players i and i + 5 meet in the same lane.
    void inGame() {
        model::test::phaseOf(*model).set(model::phases::inProgress);
        const char* lanes[] = {"TOP", "JUNGLE", "MIDDLE", "BOTTOM", "UTILITY"};
        std::vector<Player> players;
        for (int i = 0; i < 10; ++i) {
            Player p;
            p.championName = QStringLiteral("Champion %1").arg(i + 1);
            p.riotId = QStringLiteral("Player%1#EUW").arg(i);
            p.position = QString::fromLatin1(lanes[i % 5]);
            p.team = i < 5 ? QStringLiteral("ORDER") : QStringLiteral("CHAOS");
            p.level = 11;
            p.skinID = 2;
            p.scores = Player::Scores{3, 2, 5, 140, 12.5};
            std::vector<Player::Item> items;
            // Seven slots, with a step of 20 ids between players, so no item is shared. The last
            // one is 1000 + 9 * 20 + 6 = 1186, still inside the static data's range.
            for (int s = 0; s < 7; ++s) items.push_back(Player::Item{1000 + i * 20 + s, 1, s});
            p.items = items;
            players.push_back(p);
        }
        // Index 2 is "Champion 3", MIDDLE in ORDER. buildInPlay relies on this: its pick is
        // champion 3 in mid.
        model::test::LiveGameSeam::me(model->liveGame()).set(players[2]);
        model::test::LiveGameSeam::players(model->liveGame()).set(players);
        model::test::LiveGameSeam::gameTime(model->liveGame()).set(1234.5);
        using K = records::Objective::Kind;
        using S = records::Objective::State;
        std::vector<records::Objective> objectives;
        // The kind's number spaces the timers 30 s apart from a base of 1300 s, which lies after
        // the game time of 1234.5 s.
        for (K kind : {K::dragon, K::baron, K::herald, K::elder, K::baronBuff, K::nexusTurret})
            objectives.push_back(records::Objective{kind, {}, S::spawns, 1300.0 + static_cast<int>(kind) * 30, true});
        objectives.push_back(records::Objective{K::inhibitor, QStringLiteral("mid"), S::rebuilt, 1500, false});
        model::test::LiveGameSeam::objectives(model->liveGame()).set(objectives);
        model::test::LiveGameSeam::liveFails(model->liveGame()).set(0);
    }

    // The OP.GG build of the local player's pick, his skill points, his gold, the lane matchup.
    void buildInPlay() {
        // The 3 is the champion the local player has in inGame, and the build below names the same
        // one by its key, "Champ3".
        const client::MyPick pick{3, QStringLiteral("mid"), 4, 14, true};
        model::test::editMatch(*model).pick.set(pick);
        // Set to the same value as `pick`, so that the build and the current pick agree.
        model::test::editMatch(*model).buildPick = pick;
        league::Build build;
        build.champion = QStringLiteral("Champ3");
        build.position = QStringLiteral("mid");
        // Fifteen levels of skill points: five each in Q and W, three in E and two in R. The first
        // eleven give Q 5, W 3, E 1 and R 2.
        for (const char* key : {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E"})
            build.skillOrder.push_back(QString::fromLatin1(key));
        build.starterItemIds = {1001, 1002};
        build.coreItemIds = {1100, 1101, 1102};
        build.bootsId = 1105;
        // The counters include champion 8, who is also the counter target and the lane opponent
        // below. In inGame he is player 7, the MIDDLE of CHAOS and so across from the local
        // player.
        for (int id = 5; id <= 9; ++id) build.counters.push_back(league::Counter{id, QStringLiteral("Champion %1").arg(id), 1500, 700, 0.47});
        model::test::editMatch(*model).build.set(build);
        records::ActivePlayer active;
        active.level = 11;
        // Ten points are spent at level 11, so one is free. Measured against the order above, only
        // W is behind, with 2 of 3.
        active.skills = {{QStringLiteral("Q"), 5}, {QStringLiteral("W"), 2}, {QStringLiteral("E"), 1}, {QStringLiteral("R"), 2}};
        model::test::LiveGameSeam::active(model->liveGame()).set(active);
        // Each made-up item is priced at its id, so 850 gold is less than the cheapest one, at
        // 1000.
        model::test::LiveGameSeam::gold(model->liveGame()).set(850);
        model::test::editMatch(*model).counterTarget.set(QStringLiteral("Champion 8"));
        model::test::editMatch(*model).laneOpponent.set(8);
        model::test::editMatch(*model).enemyTips.set({QStringLiteral("Stay behind minions."), QStringLiteral("Ward the river.")});
        model::test::editMatch(*model).theirProfile.set(
            model::Match::TeamProfile{client::ChampSelect::DamageProfile::mixed, {QStringLiteral("Champion 6")}, 5});
    }

    // A ranked lobby with two positions: full pick lists, a ban list with spares, forty meta
    // champions per lane, a profile with twenty games and mastery; `search` typed in one editor.
    void inLobby(const QString& search) {
        // A copy is changed and then installed, so the data object the model already holds is not
        // edited in place. The English names take the form "Champion <id>", which the lane tables
        // below use too.
        auto data = std::make_shared<gamedata::GameData>(model->gameData());
        for (auto& [id, champion] : data->champions) champion.english = champion.name;
        model::test::setGameData(*model, data);
        model::test::phaseOf(*model).set(model::phases::lobby);
        model::test::queueNameOf(*model).set(QStringLiteral("Ranked Solo/Duo"));
        model::test::editMatch(*model).queueMode.set(QStringLiteral("ranked"));
        model::test::LobbyPlanSeam::positions(model->lobbyPlan()).set({QStringLiteral("adc"), QStringLiteral("support")});
        // Five champions for each of the two positions set above, with no champion in both lists.
        settings->setPickLists({{QStringLiteral("adc"), {1, 2, 3, 4, 5}}, {QStringLiteral("support"), {6, 7, 8, 9, 10}}});
        // Champion 6 is also in the support pick list, so the two kinds of list overlap in one
        // entry.
        settings->setBanList({11, 12, 13, 14, 15, 6});
        opgg::LaneTables tables;
        // The tables cover both lobby positions and mid, the lane that inDraft plays.
        for (const char* lane : {"mid", "support", "adc"}) {
            std::vector<opgg::MetaChampion>& table = tables[QString::fromLatin1(lane)];
            for (int i = 1; i <= 40; ++i) {
                opgg::MetaChampion m;
                // i * 4 stays at or below 160, so the remainder never wraps and the forty names
                // differ: i = 1 gives "Champion 5", i = 40 gives "Champion 161".
                m.name = QStringLiteral("Champion %1").arg(i * 4 % 170 + 1);
                m.rank = i;
                // The previous rank is six places further down for each entry, so every champion
                // has climbed.
                m.rankPrevPatch = i + 6;
                m.tier = 1 + i % 5;
                m.winRate = 0.5 + i * 0.001;
                m.pickRate = 0.05;
                m.games = 4000 - i * 50;
                table.push_back(m);
            }
        }
        model::test::setLanes(*model, tables);
        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        // Twenty games on champions 20 to 26, ten in each of the two positions. Every third is
        // lost, starting with the first: 13 wins and 7 losses.
        for (int i = 0; i < 20; ++i) {
            client::RecentGame game;
            game.championId = 20 + i % 7;
            game.position = i % 2 ? QStringLiteral("adc") : QStringLiteral("support");
            game.queueId = 420;
            game.win = i % 3 != 0;
            game.gameId = 1000 + i;
            profile.games.push_back(game);
        }
        // Ids 1 to 40 take in both pick lists, the ban list and the champions of the profile's
        // games.
        for (int id = 1; id <= 40; ++id) profile.mastery[id] = client::Profile::Mastery{7, 20000 + id};
        model::test::profileOf(*model).set(profile);
        // Skipped for an empty text, which leaves the navigation as it was. Only the adc editor is
        // searched.
        if (!search.isEmpty()) model->navigation().setListSearch(QStringLiteral("adc"), search);
    }

    // A ranked ten-player draft at the player's pick turn: every seat shown, bans on both sides,
    // ban and counter rows, swaps, a teammate verdict, scaling, the pick's full build and meta.
    void inDraft() {
        // Both calls come first because the lines below build on them: inLobby sets the phase to
        // lobby, which has to be replaced, and buildInPlay sets the build that `meta` is copied
        // from.
        inLobby({});
        buildInPlay();
        model::test::phaseOf(*model).set(model::phases::champSelect);
        model::Match& match = model::test::editMatch(*model);
        match.mode.set(QStringLiteral("ranked"));
        match.queueId.set(420);
        match.myLane = QStringLiteral("mid");
        match.pickTurn.set(true);
        match.meta.set(match.build.get());
        const char* positions[] = {"top", "jungle", "middle", "bottom", "utility"};
        client::ChampSelectSnapshot session;
        // Cell 2 is the local player's seat. It is the "middle" of the positions above, in line
        // with the lane mid, and the marks below use the same number.
        session.localPlayerCellId = 2;
        std::vector<client::ChampSelectSnapshot::Action> picks;
        for (int cell = 0; cell < 10; ++cell) {
            client::ChampSelectSnapshot::Member member;
            member.cellId = cell;
            member.team = cell < 5 ? 1 : 2;
            // The local seat has no champion yet (0), while the others show 30 to 39 without 32,
            // so no champion appears twice.
            member.championId = cell == 2 ? 0 : 30 + cell;
            member.assignedPosition = QString::fromLatin1(positions[cell % 5]);
            (cell < 5 ? session.myTeam : session.theirTeam).push_back(member);
            // Each seat gets a pick action of its own, and all ten go into the session as a single
            // group.
            client::ChampSelectSnapshot::Action pick;
            pick.actorCellId = cell;
            pick.type = QStringLiteral("pick");
            picks.push_back(pick);
        }
        session.actions = {picks};
        session.timer = client::ChampSelectSnapshot::Clock{QStringLiteral("BAN_PICK"), {}, {}, {}, {}};
        match.session.set(session);
        // The marks repeat the teams and the seat of the session, so both must be changed together
        // if the draft is rearranged.
        model::Match::Marks marks;
        marks.myTeam = session.myTeam;
        marks.theirTeam = session.theirTeam;
        marks.myCell = 2;
        marks.pickOn = 3;
        // The four teammates without the local seat: cell 0 gets {30, true}, cell 1 {31, false},
        // cell 3 {33, false} and cell 4 {34, true}.
        for (int cell = 0; cell < 5; ++cell)
            if (cell != 2) marks.allyShown[cell] = {30 + cell, cell % 2 == 0};
        // The bans, 50 to 54 and 60 to 64, stay clear of the champions on the seats and of the
        // rows 70 to 77 below.
        marks.myBans = {50, 51, 52, 53, 54};
        marks.theirBans = {60, 61, 62, 63, 64};
        marks.swaps = {client::Swap{client::Swap::Kind::position, 1, 0, QStringLiteral("AVAILABLE")},
                       client::Swap{client::Swap::Kind::pickOrder, 2, 1, QStringLiteral("RECEIVED")}};
        match.marks.set(marks);
        std::vector<model::ChampionRow> rows;
        // The rows are made from the model itself, so its static data and lane tables have to be
        // in place by now. The same eight serve as ban rows and counter rows.
        for (int id = 70; id < 78; ++id) rows.push_back(model::championRow(*model, id));
        match.banRows.set(rows);
        match.counterRows.set(rows);
        // Champion 35 is on cell 5, the enemy seat with the same position as cell 0. The rate fits
        // the counts: 720 / 1400 is about 0.514.
        match.laneVerdicts.set({{0, league::Counter{35, QStringLiteral("Champion 35"), 1400, 720, 0.514}}});
        // Champion 36 is on cell 6, on the enemy side. The five chances add up to 1.
        match.positionChances.set({{36, {0.1, 0.2, 0.5, 0.1, 0.1}}});
        match.ourScaling.set(model::Match::Scaling{{1, 0, -1}, {}});
        match.theirScaling.set(model::Match::Scaling{{-1, 0, 1}, {}});
        // The build page's loads: the pick's abilities and the lane's focus and opponent records.
        gamedata::ChampionDetail detail;
        for (const char* key : {"P", "Q", "W", "E", "R"}) {
            gamedata::ChampionDetail::Ability ability;
            ability.key = QString::fromLatin1(key);
            ability.name = QStringLiteral("Ability ") + ability.key;
            ability.text = QStringLiteral("Deals magic damage to enemies in a line.");
            ability.cooldowns = {9, 8, 7, 6, 5};
            ability.costs = {60, 65, 70, 75, 80};
            ability.ranges = {900};
            detail.abilities.push_back(ability);
        }
        // The detail carries champion 3 and the kept records carry mid, the same champion and lane
        // as the pick set by buildInPlay.
        model::test::ChampionPageSeam::buildDetail(model->championPage())
            .set(model::ChampionPage::BuildDetail{3, Lang::en, detail});
        model::test::ChampionPageSeam::buildKept(model->championPage())
            .set(model::ChampionPage::BuildKept{QStringLiteral("mid"), records::Rating::Area::vision,
                                                {{8, 6, 2, 2.5}, {9, 3, 2, 3.0}}});
    }

};

// The live game without a build: the base against which the next benchmark shows what the build
// adds.
void BM_GameStepTree(benchmark::State& state) {
    Bench b;
    b.inGame();
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        // Passing the buffer to DoNotOptimize keeps the compiler from dropping the tree and its
        // encoding as unused.
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_GameStepTree);

// The tree of the game step once the build of the pick is in play: build card, skills, items,
// matchup, enemy facts, gold card and the ten players' card.
void BM_GameStepTreeWithTheBuildInPlay(benchmark::State& state) {
    Bench b;
    b.inGame();
    b.buildInPlay();
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_GameStepTreeWithTheBuildInPlay);

// The game page alone, without the frame and the encoding.
void BM_GamePageWithTheBuildInPlay(benchmark::State& state) {
    Bench b;
    b.inGame();
    b.buildInPlay();
    for (auto _ : state) {
        // Calls gameStep directly, so the gap to the benchmark before it is the cost of the frame
        // and the encoding.
        const view::Game page = gameStep(*b.model);
        benchmark::DoNotOptimize(&page);
    }
}
BENCHMARK(BM_GamePageWithTheBuildInPlay);

// A bare lobby: only the phase and the queue name are set, without pick lists, lane tables or a
// profile. This is the small case next to the filled pages below.
void BM_LobbyStepTree(benchmark::State& state) {
    Bench b;
    model::test::phaseOf(*b.model).set(model::phases::lobby);
    model::test::queueNameOf(*b.model).set(QStringLiteral("Ranked Solo/Duo"));
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_LobbyStepTree);

// The whole tree of a filled lobby page (pick lists with editors, two meta lists, ban list,
// form list); with a search that every one of the 170 champions matches.
void lobbyPageTree(benchmark::State& state, const QString& search) {
    Bench b;
    b.inLobby(search);
    // Checked once before timing, because a model that shows no lobby page would still encode, and
    // the smaller tree would pass for a fast result.
    if (!viewState(*b.model).lobby) {
        state.SkipWithError("no lobby page");
        return;
    }
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
// The filled lobby page with the build card of the planned champion.
void BM_LobbyPageTreeWithBuild(benchmark::State& state) {
    Bench b;
    b.inLobby({});
    // Champion 1 heads the adc pick list that inLobby sets, and adc is one of the lobby's two
    // positions.
    const client::MyPick pick{1, QStringLiteral("adc"), 4, 7, false};
    league::Build build;
    build.champion = QStringLiteral("champ1");
    build.position = QStringLiteral("adc");
    build.perkIds = {8005, 9111, 9104, 8014, 8226, 8210, 5005, 5008, 5001};
    build.primaryStyleId = 8000;
    build.subStyleId = 8200;
    build.spellIds = {4, 7};
    build.starterItemIds = {1055, 2003};
    build.coreItemIds = {1031, 1036, 1094};
    build.bootsId = 1001;
    build.skillOrder = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E"), QStringLiteral("Q")};
    build.skillMasteries = {QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")};
    build.games = 5400;
    build.winRate = 0.52;
    build.coreStats = league::Stats{900, 480, 0.2};
    model::test::editMatch(*b.model).pick.set(pick);
    model::test::editMatch(*b.model).buildPick = pick;
    model::test::editMatch(*b.model).build.set(build);
    // Built once just to check for the card; the loop builds its own tree every time.
    const auto tree = viewState(*b.model);
    if (!tree.lobby || !tree.lobby->build) {
        state.SkipWithError("no build card");
        return;
    }
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_LobbyPageTreeWithBuild);

// The home page with the profile band and the last five games.
void BM_HomePageTree(benchmark::State& state) {
    Bench b;
    b.inLobby({});
    // inLobby is used for its profile and lists. It leaves the phase at lobby, so the phase must
    // be cleared after it to reach the home page.
    model::test::phaseOf(*b.model).set(model::phases::none);
    const auto tree = viewState(*b.model);
    if (!tree.home || !tree.home->band) {
        state.SkipWithError("no home band");
        return;
    }
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_HomePageTree);

// `count` stored games, played an hour apart before `newest`, newest first.
std::vector<client::RecentGame> storedGames(std::int64_t count, Date newest) {
    std::vector<client::RecentGame> games;
    for (std::int64_t i = 0; i < count; ++i) {
        client::RecentGame game;
        game.championId = 20 + i % 7;
        game.position = i % 2 ? QStringLiteral("adc") : QStringLiteral("support");
        game.queueId = 420;
        game.win = i % 3 != 0;
        // Ids fall as the games get older and stay distinct and positive: with 50,000 games the
        // last is 50001.
        game.gameId = 100000 - i;
        game.duration = 1800;
        // One hour per game, so i = 24 was played a day before `newest`. At 1800 s each, the games
        // never overlap.
        game.played = Date::fromUnix(newest.unix() - 3600.0 * static_cast<double>(i));
        games.push_back(game);
    }
    return games;
}

// A round of the lobby, the home step or champion select of a player with `range(0)` stored
// games: it should cost about the same with 50,000 games as with 20.
void roundWithStoredGames(benchmark::State& state, const std::function<void(Bench&)>& arrange) {
    Bench b;
    arrange(b);
    // The newest game is dated by the model's own clock, so the history ends at what the model
    // takes for the present. The list is made before the loop and its cost isn't timed.
    model::test::StoredGamesSeam::games(b.model->storedGames()).set(storedGames(state.range(0), b.model->functions.now()));
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
void BM_LobbyPageTreeWithStoredGames(benchmark::State& state) {
    roundWithStoredGames(state, [](Bench& b) { b.inLobby({}); });
}
// The three sizes differ by a factor of 2500 from first to last, so any work done per stored game
// stands out.
BENCHMARK(BM_LobbyPageTreeWithStoredGames)->Arg(20)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
void BM_HomePageTreeWithStoredGames(benchmark::State& state) {
    roundWithStoredGames(state, [](Bench& b) {
        b.inLobby({});
        // As in BM_HomePageTree, the phase is cleared after inLobby, which would otherwise leave
        // the lobby showing.
        model::test::phaseOf(*b.model).set(model::phases::none);
    });
}
BENCHMARK(BM_HomePageTreeWithStoredGames)->Arg(20)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
void BM_DraftStepTreeWithStoredGames(benchmark::State& state) {
    // The draft arrangement runs inLobby itself, so the profile and lane tables are the same as in
    // the lobby rounds.
    roundWithStoredGames(state, [](Bench& b) { b.inDraft(); });
}
BENCHMARK(BM_DraftStepTreeWithStoredGames)->Arg(20)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_LobbyPageTree(benchmark::State& state) { lobbyPageTree(state, {}); }
BENCHMARK(BM_LobbyPageTree);
// Every made-up champion is called "Champion <id>", so this text leaves none of them out and the
// result list is as long as it can get.
void BM_LobbyPageTreeSearchingAll(benchmark::State& state) { lobbyPageTree(state, QStringLiteral("champ")); }
BENCHMARK(BM_LobbyPageTreeSearchingAll);

// The champion-select tree of a ten-player draft with the pick's full build: the draft part on
// the draft step, the build part on the build step.
void BM_DraftStepTree(benchmark::State& state) {
    Bench b;
    b.inDraft();
    // Makes sure the draft arrangement really yields the draft part before its cost is reported.
    if (!viewState(*b.model).draft) {
        state.SkipWithError("no draft part");
        return;
    }
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_DraftStepTree);

void BM_BuildStepTree(benchmark::State& state) {
    Bench b;
    b.inDraft();
    // The arrangement is the same as for the draft step. Only the step chosen by hand differs, so
    // the two benchmarks compare the two parts on equal data.
    b.model->navigation().setManualStep(view::Step::build);
    if (!viewState(*b.model).build) {
        state.SkipWithError("no build part");
        return;
    }
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_BuildStepTree);

}  // namespace
}  // namespace tovlin::shell
