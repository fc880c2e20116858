/*
 * Checks the match stores that feed the preview scenes. The home and aftergame stores are built
 * from a profile's game list and fixture files, the coach's from sample games and ready-made
 * overviews. The tests read a store back through detailGameIds, detailTexts and overviews, and
 * several parse the stored texts with MatchDetail, so they cover the way from fixture to parsed
 * game. Lists of ids are sorted before they are compared, because their order is not part of what
 * is checked.
 */
#include "app/preview_store.h"

#include "app/preview_answers.h"
#include "app/preview_fixtures.h"
#include "records/match_detail.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace tovlin::app {
namespace {

using Kind = coach::Pattern::Kind;
using Area = records::Rating::Area;

// Pastes games in as raw JSON and closes the three braces still open, so a case can also pass
// something that is no list.
QByteArray profileListing(const char* games) {
    return QByteArray(R"({"summoner":{"gameName":"A"},"history":{"games":{"games":)") + games + "}}}";
}

TEST(PreviewStore, HomeStoresDetailsForAllButTheLastTwoGames) {
    struct Case {
        const char* games;
        std::vector<std::int64_t> stored;
    };
    // With four games the last two drop out and 11 and 12 stay; with two games nothing stays. A
    // text id loses only its own game, while one entry that is no object spoils the entire list.
    const Case cases[] = {
        {R"([{"gameId":11},{"gameId":12},{"gameId":13},{"gameId":14}])", {11, 12}},
        {R"([{"gameId":11},{"gameId":12}])", {}},
        {R"([{"gameId":11},{"gameId":"12"},{"gameId":13},{"gameId":14}])", {11}},  // a text id does not count
        {R"([{"gameId":11},{"gameId":12},{"gameId":13},7])", {}},                  // no list of objects
        {R"({"gameId":11})", {}},
    };
    test::TempDir dir;
    // The games listed in the cases carry only an id, and for them both texts must come back
    // exactly as written here.
    dir.write(QStringLiteral("lcu-game-full.json"), "{\"gameId\":1}");
    dir.write(QStringLiteral("lcu-timeline.json"), "{\"frames\":[]}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.games);
        dir.write(QStringLiteral("p.json"), profileListing(c.games));
        const records::MatchStore store = preview::homeStore(QStringLiteral("p.json"), dir.path());
        // Checked first, since value_or below turns a missing answer into an empty list, which is
        // just what three of the cases expect.
        ASSERT_TRUE(store.hasDatabase());
        auto ids = store.detailGameIds().value_or(std::vector<std::int64_t>{});
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.stored);
        for (const std::int64_t id : c.stored) {
            const auto texts = store.detailTexts(id);
            ASSERT_TRUE(texts);
            EXPECT_EQ(texts->first, QByteArray("{\"gameId\":1}"));
            EXPECT_EQ(texts->second, QByteArray("{\"frames\":[]}"));
        }
    }
    // The shipped profile lists five games: the first three get details.
    const records::MatchStore shipped = preview::homeStore(QStringLiteral("lcu-profile.json"), preview::fixturesFolder());
    auto ids = shipped.detailGameIds().value_or(std::vector<std::int64_t>{});
    std::sort(ids.begin(), ids.end());
    // The listing runs from the newest game down: 7005, 7004 and 7003 get details, 7002 and 7001
    // do not.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{7003, 7004, 7005}));
}

