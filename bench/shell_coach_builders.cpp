// Building and encoding the coach page with two overviews (written words, patterns, memory)
// and an opened game with a full timeline (ten players, gold each minute, marks, duels and a
// checked review).
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/matches_page_seam.h"
#include "model/stored_games_seam.h"
#include "shell/builders/coach_page.h"
#include "shell/builders/open_game.h"

#include "model/client_connection_seam.h"
#include "model/matches_page.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"

#include <benchmark/benchmark.h>

#include "offline_model.h"

#include <memory>

namespace tovlin::shell {
namespace {

using CoachBenchKind = coach::Pattern::Kind;
using CoachBenchArea = records::Rating::Area;

// The constructor gives the model a signed-in profile in the lobby and 60 stored games. A
// benchmark then adds one load on top: twoOverviews for the coach page, or openFullGame for the
// game kept in row. Both refer to the stored games by id, so the id ranges have to stay in step.
struct CoachBench : bench::OfflineModel {
    // The engine is set through the hook of the base constructor, since the model already exists
    // when this body runs.
    CoachBench() : OfflineModel([](settings::AppSettings& s) { s.setCoach(coach::Engine::claude); }) {
        giveData(170);
        model::test::runningOf(*model).set(true);
        model::test::phaseOf(*model).set(model::phases::lobby);
        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        // twoOverviews writes the same text into each overview's account; change both together, or
        // the overviews belong to another account than the profile.
        profile.puuid = QStringLiteral("acc");
        model::test::profileOf(*model).set(profile);
        std::vector<client::RecentGame> games;
        for (int i = 0; i < 60; ++i) {
            client::RecentGame g;
            // Ids run down from 5000 to 4941. The overviews use 4980 to 5000 and 4960 to 4980, so
            // each id they list is a stored game.
            g.gameId = 5000 - i;
            g.championId = 1 + i % 9;
            g.queueId = 420;
            g.position = QStringLiteral("mid");
            // The remainders vary the three numbers: i = 10 gives 3/0/1. Every fifth game has a
            // zero in the middle.
            g.kda = QStringLiteral("%1/%2/%3").arg(i % 7).arg(i % 5).arg(i % 9);
            g.duration = 1500 + i * 7;
            g.cs = 160 + i;
            g.win = i % 2 == 0;
            g.items = {1001, 1002, 1003, 1004, 1005, 1006};
            games.push_back(g);
        }
        model::test::StoredGamesSeam::games(model->storedGames()).set(games);
        row = games.front();
    }

    void twoOverviews() {
        std::vector<coach::Overview> overviews;
        for (int o = 0; o < 2; ++o) {
            coach::Overview ov;
            // The second overview is 700,000 seconds older, about eight days, so the list runs
            // from newest to oldest. Both dates stay later than the fixed first date below.
            ov.made = Date{800000000.0 - o * 700000.0};
            ov.account = QStringLiteral("acc");
            ov.position = QStringLiteral("mid");
            // Both ends are included, which makes 21 games per overview, the number the written
            // words quote. Game 4980 is in both overviews.
            for (long long id = 4980 - o * 20; id <= 5000 - o * 20; ++id) ov.games.push_back(id);
            ov.first = Date{790000000.0};
            ov.last = ov.made;
            // The eight lowest ids, 4980 to 4987 in the first overview. They are the hits of each
            // pattern and match the "8 of 21 games" in the words; the range needs at least eight
            // games.
            const std::vector<long long> half(ov.games.begin(), ov.games.begin() + 8);
            // Seven kinds give seven patterns, and the words below hold seven texts. A kind added
            // here needs one more text there.
            for (const CoachBenchKind kind : {CoachBenchKind::earlyGanked, CoachBenchKind::earlySolo, CoachBenchKind::csDrop,
                                              CoachBenchKind::laneBehind, CoachBenchKind::matchup, CoachBenchKind::focus,
                                              CoachBenchKind::strength}) {
                coach::Pattern p;
                p.kind = kind;
                p.area = CoachBenchArea::survival;
                p.games = ov.games;
                p.hits = half;
                // Only the matchup pattern names a champion. Id 7 is among the ids 1 to 9 that the
                // stored games use.
                if (kind == CoachBenchKind::matchup) p.champion = 7;
                ov.patterns.push_back(p);
            }
            ov.focus = CoachBenchArea::survival;
            ov.goal = coach::Goal{CoachBenchArea::survival, 55};
            ov.words = coach::Words{QStringLiteral("You died early in 8 of 21 games. Your farm held up well."),
                                    std::vector<QString>(7, QStringLiteral("In 8 of 21 games a gank caught you.")),
                                    QStringLiteral("Ward the river before 3:00.")};
            ov.writer = QStringLiteral("claude");
            ov.usage = coach::Usage{12345, 678};
            overviews.push_back(ov);
        }
        model::test::CoachSeam::overviews(model->coach()).set(overviews);
        // The key contains the kind earlyGanked and the area survival, both used by the patterns
        // above; renaming either there means changing this text too.
        model::test::CoachSeam::openKey(model->coach()).set(QStringLiteral("earlyGanked0survival"));
    }

