/*
 * Checks the table of canned answers, keyed by request path, that a preview scene gives in place
 * of the League client. Tables are built from the fixture files at a fixed time, then compared as
 * raw text or parsed JSON, or read through the same decoders the client uses. The functions that
 * fit a full game and its timeline to a listed game are tried first on small handwritten games,
 * where the numbers can be followed, and then on the shipped fixtures through MatchDetail. A
 * rewrite that stops matching its fixture, or a fitted game that disagrees with its history row,
 * fails here.
 */
#include "app/preview_answers.h"

#include "app/preview_fixtures.h"
#include "app/preview_store.h"
#include "client/history_records.h"
#include "client/lcu_events.h"
#include "client/payload_decoders.h"
#include "client/profile_records.h"
#include "client/client_records.h"
#include "records/live_client.h"
#include "records/match_detail.h"
#include "records/match_records.h"
#include "recording/preview_recordings.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tovlin::app {
namespace {

// A fixed time keeps stamped values predictable: the coach scene's newest game is expected exactly
// 86400000 ms, one day, before it.
const std::int64_t nowMs = 1782000123456;

// Builds the whole table anew on each call from the shipped profile and folder. Without the second
// argument the queue names come out in Hungarian, which the expected session texts rely on.
preview::Answers answersOf(preview::Scene scene, bool english = false) {
    return preview::answers(scene, english, QString::fromLatin1(preview::profileFixture), preview::fixturesFolder(), nowMs);
}

// Bad JSON is recorded as a failure with the first 200 characters of the text, and the test goes
// on with a null value instead of dereferencing an empty result.
json::Json parsed(const QString& text) {
    auto value = json::parse(text.toStdString());
    EXPECT_TRUE(value) << text.left(200).toStdString();
    return value.value_or(json::Json());
}

// For scenes that answer the champion select path; at() throws for a scene without it.
json::Json sessionOf(preview::Scene scene) { return parsed(answersOf(scene).at(QStringLiteral("/lol-champ-select/v1/session"))); }

// The session holds actions as an array of groups, so the search goes through both levels. The
// match is returned by value, which lets callers pass a temporary session. An unknown id records a
// failure and gives null.
json::Json actionById(const json::Json& session, int id) {
    for (const auto& group : session.at("actions"))
        for (const auto& action : group)
            if (action.at("id") == id) return action;
    ADD_FAILURE() << "no action " << id;
    return {};
}

// The cast relies on the scenes being numbered from 0 to sceneCount - 1 without gaps, so a new
// scene joins the decoding test as soon as the count covers it.
std::vector<preview::Scene> allScenes() {
    std::vector<preview::Scene> out;
    for (int i = 0; i < preview::sceneCount; ++i) out.push_back(static_cast<preview::Scene>(i));
    return out;
}

// The fixtures are hand-written; a reformatted file would silently lose a rewrite.
TEST(PreviewFixtures, EveryTextRewriteMatchesItsFixture) {
    std::vector<preview::TextRewrite> rewrites = {preview::swapsRewrite(), preview::tradeRewrite(), preview::lockInRewrite()};
    for (const auto& r : preview::swiftplayRewrites()) rewrites.push_back(r);
    for (const auto& r : rewrites) {
        // The search runs on the raw text, so spacing and key order inside the searched piece
        // count as much as its values.
        const QString text = preview::fixtureText(QString::fromLatin1(r.fixture));
        EXPECT_TRUE(text.contains(r.from)) << r.fixture << ": " << r.from.toStdString();
    }
    // The clock stamp is also found by pattern in the raw text. Here the digits must follow the
    // colon directly, as this fixture is written compact.
    const QString session = preview::fixtureText(QStringLiteral("champ-select.json"));
    EXPECT_TRUE(session.contains(QRegularExpression(QStringLiteral("\"internalNowInEpochMs\":\\d+"))));
}

TEST(PreviewFixtures, EveryFileIsThere) {
    const char* files[] = {
        "lcu-profile.json", "lcu-skins-ahri.json", "lcu-skins-zyra.json", "lcu-game-full.json", "lcu-timeline.json",
        "client-champions.json", "champ-select.json", "champ-select-mayhem-banpick.json",
        "champ-select-mayhem-subset.json", "live-client-game.json", "lcu-lobby-swiftplay.json", "ahri-mid-master.txt",
        "ahri-mid.txt", "zyra-adc.txt", "zyra-support.txt", "kaisa-adc.txt", "lane-meta.txt",
        "matchup-ahri-syndra.json", "matchup-ahri-yone.json", "synergies-zyra-support-adc.txt",
        "aram-augments-ahri-hu.txt", "aram-augments-ahri-en.txt", "otp-leaderboard-ahri.txt", "otp-matches-ahri.txt", "opgg-summoner-profile.txt",
    };
    // A file that can't be read gives empty text and no error, so emptiness is what tells a
    // missing fixture.
    for (const char* f : files) EXPECT_FALSE(preview::fixtureText(QString::fromLatin1(f)).isEmpty()) << f;
    // A name that climbs out of the fixtures folder and an absolute path both read as empty, the
    // same as a missing file.
    EXPECT_TRUE(preview::fixtureText(QStringLiteral("../CMakeLists.txt")).isEmpty());
    EXPECT_TRUE(preview::fixtureText(QStringLiteral("/etc/hostname")).isEmpty());
}

// Every answer of every scene reads as the client's own records read it.
TEST(PreviewAnswers, EveryAnswerDecodesAsTheClientReadsIt) {
    for (const preview::Scene scene : allScenes()) {
        SCOPED_TRACE(preview::sceneName(scene).toStdString());
        const preview::Answers table = answersOf(scene);
        for (const auto& [path, body] : table) {
            SCOPED_TRACE(path.toStdString());
            const QByteArray bytes = body.toUtf8();
            // Watched paths come first and use the decoder registered for their events, so the
            // answer to a GET and the event of that path are held to one shape. The branches below
            // cover paths that are fetched but not watched.
            if (const auto* watched = client::LCUEvents::watchedPath(QStringView(path))) {
                EXPECT_NO_THROW((void)watched->decode(parsed(body)));
            } else if (path == QLatin1String("/lol-summoner/v1/current-summoner")) {
                EXPECT_NO_THROW((void)json::decodeBytes<client::lcu::Summoner>(bytes));
            } else if (path == QLatin1String("/lol-ranked/v1/current-ranked-stats")) {
                EXPECT_NO_THROW((void)json::decodeBytes<client::lcu::Ranked>(bytes));
            } else if (path.startsWith(QLatin1String("/lol-champion-mastery/"))) {
                EXPECT_NO_THROW((void)json::decodeBytes<std::vector<client::lcu::ChampionMastery>>(bytes));
            } else if (path.startsWith(QLatin1String("/lol-match-history/v1/products/"))) {
                EXPECT_NO_THROW((void)json::decodeBytes<client::lcu::History>(bytes));
            } else if (path.endsWith(QLatin1String("/skins"))) {
                EXPECT_NO_THROW((void)json::decodeBytes<std::vector<client::LCUClient::InventorySkin>>(bytes));
            } else if (path.startsWith(QLatin1String("/lol-match-history/v1/games/"))) {
                // Two readers take the full game: the match history's own decoder, which reports
                // failure through its result, and the client's record, which throws. The text has
                // to satisfy both.
                EXPECT_TRUE(records::history::decodeGame(bytes));
                EXPECT_NO_THROW((void)json::decodeBytes<client::lcu::GameDetail>(bytes));
            } else if (path.startsWith(QLatin1String("/lol-match-history/v1/game-timelines/"))) {
                EXPECT_TRUE(records::history::decodeTimeline(bytes));
            } else {
                // For the remaining paths no record is named here, so being valid JSON is enough.
                EXPECT_TRUE(json::parse(bytes.toStdString()));
            }
        }
    }
}

TEST(PreviewAnswers, PhasesAndSessionTemplatesPerScene) {
    using S = preview::Scene;
    struct Case {
        S scene;
        const char* phase;
        const char* session;  // nullptr: no session answer
    };
    // Bodies are JSON texts, so a phase carries its own quotes. Sessions are compared as text too:
    // a changed key order or an added space fails even when the parsed value would be equal.
    const Case cases[] = {
        {S::lobby, "\"Lobby\"", R"({"map":{"id":11,"gameMode":"CLASSIC"},"gameData":{"queue":{"id":420,"gameMode":"CLASSIC","description":"Rangsorolt egyéni/páros"}}})"},
        {S::readyCheck, "\"Matchmaking\"", R"({"map":{"id":11,"gameMode":"CLASSIC"},"gameData":{"queue":{"id":420,"gameMode":"CLASSIC","description":"Rangsorolt egyéni/páros"}}})"},
        {S::draftError, "\"ChampSelect\"", R"({"map":{"id":11,"gameMode":"CLASSIC"},"gameData":{"queue":{"id":400,"gameMode":"CLASSIC","description":"Draft mód"}}})"},
        {S::aram, "\"ChampSelect\"", R"({"map":{"id":12,"gameMode":"ARAM"},"gameData":{"queue":{"id":450,"gameMode":"ARAM","description":"ARAM"}}})"},
        {S::game, "\"InProgress\"", R"({"map":{"id":11,"gameMode":"CLASSIC"},"gameData":{"queue":{"id":400,"gameMode":"CLASSIC","description":"Draft mód"}}})"},
        {S::mayhem, "\"ChampSelect\"", R"({"map":{"id":12,"gameMode":"KIWI"},"gameData":{"queue":{"id":2400,"gameMode":"KIWI","description":"ARAM: Mayhem"}}})"},
        {S::swiftplay, "\"Lobby\"", R"({"map":{"id":11,"gameMode":"SWIFTPLAY"},"gameData":{"queue":{"id":480,"gameMode":"SWIFTPLAY","description":"Swiftplay"}}})"},
        {S::home, "\"None\"", nullptr},
        {S::aftergame, "\"EndOfGame\"", nullptr},
        {S::coach, "\"None\"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(preview::sceneName(c.scene).toStdString());
        const preview::Answers table = answersOf(c.scene);
        EXPECT_EQ(table.at(QStringLiteral("/lol-gameflow/v1/gameflow-phase")), QString::fromUtf8(c.phase));
        // find instead of at, because a missing session is a valid outcome here: the home, coach
        // and after-game scenes leave the path out altogether and do not answer null.
        const auto session = table.find(QStringLiteral("/lol-gameflow/v1/session"));
        if (c.session) {
            ASSERT_NE(session, table.end());
            EXPECT_EQ(session->second, QString::fromUtf8(c.session));
        } else {
            EXPECT_EQ(session, table.end());
        }
        EXPECT_EQ(table.at(QStringLiteral("/riotclient/region-locale")), QStringLiteral("{\"region\":\"EUNE\"}"));
    }
    // With english set the queue description changes language: what reads "Rangsorolt
    // egyéni/páros" in the lobby above becomes "Ranked Solo/Duo".
    EXPECT_TRUE(answersOf(S::lobby, true).at(QStringLiteral("/lol-gameflow/v1/session")).contains(QStringLiteral("\"Ranked Solo/Duo\"")));
    EXPECT_TRUE(answersOf(S::draft, true).at(QStringLiteral("/lol-gameflow/v1/session")).contains(QStringLiteral("\"Draft Pick\"")));
}

TEST(PreviewAnswers, ListedGamesGetTheirDetailsAndTimelines) {
    const preview::Answers table = answersOf(preview::Scene::lobby);
    // In the lobby scene the five listed games share one full game and one timeline, byte for
    // byte. Fitting them to their rows is left to other scenes, such as home.
    for (const char* id : {"7001", "7002", "7003", "7004", "7005"}) {
        EXPECT_EQ(table.at(QStringLiteral("/lol-match-history/v1/games/") + QLatin1String(id)),
                  preview::fixtureText(QStringLiteral("lcu-game-full.json")));
        EXPECT_EQ(table.at(QStringLiteral("/lol-match-history/v1/game-timelines/") + QLatin1String(id)),
                  preview::fixtureText(QStringLiteral("lcu-timeline.json")));
    }
    const json::Json summoner = parsed(table.at(QStringLiteral("/lol-summoner/v1/current-summoner")));
    EXPECT_EQ(summoner.at("puuid"), "puuid-Jatekos-MINTA");
    // The home scene puts its own puuid into the summoner but keeps the name, so the same player
    // is shown under another account id. Tests that look for the player in home's games have to
    // use homePuuid().
    const json::Json home = parsed(answersOf(preview::Scene::home).at(QStringLiteral("/lol-summoner/v1/current-summoner")));
    EXPECT_EQ(home.at("puuid"), "puuid-Ally3-MINTA");
    EXPECT_EQ(home.at("gameName"), summoner.at("gameName"));
}

TEST(PreviewAnswers, AProfileWithOddGamesOrNoneAtAll) {
    test::TempDir dir;
    // The folder has a full game but no timeline, to tell a missing file from a missing path
    // further down.
    dir.write(QStringLiteral("lcu-game-full.json"), "{\"participants\":[]}");
    dir.write(QStringLiteral("p.json"),
              R"({"summoner":{"gameName":"A"},"history":{"games":{"games":[{"gameId":"12"},{"gameId":123},{"gameId":4.5}]}}})");
    // Of the three listed ids only 123 is an integer. The string "12" and the fraction 4.5 are
    // passed over, and must not turn up in a path in any form.
    const preview::Answers table = preview::answers(preview::Scene::draft, false, QStringLiteral("p.json"), dir.path(), nowMs);
    EXPECT_TRUE(table.count(QStringLiteral("/lol-match-history/v1/games/123")));
    EXPECT_TRUE(table.count(QStringLiteral("/lol-match-history/v1/game-timelines/123")));
    // The path is still in the table, with empty text as its body.
    EXPECT_EQ(table.at(QStringLiteral("/lol-match-history/v1/game-timelines/123")), QString());  // no timeline file
    for (const auto& [path, body] : table) {
        EXPECT_FALSE(path.endsWith(QLatin1String("/12")) || path.contains(QLatin1String("4.5"))) << path.toStdString();
        (void)body;
    }
    // An empty folder: every profile answer is null, the region still there, no game answers.
    test::TempDir empty;
    const preview::Answers none = preview::answers(preview::Scene::lobby, false, QStringLiteral("lcu-profile.json"), empty.path(), nowMs);
    for (const char* p : {"/lol-summoner/v1/current-summoner", "/lol-ranked/v1/current-ranked-stats",
                          "/lol-champion-mastery/v1/local-player/champion-mastery",
                          "/lol-match-history/v1/products/lol/current-summoner/matches"})
        EXPECT_EQ(none.at(QString::fromLatin1(p)), QStringLiteral("null")) << p;
    EXPECT_EQ(none.at(QStringLiteral("/riotclient/region-locale")), QStringLiteral("{\"region\":\"EUNE\"}"));
    // This prefix covers both games/ and game-timelines/ but not products/, whose null answer was
    // checked above. With no profile there are no listed games, and so nothing to build such paths
    // from.
    for (const auto& [path, body] : none) EXPECT_FALSE(path.startsWith(QLatin1String("/lol-match-history/v1/game"))) << path.toStdString();
}

TEST(PreviewAnswers, DraftScenesRewriteTheSession) {
    // The plain draft is the base the other draft scenes are compared with. It has both kinds of
    // swap offers but no trade, and action 16 is still running.
    const json::Json draft = sessionOf(preview::Scene::draft);
    EXPECT_EQ(draft.at("pickOrderSwaps"), json::Json::parse(R"([{"cellId":4,"id":2,"state":"AVAILABLE"}])"));
    EXPECT_EQ(draft.at("positionSwaps"), json::Json::parse(R"([{"cellId":3,"id":1,"state":"RECEIVED"}])"));
    EXPECT_EQ(draft.at("trades"), json::Json::array());
    EXPECT_EQ(actionById(draft, 16).at("isInProgress"), true);

    const json::Json build = sessionOf(preview::Scene::build);
    // The build scene shows the moment after the lock-in: action 16 is completed and no longer in
    // progress. Both flags have to change together, or the session would describe a pick that is
    // done and still running.
    EXPECT_EQ(actionById(build, 16).at("completed"), true);
    EXPECT_EQ(actionById(build, 16).at("isInProgress"), false);
    // The neighbouring action must come through unchanged, which catches a lock-in rewrite that
    // matches too much of the text.
    EXPECT_EQ(actionById(build, 15), actionById(draft, 15));

    const json::Json all = sessionOf(preview::Scene::draftAll);
    EXPECT_EQ(all.at("trades"), json::Json::parse(R"([{"cellId":1,"id":3,"state":"SENT"}])"));
    // Keyed by cell id, so the checks below do not depend on the order of the team array.
    std::map<std::int64_t, json::Json> cells;
    for (const auto& m : all.at("myTeam")) cells[m.at("cellId").get<std::int64_t>()] = m;
    EXPECT_EQ(cells.at(0).at("gameName"), "Ally1");
    EXPECT_EQ(cells.at(1).at("gameName"), "Ally2");
    EXPECT_EQ(cells.at(3).at("gameName"), "Ally3");
    for (int c : {0, 1, 3}) {
        EXPECT_EQ(cells.at(c).at("tagLine"), "MINTA");
        EXPECT_EQ(cells.at(c).at("nameVisibilityType"), "VISIBLE");
    }
    // Cell 4 gets no name in this scene; the rewrite names cells 0, 1 and 3.
    EXPECT_EQ(cells.at(4).at("gameName"), "");
    // The enemy's first pick is a mid laner, so our mid has a lane opponent; the other scenes keep theirs.
    for (const auto& m : all.at("theirTeam")) {
        if (m.at("cellId") == 5) {
            EXPECT_EQ(m.at("championId"), 134);
        }
    }
    // The enemy's pick is written in two places, the team entry of cell 5 and action 12. Both must
    // say 134, while the plain draft keeps 86 in the action.
    EXPECT_EQ(actionById(all, 12).at("championId"), 134);
    EXPECT_EQ(actionById(draft, 12).at("championId"), 86);

    const preview::Answers table = answersOf(preview::Scene::draftMine);
    const json::Json ahri = parsed(table.at(QStringLiteral("/lol-game-data/assets/v1/champions/103.json")));
    EXPECT_EQ(ahri.at("id"), 103);
    // The champion's asset answer belongs to scenes that need it: draftMine has the one for 103,
    // the lobby leaves the path out.
    EXPECT_FALSE(answersOf(preview::Scene::lobby).count(QStringLiteral("/lol-game-data/assets/v1/champions/103.json")));
}

TEST(PreviewAnswers, BanPhaseOpensTheBansAndEmptiesThePicks) {
    // Both scenes begin in the ban phase, so they are held to the same session.
    for (const auto scene : {preview::Scene::draftBan, preview::Scene::draftFull}) {
        const json::Json s = sessionOf(scene);
        EXPECT_EQ(s.at("bans"), json::Json::parse(R"({"myTeamBans":[],"theirTeamBans":[],"numBans":10})"));
        for (const auto& group : s.at("actions"))
            for (const auto& a : group) {
                EXPECT_EQ(a.at("completed"), false);
                // While bans run, an action is in progress exactly when it is a ban. Picks wait,
                // and nothing is completed yet.
                EXPECT_EQ(a.at("isInProgress"), a.at("type") == "ban");
                // Champions are cleared to 0 except in action 16, which holds 103. The team
                // entries below show neither a champion nor an intent, so that choice can be read
                // from the action alone.
                EXPECT_EQ(a.at("championId"), a.at("id") == 16 ? 103 : 0);
            }
        for (const char* side : {"myTeam", "theirTeam"})
            for (const auto& m : s.at(side)) {
                EXPECT_EQ(m.at("championId"), 0);
                EXPECT_EQ(m.at("championPickIntent"), 0);
            }
    }
    // Actions of other types keep their champion; one without a type only loses its state.
    EXPECT_EQ(preview::banAction(json::Json::parse(R"({"id":3,"type":"ten_bans_reveal","championId":7})")),
              json::Json::parse(R"({"id":3,"type":"ten_bans_reveal","championId":7,"completed":false,"isInProgress":false})"));
    // Id 16 by itself does not bring in champion 103: without a type the action keeps its 7 and
    // just has both state flags set to false, even though completed was true before.
    EXPECT_EQ(preview::banAction(json::Json::parse(R"({"id":16,"championId":7,"completed":true})")),
              json::Json::parse(R"({"id":16,"championId":7,"completed":false,"isInProgress":false})"));
}

TEST(PreviewAnswers, AramSessionSetsOwnCellsAndTheBench) {
    const json::Json s = sessionOf(preview::Scene::aram);
    // The untouched fixture gives the expected values for the cells that the scene leaves alone.
    const json::Json fixture = preview::jsonObject(preview::fixtureText(QStringLiteral("champ-select.json")));
    EXPECT_EQ(s.at("actions"), json::Json::array());
    EXPECT_EQ(s.at("bans").at("numBans"), 0);
    for (std::size_t i = 0; i < s.at("myTeam").size(); ++i) {
        const auto& m = s.at("myTeam")[i];
        const auto cell = m.at("cellId").get<int>();
        // Cells 3 and 4 get fixed champions, 145 and 412; the others keep what the fixture has.
        // Indexing the fixture with the same i requires the rewrite to keep the team's order.
        const json::Json expected = cell == 3 ? json::Json(145) : cell == 4 ? json::Json(412) : fixture.at("myTeam")[i].at("championId");
        EXPECT_EQ(m.at("championId"), expected) << cell;
        EXPECT_EQ(m.at("championPickIntent"), 0);
        EXPECT_EQ(m.at("assignedPosition"), "");
    }
    // The enemy team stays unknown: every champion id there is 0.
    for (const auto& m : s.at("theirTeam")) EXPECT_EQ(m.at("championId"), 0);
    std::vector<int> bench;
    for (const auto& b : s.at("benchChampions")) bench.push_back(b.at("championId").get<int>());
    // Ten champions in a fixed order; the vectors are compared element by element, so a reordered
    // bench fails as well.
    EXPECT_EQ(bench, (std::vector<int>{222, 63, 37, 147, 101, 45, 1, 235, 25, 117}));
}

TEST(PreviewAnswers, FitGameFollowsTheListedGame) {
    // Champions 1 and 2 play for team 100, champion 3 for team 200, and champion 4 has no team.
    // Team 100 starts as the loser, so a listed win for champion 2 must turn the whole result
    // around.
    const QString full = QStringLiteral(
        R"({"gameDuration":1000,"participants":[{"championId":1,"teamId":100,"stats":{"win":false,"kills":1}},)"
        R"({"championId":2,"teamId":100},{"championId":3,"teamId":200,"stats":{"win":true}},{"championId":4}],)"
        R"("teams":[{"teamId":100,"win":"Fail"},{"teamId":200,"win":"Win"}]})");
    // The listed row decides the result. Champion 2 won, so its team 100 wins: champion 1 flips to
    // a win and keeps its 1 kill, champion 2 takes the row's stats, champion 3 flips to a loss,
    // and the teams' Win and Fail texts swap to agree.
    const json::Json won = parsed(preview::fitGame(
        full, json::Json::parse(R"({"gameDuration":1777,"participants":[{"championId":2,"stats":{"win":true,"kills":9}}]})")));
    EXPECT_EQ(won.at("gameDuration"), 1777);
    const auto& p = won.at("participants");
    EXPECT_EQ(p[0].at("stats").at("win"), true);
    EXPECT_EQ(p[0].at("stats").at("kills"), 1);
    EXPECT_EQ(p[1].at("stats"), json::Json::parse(R"({"win":true,"kills":9})"));
    EXPECT_EQ(p[2].at("stats").at("win"), false);
    EXPECT_EQ(p[3].at("stats").at("win"), false);  // no team: not on the player's team
    EXPECT_EQ(won.at("teams")[0].at("win"), "Win");
    EXPECT_EQ(won.at("teams")[1].at("win"), "Fail");

    // The same rule seen from the other team: champion 3 lost, so team 200 lost and team 100 won.
    // The row gives no duration, and the full game keeps its 1000 seconds.
    const json::Json lost = parsed(preview::fitGame(full, json::Json::parse(R"({"participants":[{"championId":3,"stats":{"win":false}}]})")));
    EXPECT_EQ(lost.at("participants")[2].at("stats").at("win"), false);
    EXPECT_EQ(lost.at("participants")[0].at("stats").at("win"), true);
    EXPECT_EQ(lost.at("teams")[0].at("win"), "Win");
    EXPECT_EQ(lost.at("teams")[1].at("win"), "Fail");
    EXPECT_EQ(lost.at("gameDuration"), 1000);

    // Without what the fit needs the game stays as it was, byte for byte.
    EXPECT_EQ(preview::fitGame(full, json::Json::parse(R"({"participants":[{"championId":2,"stats":{}}]})")), full);
    // The row must give a win flag, and its champion must be among the full game's participants.
    // With stats lacking win, with the unknown champion 99 or with no participant at all, the
    // input text itself is returned; parsing and writing it again could already change its bytes.
    EXPECT_EQ(preview::fitGame(full, json::Json::parse(R"({"participants":[{"championId":99,"stats":{"win":true}}]})")), full);
    EXPECT_EQ(preview::fitGame(full, json::Json::parse(R"({"participants":[]})")), full);

    // The player's puuid goes to the identity of the participant the listed game names.
    const QString withIdentities = QStringLiteral(
        R"({"participants":[{"participantId":1,"championId":1,"teamId":100},{"participantId":2,"championId":2,"teamId":200}],)"
        R"("participantIdentities":[{"participantId":1,"player":{"puuid":"p-1","gameName":"One"}},)"
        R"({"participantId":2,"player":{"puuid":"p-2"}}]})");
    // The identity is reached in two steps: champion 2 belongs to participantId 2, and that id
    // picks the second identity. The first one keeps its puuid and its name.
    const json::Json named = parsed(preview::fitGame(
        withIdentities, json::Json::parse(R"({"participants":[{"championId":2,"stats":{"win":true}}]})"), QStringLiteral("me")));
    EXPECT_EQ(named.at("participantIdentities")[0].at("player"), json::Json::parse(R"({"puuid":"p-1","gameName":"One"})"));
    EXPECT_EQ(named.at("participantIdentities")[1].at("player").at("puuid"), "me");

    // An identity already holding the player's puuid takes the named participant's: the game
    // has one player, whichever champion the listed game names.
    const QString held = QStringLiteral(
        R"({"participants":[{"participantId":1,"championId":1,"teamId":100},{"participantId":2,"championId":2,"teamId":100},)"
        R"({"participantId":3,"championId":3,"teamId":200}],"participantIdentities":[{"participantId":1,"player":{"puuid":"me"}},)"
        R"({"participantId":2,"player":{"puuid":"p-2","gameName":"Two"}},{"participantId":3,"player":{}}]})");
    // "me" starts on participant 1, but the row names champion 2, so the two identities trade
    // puuids. Leaving "me" in both places would give the game two lines that claim to be the
    // player.
    const json::Json swapped = parsed(preview::fitGame(
        held, json::Json::parse(R"({"gameId":77,"gameCreation":5,"participants":[{"championId":2,"stats":{"win":true}}]})"),
        QStringLiteral("me")));
    // Id and creation time come from the row even though the full game had neither field.
    EXPECT_EQ(swapped.at("gameId"), 77);
    EXPECT_EQ(swapped.at("gameCreation"), 5);
    EXPECT_EQ(swapped.at("participantIdentities")[0].at("player"), json::Json::parse(R"({"puuid":"p-2"})"));
    // Just the puuid moves. The name "Two" stays with its identity, so the player now appears
    // under that name.
    EXPECT_EQ(swapped.at("participantIdentities")[1].at("player"), json::Json::parse(R"({"puuid":"me","gameName":"Two"})"));
    EXPECT_EQ(swapped.at("participantIdentities")[2].at("player"), json::Json::object());
    // Champion 3's identity has no puuid to give back. The earlier holder therefore loses the key
    // and ends as an empty object, not with an empty string.
    const json::Json noneBefore = parsed(preview::fitGame(
        held, json::Json::parse(R"({"participants":[{"championId":3,"stats":{"win":true}}]})"), QStringLiteral("me")));
    EXPECT_EQ(noneBefore.at("participantIdentities")[0].at("player"), json::Json::object());
    EXPECT_EQ(noneBefore.at("participantIdentities")[2].at("player").at("puuid"), "me");

    // The shipped fixtures, in both scenes that fit them: every listed game finds its champion
    // in the full game, and the player reads as that champion's player, with the listed numbers.
    const json::Json profile = preview::jsonObject(preview::fixtureText(QStringLiteral("lcu-profile.json")));
    const QString own = QString::fromStdString(profile.at("summoner").at("puuid").get<std::string>());
    // Each scene is paired with the puuid its summoner answer carries: the profile's own after a
    // game, the separate one at home. Searching a game with the wrong one would find no line for
    // the player.
    for (const auto& [scene, puuid] :
         {std::pair(preview::Scene::aftergame, own), std::pair(preview::Scene::home, preview::homePuuid())}) {
        SCOPED_TRACE(preview::sceneName(scene).toStdString());
        const preview::Answers table = answersOf(scene);
        EXPECT_EQ(parsed(table.at(QStringLiteral("/lol-summoner/v1/current-summoner"))).at("puuid"), puuid.toStdString());
        for (const auto& game : profile.at("history").at("games").at("games")) {
            const auto id = QString::number(game.at("gameId").get<std::int64_t>());
            const QString text = table.at(QStringLiteral("/lol-match-history/v1/games/") + id);
            const json::Json fitted = parsed(text);
            EXPECT_EQ(fitted.at("gameDuration"), game.at("gameDuration")) << id.toStdString();
            EXPECT_EQ(fitted.at("gameId"), game.at("gameId"));
            const auto champion = game.at("participants")[0].at("championId");
            // No timeline is passed, so the line's numbers are taken from the game text alone.
            const auto detail = records::MatchDetail::fromTexts(text.toUtf8(), std::nullopt, puuid, 0);
            ASSERT_TRUE(detail) << id.toStdString();
            ASSERT_TRUE(detail->myLine()) << id.toStdString();
            // Exactly one line may be the player's. A count of two would mean that the earlier
            // holder of the puuid was not cleared while fitting.
            EXPECT_EQ(std::count_if(detail->lines.begin(), detail->lines.end(), [](const auto& l) { return l.me; }), 1);
            EXPECT_EQ(detail->myLine()->championId, champion.get<std::int64_t>()) << id.toStdString();
            const json::Json& stats = game.at("participants")[0].at("stats");
            EXPECT_EQ(detail->myLine()->kills, stats.at("kills").get<std::int64_t>()) << id.toStdString();
            EXPECT_EQ(detail->myLine()->deaths, stats.at("deaths").get<std::int64_t>()) << id.toStdString();
            EXPECT_EQ(detail->myLine()->assists, stats.at("assists").get<std::int64_t>()) << id.toStdString();
            EXPECT_EQ(detail->myLine()->win, stats.at("win").get<bool>()) << id.toStdString();
            // Looks at the raw JSON too, at the first participant with the listed champion, so the
            // result is checked where it was written as well as through MatchDetail.
            bool found = false;
            for (const auto& part : fitted.at("participants"))
                if (part.at("championId") == champion) {
                    EXPECT_EQ(part.at("stats").at("win"), game.at("participants")[0].at("stats").at("win"));
                    found = true;
                    break;
                }
            EXPECT_TRUE(found) << id.toStdString();
        }
    }
}

// A small game of two players a side and its four-minute timeline, fitted by length, result
// and the player's line.
TEST(PreviewAnswers, FitTimelineFollowsTheFittedGame) {
    // Participants 1 and 2 are team 100, called blue below, and 3 and 4 are team 200, red. Only
    // participant 1 has stats and an identity, since the fit needs the player's line and his
    // puuid. The numbers are passed as strings so that all four placeholders are filled in one
    // call.
    const auto game = [](int seconds, bool win, int kills, int deaths) {
        const QString w = win ? QStringLiteral("true") : QStringLiteral("false");
        return QStringLiteral(R"({"gameDuration":%1,"participants":[)"
                              R"({"participantId":1,"championId":11,"teamId":100,"stats":{"win":%2,"kills":%3,"deaths":%4}},)"
                              R"({"participantId":2,"championId":12,"teamId":100},{"participantId":3,"championId":13,"teamId":200},)"
                              R"({"participantId":4,"championId":14,"teamId":200}],)"
                              R"("participantIdentities":[{"participantId":1,"player":{"puuid":"me"}}]})")
            .arg(QString::number(seconds), w, QString::number(kills), QString::number(deaths));
    };
    // Blue ahead by 100 a minute; the player (1) kills 3 at 1:30, 3 kills 2 at 3:30 (after a 3:20 end).
    QStringList frames;
    // Red players have 500 + 300m gold at minute m and blue players 50m more, which is a team lead
    // of 100 for each minute. At minute 4 that is 1700 against 1900.
    for (int m = 0; m <= 4; ++m) {
        const int g = 500 + 300 * m;
        // An event sits in the frame of the minute it falls in: 90000 ms in frame 1, 210000 ms in
        // frame 3.
        QString events = m == 1 ? QStringLiteral(R"({"type":"CHAMPION_KILL","timestamp":90000,"killerId":1,"victimId":3},)"
                                                 R"({"type":"BUILDING_KILL","timestamp":95000,"buildingType":"TOWER_BUILDING","teamId":200})")
                         : m == 3 ? QStringLiteral(R"({"type":"CHAMPION_KILL","timestamp":210000,"killerId":3,"victimId":2})")
                                  : QString();
        frames << QStringLiteral(R"({"timestamp":%1,"events":[%2],"participantFrames":{"1":{"totalGold":%3},"2":{"totalGold":%3},)"
                                 R"("3":{"totalGold":%4},"4":{"totalGold":%4}}})")
                      .arg(QString::number(m * 60000), events, QString::number(g + 50 * m), QString::number(g));
    }
    const QString timeline = QStringLiteral("{\"frames\":[") + frames.join(QLatin1Char(',')) + QStringLiteral("]}");

    // lastMinute is the length divided by 60 and rounded down: 200 gives 3, 430 gives 7, 59 gives
    // 0. The timeline covers four minutes, so there are cases that cut it short and one that
    // carries it on. The asked kills and deaths also differ from the single kill it holds, so
    // events must be dropped, added or moved.
    struct Case {
        int seconds;
        bool win;
        int kills, deaths;
        std::int64_t lastMinute;
        bool blueAhead;
    } cases[] = {{200, true, 0, 0, 3, true}, {200, false, 2, 1, 3, false}, {430, true, 4, 3, 7, true}, {59, false, 1, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        SCOPED_TRACE(c.win);
        const QString fitted = game(c.seconds, c.win, c.kills, c.deaths);
        // The timeline is fitted against the already fitted game text, which supplies length,
        // result and the player's line. MatchDetail then reads both together, as it would read
        // real answers.
        const auto detail = records::MatchDetail::fromTexts(fitted.toUtf8(), preview::fitTimeline(timeline, fitted, QStringLiteral("me")).toUtf8(),
                                                            QStringLiteral("me"), 0);
        ASSERT_TRUE(detail);
        ASSERT_FALSE(detail->gold.empty());
        EXPECT_EQ(detail->gold.back().minute, c.lastMinute);
        // At minute 0 both sides hold the same 500 gold, so the difference is 0 and its sign says
        // nothing about the winner.
        if (c.lastMinute > 0) {
            EXPECT_EQ(detail->gold.back().diff > 0, c.blueAhead);
        }
        // 4 kills are asked of a timeline that has one, so three must be added. In the 59-second
        // game the kill at 1:30 can't stay where it was.
        EXPECT_EQ(detail->kills.size(), static_cast<std::size_t>(c.kills));
        EXPECT_EQ(detail->deaths.size(), static_cast<std::size_t>(c.deaths));
        // by is the killer's participant id: 1 is the player in his own kills and must be somebody
        // else in his deaths.
        for (const auto& spot : detail->kills) EXPECT_EQ(spot.by, 1);
        for (const auto& spot : detail->deaths) EXPECT_NE(spot.by, 1);
        // The bound is strict: an event at the very second the game ends would already be too
        // late.
        for (const auto* spots : {&detail->kills, &detail->deaths})
            for (const auto& spot : *spots) EXPECT_LT(spot.time, c.seconds);
        // The others' events stay where the game lasts; the building at 1:35 in every case but the shortest.
        EXPECT_EQ(detail->objectives.size(), c.seconds > 95 ? 1u : 0u);
    }
    // Carried on past the last frame at its last minute's pace: blue +350, red +300 a minute.
    const QString longer = game(430, true, 0, 0);
    const json::Json carried = parsed(preview::fitTimeline(timeline, longer, QStringLiteral("me")));
    // 430 seconds reach into minute 7, which makes frames 0 to 7.
    ASSERT_EQ(carried.at("frames").size(), 8u);
    // Blue went from 1550 to 1900 in the last recorded minute, so three more minutes at 350 give
    // 2950.
    EXPECT_EQ(carried.at("frames")[7].at("participantFrames").at("1").at("totalGold"), 1700 + 200 + 3 * 350);
    // Red went from 1400 to 1700, so it ends at 1700 + 900 = 2600 and blue's lead keeps growing.
    EXPECT_EQ(carried.at("frames")[7].at("participantFrames").at("3").at("totalGold"), 1700 + 3 * 300);
    // A loss trades the teams' gold; the kill by 3 of 2 at 3:30 stays in the 430-second game.
    const QString lost = game(430, false, 0, 0);
    const json::Json traded = parsed(preview::fitTimeline(timeline, lost, QStringLiteral("me")));
    // At minute 1 the source has 850 for blue and 800 for red. After a loss the player reads red's
    // 800 and participant 3 reads 850, so the chart ends on the winner's side.
    EXPECT_EQ(traded.at("frames")[1].at("participantFrames").at("1").at("totalGold"), 800);
    EXPECT_EQ(traded.at("frames")[1].at("participantFrames").at("3").at("totalGold"), 850);
    EXPECT_EQ(traded.at("frames")[3].at("events").size(), 1u);

    // A recording's marks: the player's one kill moves onto the kill mark, a death mark finds no
    // death to move, a mark past the end adds nothing; the assist is his teammate's kill, the
    // dragon the other side's when the mark says so.
    using Kind = recording::Marker::Kind;
    // The third value is the mark's game time in seconds, and the last one tells whose side it
    // was, where false means the other side. The game lasts 430 seconds, so the kill mark at 500
    // lies past its end.
    const std::vector<recording::Marker> marks = {{Kind::kill, 0, 100, std::nullopt},
                                                  {Kind::death, 0, 200, std::nullopt},
                                                  {Kind::dragon, 0, 250, false},
                                                  {Kind::assist, 0, 300, std::nullopt},
                                                  {Kind::kill, 0, 500, std::nullopt}};
    const QString marked = game(430, true, 1, 0);
    const QString markedTimeline = preview::fitTimeline(timeline, marked, QStringLiteral("me"), marks);
    const auto withMarks = records::MatchDetail::fromTexts(marked.toUtf8(), markedTimeline.toUtf8(), QStringLiteral("me"), 0);
    ASSERT_TRUE(withMarks);
    ASSERT_EQ(withMarks->kills.size(), 1u);
    // The kill stood at 90 seconds in the source and now sits on its mark at 100. Its number stays
    // one, because the row says one kill and the second kill mark is out of range.
    EXPECT_DOUBLE_EQ(withMarks->kills[0].time, 100);
    // The row has no deaths, and the row outranks the marks: a death mark must not create one.
    EXPECT_TRUE(withMarks->deaths.empty());
    std::vector<json::Json> added;
    const json::Json markedFrames = parsed(markedTimeline).at("frames");
    // The added events are picked out by time. Marks count seconds and timeline events
    // milliseconds, so 250 is looked up as 250000. The frames are walked in order, which puts the
    // dragon before the assist.
    for (const auto& frame : markedFrames)
        for (const auto& e : frame.at("events"))
            if (e.at("timestamp") == 250000 || e.at("timestamp") == 300000) added.push_back(e);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].at("type"), "ELITE_MONSTER_KILL");
    // The player is on team 100, so the other side's dragon goes to 200.
    EXPECT_EQ(added[0].at("teamId"), 200);
    // Participant 2 is the player's sole teammate, hence the killer, with the player listed as the
    // one who assisted.
    EXPECT_EQ(added[1].at("killerId"), 2);
    EXPECT_EQ(added[1].at("assistingParticipantIds"), json::Json::array({1}));

    // Without the player, a length or frames the timeline stays as it was.
    EXPECT_EQ(preview::fitTimeline(timeline, game(200, true, 1, 1), QStringLiteral("someone")), timeline);
    EXPECT_EQ(preview::fitTimeline(timeline, game(0, true, 1, 1), QStringLiteral("me")), timeline);
    EXPECT_EQ(preview::fitTimeline(QStringLiteral("{}"), game(200, true, 1, 1), QStringLiteral("me")), QStringLiteral("{}"));
}

// "home" answers each game's timeline fitted to it: the player's kills and deaths those of his
// row, the chart ending within the game on the winner's side.
TEST(PreviewAnswers, HomeTimelinesAgreeWithTheirRows) {
    const preview::Answers table = answersOf(preview::Scene::home);
    const json::Json profile = preview::jsonObject(preview::fixtureText(QStringLiteral("lcu-profile.json")));
    // Goes through the rows the way the scene itself lists them, so a game added to the profile is
    // checked without changing this test.
    for (const json::Json& game : preview::listedGames(profile)) {
        const QString id = QString::number(game.at("gameId").get<std::int64_t>());
        SCOPED_TRACE(id.toStdString());
        const auto detail = records::MatchDetail::fromTexts(
            table.at(QStringLiteral("/lol-match-history/v1/games/") + id).toUtf8(),
            table.at(QStringLiteral("/lol-match-history/v1/game-timelines/") + id).toUtf8(), preview::homePuuid(), 0);
        ASSERT_TRUE(detail && detail->myLine() && !detail->gold.empty());
        const json::Json& stats = game.at("participants")[0].at("stats");
        EXPECT_EQ(static_cast<std::int64_t>(detail->kills.size()), stats.at("kills").get<std::int64_t>());
        EXPECT_EQ(static_cast<std::int64_t>(detail->deaths.size()), stats.at("deaths").get<std::int64_t>());
        // Whole minutes by integer division: a game of 1777 seconds must end its chart at minute
        // 29.
        EXPECT_EQ(detail->gold.back().minute, game.at("gameDuration").get<std::int64_t>() / 60);
        // The last point has to lie clearly on the winner's side; a win with a difference of 0
        // would fail.
        EXPECT_EQ(detail->gold.back().diff > 0, stats.at("win").get<bool>());
    }
}

// The two recorded "home" games, as the answers and the store hold them: the player's event at
// each of the recording's markers, one dragon (his side's, with him), his kills and deaths those
// of the row.
TEST(PreviewAnswers, RecordedHomeGamesMeetTheirMarkers) {
    using Kind = recording::Marker::Kind;
    const json::Json profile = preview::jsonObject(preview::fixtureText(QStringLiteral("lcu-profile.json")));
    const std::vector<json::Json> listed = preview::listedGames(profile);
    // At least three rows against exactly two sets of marks: there is a listed game without a
    // recording, so both kinds of row occur in the scene.
    ASSERT_GE(listed.size(), 3u);
    const auto marks = preview::recordedMarks(listed);
    ASSERT_EQ(marks.size(), 2u);
    const preview::Answers table = answersOf(preview::Scene::home);
    // The store is built separately from the answers but from the same profile and folder. Both
    // can supply a game's details, so they must tell the same story.
    const records::MatchStore store = preview::homeStore(QStringLiteral("lcu-profile.json"), preview::fixturesFolder());
    for (std::size_t i = 0; i < 2; ++i) {
        const std::int64_t id = listed[i].at("gameId").get<std::int64_t>();
        SCOPED_TRACE(id);
        ASSERT_TRUE(marks.contains(id));
        // The marks used for fitting have to be the saved recording's own markers. If the two
        // lists drifted apart, a marker would lead to a moment where the timeline has no event.
        EXPECT_EQ(marks.at(id), recording::previewSaved(0, id, Date{}, 0).sidecar.markers);
        const auto stored = store.detailTexts(id);
        ASSERT_TRUE(stored);
        const QString key = QString::number(id);
        // Game text and timeline text as a pair from each source, so one set of checks runs on
        // both and a failure names the source.
        const std::pair<const char*, std::pair<QByteArray, QByteArray>> sources[] = {
            {"answers", {table.at(QStringLiteral("/lol-match-history/v1/games/") + key).toUtf8(),
                         table.at(QStringLiteral("/lol-match-history/v1/game-timelines/") + key).toUtf8()}},
            {"store", *stored}};
        for (const auto& [name, texts] : sources) {
            SCOPED_TRACE(name);
            const auto detail = records::MatchDetail::fromTexts(texts.first, texts.second, preview::homePuuid(), 0);
            ASSERT_TRUE(detail && detail->myLine());
            const records::MatchDetail::Line& me = *detail->myLine();
            const json::Json& stats = listed[i].at("participants")[0].at("stats");
            EXPECT_EQ(static_cast<std::int64_t>(detail->kills.size()), stats.at("kills").get<std::int64_t>());
            EXPECT_EQ(static_cast<std::int64_t>(detail->deaths.size()), stats.at("deaths").get<std::int64_t>());
            std::vector<json::Json> events;
            // Events are gathered from all frames into one list, since a marker is matched by time
            // and not by the frame it falls in.
            const json::Json frames = parsed(QString::fromUtf8(texts.second)).at("frames");
            for (const auto& frame : frames)
                for (const auto& e : frame.at("events")) events.push_back(e);
            for (const recording::Marker& mark : marks.at(id)) {
                SCOPED_TRACE(mark.gameTime);
                const bool found = std::any_of(events.begin(), events.end(), [&](const json::Json& e) {
                    // Milliseconds against seconds, with one second of tolerance either way: for a
                    // marker at 600, events from 599000 to 601000 qualify.
                    if (std::abs(e.at("timestamp").get<double>() / 1000 - mark.gameTime) > 1) return false;
                    // Event types differ in their fields, so missing ones get defaults where at()
                    // would throw. In these fixtures the participants count from 1, so the default
                    // 0 does not match the player.
                    const auto killer = e.value("killerId", 0);
                    const auto victim = e.value("victimId", 0);
                    const auto helpers = e.value("assistingParticipantIds", json::Json::array());
                    const bool kill = e.at("type") == "CHAMPION_KILL";
                    switch (mark.kind) {
                        case Kind::kill: return kill && killer == me.id;
                        case Kind::death: return kill && victim == me.id;
                        case Kind::assist: return kill && std::find(helpers.begin(), helpers.end(), me.id) != helpers.end();
                        case Kind::dragon: return e.at("type") == "ELITE_MONSTER_KILL" && e.value("monsterType", "") == "DRAGON";
                        // A marker kind without a rule here counts as not found, so recording a
                        // new kind in these games fails the test until a rule is added.
                        default: return false;
                    }
                });
                EXPECT_TRUE(found);
            }
            const auto dragons = std::count_if(detail->objectives.begin(), detail->objectives.end(), [&](const auto& o) {
                return o.kind.contains(QLatin1String("DRAGON"));
            });
            // One dragon in all, not one per source of it: the fitted timeline must not keep a
            // dragon of its own beside the one the marker stands for.
            EXPECT_EQ(dragons, 1);
            for (const auto& o : detail->objectives) {
                if (!o.kind.contains(QLatin1String("DRAGON"))) continue;
                // The dragon belongs at ten minutes, give or take a second, to the player's team
                // and with the player taking part.
                EXPECT_NEAR(o.time, 600, 1);
                EXPECT_EQ(o.team, me.team);
                EXPECT_TRUE(o.with);
            }
        }
    }
}

TEST(PreviewAnswers, GameWritesThePlayersRiotIdIntoTheLiveData) {
    const preview::Answers table = answersOf(preview::Scene::game);
    const json::Json active = parsed(table.at(QStringLiteral("/liveclientdata/activeplayer")));
    // Name and tag are joined with a hash sign, and both the riotId and the older summonerName
    // field get the full form.
    EXPECT_EQ(active.at("riotId"), "Jatekos#EUNE");
    EXPECT_EQ(active.at("summonerName"), "Jatekos#EUNE");
    const json::Json players = parsed(table.at(QStringLiteral("/liveclientdata/playerlist")));
    const json::Json fixture = preview::jsonObject(preview::fixtureText(QStringLiteral("live-client-game.json")));
    int rewritten = 0;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The fixture's player is recognised by the game name "Te". That entry takes the new id
        // and tag line, and every other one must equal the fixture, so nobody else is renamed by
        // accident.
        if (fixture.at("playerlist")[i].at("riotIdGameName") == "Te") {
            EXPECT_EQ(players[i].at("riotId"), "Jatekos#EUNE");
            EXPECT_EQ(players[i].at("riotIdTagLine"), "EUNE");
            ++rewritten;
        } else {
            EXPECT_EQ(players[i], fixture.at("playerlist")[i]);
        }
    }
    // Exactly one entry is rewritten; 0 would mean that the fixture's name changed and the loop
    // compared nothing but untouched players.
    EXPECT_EQ(rewritten, 1);

