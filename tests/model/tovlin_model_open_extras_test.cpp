// The open game's extras against the real store and the static-data stand-in: the card and
// damage profile first, the rune rows once the rune texts arrive, and nothing written for a
// game, detail or task that is no longer current.
#include "model_rig.h"
#include "model/matches_page.h"
#include "model/matches_page_seam.h"
#include "model/stored_games_seam.h"
#include "recent_game.h"

#include "settings/app_settings.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/pool_hold.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <functional>

namespace tovlin::model::test {
namespace {

using tovlin::test::spinUntil;

// Runs the load of an open game's extras as a task and checks what it writes into the matches
// view, and when. The fixture stores three games, lists them as recent, opens one and waits for
// its detail. Tests then stop the load at one of two points, the store read on the thread pool or
// the rune texts behind runeGate, change the view or cancel the task there, and let it go on.
// settle waits until the load is over before the view is read.
constexpr std::int64_t openId = 7100000001;
constexpr std::int64_t earlierIds[] = {7100000003, 7100000004};  // older games of the same lane
const QString perksPath = QStringLiteral("cdragon/15.24/plugins/rcp-be-lol-game-data/global/default/v1/perks.json");

struct OpenExtrasLoad : testing::Test {
    ModelRig rig;
    TovlinModel* model = nullptr;

    void SetUp() override {
        // All three ids share the same fixture files, so the stored games differ only in their id.
        for (const std::int64_t id : {openId, earlierIds[0], earlierIds[1]}) {
            ASSERT_TRUE(rig.store->saveDetails(id, tovlin::test::fixture(QStringLiteral("records/game.json")),
                                               tovlin::test::fixture(QStringLiteral("records/timeline.json"))));
        }
        model = &rig.model();
        StoredGamesSeam::account(model->storedGames()).set(QStringLiteral("puuid-1"));
        // The open game must be in this list: without its row the load writes nothing, as a later
        // test shows.
        StoredGamesSeam::games(model->storedGames())
            .set({recentGame(openId), recentGame(earlierIds[0]), recentGame(earlierIds[1])});
        ASSERT_TRUE(tovlin::test::runTask(model->loadGameData()));
        model->matchesPage().openMatch(openId);
        // openMatch returns before the detail is there. A load started without it would end at
        // once, so every test begins only after it has arrived.
        ASSERT_TRUE(spinUntil([&] { return model->matchesPage().view().detail.has_value(); }));
        MatchesPageSeam::view(model->matchesPage()).mutate([](MatchesView& v) {
            v.detailTab = MatchesView::DetailTab::rating;
        });
    }
    // The rune texts of the loaded data wait for `runeGate`, so the first stage is seen alone;
    // then they load from the stand-in as usual.
    void holdRuneTexts() {
        const std::shared_ptr<const gamedata::GameData> data = model->game.get();
        // A lambda coroutine reads its captures from the closure, not from its own frame, so the
        // closure has to live until the coroutine ends. It is therefore moved into the shared task
        // and not left as a local here.
        auto held = [this, data]() -> QCoro::Task<records::RuneOutcomes::Descriptions> {
            co_await runeGate;
            auto load = records::RuneOutcomes::load(*data, false);  // pitfall: co_await temporary
            co_return co_await std::move(load);
        };
        // The key is version, slash, locale of the loaded data. Assigning replaces an entry
        // already there, so this must run before the load is started.
        model->runeText.insert_or_assign(data->version + QLatin1Char('/') + data->locale,
                                         SharedTask<records::RuneOutcomes::Descriptions>::start(std::move(held)));
    }
    // A test that calls holdRuneTexts has to set this before settle, or the task cannot finish.
    Completion runeGate;