    // Fills the match detail, opens it in the matches view and stores a review for the same game.
    // The constructor must have set row, whose id ties the three together.
    void openFullGame() {
        records::MatchDetail d;
        for (int i = 0; i < 10; ++i) {
            records::MatchDetail::Line line;
            line.id = i + 1;
            // The first five lines form team 100 and win, the other five team 200. The own line is
            // i = 2, with id 3, so it is on the winning side.
            line.team = i < 5 ? 100 : 200;
            line.championId = 1 + i;
            line.name = QStringLiteral("Player%1#EUW").arg(i);
            line.position = QStringLiteral("mid");
            line.kills = i, line.deaths = 10 - i, line.assists = 2 * i;
            line.damage = 10000 + i * 1234, line.gold = 9000 + i * 321, line.cs = 150 + i, line.vision = 20 + i;
            line.level = 15, line.items = {1001, 1002, 1003, 1004, 1005, 1006, 1007}, line.win = i < 5, line.me = i == 2;
            d.lines.push_back(line);
        }
        // The value swings between -1350 and 1350 and changes sign on the way: minute 1 gives
        // -900, minute 3 gives 0, minute 6 gives 1350 and minute 7 gives -1350. The 35 minutes
        // match the duration of 2100 seconds.
        for (int minute = 1; minute <= 35; ++minute) d.gold.push_back({minute, (minute % 7 - 3) * 450});
        for (int k = 0; k < 12; ++k) {
            records::MatchDetail::Spot s;
            // The spots move diagonally from (0.1, 0.8) to (0.65, 0.25), staying between 0 and 1,
            // and the last time is 1770, before the game ends. Each spot goes into both lists, so
            // kills and deaths have twelve marks each.
            s.x = 0.1 + k * 0.05, s.y = 0.8 - k * 0.05, s.time = 120.0 + k * 150, s.by = 7;
            s.kind = records::MatchDetail::DeathKind::ganked;
            d.kills.push_back(s);
            d.deaths.push_back(s);
        }
        // Every third entry from the first on is HORDE, the rest DRAGON. Odd entries carry team
        // 100 and true, even ones 200 and false: o = 1 gives 440 seconds, DRAGON, 100, true.
        for (int o = 0; o < 12; ++o)
            d.objectives.push_back({300.0 + o * 140, o % 3 ? QStringLiteral("DRAGON") : QStringLiteral("HORDE"), o % 2 ? 100 : 200, o % 2 == 1});
        // Line id 8 is i = 7, a player of team 200 and so on the other side from the own line.
        d.opponent = 8;
        d.duels = {{10, 5, 250, -30}, {15, 12, -620, 100}};
        d.duration = 2100;
        d.map = 11;
        // The open id and its detail change in one edit, so the view doesn't hold the id of this
        // game with the detail of another.
        model::test::MatchesPageSeam::view(model->matchesPage()).mutate([&](model::MatchesView& v) {
            v.open = row.gameId;
            v.detail = d;
            v.replay = client::ReplayState{QStringLiteral("watch"), std::nullopt};
        });
        coach::Analysis a;
        a.review.verdict = QStringLiteral("A close game.");
        // Six moments, from 2:30 to 12:30 in steps of two minutes.
        for (int m = 0; m < 6; ++m)
            a.review.moments.push_back({QStringLiteral("%1:30").arg(2 + m * 2), QStringLiteral("A gank caught you."),
                                        QStringLiteral("Ward first.")});
        a.review.missed = {QStringLiteral("A ward.")};
        a.review.next = {QStringLiteral("Ward."), QStringLiteral("Back."), QStringLiteral("Group.")};
        a.usage = coach::Usage{20000, 900};
        // Stored under the id that is open in the view, so the review belongs to the game being
        // drawn. The dereference relies on the constructor having given each game an id.
        model::test::CoachSeam::reviews(model->coach()).set({{*row.gameId, model::Coaching{false, a, std::nullopt}}});
    }

    // The first stored game, id 5000. openFullGame opens it and the benchmark passes it to
    // openGame.
    client::RecentGame row;
};

void BM_CoachPageWithTwoOverviews(benchmark::State& state) {
    CoachBench b;
    b.twoOverviews();
    for (auto _ : state) {
        const std::string bytes = json::encodeText(coachPage(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_CoachPageWithTwoOverviews);

// Setup stays before the loop, so the time covers building and encoding the opened game alone. The
// row passed in must be the one openFullGame opened.
void BM_OpenGameWithAFullTimeline(benchmark::State& state) {
    CoachBench b;
    b.openFullGame();
    for (auto _ : state) {
        const std::string bytes = json::encodeText(openGame(*b.model, b.row));
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_OpenGameWithAFullTimeline);

}  // namespace
}  // namespace tovlin::shell
