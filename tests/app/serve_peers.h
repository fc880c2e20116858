// The stand-ins most "--serve" runs talk to: the League client, the static data and OP.GG,
// and the client's answers several runs share.
#pragma once

#include "support/fake_league_client.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

#include <cstdint>

namespace tovlin::test {

class FakeClaude;

inline constexpr const char* recentMatchesPath =
    "/lol-match-history/v1/products/lol/current-summoner/matches?begIndex=0&endIndex=20";
inline constexpr const char* ownedChampionsPath = "/lol-champions/v1/owned-champions-minimal";
inline constexpr const char* gameflowSessionPath = "/lol-gameflow/v1/session";

struct ServePeers {
    FakeLeagueClient client;
    FakeStaticData staticData;
    FakeMcpServer mcp;

    // The static data from the fixtures and a started client.
    ServePeers();

    // A client answer from the fixtures' client folder.
    void routeClientFixture(const char* path, const char* file);
    // The player: summoner, ranks, masteries and region.
    void routePlayer();
    // The player, the fixtures' recent games and owned champions.
    void routeHistory();
    // The fixtures' game detail as the game `gameId`, its first line the player's own, and the
    // fixtures' timeline for it.
    void routeOwnGame(std::int64_t gameId);
    // The gameflow phase as the client answers it, and pushed as an event when `push`.
    void setPhase(const char* phase, bool push = false);
    // The lock file, the static data and OP.GG.
    [[nodiscard]] QProcessEnvironment environment() const;
};

// Puts the Claude Code stand-in where the program looks for it in a run's private home.
[[nodiscard]] bool installClaude(const FakeClaude& fake, const QString& home);

}  // namespace tovlin::test
