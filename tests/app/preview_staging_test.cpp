/*
 * Stages sample scenes on a TovlinModel backed by fake static data, then checks what the model
 * shows. Each test builds a Staged for its scene, runs the staging coroutine to its end with
 * stage() and, where the result may come later from a follow-up task, waits for it with settle().
 * Both loops turn the event loop and push one shared fake clock forward, so waits of many seconds
 * pass in little real time.
 */
#include "app/preview_staging.h"

#include "app/preview_model.h"
#include "model/champ_select.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "stand_in_preview.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/fake_static_data.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <thread>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using preview::Scene;

// Holds pointers to its own members (the clock goes into both the options and the waits), so a
// Staged has to stay where it was built. run is declared last and so is destroyed first, before
// the clock, the folder and the static data it was built on.
struct Staged {
    explicit Staged(Scene scene, const QString& profile = QString::fromLatin1(preview::profileFixture)) {
        preview::ModelOptions options;
        options.clock = &clock;
        options.profile = profile;
        options.settingsFolder = dir.file(QStringLiteral("settings"));
        run = test::standInPreview(scene, staticData, dir, options);
        waits.clock = &clock;
    }
    // The model's going stops the follow-ups' waits; they end in the drain.
    ~Staged() {
        run.services.model.reset();
        test::drainEvents();
    }
    model::TovlinModel& model() { return *run.services.model; }
    // Stages the scene, moving the fake clock along while the staging waits.
    bool stage(Scene scene) {
        bool done = false;
        // Captures nothing: the three values are parameters, which the coroutine keeps in its own
        // frame while it is suspended.
        auto body = [](Staged* self, Scene s, bool* finished) -> QCoro::Task<> {
            co_await preview::stage(self->model(), s, self->waits);
            *finished = true;
        };
        auto task = body(this, scene, &done);
        // At most 2000 turns of 20 ms, which is 40 s of fake time; a staging that needs longer
        // makes this return false.
        for (int i = 0; i < 2000 && !done; ++i) {
            test::drainEvents();
            // What other threads answer takes real time: the fake clock waits a little for it.
            std::this_thread::sleep_for(1ms);
            clock.advance(20ms);
        }
        return done;
    }
    // Lets the follow-up tasks look again until `ready`, moving the fake clock.
    bool settle(const std::function<bool()>& ready) {
        // A condition that already holds ends this at once, with the clock unmoved.
        for (int i = 0; i < 2000 && !ready(); ++i) {
            test::drainEvents();
            std::this_thread::sleep_for(1ms);
            clock.advance(20ms);
        }
        return ready();
    }

    test::FakeStaticData staticData;
    test::TempDir dir;
    test::FakeClock clock;
    preview::StageWaits waits;
    preview::PreviewServices run;
};

TEST(PreviewStaging, BuildOpensOnTheBuildStep) {
    Staged s(Scene::build);
    ASSERT_TRUE(s.stage(Scene::build));
    EXPECT_EQ(s.model().navigation().manualStep(), view::Step::build);
    EXPECT_EQ(s.model().gameflow().phase(), QStringLiteral("ChampSelect"));
}

TEST(PreviewStaging, GameKnowsSixSamplePlayers) {
    Staged s(Scene::game);
    ASSERT_TRUE(s.stage(Scene::game));
    const auto& known = s.model().current().known;
    std::vector<QString> names;
    for (const auto& [name, player] : known) names.push_back(name);
    const QStringList expected{QStringLiteral("Ally1#MINTA"), QStringLiteral("Ally2#MINTA"), QStringLiteral("Ally3#MINTA"),
                               QStringLiteral("Foe1#MINTA"),  QStringLiteral("Foe2#MINTA"),  QStringLiteral("Foe3#MINTA")};
    // Compares the order too: known has to iterate by name, allies before foes.
    EXPECT_EQ(QStringList(names.begin(), names.end()), expected);
    for (const auto& [name, player] : known) {
        ASSERT_TRUE(player.profile);
        // Jungle figures belong to Foe2 alone, and sides to Foe1 and Foe2 alone. Each equality
        // fails both when the data is missing and when it turns up on another player.
        EXPECT_EQ(player.profile->jungle.empty(), name != QStringLiteral("Foe2#MINTA")) << name.toStdString();
        EXPECT_EQ(player.profile->rank->leaguePoints, 40);
        EXPECT_EQ(player.sides.empty(), !name.startsWith(QStringLiteral("Foe1")) && !name.startsWith(QStringLiteral("Foe2")));
    }
    EXPECT_EQ(known.at(QStringLiteral("Foe2#MINTA")).profile->jungle.at(876).jungleCS10, 4400);
}