    // The model's own reading of the four answers.
    test::FakeClock clock;
    // The source serves the table through the transport an LCUClient expects, so the real
    // LiveClient code runs against the canned answers without a network.
    const preview::Source source(table, nullptr, clock, clock.now());
    const records::LiveClient live{client::LCUClient{2999, std::nullopt, client::LCUClient::liveTimeout, source.transport()}};
    const auto reading = test::runTask(live.fetch());
    ASSERT_TRUE(reading);
    // The four parts are read separately and each may be missing, so the reading as a whole being
    // present is not enough.
    EXPECT_TRUE(reading->active && reading->players && reading->events && reading->stats);
    // The player is found by the full id, which ties the rewritten active player to the rewritten
    // list.
    EXPECT_TRUE(records::LiveClient::player(QStringLiteral("Jatekos#EUNE"),
                                            reading->players.value_or(std::vector<records::LiveClient::Player>{})));

    // A summoner without a tag line leaves the fixture as it is.
    test::TempDir dir;
    dir.write(QStringLiteral("p.json"), R"({"summoner":{"gameName":"N"}})");
    // The live data is copied unchanged into the temporary folder, so the missing tag line is the
    // only reason left for the text to stay as it was.
    dir.write(QStringLiteral("live-client-game.json"), preview::fixtureText(QStringLiteral("live-client-game.json")).toUtf8());
    const preview::Answers plain = preview::answers(preview::Scene::game, false, QStringLiteral("p.json"), dir.path(), nowMs);
    EXPECT_EQ(parsed(plain.at(QStringLiteral("/liveclientdata/activeplayer"))), fixture.at("activeplayer"));
}

