/*
 * Builds the table of replies a preview scene runs on, keyed by request path, from fixture texts
 * edited to fit the scene. answers() fills in the profile's replies first, then a full game and a
 * timeline for each listed game, and last the replies of the scene, which may overwrite earlier
 * ones. For the home scene the order matters: fitGame() makes the shared game text agree with its
 * list entry, and fitTimeline() then reads that fitted game together with the recording's marks.
 * The edits are either plain text replacements, which depend on the fixture's exact spelling, or
 * changes to parsed copies that must be written back into their parent.
 */
#include "app/preview_answers.h"

#include "app/preview_fixtures.h"
#include "client/client_paths.h"
#include "client/lobby_requests.h"
#include "client/payload_decoders.h"
#include "foundation/date.h"
#include "recording/preview_recordings.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tovlin::app::preview {

namespace {

// The answer is a JSON string, so the quotes belong to it: the phase Lobby is answered with its
// quotes around it.
QString phase(const char* name) { return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"'); }

// The value as a list of objects; nothing when it is no list or holds anything else.
std::optional<std::vector<json::Json>> objects(const std::optional<json::Json>& value) {
    if (!value || !value->is_array()) return std::nullopt;
    // An empty array gives an empty vector rather than nothing, so callers that need a first
    // element test for that separately.
    std::vector<json::Json> out;
    for (const json::Json& element : *value) {
        if (!element.is_object()) return std::nullopt;
        out.push_back(element);
    }
    return out;
}

std::optional<std::int64_t> integer(const std::optional<json::Json>& value) {
    if (!value || !value->is_number_integer()) return std::nullopt;
    // An unsigned number also counts as an integer, and one above INT64_MAX would turn negative in
    // the conversion below.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        return std::nullopt;
    return value->get<std::int64_t>();
}

std::optional<QString> text(const std::optional<json::Json>& value) {
    if (!value || !value->is_string()) return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

// A missing value or one of another type becomes an empty object, so callers can go on to read or
// add keys without a test of their own.
json::Json objectOr(const std::optional<json::Json>& value) {
    return value && value->is_object() ? *value : json::Json::object();
}

// Shallow: a key in `from` replaces the whole value in `into`, nested objects included, and keys
// found only in `into` stay.
void merge(json::Json& into, const json::Json& from) {
    for (auto it = from.begin(); it != from.end(); ++it) into[it.key()] = it.value();
}

// Every occurrence is replaced. A text without `from` comes back unchanged and without a sign of
// it, so a pattern must match its fixture down to the spaces.
QString replaced(QString text, const TextRewrite& rewrite) { return text.replace(rewrite.from, rewrite.to); }

json::Json bansOf(int numBans) {
    return {{"myTeamBans", json::Json::array()}, {"theirTeamBans", json::Json::array()}, {"numBans", numBans}};
}

QString masteryAnswer() {
    std::vector<int> ids;
    for (const auto& [lane, champions] : pickLists())  // std::map: lanes in ascending order
        ids.insert(ids.end(), champions.begin(), champions.end());
    json::Json list = json::Json::array();
    // The points fall by 10000 per champion, so the order of the pick lists is the order of
    // mastery. The first id, 143, gets level 202 and 500000 points, the second, 21, level 19 and
    // 490000, the tenth, 82, level 91 and 410000.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto n = static_cast<std::int64_t>(i);
        list.push_back({{"championId", ids[i]},
                        {"championLevel", i == 0 ? 202 : 10 + 9 * n},
                        {"championPoints", 500000 - 10000 * n}});
    }
    return jsonText(list);
}

// Edits the parsed session in three places: names for the player's team, then one enemy champion
// in the team list and in that enemy's pick action. Each part is a copy that is written back, and
// a part of the wrong shape is left as it is.
QString draftAllSession(const QString& text) {
    json::Json session = jsonObject(text);
    if (auto team = objects(member(session, "myTeam"))) {
        for (json::Json& m : *team) {
            const auto cell = integer(member(m, "cellId"));
            if (!cell) continue;
            // Only the cells named in draftPlayerNames() are made visible; a member in another
            // cell keeps what the fixture says of him.
            const auto found = draftPlayerNames().find(static_cast<int>(*cell));
            if (found == draftPlayerNames().end()) continue;
            m["gameName"] = found->second.toStdString();
            m["tagLine"] = "MINTA";
            m["nameVisibilityType"] = "VISIBLE";
        }
        session["myTeam"] = *team;
    }
    if (auto team = objects(member(session, "theirTeam"))) {
        for (json::Json& m : *team)
            if (integer(member(m, "cellId")) == draftAllEnemyCell) m["championId"] = draftAllEnemyChampion;
        session["theirTeam"] = *team;
    }
    // The enemy's champion goes into his pick actions too, so that the action list and the team
    // list agree. The actions are nested: a list of turns, each itself a list of actions.
    if (const auto turns = member(session, "actions"); turns && turns->is_array()) {
        json::Json actions = *turns;
        for (json::Json& turn : actions) {
            if (!turn.is_array()) continue;
            for (json::Json& action : turn)
                if (action.is_object() && integer(member(action, "actorCellId")) == draftAllEnemyCell &&
                    member(action, "type") == json::Json("pick"))
                    action["championId"] = draftAllEnemyChampion;
        }
        session["actions"] = actions;
    }
    return jsonText(session);
}

void addLiveAnswers(Answers& table, const json::Json& profile, const QString& folder) {
    json::Json live = jsonObject(fixtureText(QStringLiteral("live-client-game.json"), folder));
    const auto summoner = member(profile, "summoner");
    const auto name = summoner ? text(member(*summoner, "gameName")) : std::nullopt;
    const auto tag = summoner ? text(member(*summoner, "tagLine")) : std::nullopt;
    // The identity is written only when both halves of the name are known; otherwise the live
    // fixture keeps its own players.
    if (name && tag) {
        const std::string riotId = (*name + QLatin1Char('#') + *tag).toStdString();
        const json::Json identity = {{"riotId", riotId},
                                     {"riotIdGameName", name->toStdString()},
                                     {"riotIdTagLine", tag->toStdString()},
                                     {"summonerName", riotId}};
        // Only the four identity keys are overwritten, so the fixture's level, gold and other
        // values of the active player stay. A part that cannot be merged is removed, so that it
        // does not show a different player from the profile.
        if (auto active = member(live, "activeplayer"); active && active->is_object()) {
            merge(*active, identity);
            live["activeplayer"] = *active;
        } else {
            live.erase("activeplayer");
        }
        // The fixture's own entry is found by its game name and takes the same identity as the
        // active player, so the two answers describe one person.
        if (auto players = objects(member(live, "playerlist"))) {
            for (json::Json& p : *players)
                if (text(member(p, "riotIdGameName")) == QStringLiteral("Te")) merge(p, identity);
            live["playerlist"] = *players;
        } else {
            live.erase("playerlist");
        }
    }
    // The one live text is split into an answer per part; a part that was removed above still gets
    // its table entry, made from a missing value.
    for (const char* key : {"activeplayer", "playerlist", "eventdata", "gamestats"})
        table[QStringLiteral("/liveclientdata/") + QLatin1String(key)] = jsonText(member(live, key));
}

void addDraftAnswers(Answers& table, Scene scene, const QString& folder) {
    // A text that does not parse becomes a null value, which is no list, so the champion answers
    // are then simply left out.
    const json::Json champions =
        json::parse(fixtureText(QStringLiteral("client-champions.json"), folder).toStdString()).value_or(json::Json());
    if (const auto list = objects(std::optional<json::Json>(champions))) {
        for (const json::Json& champion : *list)
            if (const auto id = integer(member(champion, "id")))
                table[client::paths::gameDataChampion(*id)] = jsonText(champion);
    }
    // The text replacements come before banPhase() and draftAllSession(), which write the session
    // out anew from parsed JSON: patterns spelled with the fixture's own spacing could no longer
    // be relied on to match after that.
    QString session = replaced(fixtureText(QString::fromLatin1(swapsRewrite().fixture), folder), swapsRewrite());
    if (scene == Scene::draftAll) session = replaced(session, tradeRewrite());
    // The draft scenes not named here use the session with just the swaps added.
    switch (scene) {
        case Scene::build: session = replaced(session, lockInRewrite()); break;
        case Scene::draftBan:
        case Scene::draftFull: session = banPhase(session); break;
        case Scene::draftAll: session = draftAllSession(session); break;
        default: break;
    }
    table[client::LCUEvents::champSelectPath] = session;
}

}  // namespace

const TextRewrite& swapsRewrite() {
    // The replacement consists of two members, so the one match also adds `positionSwaps` beside
    // `pickOrderSwaps`. The text must stay valid between its neighbours, hence no comma at either
    // end.
    static const TextRewrite r{
        "champ-select.json", QStringLiteral("\"pickOrderSwaps\": []"),
        QStringLiteral("\"pickOrderSwaps\": [{\"cellId\":4,\"id\":2,\"state\":\"AVAILABLE\"}], "
                       "\"positionSwaps\": [{\"cellId\":3,\"id\":1,\"state\":\"RECEIVED\"}]")};
    return r;
}

const TextRewrite& tradeRewrite() {
    static const TextRewrite r{"champ-select.json", QStringLiteral("\"trades\": []"),
                               QStringLiteral("\"trades\": [{\"cellId\":1,\"id\":3,\"state\":\"SENT\"}]")};
    return r;
}

const TextRewrite& lockInRewrite() {
    // The pattern runs across the neighbouring keys up to id 16, so other unfinished actions are
    // not touched. Both flags change together: an action that is completed must no longer be in
    // progress.
    static const TextRewrite r{
        "champ-select.json", QStringLiteral("\"completed\":false,\"id\":16,\"isAllyAction\":true,\"isInProgress\":true"),
        QStringLiteral("\"completed\":true,\"id\":16,\"isAllyAction\":true,\"isInProgress\":false")};
    return r;
}

const std::vector<TextRewrite>& swiftplayRewrites() {
    // Neither replacement produces text that the other pattern matches, so the order of the two
    // does not matter.
    static const std::vector<TextRewrite> r = {
        {"lcu-lobby-swiftplay.json", QStringLiteral("\"championId\": 267"), QStringLiteral("\"championId\": 145")},
        {"lcu-lobby-swiftplay.json", QStringLiteral("\"championId\": 99"), QStringLiteral("\"championId\": 143")},
    };
    return r;
}

const std::map<QString, std::vector<int>>& pickLists() {
    // The order within a list counts: masteryAnswer() gives the champions falling points from the
    // front of the first list to the end of the last.
    static const std::map<QString, std::vector<int>> lists = {
        {QStringLiteral("adc"), {143, 21, 136, 4, 74}},
        {QStringLiteral("support"), {20, 888, 9, 223, 82}},
    };
    return lists;
}

const std::vector<int>& midPickList() {
    static const std::vector<int> list = {103, 61, 4};
    return list;
}

const std::map<int, QString>& draftPlayerNames() {
    static const std::map<int, QString> names = {
        {0, QStringLiteral("Ally1")}, {1, QStringLiteral("Ally2")}, {3, QStringLiteral("Ally3")}};
    return names;
}

const std::vector<SampleGame>& sampleGames() {
    static const std::vector<SampleGame> games = [] {
        std::vector<SampleGame> out;
        for (int k = 0; k < 15; ++k) {
            // Counts down from 15 to 1, so the first game has the highest id, 9115, and the last
            // 9101. Every third value of c plays champion 81, the others 222. The games with c of
            // 15, 11, 10, 6, 5 and 1 are wins: six of fifteen.
            const int c = 15 - k;
            out.push_back({9100 + c, c % 3 == 0 ? 81 : 222, c % 5 == 0 || c % 5 == 1});
        }
        return out;
    }();
    return games;
}

QString sessionTemplate(int map, const QString& mode, int queue, const QString& description) {
    // All markers are filled in one pass, so a percent sign inside a value is not taken for a
    // marker, and %2 is used twice. The values are not escaped: the mode and description must hold
    // no quote or backslash.
    return QStringLiteral("{\"map\":{\"id\":%1,\"gameMode\":\"%2\"},\"gameData\":{\"queue\":{\"id\":%3,"
                          "\"gameMode\":\"%2\",\"description\":\"%4\"}}}")
        .arg(QString::number(map), mode, QString::number(queue), description);
}

std::vector<json::Json> listedGames(const json::Json& profile) {
    // The list lies two levels down, as `games` inside the history's own `games`. A missing or
    // misshapen level gives an empty list, and answers() then adds no game or timeline.
    const auto history = member(profile, "history");
    if (!history || !history->is_object()) return {};
    const auto games = member(*history, "games");
    if (!games || !games->is_object()) return {};
    return objects(member(*games, "games")).value_or(std::vector<json::Json>{});
}

// One id for the whole home scene: answers() puts it into the summoner, fitGame() gives it to the
// own participant and fitTimeline() looks the player up by it.
QString homePuuid() { return QStringLiteral("puuid-Ally3-MINTA"); }

// Makes the shared full game tell the same story as one entry of the match list. The listed game's
// first participant is the player; his counterpart is the participant with the same champion, and
// stats, winners, identity and times are fitted around him. Without a listed champion, a boolean
// result or a counterpart, the text is returned untouched.
QString fitGame(const QString& fullGame, const json::Json& listedGame, const std::optional<QString>& puuid) {
    json::Json game = jsonObject(fullGame);
    const auto listed = objects(member(listedGame, "participants"));
    if (!listed || listed->empty()) return fullGame;
    const json::Json& first = listed->front();
    const auto champion = integer(member(first, "championId"));
    const json::Json stats = objectOr(member(first, "stats"));
    const auto win = member(stats, "win");
    if (!champion || !win || !win->is_boolean()) return fullGame;
    const bool won = win->get<bool>();

    std::vector<json::Json> participants = objects(member(game, "participants")).value_or(std::vector<json::Json>{});
    const auto own = std::find_if(participants.begin(), participants.end(),
                                  [&](const json::Json& p) { return integer(member(p, "championId")) == champion; });
    if (own == participants.end()) return fullGame;
    const auto team = integer(member(*own, "teamId"));
    for (auto it = participants.begin(); it != participants.end(); ++it) {
        json::Json s = objectOr(member(*it, "stats"));
        // The result follows from the side: if the player's team is 100 and lost, everyone in team
        // 100 gets false and everyone in team 200 true. The player's other listed stats are then
        // laid over his own.
        s["win"] = integer(member(*it, "teamId")) == team ? won : !won;
        if (it == own) merge(s, stats);
        (*it)["stats"] = s;
    }
    // The own participant is the player: the game's reader finds him by his puuid.
    const auto ownId = integer(member(*own, "participantId"));
    game["participants"] = participants;
    if (puuid && ownId) {
        std::vector<json::Json> identities =
            objects(member(game, "participantIdentities")).value_or(std::vector<json::Json>{});
        const std::string mine = puuid->toStdString();
        // The player's puuid changes places with the own participant's. If participant 3 held A
        // and participant 7 held the player's P, then 3 ends with P and 7 with A. A is read in a
        // loop of its own, because the second loop may overwrite it before it reaches participant
        // 7.
        std::optional<json::Json> before;
        for (const json::Json& identity : identities)
            if (integer(member(identity, "participantId")) == ownId)
                before = member(objectOr(member(identity, "player")), "puuid");
        for (json::Json& identity : identities) {
            json::Json player = objectOr(member(identity, "player"));
            if (integer(member(identity, "participantId")) == ownId) {
                player["puuid"] = mine;
            } else if (text(member(player, "puuid")) == QString::fromStdString(mine)) {
                // Whoever held the player's puuid takes the own participant's: one player per game.
                if (before) {
                    player["puuid"] = *before;
                } else {
                    player.erase("puuid");
                }
            } else {
                // Skipping the write-back leaves other identities exactly as they were; one
                // without a player does not gain an empty one.
                continue;
            }
            identity["player"] = player;
        }
        game["participantIdentities"] = identities;
    }

    std::vector<json::Json> teams = objects(member(game, "teams")).value_or(std::vector<json::Json>{});
    // Teams carry words where participants carry booleans. For a lost game the own team compares
    // true with false and gets Fail, while the other compares false with false and gets Win.
    for (json::Json& t : teams) t["win"] = (integer(member(t, "teamId")) == team) == won ? "Win" : "Fail";
    game["teams"] = teams;
    // A key missing from the list entry keeps the fixture's value. The duration set here is what
    // fitTimeline() later cuts or extends the timeline to.
    for (const char* key : {"gameId", "gameCreation", "gameDuration"})
        if (const auto value = member(listedGame, key)) game[key] = *value;
    return jsonText(game);
}

namespace {

constexpr std::int64_t minuteMs = 60000;

std::int64_t stamp(const json::Json& frame) { return integer(member(frame, "timestamp")).value_or(0); }

// A champion kill at `ms`, somewhere along the map's diagonal by its order `n`.
json::Json killEvent(std::int64_t ms, std::int64_t killer, std::int64_t victim, std::int64_t n) {
    // The remainder keeps both coordinates between 2500 and 12499 for any n from zero up: n = 1
    // gives 4800 and 6200, n = 5 gives 4000 and 11000.
    return {{"type", "CHAMPION_KILL"},
            {"timestamp", ms},
            {"killerId", killer},
            {"victimId", victim},
            {"assistingParticipantIds", json::Json::array()},
            {"position", {{"x", 2500 + (n * 2300) % 10000}, {"y", 2500 + (n * 3700) % 10000}}}};
}

// The frame's participant frame's total gold, when it has one.
std::optional<std::int64_t> goldOf(const json::Json& frame, const std::string& key) {
    // The key is tested first because `players` is const, and indexing a const object cannot add a
    // missing key.
    const json::Json players = objectOr(member(frame, "participantFrames"));
    return players.contains(key) ? integer(member(players[key], "totalGold")) : std::nullopt;
}

}  // namespace

// Fits the shared timeline to a game already passed through fitGame(), in an order the later steps
// depend on: length, then the sign of the gold difference, then the events. The marks are in
// seconds of game time. If a needed value is missing, the timeline text comes back as it was,
// since nothing is written until the end.
QString fitTimeline(const QString& timelineText, const QString& fittedGame, const QString& puuid,
                    const std::vector<recording::Marker>& marks) {
    const json::Json game = jsonObject(fittedGame);
    json::Json timeline = jsonObject(timelineText);
    const auto frames = objects(member(timeline, "frames"));
    const auto duration = integer(member(game, "gameDuration"));
    if (!frames || frames->empty() || !duration || *duration <= 0) return timelineText;

    std::optional<std::int64_t> ownId;
    for (const json::Json& identity : objects(member(game, "participantIdentities")).value_or(std::vector<json::Json>{}))
        if (text(member(objectOr(member(identity, "player")), "puuid")) == puuid)
            ownId = integer(member(identity, "participantId"));
    const std::vector<json::Json> participants =
        objects(member(game, "participants")).value_or(std::vector<json::Json>{});
    // The test of ownId is needed because two missing ids would compare as equal.
    const auto own = std::find_if(participants.begin(), participants.end(),
                                  [&](const json::Json& p) { return ownId && integer(member(p, "participantId")) == ownId; });
    if (own == participants.end()) return timelineText;
    const json::Json stats = objectOr(member(*own, "stats"));
    const auto team = integer(member(*own, "teamId"));
    const auto kills = integer(member(stats, "kills"));
    const auto deaths = integer(member(stats, "deaths"));
    const auto win = member(stats, "win");
    // `allies` includes the player himself, so the gold sums cover his whole team and an assist
    // must look for another id.
    std::vector<std::int64_t> allies;
    std::vector<std::int64_t> enemies;
    for (const json::Json& p : participants) {
        const auto id = integer(member(p, "participantId"));
        if (!id) continue;
        (integer(member(p, "teamId")) == team ? allies : enemies).push_back(*id);
    }
    // An enemy is required because the kills, deaths and assists below index into `enemies`, by a
    // remainder of its size or by its front.
    if (!team || !kills || !deaths || *kills < 0 || *deaths < 0 || !win || !win->is_boolean() || enemies.empty())
        return timelineText;
    const std::int64_t endMs = *duration * 1000;
    using Kind = recording::Marker::Kind;
    // The marks within the game, by kind, in milliseconds.
    std::vector<std::pair<Kind, std::int64_t>> pins;
    bool dragonMark = false;  // a dragon mark within the game, the first one read
    bool dragonOurs = true;
    for (const recording::Marker& mark : marks) {
        // Rounded to the nearest millisecond: 12.3456 seconds becomes 12346. Marks before the
        // start or after the end are left out, so they cannot bring back events past the game's
        // length.
        const std::int64_t ms = std::llround(mark.gameTime * 1000);
        if (ms < 0 || ms > endMs) continue;
        pins.emplace_back(mark.kind, ms);
        // The first dragon mark alone decides whose dragon it is, and a mark that does not tell
        // the side counts as the player's.
        if (mark.kind == Kind::dragon && !dragonMark) {
            dragonMark = true;
            dragonOurs = mark.ally.value_or(true);
        }
    }

    // The length: the frames up to the game's end, the last carried on at its last minute's pace.
    std::vector<json::Json> kept;
    // The frames must be in ascending order, as the first one past the end stops the copy. A frame
    // exactly at the end is kept.
    for (const json::Json& frame : *frames) {
        if (stamp(frame) > endMs) break;
        kept.push_back(frame);
    }
    if (kept.empty()) return timelineText;
    // With the end at 1500000 and the last frame at 1380000, frames at 1440000 and 1500000 are
    // added. A player whose gold went from 10000 to 10400 gets 10800 and then 11200. A drop counts
    // as no gain, and with a single frame to go by the gold stays level.
    while (stamp(kept.back()) + minuteMs <= endMs) {
        const json::Json& last = kept.back();
        json::Json next = last;
        next["timestamp"] = stamp(last) + minuteMs;
        // The copied frame would otherwise repeat the last frame's events with their old times.
        next["events"] = json::Json::array();
        json::Json players = objectOr(member(last, "participantFrames"));
        for (auto it = players.begin(); it != players.end(); ++it) {
            const auto now = goldOf(last, it.key());
            const auto before = kept.size() > 1 ? goldOf(kept[kept.size() - 2], it.key()) : std::nullopt;
            if (now && before && it.value().is_object()) it.value()["totalGold"] = *now + std::max<std::int64_t>(0, *now - *before);
        }
        next["participantFrames"] = players;
        // This comes after the final use of `last`, because growing the vector may move its
        // elements and leave that reference dangling.
        kept.push_back(std::move(next));
    }

    // The sign: the teams trade their gold when the player's side ends on the wrong side of even.
    std::int64_t diff = 0;
    // Positive when the player's team leads in the final frame; missing gold counts as zero. With
    // 48000 against 52000 the difference is -4000, which contradicts a win and causes the swap
    // below. An even score is left alone for either result.
    for (const std::int64_t id : allies) diff += goldOf(kept.back(), std::to_string(id)).value_or(0);
    for (const std::int64_t id : enemies) diff -= goldOf(kept.back(), std::to_string(id)).value_or(0);
    if (win->get<bool>() ? diff < 0 : diff > 0) {
        for (json::Json& frame : kept) {
            json::Json players = objectOr(member(frame, "participantFrames"));
            // Ally and enemy are paired by position and trade gold in every frame, so the whole
            // curve is mirrored and not just its end. With complete teams of equal size the
            // difference changes sign exactly. A pair lacking gold on either side is left alone in
            // that frame.
            for (std::size_t i = 0; i < allies.size() && i < enemies.size(); ++i) {
                const std::string a = std::to_string(allies[i]);
                const std::string b = std::to_string(enemies[i]);
                const auto goldA = goldOf(frame, a);
                const auto goldB = goldOf(frame, b);
                if (!goldA || !goldB || !players[a].is_object() || !players[b].is_object()) continue;
                players[a]["totalGold"] = *goldB;
                players[b]["totalGold"] = *goldA;
            }
            frame["participantFrames"] = players;
        }
    }

    // The events: none after the end, the player's own kills and deaths those of his line. A
    // dragon mark takes the first dragon along to its time.
    std::optional<json::Json> dragon;
    // The player's own kills and deaths are dropped here because new ones, as many as his stats
    // say, are placed below. When a dragon mark exists, the first dragon is taken out and kept for
    // its new time; later dragons stay where they are.
    for (json::Json& frame : kept) {
        json::Json events = json::Json::array();
        for (const json::Json& e : objects(member(frame, "events")).value_or(std::vector<json::Json>{})) {
            if (integer(member(e, "timestamp")).value_or(0) > endMs) continue;
            const QString type = text(member(e, "type")).value_or(QString());
            const bool mine = type == QStringLiteral("CHAMPION_KILL") &&
                              (integer(member(e, "killerId")) == ownId || integer(member(e, "victimId")) == ownId);
            const bool moved = dragonMark && !dragon && type == QStringLiteral("ELITE_MONSTER_KILL") &&
                               text(member(e, "monsterType")) == QStringLiteral("DRAGON");
            if (moved) dragon = e;
            if (!mine && !moved) events.push_back(e);
        }
        frame["events"] = events;
    }
    // Files an event under the last frame that starts at or before it: with a frame each minute,
    // 95000 goes into the one at 60000. An event before the first frame is dropped. It is appended
    // at the end, so the frames need the sort further down.
    const auto place = [&](std::int64_t ms, json::Json event) {
        auto frame = std::find_if(kept.rbegin(), kept.rend(), [&](const json::Json& f) { return stamp(f) <= ms; });
        if (frame != kept.rend()) (*frame)["events"].push_back(std::move(event));
    };
    const std::int64_t count = *kills + *deaths;
    // Keeps the invented events off both ends of the game. With an end of 1500000 they fall
    // between 90000 and 1470000. In a game of 60000 the quarter takes over, giving 15000 to 45000,
    // so the span does not become negative.
    const std::int64_t from = std::min<std::int64_t>(90000, endMs / 4);
    const std::int64_t span = endMs - std::min<std::int64_t>(30000, endMs / 4) - from;
    std::vector<std::pair<std::int64_t, bool>> spread;  // when, and whether a kill (else a death)
    // Each event sits in the middle of an equal share, and the integer division scatters the kills
    // evenly among the deaths. For 2 kills, 1 death and an end of 1500000 this gives a death at
    // 320000 and kills at 780000 and 1240000. With neither kills nor deaths the loop does not run,
    // so nothing is divided by zero.
    for (std::int64_t j = 0; j < count; ++j)
        spread.emplace_back(from + span * (2 * j + 1) / (2 * count), (j + 1) * *kills / count > j * *kills / count);
    // Each kill or death mark takes the nearest of the player's own of its kind not yet moved.
    std::vector<bool> moved(spread.size(), false);
    // Marks move events rather than add them, so the totals still equal the player's stats, and a
    // mark beyond them is passed over. In the example above a kill mark at 900000 takes the kill
    // at 780000, 120000 away, not the one at 1240000. On a tie the earlier entry wins.
    for (const auto& [kind, ms] : pins) {
        if (kind != Kind::kill && kind != Kind::death) continue;
        std::optional<std::size_t> nearest;
        for (std::size_t i = 0; i < spread.size(); ++i) {
            if (moved[i] || spread[i].second != (kind == Kind::kill)) continue;
            if (!nearest || std::abs(spread[i].first - ms) < std::abs(spread[*nearest].first - ms)) nearest = i;
        }
        if (!nearest) continue;
        spread[*nearest].first = ms;
        moved[*nearest] = true;
    }
    // After the moves `spread` may be out of time order, which does no harm: the index only takes
    // the enemies in turn and varies the position, and the events are sorted later.
    for (std::size_t j = 0; j < spread.size(); ++j) {
        const auto [ms, kill] = spread[j];
        const std::int64_t other = enemies[j % enemies.size()];
        const auto n = static_cast<std::int64_t>(j);
        place(ms, kill ? killEvent(ms, *ownId, other, n) : killEvent(ms, other, *ownId, n));
    }
    // An assist mark: a teammate's kill the player helped with; a dragon mark: the dragon, the
    // player's own when his side took it.
    const auto mate = std::find_if(allies.begin(), allies.end(), [&](std::int64_t id) { return id != *ownId; });
    // Starts as the player's own team and is replaced by the id of any participant on another one,
    // so it has a value even if the enemies carry no team id.
    std::int64_t enemyTeam = *team;
    for (const json::Json& p : participants)
        if (const auto t = integer(member(p, "teamId")); t && *t != *team) enemyTeam = *t;
    for (const auto& [kind, ms] : pins) {
        if (kind == Kind::assist && mate != allies.end()) {
            // The victim is the first enemy, and every assist uses the same `count` for its place
            // on the map, one past the last index used for a kill or death.
            json::Json event = killEvent(ms, *mate, enemies.front(), count);
            event["assistingParticipantIds"] = json::Json::array({*ownId});
            place(ms, std::move(event));
        } else if (kind == Kind::dragon && dragonMark) {
            // Uses the dragon taken out of the events above, with its details, or a made-up one if
            // the timeline had none. This is the same mark that set dragonOurs, since `pins` keeps
            // the order of the marks.
            json::Json event = dragon.value_or(json::Json{{"type", "ELITE_MONSTER_KILL"},
                                                          {"monsterType", "DRAGON"},
                                                          {"monsterSubType", "FIRE_DRAGON"},
                                                          {"position", {{"x", 9866}, {"y", 4414}}}});
            event["timestamp"] = ms;
            event["killerId"] = dragonOurs ? *ownId : enemies.front();
            event["teamId"] = dragonOurs ? *team : enemyTeam;
            place(ms, std::move(event));
            dragonMark = false;  // one dragon moved: a second mark adds none
        }
    }
    for (json::Json& frame : kept) {
        std::vector<json::Json> events = objects(member(frame, "events")).value_or(std::vector<json::Json>{});
        // place() only appends, so each frame is put back in time order here. The stable sort
        // leaves events of the same millisecond in the order they were added.
        std::stable_sort(events.begin(), events.end(), [](const json::Json& a, const json::Json& b) {
            return integer(member(a, "timestamp")).value_or(0) < integer(member(b, "timestamp")).value_or(0);
        });
        frame["events"] = events;
    }
    timeline["frames"] = kept;
    return jsonText(timeline);
}

// Lets the preview recordings be made for the listed games and files their marks by game id, so
// that answers() can hand each timeline the marks of its own recording.
std::map<std::int64_t, std::vector<recording::Marker>> recordedMarks(const std::vector<json::Json>& listedGames) {
    std::vector<recording::ListedGame> games;
    for (const json::Json& game : listedGames) {
        recording::ListedGame listed{integer(member(game, "gameId")), std::nullopt,
                                     integer(member(game, "gameDuration")).value_or(0)};
        // The list gives milliseconds and the date takes seconds; the division is in floating
        // point, so 1500 becomes 1.5. A game without a creation time is still passed on, with no
        // date.
        if (const auto created = integer(member(game, "gameCreation")))
            listed.played = Date::fromUnix(static_cast<double>(*created) / 1000.0);
        games.push_back(listed);
    }
    std::map<std::int64_t, std::vector<recording::Marker>> out;
    // A recording without a game id is left out, and of several for one game the last one's marks
    // stand.
    for (const recording::Saved& saved : recording::previewRecordings(games))
        if (saved.sidecar.gameId) out[*saved.sidecar.gameId] = saved.sidecar.markers;
    return out;
}

// Resets an action to the ban phase: nothing is completed, and bans are in progress while picks
// wait. Bans and picks lose their champion, except that action 16 gets 103. Any other type keeps
// its champion.
json::Json banAction(json::Json action) {
    const auto kind = text(member(action, "type"));
    action["completed"] = false;
    action["isInProgress"] = kind == QStringLiteral("ban");
    if (kind == QStringLiteral("ban") || kind == QStringLiteral("pick"))
        action["championId"] = integer(member(action, "id")) == 16 ? 103 : 0;
    return action;
}

QString banPhase(const QString& sessionText) {
    json::Json session = jsonObject(sessionText);
    json::Json actions = json::Json::array();
    if (const auto groups = member(session, "actions"); groups && groups->is_array()) {
        for (const json::Json& group : *groups) {
            // A group that holds anything but objects is dropped whole, and a session without
            // usable actions ends up with an empty list.
            const auto list = objects(std::optional<json::Json>(group));
            if (!list) continue;
            json::Json changed = json::Json::array();
            for (const json::Json& action : *list) changed.push_back(banAction(action));
            actions.push_back(std::move(changed));
        }
    }
    session["actions"] = actions;
    session["bans"] = bansOf(10);
    for (const char* side : {"myTeam", "theirTeam"}) {
        std::vector<json::Json> team = objects(member(session, side)).value_or(std::vector<json::Json>{});
        // Both the champion and the intended pick are cleared, as either left in place would still
        // tie a champion to the member.
        for (json::Json& m : team) merge(m, {{"championId", 0}, {"championPickIntent", 0}});
        session[side] = team;
    }
    return jsonText(session);
}

json::Json aramMember(json::Json m, const std::map<std::int64_t, int>& cells) {
    if (const auto cell = integer(member(m, "cellId"))) {
        const auto found = cells.find(*cell);
        // A cell outside the map keeps the champion the fixture gave it; the intent and the
        // position are reset for each member regardless.
        if (found != cells.end()) m["championId"] = found->second;
    }
    m["championPickIntent"] = 0;
    m["assignedPosition"] = "";
    return m;
}

QString aramSession(const QString& sessionText) {
    json::Json session = jsonObject(sessionText);
    // With the actions emptied, no pick is left to supply a champion, so it is set straight on the
    // member: cell 3 gets 145 and cell 4 gets 412.
    session["actions"] = json::Json::array();
    session["bans"] = bansOf(0);
    const std::map<std::int64_t, int> cells = {{3, 145}, {4, 412}};
    std::vector<json::Json> mine = objects(member(session, "myTeam")).value_or(std::vector<json::Json>{});
    for (json::Json& m : mine) m = aramMember(m, cells);
    session["myTeam"] = mine;
    std::vector<json::Json> theirs = objects(member(session, "theirTeam")).value_or(std::vector<json::Json>{});
    for (json::Json& m : theirs) m["championId"] = 0;
    session["theirTeam"] = theirs;
    json::Json bench = json::Json::array();
    for (int n : {222, 63, 37, 147, 101, 45, 1, 235, 25, 117}) bench.push_back({{"championId", n}});
    session["benchChampions"] = bench;
    return jsonText(session);
}

QString coachGameEntry(int i, std::int64_t gameId, int championId, bool win, std::int64_t nowMs) {
    const auto n = [](std::int64_t v) { return QString::number(v); };
    // Entry 0 is dated one day back, lasts 1500 seconds and has 4 kills, 3 deaths and 5 assists.
    // Entry 6 is seven days back, lasts 2082 seconds and has 5, 5 and 5, with 214 minions. The
    // remainders by 5, 4 and 6 repeat together only after 60 entries. The day length is 64-bit, as
    // 25 days in milliseconds would overflow an int.
    return QStringLiteral("{\"gameId\":") + n(gameId) + QStringLiteral(",\"gameCreation\":") +
           n(nowMs - (i + 1) * std::int64_t{86400000}) + QStringLiteral(",\"gameDuration\":") + n(i * 97 + 1500) +
           QStringLiteral(",\"gameMode\":\"CLASSIC\",\"mapId\":11,\"queueId\":420,\"gameType\":\"MATCHED_GAME\","
                          "\"endOfGameResult\":\"GameComplete\",\"participants\":[{\"championId\":") +
           n(championId) +
           QStringLiteral(",\"spell1Id\":4,\"spell2Id\":7,\"timeline\":{\"lane\":\"BOTTOM\",\"role\":\"CARRY\"},"
                          "\"stats\":{\"win\":") +
           (win ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(",\"kills\":") + n(i % 5 + 4) +
           QStringLiteral(",\"deaths\":") + n(i % 4 + 3) + QStringLiteral(",\"assists\":") + n(i % 6 + 5) +
           QStringLiteral(",\"totalMinionsKilled\":") + n(i * 9 + 160) +
           QStringLiteral(",\"neutralMinionsKilled\":8,\"item0\":3031,\"item1\":3006,\"item2\":3094,\"item6\":3363}}]}");
}

QString coachMatches(std::int64_t nowMs) {
    QStringList entries;
    const auto& games = sampleGames();
    for (std::size_t i = 0; i < games.size(); ++i)
        entries << coachGameEntry(static_cast<int>(i), games[i].gameId, games[i].championId, games[i].win, nowMs);
    // Wrapped in `games` twice, the same nesting listedGames() expects of a profile's history.
    return QStringLiteral("{\"games\":{\"games\":[") + entries.join(QLatin1Char(',')) + QStringLiteral("]}}");
}

QString swiftplayLobby(const QString& lobby) {
    QString out = lobby;
    for (const TextRewrite& r : swiftplayRewrites()) out = replaced(out, r);
    return out;
}

void stampChampSelectClock(Answers& table, std::int64_t nowMs) {
    const auto it = table.find(client::LCUEvents::champSelectPath);
    if (it == table.end()) return;
    // The pattern allows spaces around the colon, so it matches the fixture's spelling as well as
    // a session written out from JSON. The result matches again, so the clock can be stamped
    // repeatedly.
    static const QRegularExpression stamp(QStringLiteral("\"internalNowInEpochMs\"\\s*:\\s*\\d+"));
    it->second.replace(stamp, QStringLiteral("\"internalNowInEpochMs\":") + QString::number(nowMs));
}

// `nowMs` dates the coach scene's games, and `english` chooses the queue descriptions of the lobby
// and draft scenes. The champion select clock is not set here but by stampChampSelectClock() on
// the finished table.
Answers answers(Scene scene, bool english, const QString& profileName, const QString& folder, std::int64_t nowMs) {
    const json::Json profile = jsonObject(fixtureText(profileName, folder));
    Answers table;
    table[client::paths::regionLocale()] = QStringLiteral("{\"region\":\"EUNE\"}");
    table[client::paths::currentSummoner()] = jsonText(member(profile, "summoner"));
    table[client::paths::rankedStats()] = jsonText(member(profile, "ranked"));
    table[client::paths::mastery()] = jsonText(member(profile, "mastery"));
    table[client::paths::matches()] = jsonText(member(profile, "history"));
    table[client::paths::championSkins(1, 103)] = fixtureText(QStringLiteral("lcu-skins-ahri.json"), folder);
    table[client::paths::championSkins(1, 143)] = fixtureText(QStringLiteral("lcu-skins-zyra.json"), folder);

    // The summoner must carry the id that the fitted games give their own participant, or the
    // player would not be found in them. This replaces the summoner's answer set above.
    if (scene == Scene::home) {
        if (auto summoner = member(profile, "summoner"); summoner && summoner->is_object()) {
            (*summoner)["puuid"] = homePuuid().toStdString();
            table[client::paths::currentSummoner()] = jsonText(*summoner);
        }
    }

    const auto summoner = member(profile, "summoner");
    const std::optional<QString> ownPuuid =
        scene == Scene::home ? std::optional(homePuuid()) : summoner ? text(member(*summoner, "puuid")) : std::nullopt;
    // Only the home scene needs the marks, as it is the one whose timelines are fitted.
    const auto marks = scene == Scene::home ? recordedMarks(listedGames(profile))
                                            : std::map<std::int64_t, std::vector<recording::Marker>>{};
    // Read once: the games not fitted share one copy of each text.
    const QString fullGame = fixtureText(QStringLiteral("lcu-game-full.json"), folder);
    const QString timeline = fixtureText(QStringLiteral("lcu-timeline.json"), folder);
    for (const json::Json& game : listedGames(profile)) {
        const auto id = integer(member(game, "gameId"));
        if (!id) continue;
        // After a game only the full game has to agree with the list, so that scene gets fitted
        // games but the plain timeline; home gets both fitted.
        const QString full =
            scene == Scene::aftergame || scene == Scene::home ? fitGame(fullGame, game, ownPuuid) : fullGame;
        table[client::paths::game(*id)] = full;
        const auto marked = marks.find(*id);
        // This takes `full` as fitted just above, because fitTimeline() reads the duration, the
        // player's line and the result from it. A game without a recording passes an empty list of
        // marks.
        table[client::paths::timeline(*id)] =
            scene == Scene::home ? fitTimeline(timeline, full, homePuuid(),
                                               marked == marks.end() ? std::vector<recording::Marker>{} : marked->second)
                                 : timeline;
    }

    const QString draftDescription = english ? QStringLiteral("Draft Pick") : QStringLiteral("Draft mód");
    switch (scene) {
        case Scene::lobby:
        case Scene::lobbyFull:
        case Scene::readyCheck:
            // The three lobby scenes share their answers but for two points: the ready check
            // reports a different phase, and the full lobby replaces the profile's mastery with
            // one built from the pick lists.
            table[client::LCUEvents::phasePath] = phase(scene == Scene::readyCheck ? "Matchmaking" : "Lobby");
            table[client::LCUEvents::gameflowSessionPath] =
                sessionTemplate(11, QStringLiteral("CLASSIC"), 420,
                                english ? QStringLiteral("Ranked Solo/Duo") : QStringLiteral("Rangsorolt egyéni/páros"));
            table[client::LCUEvents::lobbyPath] = QStringLiteral(
                "{\"gameConfig\":{\"gameMode\":\"CLASSIC\",\"mapId\":11,\"queueId\":420,\"showPositionSelector\":true},"
                "\"localMember\":{\"firstPositionPreference\":\"BOTTOM\",\"secondPositionPreference\":\"UTILITY\"}}");
            if (scene == Scene::lobbyFull) table[client::paths::mastery()] = masteryAnswer();
            break;
        case Scene::draft:
        case Scene::build:
        case Scene::draftBan:
        case Scene::draftMine:
        case Scene::draftFull:
        case Scene::draftAll:
        case Scene::draftError:
            table[client::LCUEvents::phasePath] = phase("ChampSelect");
            table[client::LCUEvents::gameflowSessionPath] = sessionTemplate(11, QStringLiteral("CLASSIC"), 400, draftDescription);
            // The draft scenes have phase and queue in common; what sets them apart in this table
            // is the champion select session alone.
            addDraftAnswers(table, scene, folder);
            break;
        case Scene::aram:
            table[client::LCUEvents::phasePath] = phase("ChampSelect");
            table[client::LCUEvents::gameflowSessionPath] = sessionTemplate(12, QStringLiteral("ARAM"), 450, QStringLiteral("ARAM"));
            table[client::LCUEvents::champSelectPath] = aramSession(fixtureText(QStringLiteral("champ-select.json"), folder));
            break;
        case Scene::game:
            table[client::LCUEvents::phasePath] = phase("InProgress");
            table[client::LCUEvents::gameflowSessionPath] = sessionTemplate(11, QStringLiteral("CLASSIC"), 400, draftDescription);
            addLiveAnswers(table, profile, folder);
            break;
        case Scene::home: table[client::LCUEvents::phasePath] = phase("None"); break;
        case Scene::aftergame: table[client::LCUEvents::phasePath] = phase("EndOfGame"); break;
        case Scene::coach:
            table[client::LCUEvents::phasePath] = phase("None");
            // The coach scene has an account and a match list of its own, which overwrite the
            // profile's answers set at the top.
            table[client::paths::currentSummoner()] = QStringLiteral(
                "{\"gameName\":\"Player\",\"tagLine\":\"EUNE\",\"summonerId\":1,\"puuid\":\"preview-account\"}");
            table[client::paths::matches()] = coachMatches(nowMs);
            break;
        case Scene::mayhem:
            table[client::LCUEvents::phasePath] = phase("ChampSelect");
            table[client::LCUEvents::gameflowSessionPath] =
                sessionTemplate(12, QStringLiteral("KIWI"), 2400, QStringLiteral("ARAM: Mayhem"));
            table[client::LCUEvents::champSelectPath] = fixtureText(QStringLiteral("champ-select-mayhem-banpick.json"), folder);
            table[client::paths::offeredChampions()] =
                fixtureText(QStringLiteral("champ-select-mayhem-subset.json"), folder);
            break;
        case Scene::swiftplay: {
            table[client::LCUEvents::phasePath] = phase("Lobby");
            table[client::LCUEvents::gameflowSessionPath] =
                sessionTemplate(11, QStringLiteral("SWIFTPLAY"), 480, QStringLiteral("Swiftplay"));
            // The rewritten lobby is kept in one variable and feeds both the lobby answer and the
            // separate player slots answer, so the two name the same champions.
            const QString lobby = swiftplayLobby(fixtureText(QStringLiteral("lcu-lobby-swiftplay.json"), folder));
            table[client::LCUEvents::lobbyPath] = lobby;
            const auto local = member(jsonObject(lobby), "localMember");
            table[client::LobbyRequests::playerSlotsPath] =
                jsonText(local ? member(*local, "playerSlots") : std::nullopt);
            break;
        }
    }
    return table;
}

}  // namespace tovlin::app::preview
