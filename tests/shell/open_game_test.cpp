// The opened game: the full overview against a hand-written tree, the pending lines, the end
// card's game id rule, the replay control's states, the comparison's threshold and the tabs.
#include "shell/builders/open_game.h"

#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/static_data.h"
#include "model/stored_games_seam.h"
#include "foundation/formatters.h"
#include "open_game_fixture.h"
#include "shell/builders/open_game_replay.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tovlin::shell {
namespace {

using L10n::Key;
using test::claudeReview;
using test::openGameRow;
using test::riftDetail;

std::string openGameEn(Key key) { return L10n::text(key, Lang::en).toStdString(); }

// Each test starts with game 42 as the row under test and five earlier games, 41 down to 37, in
// the store. Editing row later changes what the builder is handed, but not the copy already among
// the stored games.
class OpenGame : public ::testing::Test {
protected:
    OpenGame() {
        m.settings().setCoach(coach::Engine::claude);
        row = openGameRow(42, QStringLiteral("5/0/7"), 180);
        row.items = {1055, 3006};
        std::vector<client::RecentGame> games{row};
        for (int i = 1; i <= 5; ++i) games.push_back(openGameRow(42 - i));
        model::test::StoredGamesSeam::games(m.model().storedGames()).set(games);
    }
    // Sets the open id, the detail and the failure flag in one mutate. The replay, the detail tab
    // and the extras stay as they stand, so a test may call this again to swap just the detail.
    void openWith(std::optional<records::MatchDetail> detail, bool failed = false) {
        model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([&](model::MatchesView& v) {
            v.open = 42;
            v.detail = std::move(detail);
            v.failed = failed;
        });
    }
    view::OpenGame build() { return openGame(m.model(), row); }