TEST(PreviewAnswers, CoachSceneListsTheSampleGames) {
    const preview::Answers table = answersOf(preview::Scene::coach);
    // The coach scene has an account of its own, apart from the profile fixture used by the lobby
    // and home scenes.
    EXPECT_EQ(parsed(table.at(QStringLiteral("/lol-summoner/v1/current-summoner"))).at("puuid"), "preview-account");
    const json::Json matches = parsed(table.at(QStringLiteral("/lol-match-history/v1/products/lol/current-summoner/matches")));
    const auto& games = matches.at("games").at("games");
    ASSERT_EQ(games.size(), 15u);
    // Newest first: the highest id leads the list, and it was created one day before the fixed
    // time.
    EXPECT_EQ(games[0].at("gameId"), 9115);
    EXPECT_EQ(games[0].at("gameCreation"), nowMs - 86400000);
    EXPECT_EQ(games[0].at("gameDuration"), 1500);
    // The third row is checked in full as a sample of the generated stats.
    const auto& stats = games[2].at("participants")[0].at("stats");
    EXPECT_EQ(stats.at("kills"), 6);
    EXPECT_EQ(stats.at("deaths"), 5);
    EXPECT_EQ(stats.at("assists"), 7);
    EXPECT_EQ(stats.at("totalMinionsKilled"), 178);
    // The list is generated and not read from a fixture, so it is also passed through the client's
    // own history record.
    EXPECT_NO_THROW((void)json::decodeBytes<client::lcu::History>(table.at(QStringLiteral("/lol-match-history/v1/products/lol/current-summoner/matches")).toUtf8()));
}