    // Hands the task's context to the load, which is how a cancel on the returned handle can reach
    // it.
    TaskHandle start() {
        return TaskHandle::start(QStringLiteral("extras"), model,
                                 [this](TaskContext context) { return model->matchesPage().loadOpenExtras(context); });
    }
    // Waits in three steps: the task ends, the pool's workers finish, then the events they queued
    // are delivered. A late write would thus be in the view before a test claims there is none. A
    // failed ASSERT leaves only this helper, not the calling test.
    static void settle(const TaskHandle& task) {
        ASSERT_TRUE(spinUntil([&] { return task.isFinished(); }));
        QThreadPool::globalInstance()->waitForDone();
        tovlin::test::drainEvents();
    }
};

TEST_F(OpenExtrasLoad, TheCardAndDamageComeFirstAndTheRuneRowsOnceTheTextsArrive) {
    holdRuneTexts();
    const TaskHandle task = start();
    ASSERT_TRUE(spinUntil([&] { return model->matchesPage().view().extras.has_value(); }));
    // A copy, because the second stage changes the value in the view and the card is compared with
    // this one at the end.
    const OpenExtras first = *model->matchesPage().view().extras;
    EXPECT_EQ(first.game, openId);
    EXPECT_EQ(first.lang, Lang::en);
    ASSERT_TRUE(first.card);
    // Three games are stored, but the open one is not measured against itself, which leaves two.
    EXPECT_EQ(first.card->games, 2) << "measured against the two earlier games";
    EXPECT_FALSE(first.card->rows.empty());
    EXPECT_TRUE(first.damage);
    EXPECT_FALSE(first.runes) << "the rune texts are still on their way";

    runeGate.set();
    settle(task);
    const OpenExtras& done = *model->matchesPage().view().extras;
    ASSERT_TRUE(done.runes);
    EXPECT_FALSE(done.runes->empty());
    // The second stage adds the rune rows and leaves the card as it was.
    EXPECT_EQ(done.card, first.card);
}

TEST_F(OpenExtrasLoad, ALoadForAGameOrDetailNoLongerOpenWritesNothing) {
    // Each change happens after the load has started from a valid view, so a check at the start
    // alone would not catch it; the load has to compare again before it writes.
    const std::vector<std::pair<const char*, std::function<void(TaskHandle&)>>> cases{
        {"another game opened",
         [&](TaskHandle&) {
             MatchesPageSeam::view(model->matchesPage()).mutate([](MatchesView& v) { v.open = earlierIds[0]; });
         }},
        {"the game closed",
         [&](TaskHandle&) {
             MatchesPageSeam::view(model->matchesPage()).mutate([](MatchesView& v) { v.open.reset(); });
         }},
        {"the detail changed",
         [&](TaskHandle&) {
             MatchesPageSeam::view(model->matchesPage()).mutate([](MatchesView& v) { v.detail->opponent = 99; });
         }},
        {"the task cancelled", [&](TaskHandle& task) { task.cancel(); }},
    };
    const MatchesView before = model->matchesPage().view();
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // The cases share one model. Without this reset, the closed game of one case would stop
        // the next load at its start and the test would pass for the wrong reason.
        MatchesPageSeam::view(model->matchesPage()).set(before);
        // Taken before the start and released after the change, so that the change falls inside
        // the wait.
        tovlin::test::PoolHold hold;  // the load waits for its store read of the earlier games
        TaskHandle task = start();
        change(task);
        hold.release();
        settle(task);
        EXPECT_FALSE(model->matchesPage().view().extras);
    }
}

// Each case in a fresh model, so the rune texts are not already kept.
TEST_F(OpenExtrasLoad, RuneRowsForADetailChangedMeanwhileAreDropped) {
    holdRuneTexts();
    const TaskHandle task = start();
    ASSERT_TRUE(spinUntil([&] { return model->matchesPage().view().extras.has_value(); }));
    // The first stage has already written its part for the old detail. That part stays; only the
    // rune rows that come later are dropped.
    MatchesPageSeam::view(model->matchesPage()).mutate([](MatchesView& v) { v.detail->opponent = 99; });
    runeGate.set();
    settle(task);
    ASSERT_TRUE(model->matchesPage().view().extras);
    EXPECT_FALSE(model->matchesPage().view().extras->runes);
}

TEST_F(OpenExtrasLoad, RuneRowsOfACancelledLoadAreDropped) {
    holdRuneTexts();
    TaskHandle task = start();
    ASSERT_TRUE(spinUntil([&] { return model->matchesPage().view().extras.has_value(); }));
    // The cancel falls between the two stages, so the card and damage value remains and just the
    // rune rows are missing.
    task.cancel();
    runeGate.set();
    settle(task);
    ASSERT_TRUE(model->matchesPage().view().extras);
    EXPECT_FALSE(model->matchesPage().view().extras->runes);
}

// These are the conditions checked when a load starts, so the change comes before the start here.
// The complete value has a card and rune rows but no damage, so missing damage alone does not
// cause another load.
TEST_F(OpenExtrasLoad, NothingLoadsWithoutAGameItsDetailOrItsRowAndCompleteExtrasStay) {
    // A complete value for the game in English, recognisable by its empty card.
    const OpenExtras complete{openId, Lang::en, records::Rating::Card{}, std::nullopt,
                              std::vector<records::RuneOutcomes::Row>{}};
    const std::vector<std::pair<const char*, std::function<void()>>> cases{
        {"no open game",
         [&] { MatchesPageSeam::view(model->matchesPage()).mutate([](MatchesView& v) { v.open.reset(); }); }},
        {"no detail",
         [&] { MatchesPageSeam::view(model->matchesPage()).mutate([](MatchesView& v) { v.detail.reset(); }); }},
        {"not among the recent games",
         [&] { StoredGamesSeam::games(model->storedGames()).set({recentGame(earlierIds[0])}); }},
        {"complete already",
         [&] { MatchesPageSeam::view(model->matchesPage()).mutate([&](MatchesView& v) { v.extras = complete; }); }},
    };
    const MatchesView before = model->matchesPage().view();
    const std::vector<client::RecentGame> games = model->storedGames().games();
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        MatchesPageSeam::view(model->matchesPage()).set(before);
        StoredGamesSeam::games(model->storedGames()).set(games);
        change();
        // Read after the change, because the last case puts extras in itself. Equality then shows
        // that the load left the view alone.
        const std::optional<OpenExtras> kept = model->matchesPage().view().extras;
        settle(start());
        EXPECT_EQ(model->matchesPage().view().extras, kept);
    }