    test::ShellModel m;
    client::RecentGame row;
};

TEST_F(OpenGame, TheOverviewOfAReviewedGameGolden) {
    openWith(riftDetail());
    model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([](model::MatchesView& v) {
        v.replay = client::ReplayState{QStringLiteral("downloading"), 37.9};
    });
    model::test::gameEndOf(m.model()).set(model::GameEnd{42, 420, std::nullopt});
    model::test::CoachSeam::reviews(m.model().coach()).set({{42, model::Coaching{false, claudeReview(), std::nullopt}}});
    const std::string help =
        R"([{"key":"kda","title":"K / D / A"},{"key":"cs","title":"CS"},{"key":"damage","title":"Damage"},)"
        R"({"key":"top","title":"The team's most damage"},{"key":"gold","title":"Gold"},{"key":"vision","title":"Vision"}])";
    const std::string image = test::jsonText(m.model().staticData().mapImageURL()->toString());
    EXPECT_EQ(json::encodeText(build()), test::golden(QStringLiteral("open_game_overview.json"),
                                                      {{"mapImage", image}, {"help", help}}));
}

TEST_F(OpenGame, WithoutItsDetailOnlyTheNeutralLoadingOrTheFailureLine) {
    openWith(std::nullopt);
    view::OpenGame open = build();
    // While it loads: the waiting mark (its spoken name only), no line.
    EXPECT_FALSE(open.pending);
    EXPECT_EQ(open.loading, openGameEn(Key::matchDetailLoading));
    EXPECT_NE(open.loading, openGameEn(Key::fetching));  // the store and the client, never OP.GG
    EXPECT_FALSE(open.end || open.coach || open.gold || open.noTimeline || open.map || open.tab);
    EXPECT_TRUE(open.teams.empty() && open.tiles.empty() && open.tabs.empty());
    // The exact text also shows how absence is encoded: an unset optional such as pending leaves
    // no key at all, while an empty list is still written as [].
    EXPECT_EQ(json::encodeText(open),
              R"({"game":42,"highlights":[],"loading":"Loading this game's details…",)"
              R"("playable":false,"tabs":[],"teams":[],"tiles":[]})");

    // The failed flag turns the same missing detail from waiting into a failure: loading goes and
    // pending takes its place, so the two are not shown together.
    openWith(std::nullopt, true);
    open = build();
    ASSERT_TRUE(open.pending);
    EXPECT_FALSE(open.loading);
    EXPECT_EQ(open.pending->text, openGameEn(Key::matchDetailFailed));
    EXPECT_EQ(open.pending->tint, view::Tint::haze);

    // Another game's detail is not this game's.
    openWith(riftDetail());
    // The row stays 42 while the view's open id moves to 41. The detail is still in the view, but
    // the ids no longer match, so the builder falls back to loading instead of showing another
    // game's numbers.
    model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([](model::MatchesView& v) { v.open = 41; });
    EXPECT_TRUE(build().loading);
}

TEST_F(OpenGame, AGameWithoutAnIdIsNeverTheOneThatJustEnded) {
    openWith(riftDetail());
    // The ended id is 0 because a missing id read as 0 would match it.
    model::test::gameEndOf(m.model()).set(model::GameEnd{0, 420, std::nullopt});
    row.gameId.reset();
    EXPECT_TRUE(build().loading);  // only the open game's own id finds its detail
    row.gameId = 42;
    EXPECT_FALSE(build().end);     // the ended game is 0, this one 42
    model::test::gameEndOf(m.model()).set(model::GameEnd{42, 420, std::nullopt});
    EXPECT_TRUE(build().end);
}

TEST_F(OpenGame, ADetailWithoutTimelineOrOffTheRiftOrWithoutThePlayer) {
    records::MatchDetail detail = riftDetail();
    // The map number alone changes here. The gold curve needs the timeline and stays, the map part
    // goes, and no line speaks of a missing timeline.
    detail.map = 12;
    openWith(detail);
    view::OpenGame open = build();
    EXPECT_TRUE(open.gold);
    EXPECT_FALSE(open.map);
    EXPECT_FALSE(open.noTimeline);

    // An empty gold list is what counts as having no timeline. The detail still carries map 12
    // from the step above, which is why it is made anew before the next one.
    detail.gold.clear();
    openWith(detail);
    open = build();
    EXPECT_FALSE(open.gold || open.map);
    EXPECT_EQ(open.noTimeline, openGameEn(Key::matchNoTimeline));

    detail = riftDetail();
    // With no line marked as the player's, the tiles, the tabs and the coach go, and so do the
    // teams' titles and results, which need to know the player's side. The teams and the gold
    // curve remain.
    for (records::MatchDetail::Line& line : detail.lines) line.me = false;
    openWith(detail);
    open = build();
    EXPECT_TRUE(open.tiles.empty() && open.tabs.empty());
    EXPECT_FALSE(open.coach || open.tab);
    ASSERT_EQ(open.teams.size(), 2u);
    for (const view::MatchTeam& team : open.teams) EXPECT_FALSE(team.title || team.result || team.win);
    EXPECT_EQ(open.teams[0].lines[0].name, "Me#EUW");
    ASSERT_TRUE(open.gold);
    for (const view::GoldCurve::Epic& epic : open.gold->epics) EXPECT_FALSE(epic.ours);
}

TEST_F(OpenGame, AnEarlierListedTeammateWithTheSameDamageTakesTheCrown) {
    records::MatchDetail detail = riftDetail();
    // Swapping the lines changes no damage value, so the crown's place comes from the listing
    // order: on a tie the first line listed takes it and the second gets none.
    std::swap(detail.lines[0], detail.lines[1]);
    openWith(detail);
    const view::OpenGame open = build();
    ASSERT_EQ(open.teams.size(), 2u);
    EXPECT_TRUE(open.teams[0].lines[0].top);
    EXPECT_FALSE(open.teams[0].lines[1].top);
}

TEST_F(OpenGame, ShortGamesAndEmptyTeamsDivideByOne) {
    records::MatchDetail detail = riftDetail();
    detail.duration = 0;  // the row's length then, 1 s: at least a minute
    // The team totals become zero as well. The shares then have to divide by one instead of zero,
    // which gives 0% and not a NaN.
    for (records::MatchDetail::Line& line : detail.lines) line.kills = 0, line.assists = 0, line.damage = 0;
    row.duration = 1;
    openWith(detail);
    const view::OpenGame open = build();
    ASSERT_EQ(open.tiles.size(), 6u);
    // One second counts as a full minute: 180 / 1 gives 180.0, where 180 / (1/60) would give
    // 10800.0.
    EXPECT_EQ(open.tiles[1].sub, "180.0 a minute");
    EXPECT_EQ(open.tiles[2].value, "0%");
    EXPECT_EQ(open.tiles[3].sub, "0% of team");
}

// Every page groups Hungarian thousands with U+00A0, the one formatter's rule.
TEST_F(OpenGame, HungarianNumbersGroupWithTheOneNumberRule) {
    m.settings().setLang(Lang::hu);
    openWith(riftDetail());
    model::test::CoachSeam::reviews(m.model().coach()).set({{42, model::Coaching{false, claudeReview(), std::nullopt}}});
    const view::OpenGame open = build();
    ASSERT_EQ(open.tiles.size(), 6u);
    EXPECT_EQ(open.tiles[3].value, L10n::number(20000, Lang::hu).toStdString());
    EXPECT_EQ(open.tiles[3].value, "20\u00A0000");
    // From 5/0/7: no deaths count as one, (5 + 7) / 1 = 12, written with the Hungarian decimal
    // comma.
    EXPECT_EQ(open.tiles[0].sub, "KDA 12,00");
    ASSERT_TRUE(open.gold && open.gold->duel);
    EXPECT_EQ(open.gold->duel->rows[1].text[1], "\u22121\u00A0620");
    EXPECT_EQ(open.teams[1].lines[0].gold, "10\u00A0500");
    EXPECT_EQ(open.teams[1].lines[0].cs, "1234 CS");
    ASSERT_TRUE(open.coach && open.coach->review);
    EXPECT_EQ(open.coach->review->usage,
              L10n::text(Key::coachTokens, Lang::hu, {QStringLiteral("12\u00A0345"), QStringLiteral("678")}).toStdString());
    // Searching the whole encoded text catches the narrow space U+202F in any field, also in those
    // not checked above.
    EXPECT_EQ(json::encodeText(open).find("\u202F"), std::string::npos);
}

TEST(OpenGameReplay, EachClientStateGivesItsControl) {
    // One row of the table: the client's state and progress go in; the action, the shown
    // percentage and the text come out. An unset output means the control must leave that part
    // out.
    struct Case {
        std::optional<QString> state;
        std::optional<double> progress;
        std::optional<std::string> action;
        std::optional<std::int64_t> shown;
        std::optional<Key> text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Progress is cut to a whole number and held within 0 to 100: 37.9 gives 37, 1e300 gives 100,
    // -5 gives 0, and so does NaN or a missing value while checking. retryDownload keeps its own
    // state name but sends the plain download action.
    const std::vector<Case> cases{
        {QStringLiteral("watch"), std::nullopt, "watch", std::nullopt, std::nullopt},
        {QStringLiteral("download"), std::nullopt, "download", std::nullopt, std::nullopt},
        {QStringLiteral("retryDownload"), std::nullopt, "download", std::nullopt, std::nullopt},
        {QStringLiteral("downloading"), 37.9, std::nullopt, 37, Key::replayDownloading},
        {QStringLiteral("checking"), std::nullopt, std::nullopt, 0, Key::replayDownloading},
        {QStringLiteral("downloading"), nan, std::nullopt, 0, Key::replayDownloading},
        {QStringLiteral("downloading"), 1e300, std::nullopt, 100, Key::replayDownloading},
        {QStringLiteral("downloading"), -5, std::nullopt, 0, Key::replayDownloading},
        {QStringLiteral("incompatible"), std::nullopt, std::nullopt, std::nullopt, Key::replayOld},
        {QStringLiteral("lost"), std::nullopt, std::nullopt, std::nullopt, Key::replayNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.value_or(QString()).toStdString());
        const std::optional<view::Replay> replay = replayControl({c.state, c.progress}, Lang::en);
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->state, c.state->toStdString());
        EXPECT_EQ(replay->action, c.action);
        EXPECT_EQ(replay->button.has_value(), c.action.has_value());
        EXPECT_EQ(replay->progress, c.shown);
        if (c.text == Key::replayDownloading) {
            // Reading shown without a check holds because each row with the downloading text also
            // has a percentage.
            EXPECT_EQ(replay->text, L10n::text(Key::replayDownloading, Lang::en, {*c.shown}).toStdString());
        } else {
            EXPECT_EQ(replay->text, c.text ? std::optional<std::string>(openGameEn(*c.text)) : std::nullopt);
        }
    }
    EXPECT_FALSE(replayControl({std::nullopt, 50.0}, Lang::en));
}

TEST_F(OpenGame, TheComparisonNeedsFiveEarlierGamesOfThePosition) {
    openWith(riftDetail());
    EXPECT_TRUE(build().versus);
    // The same games as the fixture's, except that the oldest, 37, moves to top. That leaves four
    // earlier games of the row's position, one short of the five needed.
    std::vector<client::RecentGame> games{row};
    for (int i = 1; i <= 5; ++i) games.push_back(openGameRow(42 - i));
    games.back().position = QStringLiteral("top");
    model::test::StoredGamesSeam::games(m.model().storedGames()).set(games);
    EXPECT_FALSE(build().versus);
}

TEST_F(OpenGame, OnTheRatingOrDamageTabTheOverviewPartsGoAndTheTabIsBuiltAtOnce) {
    openWith(riftDetail());
    model::test::gameEndOf(m.model()).set(model::GameEnd{42, 420, std::nullopt});
    model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([](model::MatchesView& v) {
        v.replay = client::ReplayState{QStringLiteral("watch"), std::nullopt};
        v.detailTab = model::MatchesView::DetailTab::rating;
    });
    // Before the earlier games are in: the card of this game alone, no medians, no waiting line.
    view::OpenGame open = build();
    EXPECT_EQ(open.tab, "rating");
    EXPECT_FALSE(open.coach || open.replay || open.versus || open.gold || open.noTimeline || open.map);
    EXPECT_TRUE(open.teams.empty());
    EXPECT_EQ(open.tiles.size(), 6u);
    EXPECT_TRUE(open.end);
    EXPECT_FALSE(open.tabLine);
    ASSERT_TRUE(open.rating);
    EXPECT_EQ(open.rating->sub, L10n::text(Key::medianNeedsMore, Lang::en, {5}).toStdString());
    ASSERT_FALSE(open.rating->rows.empty());
    for (const view::RatingTab::Row& r : open.rating->rows) EXPECT_FALSE(r.median);

    // Extras of the other language are stale: the game-alone card again.
    model::OpenExtras extras;
    extras.game = 42;
    extras.lang = Lang::hu;
    // The model gets a copy of extras. Changing the local afterwards has no effect until another
    // mutate stores it again, as happens below for English.
    model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([&](model::MatchesView& v) { v.extras = extras; });
    open = build();
    EXPECT_FALSE(open.tabLine);
    EXPECT_TRUE(open.rating);
    // Loaded without a card, the rating tab says so.
    extras.lang = Lang::en;
    // Now game and language both match, so an absent card is a final answer: the tab gives its
    // no-card line instead of building from the game alone.
    model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([&](model::MatchesView& v) { v.extras = extras; });
    open = build();
    EXPECT_FALSE(open.rating);
    ASSERT_TRUE(open.tabLine);
    EXPECT_EQ(open.tabLine->text, openGameEn(Key::focusNone));

    // The damage tab is built from what the extras hold, without a waiting line.
    model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([](model::MatchesView& v) {
        v.detailTab = model::MatchesView::DetailTab::damage;
    });
    open = build();
    EXPECT_FALSE(open.tabLine);
    ASSERT_TRUE(open.damage);
    EXPECT_EQ(open.damage->none, openGameEn(Key::dmgNone));
    // Before any load, from the game alone: the tab's own texts, without a waiting line.
    model::test::MatchesPageSeam::view(m.model().matchesPage()).mutate([](model::MatchesView& v) { v.extras.reset(); });
    open = build();
    EXPECT_FALSE(open.tabLine);
    ASSERT_TRUE(open.damage);
    EXPECT_EQ(open.damage->title, openGameEn(Key::dmgTitle));
}

}  // namespace
}  // namespace tovlin::shell