TEST(PreviewAnswers, SampleGamesFollowTheirRule) {
    const auto& games = preview::sampleGames();
    ASSERT_EQ(games.size(), 15u);
    // Ids fall from 9115 to 9101 and the champion is 81 or 222. The order matters in the
    // comparison, and it is the order in which the coach scene lists its games.
    const std::vector<preview::SampleGame> expected = {
        {9115, 81, true}, {9114, 222, false}, {9113, 222, false}, {9112, 81, false}, {9111, 222, true},
        {9110, 222, true}, {9109, 81, false}, {9108, 222, false}, {9107, 222, false}, {9106, 81, true},
        {9105, 222, true}, {9104, 222, false}, {9103, 81, false}, {9102, 222, false}, {9101, 222, true},
    };
    EXPECT_EQ(games, expected);
}

TEST(PreviewAnswers, LobbyFullMasteryFromThePickLists) {
    const json::Json mastery =
        parsed(answersOf(preview::Scene::lobbyFull).at(QStringLiteral("/lol-champion-mastery/v1/local-player/champion-mastery")));
    // The order of the ids is the order of the answer: five champions of the first list, then five
    // of the second.
    const std::vector<int> ids = {143, 21, 136, 4, 74, 20, 888, 9, 223, 82};  // adc, then support
    ASSERT_EQ(mastery.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(mastery[i].at("championId"), ids[i]);
        // The first champion has the fixed level 202, and the others follow 10 + 9i: 19 for the
        // second, 91 for the tenth.
        EXPECT_EQ(mastery[i].at("championLevel"), i == 0 ? 202 : 10 + 9 * static_cast<int>(i));
        // Points fall by 10000 a row, from 500000 to 410000, so sorting by points keeps the order
        // of the lists.
        EXPECT_EQ(mastery[i].at("championPoints"), 500000 - 10000 * static_cast<int>(i));
    }
    // The plain lobby must not pick up this made-up mastery.
    EXPECT_NE(answersOf(preview::Scene::lobby).at(QStringLiteral("/lol-champion-mastery/v1/local-player/champion-mastery")),
              preview::jsonText(mastery));
}