// Each stored game reads as its own listed game, the scene's player on its champion: no two
// rows open the same detail.
TEST(PreviewStore, TheHomeStoresEachGameAsItsRowReadsIt) {
    const json::Json profile = preview::jsonObject(preview::fixtureText(QStringLiteral("lcu-profile.json")));
    const records::MatchStore store = preview::homeStore(QStringLiteral("lcu-profile.json"), preview::fixturesFolder());
    std::set<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>> seen;
    for (const auto& game : profile.at("history").at("games").at("games")) {
        const std::int64_t id = game.at("gameId").get<std::int64_t>();
        const auto texts = store.detailTexts(id);
        // Rows past the first three have no details; the size of seen at the end makes sure that
        // this does not skip too many.
        if (!texts) continue;
        SCOPED_TRACE(id);
        const auto detail = records::MatchDetail::fromTexts(texts->first, texts->second, preview::homePuuid(), 0);
        ASSERT_TRUE(detail);
        const records::MatchDetail::Line* me = detail->myLine();
        ASSERT_TRUE(me);
        // The row is read from its first participant, whereas the detail finds the player by
        // puuid; the checks below prove that both mean the same one.
        const json::Json& listed = game.at("participants")[0];
        const json::Json& stats = listed.at("stats");
        EXPECT_EQ(me->championId, listed.at("championId").get<std::int64_t>());
        EXPECT_EQ(me->win, stats.at("win").get<bool>());
        EXPECT_EQ(me->kills, stats.at("kills").get<std::int64_t>());
        EXPECT_EQ(me->deaths, stats.at("deaths").get<std::int64_t>());
        EXPECT_EQ(me->assists, stats.at("assists").get<std::int64_t>());
        EXPECT_EQ(me->cs, stats.at("totalMinionsKilled").get<std::int64_t>() + stats.at("neutralMinionsKilled").get<std::int64_t>());
        EXPECT_DOUBLE_EQ(detail->duration, game.at("gameDuration").get<double>());
        EXPECT_FALSE(detail->gold.empty()) << "the timeline the detail's chart and tabs read";
        // The timeline agrees with the row: its length, the player's kills and deaths, the sign.
        if (!detail->gold.empty()) {
            // Whole minutes, rounded down: a game of 1859 s has to end its gold line at minute 30.
            const std::int64_t lastMinute = game.at("gameDuration").get<std::int64_t>() / 60;
            EXPECT_EQ(detail->gold.back().minute, lastMinute);
            // A lead above zero in the last minute goes with a win; a lost game has to end level
            // or behind.
            EXPECT_EQ(detail->gold.back().diff > 0, me->win);
        }
        EXPECT_EQ(static_cast<std::int64_t>(detail->kills.size()), me->kills);
        EXPECT_EQ(static_cast<std::int64_t>(detail->deaths.size()), me->deaths);
        for (const auto& spot : detail->kills) EXPECT_LT(spot.time, detail->duration);
        for (const auto& spot : detail->deaths) EXPECT_LT(spot.time, detail->duration);
        seen.insert({me->championId, me->kills, me->deaths, me->assists});
    }
    // Three different sets of champion, kills, deaths and assists prove two things: that three
    // rows were checked, and that no two of them share one detail.
    EXPECT_EQ(seen.size(), 3u);
}

// "aftergame": every listed game but the newest (the one just ended).
TEST(PreviewStore, TheAftergameStoreHoldsTheGamesBeforeTheEndedOne) {
    const records::MatchStore store = preview::aftergameStore(QStringLiteral("lcu-profile.json"), preview::fixturesFolder());
    ASSERT_TRUE(store.hasDatabase());
    auto ids = store.detailGameIds().value_or(std::vector<std::int64_t>{});
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int64_t>{7001, 7002, 7003, 7004}));
    const auto texts = store.detailTexts(7004);
    ASSERT_TRUE(texts);
    EXPECT_TRUE(QJsonDocument::fromJson(texts->first).isObject()) << "the client's full game";
}

TEST(PreviewStore, StoresAreSeparateAndInMemory) {
    const records::MatchStore a = preview::memoryStore();
    const records::MatchStore b = preview::memoryStore();
    ASSERT_TRUE(a.hasDatabase() && b.hasDatabase());
    // The id is saved in one store only, so a database shared between the two would show up in b.
    EXPECT_TRUE(a.saveDetails(5, "{}", "{}"));
    EXPECT_TRUE(a.detailTexts(5));
    EXPECT_FALSE(b.detailTexts(5));
}

