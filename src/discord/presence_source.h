// What one presence update reads from the central model and the settings, gathered as plain
// values by the model each time the driver asks.
#pragma once

#include "client/lobby.h"
#include "client/mode_kind.h"
#include "client/profile.h"
#include "foundation/lang.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace tovlin::discord {

struct PresenceSource {
    // Settings.
    bool presenceOn = false;  // the presence switch
    bool showRank = false;
    bool showStats = false;
    Lang lang = Lang::en;

    QString phase;  // the client's gameflow phase
    bool clientRunning = false;
    std::optional<std::int64_t> matchQueueId;
    std::optional<client::ChampSelect::ModeKind> matchMode;
    std::optional<std::int64_t> queueNameId;  // the queue id the model knows
    std::optional<QString> queueName;
    std::optional<client::Lobby::Heads> lobbyHeads;

    struct Profile {
        std::optional<client::Profile::Rank> rank;  // solo/duo
        std::optional<client::Profile::Rank> flex;
        std::optional<QString> icon;  // the profile icon's image address
    };
    std::optional<Profile> profile;

    // The local player's entry of the running game.
    struct Player {
        int championId = 0;  // the recognised champion, 0 when none matched
        std::optional<std::int64_t> skinId;
        // From the entry's scores; all absent without scores.
        std::optional<std::int64_t> kills;
        std::optional<std::int64_t> deaths;
        std::optional<std::int64_t> assists;
        std::optional<std::int64_t> creepScore;
        std::optional<std::int64_t> level;
    };
    std::optional<Player> me;
    std::optional<std::int64_t> activeLevel;  // the active player's level
    std::optional<double> gold;               // current gold
    std::optional<double> gameTime;           // the game clock in seconds
    std::optional<QString> gameMode;          // the running game's mode text

    QString locale;  // of the static game data, part of a champion detail's key
    // Static data lookups: a champion's skin tile address, a champion's display name.
    std::function<std::optional<QString>(int championId, int skin)> tileURL;
    std::function<QString(int championId)> championName;
};

}  // namespace tovlin::discord
