// What the markers are derived from: the running game's events and players, as the live
// game data gives them (only the fields read here).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tovlin::recording {

struct GameEvent {
    QString name;  // "ChampionKill", "DragonKill", …
    double time = 0;  // game clock, seconds
    std::optional<QString> killer;
    std::optional<QString> victim;
    std::optional<QStringList> assisters;
    std::optional<QString> turret;
    friend bool operator==(const GameEvent&, const GameEvent&) = default;
};

struct GamePlayer {
    std::optional<QString> riotId;
    std::optional<QString> summonerName;
    std::optional<QString> riotIdGameName;
    std::optional<QString> team;  // "ORDER" or "CHAOS"
    friend bool operator==(const GamePlayer&, const GamePlayer&) = default;
};

// The one team of the players that carry this name exactly; none when the name is absent or
// empty, nobody carries it, or they carry several teams or none.
[[nodiscard]] std::optional<QString> teamOf(const std::optional<QString>& name, const std::vector<GamePlayer>& players);

}  // namespace tovlin::recording