    // The same game in another language is loaded again.
    MatchesPageSeam::view(model->matchesPage()).set(before);
    StoredGamesSeam::games(model->storedGames()).set(games);
    MatchesPageSeam::view(model->matchesPage()).mutate([&](MatchesView& v) { v.extras = complete; });
    // The extras in the view are for English, so after the switch they no longer count as complete
    // for this game.
    model->settings().setLang(Lang::hu);
    settle(start());
    ASSERT_TRUE(model->matchesPage().view().extras);
    EXPECT_EQ(model->matchesPage().view().extras->lang, Lang::hu);
    // The count of 2 comes from a new measurement against the earlier games and not from the empty
    // card put in above.
    EXPECT_EQ(model->matchesPage().view().extras->card->games, 2);
    EXPECT_TRUE(model->matchesPage().view().extras->runes);
}

TEST_F(OpenExtrasLoad, AGameWithoutThePlayersLineGetsNoCard) {
    MatchesPageSeam::view(model->matchesPage()).mutate([](MatchesView& v) {
        // Clears the mark in the open detail only; the stored game is untouched. Card and damage
        // both need the player's own line, yet the extras are still written for the game.
        for (records::MatchDetail::Line& line : v.detail->lines) line.me = false;
    });
    settle(start());
    ASSERT_TRUE(model->matchesPage().view().extras);
    EXPECT_EQ(model->matchesPage().view().extras->game, openId);
    EXPECT_FALSE(model->matchesPage().view().extras->card);
    EXPECT_FALSE(model->matchesPage().view().extras->damage);
}

}  // namespace
}  // namespace tovlin::model::test
