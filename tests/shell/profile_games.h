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

// A stored game: a won Solo/Duo game of Ahri in the mid lane, 5/2/7 and 180 CS in 30 minutes,
// changed by the setters.
struct GameRow {
    GameRow& id(std::int64_t v) { return set(game.gameId, v); }
    GameRow& champion(std::int64_t v) { return set(game.championId, v); }
    GameRow& win(bool v) { return set(game.win, v); }
    GameRow& kda(const char* v) { return set(game.kda, QString::fromUtf8(v)); }
    GameRow& queue(std::optional<std::int64_t> v) { return set(game.queueId, v); }
    GameRow& position(const char* v) { return set(game.position, QString::fromUtf8(v)); }
    GameRow& played(Date v) { return set(game.played, v); }

    client::RecentGame game = [] {
        client::RecentGame g;
        g.championId = 103;
        g.win = true;
        g.kda = QStringLiteral("5/2/7");
        g.queueId = 420;
        g.position = QStringLiteral("mid");
        g.duration = 1800;
        g.cs = 180;
        return g;
    }();

private:
    template <class F, class V>
    GameRow& set(F& field, V value) {
        field = std::move(value);
        return *this;
    }
};

inline client::RecentGame storedGame(const GameRow& row) { return row.game; }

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
