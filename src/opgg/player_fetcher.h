// A player's OP.GG answers: the profile and the last games. Both calls carry the player's
// name, so they are quiet.
#pragma once

#include "opgg/mcp_session.h"
#include "opgg/one_trick.h"

#include <QString>

#include <vector>

namespace tovlin::opgg {

class PlayerFetcher {
public:
    // `session` must outlive this; copies share it.
    explicit PlayerFetcher(McpSession& session) : m_session(&session) {}

    // A player's last 20 games.
    QCoro::Task<std::vector<otp::Game>> recentGames(QString gameName, QString tagLine, QString region) const;
    // The reply text of a player's last 20 games with their average tier and game type.
    QCoro::Task<QString> gamesWithTiers(QString gameName, QString tagLine, QString region) const;
    // As gamesWithTiers, with each game's id and the teams of its players.
    QCoro::Task<QString> gamesWithSides(QString gameName, QString tagLine, QString region) const;
    // The profile reply text of a player.
    QCoro::Task<QString> summonerProfile(QString gameName, QString tagLine, QString region) const;

private:
    McpSession* m_session;
};

}  // namespace tovlin::opgg