TEST(PreviewStaging, AftergameEndsTheNewestGame) {
    Staged s(Scene::aftergame);
    ASSERT_TRUE(s.stage(Scene::aftergame));
    const std::vector<client::RecentGame> games = s.model().recentGames();
    ASSERT_FALSE(games.empty());
    ASSERT_TRUE(s.model().gameflow().gameEnd());
    const model::GameEnd end = *s.model().gameflow().gameEnd();
    EXPECT_EQ(end.gameId, games.front().gameId);
    EXPECT_EQ(end.queueId, games.front().queueId);
    EXPECT_FALSE(end.before);
    EXPECT_EQ(s.model().current().unsupported.get(), false);
}

TEST(PreviewStaging, AftergameWithoutGamesGivesUpAfterItsWaits) {
    Staged s(Scene::aftergame, QStringLiteral("no-such-profile.json"));
    // Read after the set-up, so that only the staging's own waits count. The least expected is 500
    // × 20 ms = 10 s, well inside the 40 s that stage() can give.
    const Clock::TimePoint start = s.clock.now();
    // Giving up is still a normal end: the coroutine finishes, just without a game end.
    ASSERT_TRUE(s.stage(Scene::aftergame));
    EXPECT_FALSE(s.model().gameflow().gameEnd());
    EXPECT_GE(s.clock.now() - start, 500 * 20ms);
}

TEST(PreviewStaging, DraftFullShowsFullPagesEvenWithoutABuild) {
    Staged s(Scene::draftFull);
    s.staticData.stop();  // no static data: no build can load
    ASSERT_TRUE(s.stage(Scene::draftFull));
    // The state may come after the staging itself has ended, so it has to be waited for.
    ASSERT_TRUE(s.settle([&] { return s.model().current().applyState->is(model::ApplyState::Kind::pagesFull); }));
    EXPECT_EQ(s.model().current().pagesFullName.get(), QStringLiteral("Ahri Mid"));
}

TEST(PreviewStaging, DraftAllScoutsTheOwnTeam) {
    Staged s(Scene::draftAll);
    ASSERT_TRUE(s.stage(Scene::draftAll));
    EXPECT_EQ(s.model().champSelect().draftSearch().at(QStringLiteral("pick")), QStringLiteral("sh"));
    const auto& known = s.model().current().known;
    // Exactly the three allies: no foe may be known in this scene.
    ASSERT_EQ(known.size(), 3u);
    const auto& ally1 = known.at(QStringLiteral("Ally1#MINTA"));
    ASSERT_TRUE(ally1.met);
    EXPECT_EQ(ally1.met->with, 2);
    EXPECT_EQ(ally1.met->withWins, 1);
    EXPECT_EQ(ally1.sides, preview::sampleSides());
    EXPECT_EQ(known.at(QStringLiteral("Ally2#MINTA")).sides, preview::sampleSides());
    EXPECT_TRUE(known.at(QStringLiteral("Ally3#MINTA")).sides.empty());
    EXPECT_FALSE(known.at(QStringLiteral("Ally3#MINTA")).met);
}

TEST(PreviewStaging, CoachAsksTheSampleQuestionInTheLanguage) {
    Staged s(Scene::coach);
    ASSERT_TRUE(s.stage(Scene::coach));
    s.model().start();
    ASSERT_TRUE(s.settle([&] { return !s.model().coach().asks().empty(); }));
    // Built with the model's own language, so the check holds whichever language the settings
    // give.
    EXPECT_EQ(s.model().coach().asks().front().question,
              L10n::text(L10n::Key::coachAskExample1, s.model().settings().lang(), {QStringLiteral("Caitlyn")}));
}

}  // namespace
}  // namespace tovlin::app
