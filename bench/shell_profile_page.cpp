// Building and encoding the whole snapshot tree while the profile page shows each of its tabs,
// over a store of stored games (250, 1,000 and 4,000) with their LP records and a kept progress.
#include "model/gameflow_seam.h"
#include "shell/builders/snapshot_assembly.h"
#include "view/snapshot_encoding.h"

#include "model/client_connection_seam.h"
#include "model/champ_select_seam.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "model/navigation_seam.h"
#include "model/static_data_seam.h"
#include "model/stored_games.h"
#include "model/stored_games_seam.h"
#include "model/tovlin_model.h"
#include "records/live_client.h"
#include "records/rank_points.h"
#include "settings/app_settings.h"

#include <benchmark/benchmark.h>

#include "offline_model.h"

#include <memory>

namespace tovlin::shell {
namespace {

// Everything the five tabs draw from is placed in the model once: lane tables, stored games, LP
// records, kept progress and the profile. Only the number of games varies, so differences between
// the sizes of one benchmark come from the store and the LP records derived from it.
struct ProfileBench : bench::OfflineModel {
    explicit ProfileBench(int games) {
        giveData(170);
        model::test::runningOf(*model).set(true);
        model::test::editMatch(*model).unsupported.set(false);
        opgg::LaneTables tables;
        for (const char* lane : {"mid", "adc", "support"})
            for (int i = 1; i <= 40; ++i) {
                opgg::MetaChampion m;
                // Gives numbers 5, 9 and so on up to 161. The product ends at 160, below 170, so
                // it doesn't wrap and the 40 names within a lane are distinct.
                m.name = QStringLiteral("Champion %1").arg(i * 4 % 170 + 1);
                m.rank = i;
                // Each champion stood six places lower in the previous patch, so each has a rank
                // change.
                m.rankPrevPatch = i + 6;
                m.tier = i % 5;
                m.games = 4000;
                tables[QString::fromLatin1(lane)].push_back(m);
            }
        model::test::setLanes(*model, tables);

        const char* lanes[] = {"mid", "adc", "support", "top", "jungle"};
        // Read with the same index as the lanes, so position and queue are tied: mid and adc are
        // queue 420, support 440, top 400 and jungle 450. Two games in five are queue 420.
        const std::int64_t queues[] = {420, 420, 440, 400, 450};
        std::vector<client::RecentGame> stored;
        std::vector<records::store::LP> lp;
        const Date now = Date::now();
        for (int i = 0; i < games; ++i) {
            client::RecentGame g;
            g.gameId = 100000 - i;
            // 7 and 40 share no factor, so any 40 games in a row use each id from 1 to 40 once.
            // The mastery entries below cover the same ids.
            g.championId = 1 + (i * 7) % 40;
            // Two games in three are wins; the newest, i = 0, is a loss.
            g.win = i % 3 != 0;
            g.kda = QStringLiteral("%1/%2/%3").arg(i % 11).arg(i % 7).arg(i % 13);
            g.position = QString::fromLatin1(lanes[i % 5]);
            g.queueId = queues[i % 5];
            g.duration = 1500 + i % 600;
            g.cs = 150 + i % 90;
            // Games lie five hours apart, newest first. 250 games reach back about 52 days, 4,000
            // about 833 days, so a larger store also covers a longer time.
            g.played = Date{now.sinceReference - 3600.0 * 5 * i};
            // The steps of 13 add at most 78, less than 300, so the seven items of a game differ.
            for (int s = 0; s < 7; ++s) g.items.push_back(1000 + (i + s * 13) % 300);
            stored.push_back(g);
            // Only these games get an LP record, which makes 100 records for 250 games and 1,600
            // for 4,000.
            if (g.queueId == 420) {
                records::store::LP record;
                record.gameId = *g.gameId;
                record.queueId = 420;
                record.before = records::MatchStats::rankFromPoints(1200 + i % 400);
                // Each record rises by one point: i = 5 goes from 1205 to 1206. The wrap back to
                // 1200 would need i % 400 == 399, but such a game is in queue 450 and has no
                // record.
                record.after = records::MatchStats::rankFromPoints(1200 + (i + 1) % 400);
                lp.push_back(record);
            }
        }
        model::test::StoredGamesSeam::games(model->storedGames()).set(stored);
        // A copy of the current view is changed and set back whole further down, so the fields not
        // touched here keep their values.
        model::MatchesView view = model->matchesPage().view();
        view.lp = lp;
        model::ProgressKept kept;
        kept.lane = QStringLiteral("mid");
        kept.count = 20;
        // Each area gets 20 scores rising from 40 to 59, as many as the kept count says.
        for (const records::Rating::Area area : records::Rating::allAreas)
            for (int i = 0; i < 20; ++i) kept.progress.scores[area].push_back(40 + i);
        view.progress = kept;
        model::test::MatchesPageSeam::view(model->matchesPage()).set(view);

        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        profile.rank = client::Profile::Rank{QStringLiteral("GOLD"), QStringLiteral("II"), 45, 100, 90};
        for (int id = 1; id <= 40; ++id) profile.mastery[id] = client::Profile::Mastery{7, 20000 + id};
        // Takes the newest 20 games at most; the minimum keeps the end iterator inside the list
        // when fewer are stored.
        profile.recent.assign(stored.begin(), stored.begin() + std::min<int>(games, 20));
        model::test::profileOf(*model).set(profile);
        model::test::NavigationSeam::page(model->navigation()).set(view::Page::profile);
    }

};

// Builds the model for the game count in range(0) and selects the tab before timing starts. Each
// iteration then rebuilds the complete tree, not just the tab, and encodes it.
void profileTabTree(benchmark::State& state, model::ProfileTab tab) {
    ProfileBench b(static_cast<int>(state.range(0)));
    b.model->navigation().showProfileTab(tab);
    // One untimed build checks that the tree has a profile page; without it the loop would time
    // some other page under this tab's name.
    if (!viewState(*b.model).profile) {
        state.SkipWithError("no profile page");
        return;
    }
    for (auto _ : state) {
        const std::string bytes = view::encodeViewState(viewState(*b.model));
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_ProfileOverviewTree(benchmark::State& state) { profileTabTree(state, model::ProfileTab::overview); }
void BM_ProfileMatchesTree(benchmark::State& state) { profileTabTree(state, model::ProfileTab::matches); }
void BM_ProfileProgressTree(benchmark::State& state) { profileTabTree(state, model::ProfileTab::progress); }
void BM_ProfileSeasonTree(benchmark::State& state) { profileTabTree(state, model::ProfileTab::season); }
void BM_ProfilePoolTree(benchmark::State& state) { profileTabTree(state, model::ProfileTab::pool); }
// Each Arg registers a run of its own and arrives as range(0), the number of stored games. Keeping
// the same three sizes for all tabs lets their times be compared.
BENCHMARK(BM_ProfileOverviewTree)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileMatchesTree)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileProgressTree)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfileSeasonTree)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProfilePoolTree)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovlin::shell