TEST(PreviewAnswers, SwiftplayAndMayhemAnswers) {
    const preview::Answers table = answersOf(preview::Scene::swiftplay);
    const QString lobby = table.at(QStringLiteral("/lol-lobby/v2/lobby"));
    // Searched with the space after the colon, the form in which the lobby fixture is rewritten;
    // the ids 267 and 99 must both be gone.
    EXPECT_FALSE(lobby.contains(QStringLiteral("\"championId\": 267")));
    EXPECT_FALSE(lobby.contains(QStringLiteral("\"championId\": 99")));
    const json::Json slots = parsed(table.at(QStringLiteral("/lol-lobby/v1/lobby/members/localMember/player-slots")));
    ASSERT_EQ(slots.size(), 2u);
    // The player's slots name 145 and 143, the champions that replace the two old ones in the
    // scene.
    EXPECT_EQ(slots[0].at("championId"), 145);
    EXPECT_EQ(slots[1].at("championId"), 143);

    const preview::Answers mayhem = answersOf(preview::Scene::mayhem);
    // Equal to the fixture byte for byte, so the clock inside is not stamped yet when the table is
    // built; stampChampSelectClock is a separate step on the finished table.
    EXPECT_EQ(mayhem.at(QStringLiteral("/lol-champ-select/v1/session")),
              preview::fixtureText(QStringLiteral("champ-select-mayhem-banpick.json")));
    EXPECT_EQ(mayhem.at(QStringLiteral("/lol-lobby-team-builder/champ-select/v1/subset-champion-list")),
              preview::fixtureText(QStringLiteral("champ-select-mayhem-subset.json")));

    // The rewrite works on text and depends on the space: "championId": 267 becomes 145, while the
    // compact spelling of the same value is left alone.
    EXPECT_EQ(preview::swiftplayLobby(QStringLiteral(R"({"a":{"championId": 267},"b":{"championId":267}})")),
              QStringLiteral(R"({"a":{"championId": 145},"b":{"championId":267}})"));
}

