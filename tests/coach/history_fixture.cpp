/*
 * Makes small games for history tests: midGame gives a bare game, addDeath and addDuel append to
 * it, and flatProgress supplies matching score series.
 */
#include "history_fixture.h"

namespace tovlin::coach::test {

Game midGame(long long id, bool win, int opponent) {
    Game g;
    g.row.gameId = id;
    g.row.queueId = 420;
    g.row.win = win;
    g.row.duration = 1500;
    g.row.championId = 103;
    g.row.position = QStringLiteral("mid");
    records::MatchDetail::Line me;
    me.id = 1;
    me.team = 100;
    me.championId = 103;
    me.position = QStringLiteral("mid");
    me.win = win;
    me.me = true;
    me.cs = 200;
    records::MatchDetail::Line them;
    them.id = 6;
    them.team = 200;
    them.championId = opponent;
    them.position = QStringLiteral("mid");
    them.win = !win;
    // The player comes first; tests that change the player's CS or position write to index 0.
    g.detail.lines = {me, them};
    // Has to equal the id of the opponent's line above.
    g.detail.opponent = 6;
    g.detail.duration = 1500;
    g.detail.gold = {{0, 0}, {1, 10}};
    return g;
}

void addDeath(Game& g, double time, std::optional<records::MatchDetail::DeathKind> kind) {
    // Participant 6 is entered whatever the kind, so a ganked death names the lane opponent too.
    g.detail.deaths.push_back({0.5, 0.5, time, 6, 0, kind});
}

void addDuel(Game& g, int minute, int cs, int gold) { g.detail.duels.push_back({minute, cs, gold, 0}); }

records::Rating::Progress flatProgress(std::size_t games, int score) {
    records::Rating::Progress p;
    for (const auto area : records::Rating::allAreas) {
        // One entry per game, so `games` should match the size of the window under test. The focus
        // list stays empty.
        p.scores[area] = std::vector<std::optional<std::int64_t>>(games, score);
        p.focused[area] = std::vector<bool>(games, false);
    }
    return p;
}

}  // namespace tovlin::coach::test
