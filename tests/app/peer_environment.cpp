/*
 * Fills a child process's environment with the TOVLIN_ variables that lead it to the fake League
 * client, the fake static data server and a given OP.GG address.
 */
#include "peer_environment.h"

#include "support/fake_league_client.h"
#include "support/fake_static_data.h"

namespace tovlin::test {

void pointAtClient(QProcessEnvironment& env, const FakeLeagueClient& client) {
    env.insert(QStringLiteral("TOVLIN_LOCKFILE"), client.lockfilePath());
    env.insert(QStringLiteral("TOVLIN_CLIENT_CA"), FakeLeagueClient::testRootPath());
}

void pointAtStaticData(QProcessEnvironment& env, const FakeStaticData& staticData) {
    env.insert(QStringLiteral("TOVLIN_DDRAGON_ROOT"), staticData.root().toString());
    // No separator is added here, so cdragon/ becomes its own path segment because the root ends
    // in a slash.
    env.insert(QStringLiteral("TOVLIN_CDRAGON_ROOT"), staticData.root().toString() + QStringLiteral("cdragon/"));
}

void pointAtOpgg(QProcessEnvironment& env, const QUrl& url) {
    env.insert(QStringLiteral("TOVLIN_OPGG_URL"), url.toString());
}

}  // namespace tovlin::test
