#include "serve_peers.h"

#include "peer_environment.h"
#include "foundation/json_record.h"
#include "support/fake_claude.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::test {

namespace {
const QByteArray phasePath = "/lol-gameflow/v1/gameflow-phase";
}

ServePeers::ServePeers() {
    staticData.serveFixtures();
    // A constructor cannot use ASSERT_TRUE, which returns from its function, so a failed start is
    // recorded and the test goes on.
    EXPECT_TRUE(client.start());
}

void ServePeers::routeClientFixture(const char* path, const char* file) {
    client.route("GET", path, HttpAnswer::json(fixture(QStringLiteral("client/") + QString::fromLatin1(file))));
}

void ServePeers::routePlayer() {
    routeClientFixture("/lol-summoner/v1/current-summoner", "current-summoner.json");
    routeClientFixture("/lol-ranked/v1/current-ranked-stats", "ranked-stats.json");
    routeClientFixture("/lol-champion-mastery/v1/local-player/champion-mastery", "champion-mastery.json");
    routeClientFixture("/riotclient/region-locale", "region-locale.json");
}

// Puts the current summoner's identity on the first participant of the fixture game, so that the
// game counts as the player's own under the given id. The timeline is served as it stands.
void ServePeers::routeOwnGame(std::int64_t gameId) {
    const auto clientFixture = [](const char* name) { return fixture(QStringLiteral("client/") + QString::fromLatin1(name)); };
    json::Json detail = json::Json::parse(clientFixture("game-detail.json").toStdString());
    const json::Json me = json::Json::parse(clientFixture("current-summoner.json").toStdString());
    detail["gameId"] = gameId;
    // A reference into the document: the edits must come before the dump below to reach the
    // answer.
    json::Json& player = detail["participantIdentities"][0]["player"];
    player["puuid"] = me.at("puuid");
    player["gameName"] = me.at("gameName");
    player["tagLine"] = me.at("tagLine");
    const QByteArray id = QByteArray::number(static_cast<qlonglong>(gameId));
    client.route("GET", "/lol-match-history/v1/games/" + id, HttpAnswer::json(QByteArray::fromStdString(detail.dump())));
    client.route("GET", "/lol-match-history/v1/game-timelines/" + id,
                 HttpAnswer::json(fixture(QStringLiteral("records/timeline.json"))));
}

void ServePeers::routeHistory() {
    routePlayer();
    routeClientFixture(recentMatchesPath, "match-history-15.json");
    routeClientFixture(ownedChampionsPath, "owned-champions-minimal.json");
}

void ServePeers::setPhase(const char* phase, bool push) {
    // The body is a JSON string, so Lobby is sent with its quotes.
    const QByteArray text = QByteArray("\"") + phase + '"';
    client.route("GET", phasePath, HttpAnswer::json(text));
    // The route is changed first, so a read prompted by the event gets the same phase. Without a
    // push, only the next read shows it.
    if (push) client.sendEvent(QString::fromLatin1(phasePath), QStringLiteral("Update"), text);
}

QProcessEnvironment ServePeers::environment() const {
    // Starts empty, so nothing leaks in from the environment of the test run.
    QProcessEnvironment env;
    pointAtClient(env, client);
    pointAtStaticData(env, staticData);
    pointAtOpgg(env, mcp.url());
    return env;
}

bool installClaude(const FakeClaude& fake, const QString& home) {
    const QString bin = home + QStringLiteral("/.local/bin");
    // The steps stop at the first failure. The folder must exist before the copy, and the copy
    // does not overwrite, so a second call for the same home returns false.
    return QDir().mkpath(bin) && QFile::copy(fake.path(), bin + QStringLiteral("/claude")) &&
           QFile::setPermissions(bin + QStringLiteral("/claude"), QFile::ReadOwner | QFile::ExeOwner);
}

}  // namespace tovlin::test
