// The profile page's figures are memoised on the stored games: after each change a model that
// built every tab before gives the tabs a model built from scratch gives.
#include "shell/builders/profile_page.h"

#include "model/gameflow_seam.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/navigation.h"
#include "profile_games.h"
#include "records/rank_points.h"
#include "settings/app_settings.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tovlin::shell {
namespace {

using PageTab = model::ProfileTab;

// In seconds, the unit of Date's sinceReference.
constexpr double hour = 3600;

// Counts back from the fixed noon that ProfileModel also uses as its clock, so the ages of the
// games don't depend on the day the tests run.
Date hoursBefore(double hours) { return Date{test::profileNoon.sinceReference - hours * hour}; }

// `count` games of the champion in the lane, an hour apart from `newest` back, every third lost.
std::vector<client::RecentGame> gamesOf(std::int64_t firstId, int count, std::int64_t champion, const char* lane,
                                        double newest) {
    // The first game is the newest, as the store expects, so ids rise while the played times go
    // back. Indexes 2, 5, 8 and so on are lost: 12 games give 8 wins and 4 losses.
    std::vector<client::RecentGame> games;
    for (int i = 0; i < count; ++i)
        games.push_back(test::storedGame(test::GameRow()
                                             .id(firstId + i)
                                             .champion(champion)
                                             .position(lane)
                                             .win(i % 3 != 2)
                                             .kda(i % 2 ? "3/4/5" : "8/1/6")
                                             .played(hoursBefore(newest + i))));
    return games;
}

// Gives each game an LP record, 20 points up for a win and 15 down for a loss. It walks from the
// oldest game to the newest so that each record starts where the previous one ended. From 1210,
// the oldest of 12 games is lost and leads to 1195, and the next is won and leads to 1215. The
// games must have an id, which is read unchecked.
std::vector<records::store::LP> lpOf(const std::vector<client::RecentGame>& games, std::int64_t from) {
    std::vector<records::store::LP> records;
    std::int64_t value = from;
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        records::store::LP record;
        record.gameId = *game->gameId;
        record.queueId = 420;
        record.before = records::MatchStats::rankFromPoints(value);
        value += game->win ? 20 : -15;
        record.after = records::MatchStats::rankFromPoints(value);
        records.push_back(record);
    }
    return records;
}

// Changes only the LP records inside the current view, so the view's other values survive the
// step.
void showLP(test::ProfileModel& m, std::vector<records::store::LP> records) {
    model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([&](model::MatchesView& v) { v.lp = std::move(records); });
}

// Fills games and not recent, so the band's marks and ring play no part in these steps.
client::Profile playerWith(std::vector<client::RecentGame> games) {
    client::Profile p;
    p.name = QStringLiteral("Me#EUW");
    p.puuid = QStringLiteral("me");
    p.games = std::move(games);
    return p;
}

// Every tab of the profile page, encoded.
std::vector<std::string> everyTab(test::ProfileModel& m) {
    // The fixed order lets two results be compared tab by tab. Building them also fills whatever
    // the model memoises, and leaves the last tab, pool, selected.
    std::vector<std::string> tabs;
    for (const PageTab tab : {PageTab::overview, PageTab::matches, PageTab::progress, PageTab::season, PageTab::pool}) {
        m.model().navigation().showProfileTab(tab);
        tabs.push_back(json::encodeText(profilePage(m.model())));
    }
    return tabs;
}

// One warm model lives through all the steps, and after each its tabs must equal those of a cold
// model that has built nothing yet. A figure kept past a change of its inputs shows up as a
// difference between the two.
TEST(ProfileFigures, EveryChangeOfTheirInputsGivesFreshFigures) {
    const std::vector<client::RecentGame> ahri = gamesOf(100, 12, 103, "mid", 1);
    // The Zed games start 30 hours back and the last Ahri game is 12 hours back, so joining the
    // two lists later keeps the newest first.
    const std::vector<client::RecentGame> zed = gamesOf(200, 9, 238, "top", 30);
    struct Step {
        const char* name;
        std::function<void(test::ProfileModel&)> apply;
    };
    // The steps add up, each acting on what the earlier ones left, so their order matters. A new
    // input of the figures needs a step here, placed where it changes at least one tab.
    const std::vector<Step> steps{
        {"the profile's games", [&](test::ProfileModel& m) { model::test::profileOf(m.model()).set(playerWith(ahri)); }},
        {"other profile games",
         [&](test::ProfileModel& m) { model::test::profileOf(m.model()).set(playerWith(zed)); }},
        {"stored games", [&](test::ProfileModel& m) { m.storeGames(ahri); }},
        {"the LP records", [&](test::ProfileModel& m) { showLP(m, lpOf(ahri, 1210)); }},
        {"Hungarian", [](test::ProfileModel& m) { m.settings().setLang(Lang::hu); }},
        {"more stored games",
         [&](test::ProfileModel& m) {
             std::vector<client::RecentGame> both = ahri;
             both.insert(both.end(), zed.begin(), zed.end());
             m.storeGames(both);
         }},
        {"other LP records", [&](test::ProfileModel& m) { showLP(m, lpOf(ahri, 1480)); }},
        {"losses only", [](test::ProfileModel& m) { m.model().matchesPage().filterLosses(true); }},
        {"a Top filter", [](test::ProfileModel& m) { m.model().matchesPage().filterPosition(QStringLiteral("top")); }},
        {"the next day",
         [](test::ProfileModel& m) { m.model().functions.now = [] { return Date{test::profileNoon.sinceReference + 24 * hour}; }; }},
        {"another day zone",
         [](test::ProfileModel& m) { model::test::CoachSeam::dayZone(m.model().coach()) = QTimeZone(-10 * 3600); }},
        {"English", [](test::ProfileModel& m) { m.settings().setLang(Lang::en); }},
    };
    test::ProfileModel warm;
    // This first build matters twice: it fills the memo before any step and is the baseline for
    // the first comparison.
    std::vector<std::string> before = everyTab(warm);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].name);
        steps[i].apply(warm);
        const std::vector<std::string> shown = everyTab(warm);
        test::ProfileModel cold;
        // Replays all steps up to this one without building a tab in between, so the cold model
        // has no older figures to reuse.
        for (std::size_t j = 0; j <= i; ++j) steps[j].apply(cold);
        EXPECT_EQ(shown, everyTab(cold));
        // A step that changes nothing would pass the check above even with stale figures, so it is
        // refused here.
        EXPECT_NE(shown, before) << "the step changes no tab";
        before = shown;
    }
}

}  // namespace
}  // namespace tovlin::shell
