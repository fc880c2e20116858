// What the stored games read of the rest of the model: the phase, the profile, the ended game and
// the profile page's recent games, and the operations of other features they start (a game's
// detail, the coach's growth by a kept game, the forgetting after an erase-all). The model
// implements it over itself.
#pragma once

#include "client/profile.h"
#include "client/recent_games.h"
#include "model/model_types.h"
#include "records/match_detail.h"

#include <QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {

class StoredGamesReads {
public:
    virtual ~StoredGamesReads() = default;

    [[nodiscard]] virtual QString phase() const = 0;
    [[nodiscard]] virtual const std::optional<client::Profile>& profile() const = 0;
    [[nodiscard]] virtual const std::optional<GameEnd>& gameEnd() const = 0;
    // The recent games the profile page lists.
    [[nodiscard]] virtual const std::vector<client::RecentGame>& recentGames() const = 0;

    // One game's detail: the stored copy, else the client's (the matches page reads it).
    virtual QCoro::Task<std::optional<records::MatchDetail>> loadGameDetail(client::RecentGame row) = 0;
    // The ended game's detail was kept: the coach's window grows by it.
    virtual QCoro::Task<> gameKept(client::RecentGame row) = 0;
    // Everything was erased: the rest of the model forgets what it held of the player's (the
    // ended game, the players looked up and met, the coach's work, a queued write of the picks).
    virtual void forgetErased() = 0;
};

}  // namespace tovlin::model
