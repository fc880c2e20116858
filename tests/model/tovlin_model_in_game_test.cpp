/*
 * Feeds a captured game through a fake live client, polls the model and checks what lands in the
 * current match: the pick, the seats and the kill participation. Most of these tests go through
 * one fixture that sets a client connection and loads the static data before the first poll, since
 * champion names are resolved to ids with that data. Match state is often edited by hand before a
 * poll to open or close one condition. Kill participation is read by a task that outlives the
 * poll, so its test waits for a log line before it looks at the result. The last two tests skip
 * polling and call the team and lane calculations on state they set themselves.
 */
#include "model/gameflow_seam.h"
#include "model/live_game_seam.h"
#include "model/static_data_seam.h"
#include "model_rig.h"

#include "model/champ_select_seam.h"
#include "model/client_connection_seam.h"
#include "model/team_comparison.h"
#include "support/coro_test.h"
#include "support/fake_live_client.h"
#include "support/fixtures.h"
#include "support/live_game_capture.h"
#include "support/live_game_rig.h"
#include "support/log_capture.h"
#include "support/qt_print.h"
#include "support/text_literals.h"

#include <gtest/gtest.h>

namespace tovlin::model {
namespace {

using Json = json::Json;
using Player = records::LiveClient::Player;
using Seat = scouting::players::Seat;
using tovlin::test::capturedLiveGame;
using tovlin::test::jsonText;
using tovlin::test::q;
using tovlin::test::runTask;

// Copies the first captured player and changes only the champion and the position, so the Riot ID
// and the team stay those of the capture. Tests rely on that to have the row recognised as the
// player's own. The alias also goes into the raw name behind its prefix, the form from which the
// champion is looked up.
Json ownRow(const char* alias = "Aatrox") {
    Json row = capturedLiveGame()["allPlayers"][0];
    row["rawChampionName"] = std::string("game_character_displayname_") + alias;
    row["championName"] = alias;
    row["position"] = "MIDDLE";
    return row;
}

const QString puuid = q("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11");

// The name parts have to agree with the captured row, or the model finds no own row; a later test
// changes gameName to bring that about.
client::Profile ownProfile() {
    client::Profile p;
    p.name = q("Holmes#LOCK");
    p.gameName = q("Holmes");
    p.tagLine = q("LOCK");
    p.puuid = puuid;
    return p;
}

// The real Practice Tool game; its one row plays a champion of the static-data fixtures here.
void feedClassicGame(tovlin::test::FakeLiveClient& game) {
    game.setActive(jsonText(capturedLiveGame()["activePlayer"]));
    game.setPlayers(jsonText(Json::array({ownRow()})));
    game.setGameMode(q("CLASSIC"));
    game.setGameTime(300);
}

// A polled game in a supported mode, with the client connected and champion data loaded. The load
// is checked with EXPECT because a fatal gtest assertion returns from its function and cannot be
// used in a constructor.
struct InClassicGame : test::LiveGameRig {
    InClassicGame() : LiveGameRig(feedClassicGame) {
        test::clientOf(*model) = rig->lcuClient();
        EXPECT_TRUE(runTask(model->staticData().loadGameData()));
    }
};

// `logged` stands for an adoption as a whole: one log line and a cleared matchup. Where nothing is
// adopted, there is no line and the matchup stays.
TEST(ModelInGame, TheLiveChampionBecomesThePick) {
    struct Case {
        const char* what;
        const char* alias;
        std::optional<client::MyPick> pick;
        std::optional<QString> loadedKey;
        std::optional<client::MyPick> after;
        std::optional<QString> keyAfter;
        bool logged;
    };
    // The row is in MIDDLE, so a pick made from nothing gets mid. Replacing annieTop keeps its top
    // lane, but its 4 and 14 do not carry over: the result equals aatroxTop with zeros there.
    const client::MyPick aatroxMid{266, q("mid"), 0, 0, true};
    const client::MyPick annieTop{1, q("top"), 4, 14, true};
    const client::MyPick aatroxTop{266, q("top"), 0, 0, true};
    const Case cases[] = {
        {"no pick from champion select", "Aatrox", std::nullopt, std::nullopt, aatroxMid, q("266|mid"), true},
        {"the pick already is the live champion", "Aatrox", aatroxTop, q("266|top"), aatroxTop, q("266|top"), false},
        {"another pick: replaced, its lane kept", "Aatrox", annieTop, q("1|top"), aatroxTop, q("266|top"), true},
        {"a raw name no alias matches", "Nobody", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
        {"the alias in another letter case", "aATROX", std::nullopt, std::nullopt, aatroxMid, q("266|mid"), true},
    };
    for (const Case& c : cases) {
        InClassicGame g;
        // Replaces the list the fixture fed, before the first poll has read it.
        g.game.setPlayers(jsonText(Json::array({ownRow(c.alias)})));
        Match& match = test::editMatch(*g.model);
        match.pick.set(c.pick);
        // The key joins champion id and lane, as in "266|top", and has to follow the pick when
        // that is replaced.
        match.loadedKey = c.loadedKey;
        // An empty matchup serves as a marker: it has to be gone after an adoption and still there
        // otherwise.
        match.matchup.set(opgg::Matchup{});
        tovlin::test::LogCapture logs;
        g.poll();
        EXPECT_TRUE(match.liveChampionChecked) << c.what;
        EXPECT_EQ(match.pick.get(), c.after) << c.what;
        EXPECT_EQ(match.loadedKey, c.keyAfter) << c.what;
        // The line says mid in all cases, also where the adopted pick keeps top, and has the alias
        // in the letter case it was fed in.
        const std::string line = "in-game build for " + std::string(c.alias) + " mid";
        EXPECT_EQ(logs.count(line), c.logged ? 1 : 0) << c.what << ::testing::PrintToString(logs.messages());
        EXPECT_EQ(match.matchup.get().has_value(), !c.logged) << c.what;
        // Looked at once per match: a later poll adopts nothing more.
        g.poll();
        EXPECT_EQ(logs.count(line), c.logged ? 1 : 0) << c.what;
    }
}

// Rows around the own one: a teammate, an enemy with a hidden name, a bot and an enemy
// without a team.
Json gameRows() {
    // The own row goes first; the seats test later reaches it as rows[0] to take its team away.
    Json rows = Json::array({ownRow()});
    // Starts from the own row, so whatever is not overwritten here equals the own row's value. The
    // name is written to four fields, which keeps the full Riot ID and its parts in agreement.
    const auto other = [](const char* name, const char* team, const char* position, const char* alias) {
        Json row = ownRow(alias);
        row["riotId"] = std::string(name) + "#EUW";
        row["riotIdGameName"] = name;
        row["riotIdTagLine"] = "EUW";
        row["summonerName"] = name;
        row["team"] = team;
        row["position"] = position;
        return row;
    };
    rows.push_back(other("Pal", "ORDER", "TOP", "Annie"));
    Json hidden = other("", "CHAOS", "MIDDLE", "Kaisa");
    // With the name empty as well, no part of the Riot ID is left to identify this player.
    hidden["riotIdTagLine"] = "";
    rows.push_back(hidden);
    Json bot = other("Bot Annie", "CHAOS", "BOTTOM", "Annie");
    bot["isBot"] = true;
    rows.push_back(bot);
    Json teamless = other("Drifter", "CHAOS", "JUNGLE", "Nobody");
    // The key is removed, not set to an empty string, so the row arrives without any team field.
    teamless.erase("team");
    rows.push_back(teamless);
    return rows;
}

// A nullopt name matches only seats that have no name, so the hidden player and the bot are told
// apart by lane. The result points into the vector passed in and is valid only until that vector
// changes; it is null when no seat fits.
const Seat* seatNamed(const std::vector<Seat>& seats, const std::optional<QString>& name, const QString& lane) {
    for (const Seat& s : seats)
        if (s.gameName == name && s.lane == lane) return &s;
    return nullptr;
}

TEST(ModelInGame, ThePlayerListBecomesTheSeats) {
    InClassicGame g;
    test::profileOf(*g.model).set(ownProfile());
    g.game.setPlayers(jsonText(gameRows()));
    test::editMatch(*g.model).liveChampionChecked = true;  // the adoption is another test's
    g.poll();
    const Match& match = g.model->current();
    // Five rows give four seats, because the own row gets none.
    ASSERT_EQ(match.seats.size(), 4u);
    const Seat* pal = seatNamed(match.seats, q("Pal"), q("top"));
    ASSERT_TRUE(pal);
    EXPECT_TRUE(pal->ours);
    EXPECT_EQ(pal->tagLine, q("EUW"));
    EXPECT_EQ(pal->championId, 1);
    const Seat* hidden = seatNamed(match.seats, std::nullopt, q("mid"));
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->ours);
    EXPECT_EQ(hidden->tagLine, std::nullopt);  // not scouted
    EXPECT_EQ(hidden->championId, 145);
    // The bot's row is named "Bot Annie", yet its seat has no name, and BOTTOM has become adc.
    const Seat* bot = seatNamed(match.seats, std::nullopt, q("adc"));
    ASSERT_TRUE(bot);
    EXPECT_TRUE(bot->bot);
    const Seat* drifter = seatNamed(match.seats, q("Drifter"), q("jungle"));
    ASSERT_TRUE(drifter);
    EXPECT_FALSE(drifter->ours);  // no team, the own row has one
    // "Nobody" matches no champion alias; the seat is still made, without a champion id.
    EXPECT_EQ(drifter->championId, std::nullopt);
    EXPECT_EQ(match.players.get().size(), 4u);
    // The enemies come first in the cards' order.
    EXPECT_FALSE(match.seats.front().ours);

    // A row without a team counts as ours when the own row has none either.
    Json rows = gameRows();
    // Now neither the own row nor the Drifter row has a team, and the two missing values count as
    // equal.
    rows[0].erase("team");
    tovlin::model::test::LiveGameSeam::players(g.model->liveGame()).set({});
    g.game.setPlayers(jsonText(rows));
    g.poll();
    // Looked up again, since the poll may have rebuilt the seats and the pointers taken above
    // would then no longer be valid.
    const Seat* nowOurs = seatNamed(g.model->current().seats, q("Drifter"), q("jungle"));
    ASSERT_TRUE(nowOurs);
    EXPECT_TRUE(nowOurs->ours);
}

TEST(ModelInGame, NoOwnRowLeavesTheSeatsAndLogsOncePerMatch) {
    InClassicGame g;
    client::Profile other = ownProfile();
    // No row carries this name, so the own player cannot be found in the list.
    other.gameName = q("Watson");
    test::profileOf(*g.model).set(other);
    g.game.setPlayers(jsonText(gameRows()));
    // A seat that is not in the fed rows, so a rebuild of the list would be noticed.
    test::editMatch(*g.model).seats = {Seat{q("Kept"), q("EUW"), false, std::nullopt, std::nullopt, q("top"), false}};
    tovlin::test::LogCapture logs;
    g.poll();
    g.poll();
    const std::string line = "player cards: no row of the player list has the own Riot ID (hidden?); none until one does";
    EXPECT_EQ(logs.count(line), 1);
    EXPECT_EQ(g.model->current().seats.size(), 1u);
    // The message is held back per match: two polls gave one line, and the new match may log it
    // again, which makes two. The new match needs its mode marked as supported by hand.
    g.model->resetMatch();
    test::editMatch(*g.model).unsupported.set(false);
    g.poll();
    EXPECT_EQ(logs.count(line), 2);
}

TEST(ModelInGame, KillParticipationIsReadOncePerMatch) {
    InClassicGame g;
    client::Profile p = ownProfile();
    // Six games, of which five are read. Two have detail fixtures, the third answers null, 4 and 5
    // have no answer set here, and 6 must not be asked for. One usable value out of five gives the
    // "1 of 5" in the log.
    const std::vector<std::int64_t> ids = {7123456789, 7123456790, 3, 4, 5, 6};
    for (const std::int64_t id : ids) {
        client::RecentGame game;
        game.championId = 266;
        game.position = q("mid");
        game.gameId = id;
        // Games count towards the five only with a benchmark, even an empty one. Champion and lane
        // are those of the pick that the poll adopts.
        game.bench = client::Benchmark{};
        p.games.push_back(game);
    }
    test::profileOf(*g.model).set(p);
    g.rig->answer("/lol-match-history/v1/games/7123456789", tovlin::test::fixture(q("client/game-detail.json")));
    g.rig->answer("/lol-match-history/v1/games/7123456790", tovlin::test::fixture(q("client/game-detail-no-kills.json")));
    g.rig->answer("/lol-match-history/v1/games/3", "null");
    tovlin::test::LogCapture logs;
    g.poll();  // adopts Aatrox in mid, then starts the read
    // The read goes on after poll returns; its closing log line is the sign that kp has been set.
    ASSERT_TRUE(tovlin::test::spinUntil([&] { return logs.count("kill participation: 1 of 5 own games read") == 1; }))
        << ::testing::PrintToString(logs.messages());
    EXPECT_EQ(g.model->current().kp.get(), (std::vector<double>{0.4}));
    EXPECT_EQ(g.rig->requestsTo("/lol-match-history/v1/games/6"), 0);  // the first five only
    g.poll();
    // Gives a read wrongly started by the second poll the chance to send its request before the
    // requests are counted.
    tovlin::test::drainEvents();
    EXPECT_EQ(g.rig->requestsTo("/lol-match-history/v1/games/7123456789"), 1);
}

TEST(ModelInGame, KillParticipationOfAReplacedMatchIsDropped) {
    InClassicGame g;
    g.rig->answer("/lol-match-history/v1/games/7123456789", tovlin::test::fixture(q("client/game-detail.json")));
    // Taken before the reset and handed to the read, which therefore works for a match the model
    // no longer holds.
    const std::shared_ptr<Match> old = test::heldMatch(*g.model);
    g.model->resetMatch();
    tovlin::test::LogCapture logs;
    ASSERT_TRUE(runTask(g.model->liveGame().readKillParticipation(*g.model->connection().client(), {7123456789}, puuid,
                                                                  old, TaskContext())));
    // The game was fetched, so both empty lists below come from dropping the result. No summary
    // line is logged for it either.
    EXPECT_EQ(g.rig->requestsTo("/lol-match-history/v1/games/7123456789"), 1);
    EXPECT_TRUE(old->kp.get().empty());
    EXPECT_TRUE(g.model->current().kp.get().empty());
    EXPECT_TRUE(logs.startingWith("kill participation: ").empty());
}

// The profile built below has exactly the five games needed; each case then takes one condition
// away and expects that no read starts.
TEST(ModelInGame, KillParticipationWaitsForItsConditions) {
    struct Case {
        const char* what;
        std::function<void(InClassicGame&)> change;
    };
    const Case cases[] = {
        {"a mode not judged yet", [](InClassicGame& g) { test::editMatch(*g.model).unsupported.set(std::nullopt); }},
        {"a mode without timers", [](InClassicGame& g) { g.game.setGameMode(q("ARAM")); }},
        {"no profile puuid", [](InClassicGame& g) {
             // profile() gives a value to copy from, so the change is made on a copy and set as a
             // whole.
             client::Profile p = *g.model->gameflow().profile();
             p.puuid = std::nullopt;
             test::profileOf(*g.model).set(p);
         }},
        {"fewer than five benchmarked games", [](InClassicGame& g) {
             client::Profile p = *g.model->gameflow().profile();
             // Five games become four, one below what the read needs.
             p.games.pop_back();
             test::profileOf(*g.model).set(p);
         }},
        {"no client connection", [](InClassicGame& g) { test::clientOf(*g.model) = std::nullopt; }},
    };
    for (const Case& c : cases) {
        InClassicGame g;
        client::Profile p = ownProfile();
        for (std::int64_t id = 1; id <= 5; ++id) {
            client::RecentGame game;
            game.championId = 266;
            game.position = q("mid");
            game.gameId = id;
            game.bench = client::Benchmark{};
            p.games.push_back(game);
        }
        test::profileOf(*g.model).set(p);
        // Runs after the profile is set, because two of the cases edit that profile, and before
        // the poll that would start the read.
        c.change(g);
        g.poll();
        // An empty task shows that no read was started at all, so there is nothing to wait for.
        EXPECT_TRUE(g.model->current().kpTask.task().isEmpty()) << c.what;
    }
}

TEST(ModelInGame, TeamMakeUp) {
    test::ModelRig rig(test::ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    // The additions go to a copy of the model's data, which is then installed as a whole.
    auto data = std::make_shared<gamedata::GameData>(m.gameData());
    const auto champion = [&](int id, const char* name, QStringList tags, int defense) {
        gamedata::GameData::Champion c;
        c.alias = c.name = c.english = q(name);
        c.info.tags = std::move(tags);
        c.info.defense = defense;
        c.info.attack = 5;
        c.info.magic = 5;
        data->champions[id] = c;
    };
    // The three differ in tag and defense only. Wall is frontline with a defense of 3, as a tank;
    // Glass has 6 and is not, as a mage; Bruiser is a fighter with 7 and counts.
    champion(1, "Bruiser", {q("Fighter")}, 7);
    champion(2, "Wall", {q("Tank")}, 3);
    champion(3, "Glass", {q("Mage")}, 6);
    test::setGameData(m, data);

    EXPECT_EQ(m.teamComparison().teamProfile({}), std::nullopt);
    // Unknown ids still make a profile: they add to the count but give neither frontline nor
    // damage. Only an empty list gives no profile at all.
    const std::optional<Match::TeamProfile> unknown = m.teamComparison().teamProfile({900, 901});
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->frontline.empty());
    EXPECT_EQ(unknown->damage, std::nullopt);
    EXPECT_EQ(unknown->count, 2);
    // 900 is unknown and is still counted, so the count is 4 while the frontline names two.
    const std::optional<Match::TeamProfile> team = m.teamComparison().teamProfile({3, 1, 900, 2});
    ASSERT_TRUE(team);
    EXPECT_EQ(team->frontline, (std::vector<QString>{q("Bruiser"), q("Wall")}));
    EXPECT_TRUE(team->damage.has_value());
    EXPECT_EQ(team->count, 4);
}

TEST(ModelInGame, LaneOpponentAndPointsSpent) {
    test::ModelRig rig(test::ModelRigOptions{.withStore = false, .withClient = false});
    TovlinModel& m = rig.model();
    const auto row = [](const char* name, const char* team, const char* position) {
        Player p;
        p.riotId = q(name);
        p.team = q(team);
        p.position = q(position);
        return p;
    };
    const std::vector<Player> rows = {row("me", "ORDER", "MIDDLE"), row("top", "ORDER", "TOP"),
                                      row("them", "CHAOS", "MIDDLE"), row("theirTop", "CHAOS", "TOP")};
    tovlin::model::test::LiveGameSeam::players(m.liveGame()).set(rows);
    tovlin::model::test::LiveGameSeam::me(m.liveGame()).set(rows[0]);
    EXPECT_EQ(m.liveGame().liveLaneOpponent(rows[0]), std::nullopt);  // the mode is not judged yet
    test::editMatch(m).unsupported.set(false);
    // The opponent is the row with the same position and another team: MIDDLE finds "them", TOP
    // finds "theirTop". UTILITY has no row on the other side, hence nullopt below.
    EXPECT_EQ(m.liveGame().liveLaneOpponent(rows[0]), rows[2]);
    EXPECT_EQ(m.liveGame().liveLaneOpponent(rows[1]), rows[3]);
    EXPECT_EQ(m.liveGame().liveLaneOpponent(row("x", "ORDER", "UTILITY")), std::nullopt);

    records::ActivePlayer live;
    live.skills = {{q("Q"), 1}, {q("W"), 0}, {q("E"), 0}, {q("R"), 1}};
    // No build is set yet, so all ranks count: 1 + 0 + 0 + 1 = 2.
    EXPECT_EQ(m.liveGame().pointsSpent(live), 2);
    league::Build jayce;
    // The champion of the build decides whether a rank is left out, so the same ranks now give 2 -
    // 1 = 1.
    jayce.champion = q("JAYCE");
    test::editMatch(m).build.set(jayce);
    EXPECT_EQ(m.liveGame().pointsSpent(live), 1);  // the free first rank of R
}

}  // namespace
}  // namespace tovlin::model
