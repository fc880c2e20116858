// A player's OP.GG answers: the profile and the last games. Both calls carry the player's
// name, so they are quiet.
#pragma once

#include "opgg/mcp_session.h"
#include "opgg/one_trick.h"

#include <vector>

namespace tovlin::opgg {

class PlayerFetcher {
public:
    // `session` must outlive this; copies share it.
    explicit PlayerFetcher(McpSession& session) : m_session(&session) {}

    // A player's last 20 games.
    QCoro::Task<std::vector<otp::Game>> recentGames(QString gameName, QString tagLine, QString region) const;
    // The profile reply text of a player.
    QCoro::Task<QString> summonerProfile(QString gameName, QString tagLine, QString region) const;

private:
    McpSession* m_session;
};

}  // namespace tovlin::opgg