TEST(PreviewStore, SamplePatternSpreadsTheHits) {
    const std::vector<long long> ids = preview::sampleIds();
    ASSERT_EQ(ids.front(), 9101);
    ASSERT_EQ(ids.back(), 9115);
    struct Case {
        int count, hits;
        std::vector<long long> games, hitIds;
    };
    // A pattern takes the last count ids and spreads the hits over them from first to last. Of 12
    // games, 7 hits fall on positions 0, 2, 4, 6, 7, 9 and 11; a single hit falls on the first
    // game; with no games there are no hits, though 3 were asked for.
    const Case cases[] = {
        {15, 8, ids, {9101, 9103, 9105, 9107, 9109, 9111, 9113, 9115}},
        {12, 7, {ids.begin() + 3, ids.end()}, {9104, 9106, 9108, 9110, 9111, 9113, 9115}},
        {10, 6, {ids.begin() + 5, ids.end()}, {9106, 9108, 9110, 9111, 9113, 9115}},
        {40, 1, ids, {9101}},  // more asked than there are: all of them
        {0, 3, {}, {}},
    };
    for (const Case& c : cases) {
        const coach::Pattern p = preview::samplePattern(Kind::csDrop, Area::farming, c.count, c.hits, ids);
        EXPECT_EQ(p.games, c.games) << c.count;
        EXPECT_EQ(p.hits, c.hitIds) << c.count;
        EXPECT_FALSE(p.few);
        // These stay unset here; the coach's overviews do carry some of them, such as gold15 on
        // one pattern and champion on another.
        EXPECT_FALSE(p.champion || p.median || p.before || p.after || p.gold15 || p.cs10);
    }
}

TEST(PreviewStore, CoachStoreReadsBackNewestFirst) {
    // One now for both the store and the expected list, so that their times agree.
    const Date now = Date::now();
    for (const Lang lang : {Lang::en, Lang::hu}) {
        const records::MatchStore store = preview::coachStore(lang, now);
        const auto overviews = store.overviews<coach::Overview>(QStringLiteral("preview-account"), QStringLiteral("adc"));
        ASSERT_EQ(overviews.size(), 3u);
        // The ages are one hour, 14 days (14 × 86400 = 1209600 s) and 28 days, with 10 ms allowed.
        EXPECT_NEAR(now.sinceReference - overviews[0].made.sinceReference, 3600, 0.01);
        EXPECT_NEAR(now.sinceReference - overviews[1].made.sinceReference, 1209600, 0.01);
        EXPECT_NEAR(now.sinceReference - overviews[2].made.sinceReference, 2419200, 0.01);
        EXPECT_EQ(overviews, [&] {
            // coachOverviews lists the oldest first and the store gives the newest first, hence
            // the reversal.
            auto built = preview::coachOverviews(lang, now);
            std::reverse(built.begin(), built.end());
            return built;
        }());

        const coach::Overview& newest = overviews[0];
        ASSERT_TRUE(newest.words);
        EXPECT_EQ(newest.words->lead,
                  lang == Lang::en ? QStringLiteral("Early ganks before 10:00 decide most of your games, and your farming "
                                                    "drops after 15:00. It cost you 11 games.")
                                   : QStringLiteral("A meccseidet leginkább a 10. perc előtti gankek döntik el, és a farmod "
                                                    "a 15. perc után visszaesik. Ez 11 meccsedbe került."));
        EXPECT_EQ(newest.words->lines.size(), 5u);
        // lines and patterns are both five long. The two lines left empty stand at the places of
        // the pattern without hits and the one marked few.
        EXPECT_TRUE(newest.words->lines[3].isEmpty() && newest.words->lines[4].isEmpty());
        EXPECT_EQ(newest.patterns.size(), 5u);
        EXPECT_EQ(newest.patterns[0].hits, (std::vector<long long>{9101, 9103, 9105, 9107, 9109, 9111, 9113, 9115}));
        EXPECT_EQ(newest.patterns[0].gold15, -640);
        EXPECT_EQ(newest.patterns[2].champion, 51);
        EXPECT_TRUE(newest.patterns[3].hits.empty());
        EXPECT_EQ(newest.patterns[3].median, 62);
        EXPECT_TRUE(newest.patterns[4].few);
        EXPECT_EQ(newest.writer, QStringLiteral("claude"));
        EXPECT_EQ(newest.usage, (coach::Usage{3120, 410}));
        EXPECT_EQ(newest.games.size(), 15u);

        // Only the middle one carries a challenge.
        EXPECT_FALSE(overviews[0].challenge);
        ASSERT_TRUE(overviews[1].challenge);
        EXPECT_EQ(overviews[1].challenge->area, Area::survival);
        EXPECT_EQ(overviews[1].challenge->target, 54);
        EXPECT_EQ(overviews[1].challenge->start, 9101);
        EXPECT_FALSE(overviews[2].challenge);
        EXPECT_EQ(overviews[1].patterns[0].hits.size(), 9u);

        // The oldest: its own games the first ten, its pattern over the last ten.
        EXPECT_EQ(overviews[2].games.front(), 9101);
        EXPECT_EQ(overviews[2].games.back(), 9110);
        // Pattern and overview share only 9106 to 9110: the pattern reaches five games past the
        // overview's own list.
        EXPECT_EQ(overviews[2].patterns[0].games.front(), 9106);
        EXPECT_EQ(overviews[2].patterns[0].games.back(), 9115);
        EXPECT_FALSE(overviews[2].goal);
        EXPECT_FALSE(overviews[2].first);
    }
}

