#include "serve_peers.h"

#include "peer_environment.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tovlin::test {

namespace {
const QByteArray phasePath = "/lol-gameflow/v1/gameflow-phase";
}

ServePeers::ServePeers() {
    staticData.serveFixtures();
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

void ServePeers::setPhase(const char* phase, bool push) {
    const QByteArray text = QByteArray("\"") + phase + '"';
    client.route("GET", phasePath, HttpAnswer::json(text));
    if (push) client.sendEvent(QString::fromLatin1(phasePath), QStringLiteral("Update"), text);
}

QProcessEnvironment ServePeers::environment() const {
    QProcessEnvironment env;
    pointAtClient(env, client);
    pointAtStaticData(env, staticData);
    pointAtOpgg(env, mcp.url());
    return env;
}

}  // namespace tovlin::test
