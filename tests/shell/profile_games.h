// Stored games for the profile page's builder tests: a game maker and a model whose stored list,
// clock and day zone the test sets.
#pragma once

#include "client/recent_games.h"
#include "foundation/date.h"
#include "model/coach.h"
#include "model/coach_seam.h"
#include "model/stored_games.h"
#include "model/stored_games_seam.h"
#include "model/tovlin_model.h"
#include "shell_test_model.h"

#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovlin::shell::test {

struct GameSpec {
    std::int64_t id = 0;
    std::int64_t champion = 103;
    bool win = true;
    const char* kda = "5/2/7";
    std::optional<std::int64_t> queue = 420;
    const char* position = "mid";
    std::int64_t duration = 1800;
    std::int64_t cs = 180;
    std::optional<Date> played;
};

inline client::RecentGame storedGame(const GameSpec& spec) {
    client::RecentGame game;
    game.gameId = spec.id;
    game.championId = spec.champion;
    game.win = spec.win;
    game.kda = QString::fromUtf8(spec.kda);
    game.queueId = spec.queue;
    game.position = QString::fromUtf8(spec.position);
    game.duration = spec.duration;
    game.cs = spec.cs;
    game.played = spec.played;
    return game;
}

// 2026-03-04 12:00 UTC.
inline const Date profileNoon = Date::fromUnix(1772625600.0);

class ProfileModel : public ShellModel {
public:
    ProfileModel() {
        model::test::CoachSeam::dayZone(model().coach()) = QTimeZone::utc();
        model().functions.now = [] { return profileNoon; };
    }
    // Newest first, as the store keeps them.
    void storeGames(std::vector<client::RecentGame> games) {
        model::test::StoredGamesSeam::games(model().storedGames()).set(std::move(games));
    }
};

}  // namespace tovlin::shell::test