// Every sample game has its details: the player on the blue bottom lane against Caitlyn, the
// duels at 10:00 and 15:00, and in the games of the newest gank pattern (only there) a gank
// before 10:00 by the red jungler.
TEST(PreviewStore, CoachStoreHoldsEverySampleGamesDetails) {
    const Date now = Date::now();
    const records::MatchStore store = preview::coachStore(Lang::en, now, preview::fixturesFolder());
    const std::vector<coach::Overview> overviews = preview::coachOverviews(Lang::en, now);
    // Here back() is the newest, since this list has not been through the store. The kind is
    // asserted next, because the check on early deaths relies on this pattern being the early
    // ganks.
    const std::vector<long long>& ganked = overviews.back().patterns[0].hits;
    ASSERT_EQ(overviews.back().patterns[0].kind, Kind::earlyGanked);
    for (const preview::SampleGame& game : preview::sampleGames()) {
        SCOPED_TRACE(game.gameId);
        const auto texts = store.detailTexts(game.gameId);
        ASSERT_TRUE(texts);
        const auto detail = records::MatchDetail::fromTexts(texts->first, texts->second,
                                                            QStringLiteral("preview-account"), game.championId);
        ASSERT_TRUE(detail);
        const records::MatchDetail::Line* me = detail->myLine();
        ASSERT_TRUE(me);
        EXPECT_EQ(me->championId, game.championId);
        EXPECT_EQ(me->position, QStringLiteral("adc"));
        ASSERT_TRUE(detail->opponent);
        // opponent is a line's id, not its place in the list, so the line has to be searched for.
        const auto opponent = std::find_if(detail->lines.begin(), detail->lines.end(),
                                           [&](const records::MatchDetail::Line& l) { return l.id == *detail->opponent; });
        ASSERT_NE(opponent, detail->lines.end());
        EXPECT_EQ(opponent->championId, 51);
        EXPECT_TRUE(std::any_of(detail->duels.begin(), detail->duels.end(),
                                [](const records::MatchDetail::Duel& d) { return d.minute == 15; }));
        const bool early = std::any_of(detail->deaths.begin(), detail->deaths.end(), [](const records::MatchDetail::Spot& d) {
            return d.time < 600 && d.kind == records::MatchDetail::DeathKind::ganked && d.by == 7;
        });
        // Holds both ways: 9101 is among the hits and must have such a death, 9102 is not and must
        // have none.
        EXPECT_EQ(early, std::find(ganked.begin(), ganked.end(), game.gameId) != ganked.end());
        // More than 15 minutes, or the duel at 15:00 could not have taken place.
        EXPECT_GT(detail->duration, 900);
    }
}

}  // namespace
}  // namespace tovlin::app
