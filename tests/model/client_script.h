// The League client's side of a scripted session on the client stand-in: the followed paths
// answer what the script holds now (404 for nothing) and, while the socket is up, each change
// is pushed as an event; the profile's reads answer the stored fixtures.
#pragma once

#include "model_rig.h"

#include "foundation/json_record.h"
#include "support/fixtures.h"

#include <cstdint>
#include <map>
#include <optional>

namespace tovlin::model::test {

using json::Json;

// These constants serve both as keys of the script's map and as the paths of its events, so a test
// that changes a value must pass the same spelling the constructor routed.
inline const QString scriptedPhase = QStringLiteral("/lol-gameflow/v1/gameflow-phase");
inline const QString scriptedLobby = QStringLiteral("/lol-lobby/v2/lobby");
inline const QString scriptedChampSelect = QStringLiteral("/lol-champ-select/v1/session");
inline const QString gameflowPath = QStringLiteral("/lol-gameflow/v1/session");
inline const QString scriptedReadyCheck = QStringLiteral("/lol-matchmaking/v1/ready-check");

// The two members are empty objects, so only their count carries meaning: 2 present of a
// maxLobbySize of 5.
inline Json lobbyJson() {
    return Json::parse(R"({"members":[{},{}],
        "gameConfig":{"queueId":420,"gameMode":"CLASSIC","mapId":11,"showPositionSelector":true,
                      "maxLobbySize":5,"isCustom":false},
        "localMember":{"firstPositionPreference":"MIDDLE","secondPositionPreference":"UTILITY"}})");
}

// The queue is fixed at 420; only the phase and the game id vary. The id lands beside "queue" in
// the parsed "gameData" object.
inline Json gameflowJson(const char* phase, std::int64_t id) {
    Json j = Json::parse(R"({"map":{"id":11,"gameMode":"CLASSIC"},
        "gameData":{"queue":{"id":420,"gameMode":"CLASSIC","description":"Ranked Solo/Duo"}}})");
    j["phase"] = phase;
    j["gameData"]["gameId"] = id;
    return j;
}

// The state stays "InProgress" whatever the response, so an accepted check still reads as running
// until a test sets another value or nothing.
inline Json readyCheckJson(const char* response) {
    Json j = Json::parse(R"({"state":"InProgress","timer":3.0})");
    j["playerResponse"] = response;
    return j;
}

// The history after the game: the ended game first, in the ranked queue.
inline QByteArray historyAfterGame(std::int64_t gameId) {
    Json h = Json::parse(tovlin::test::fixture(QStringLiteral("client/match-history-15.json")).toStdString());
    // A reference into h, so the writes below change the document that is dumped. The fixture's
    // first game is overwritten, not pushed down, which keeps the list at its stored length.
    Json& first = h["games"]["games"][0];
    first["gameId"] = gameId;
    first["queueId"] = 420;
    first["gameCreation"] = 1766000500000LL;
    return QByteArray::fromStdString(json::dump(h));
}

// The same points stand in two places of the answer, the map by queue and the list of queues. Both
// become 63, so a reader of either sees the same change.
inline QByteArray rankedAfterGame() {
    Json r = Json::parse(tovlin::test::fixture(QStringLiteral("client/ranked-stats.json")).toStdString());
    r["queueMap"]["RANKED_SOLO_5x5"]["leaguePoints"] = 63;
    for (Json& q : r["queues"])
        if (q.value("queueType", "") == "RANKED_SOLO_5x5") q["leaguePoints"] = 63;
    return QByteArray::fromStdString(json::dump(r));
}

// The League client's side of the session: what each followed path answers now, pushed as an
// event on every change when the socket is up.
class ClientScript {
public:
    // The map is filled before the loop because only paths already in it get a GET route. A path
    // first set later would be pushed as an event but not routed here.
    explicit ClientScript(ModelRig& rig) : m_rig(rig) {
        set(scriptedPhase, Json("Lobby"));
        m_values[scriptedReadyCheck] = std::nullopt;
        m_values[scriptedChampSelect] = std::nullopt;
        m_values[gameflowPath] = gameflowJson("Lobby", 0);
        m_values[scriptedLobby] = lobbyJson();
        for (const auto& [path, value] : m_values) route(path);
        // The handlers hold this object's address, so it must stay in place for as long as the
        // client may call them. The value changes before the 204 is returned: a read that follows
        // the answer finds "Accepted".
        m_rig.client->route("POST", "/lol-matchmaking/v1/ready-check/accept", [this](const tovlin::test::HttpRequestSeen&) {
            ++accepts;
            set(scriptedReadyCheck, readyCheckJson("Accepted"));
            return tovlin::test::HttpAnswer{204, {}, {}, 0, false};
        });
        const QByteArray summoner = tovlin::test::fixture(QStringLiteral("client/current-summoner.json"));
        // From here on the bodies are fixed answers outside the map, so set() neither changes nor
        // pushes them.
        m_rig.answer("/lol-summoner/v1/current-summoner", summoner);
        m_rig.answer("/lol-ranked/v1/current-ranked-stats", tovlin::test::fixture(QStringLiteral("client/ranked-stats.json")));
        m_rig.answer("/lol-champion-mastery/v1/local-player/champion-mastery",
                     tovlin::test::fixture(QStringLiteral("client/champion-mastery.json")));
        m_rig.answer("/lol-champions/v1/owned-champions-minimal",
                     tovlin::test::fixture(QStringLiteral("client/owned-champions-minimal.json")));
        m_rig.answer("/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20",
                     tovlin::test::fixture(QStringLiteral("client/match-history-15.json")));
        m_rig.answer("/riotclient/region-locale", R"({"region":"EUW","locale":"en_US"})");
        m_rig.answer("/lol-champ-select/v1/pickable-champion-ids", "[1,103,99,11,12]");
    }

    // The value is stored before the check of pushing, so a silent change is still found by the
    // next GET. Nothing is compared: setting the same value twice sends two events.
    void set(const QString& path, std::optional<Json> value) {
        m_values[path] = std::move(value);
        if (!pushing) return;
        // Read back from the map, since the argument has been moved from.
        const auto& v = m_values[path];
        if (v) m_rig.client->sendEvent(path, QStringLiteral("Update"), QByteArray::fromStdString(json::dump(*v)));
        else m_rig.client->sendEvent(path, QStringLiteral("Delete"), std::nullopt);
    }

    // Gives the history and ranked paths new bodies under the same query string as the constructor
    // used. No event goes out from here, so the model sees them only when it reads again.
    void afterGame(std::int64_t gameId) {
        m_rig.answer("/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20",
                     historyAfterGame(gameId));
        m_rig.answer("/lol-ranked/v1/current-ranked-stats", rankedAfterGame());
    }

    // Clear it to change values without events, as when only polling could notice them.
    bool pushing = true;
    int accepts = 0;

private:
    void route(const QString& path) {
        m_rig.client->route("GET", path.toUtf8(), [this, path](const tovlin::test::HttpRequestSeen&) {
            // Looked up at each request, not captured, so one route serves every later value of
            // its path.
            const auto& v = m_values[path];
            if (!v) return tovlin::test::HttpAnswer::json(R"({"errorCode":"RPC_ERROR","httpStatus":404})", 404);
            return tovlin::test::HttpAnswer::json(QByteArray::fromStdString(json::dump(*v)));
        });
    }

    ModelRig& m_rig;
    // An empty optional means the path is known but holds nothing now, which GET answers with 404.
    std::map<QString, std::optional<Json>> m_values;
};

}  // namespace tovlin::model::test