// Every stamp of the session, written compact or with spaces (the mayhem scene's fixture).
TEST(PreviewAnswers, ChampSelectClockTakesTheStartTime) {
    // Three stamps with different old values, the last with a space after its colon. All must
    // become 42, and the space disappears in the rewritten form.
    preview::Answers table = {
        {QStringLiteral("/lol-champ-select/v1/session"),
         QStringLiteral(R"({"timer":{"internalNowInEpochMs":1700000000000},"x":{"internalNowInEpochMs":1},"y":{"internalNowInEpochMs": 5}})")},
    };
    preview::stampChampSelectClock(table, 42);
    EXPECT_EQ(table.at(QStringLiteral("/lol-champ-select/v1/session")),
              QStringLiteral(R"({"timer":{"internalNowInEpochMs":42},"x":{"internalNowInEpochMs":42},"y":{"internalNowInEpochMs":42}})"));
    preview::Answers none;
    // A scene without champion select has no session to stamp, and the call must not create an
    // empty entry for that path.
    preview::stampChampSelectClock(none, 42);
    EXPECT_TRUE(none.empty());
}

TEST(PreviewFixtures, JsonHelpers) {
    // An array, broken text and empty text all give an empty object, so callers can look up keys
    // without checking first whether a fixture was readable.
    EXPECT_EQ(preview::jsonObject(QStringLiteral("[1]")), json::Json::object());
    EXPECT_EQ(preview::jsonObject(QStringLiteral("not json")), json::Json::object());
    EXPECT_EQ(preview::jsonObject(QString()), json::Json::object());
    // A missing value is written as null, the body that an empty fixtures folder gives for the
    // profile paths.
    EXPECT_EQ(preview::jsonText(std::nullopt), QStringLiteral("null"));
    // Keys come out sorted, without spaces, and the slash is not escaped. Tests that compare
    // answers as text depend on this form.
    EXPECT_EQ(preview::jsonText(json::Json::parse(R"({"b":1,"a":"x/y"})")), QStringLiteral(R"({"a":"x/y","b":1})"));
}

}  // namespace
}  // namespace tovlin::app
