/*
 * Builds whole preview models through makeModel and checks what each scene is wired to: settings,
 * match store, fake client replies, clip addresses and coach. Rig supplies the surroundings,
 * namely local static data, a temporary folder for cache and settings, and a fake clock. Tests
 * either inspect the services right after construction or drive the model with ticks, questions
 * and clock steps. Settings must be stored before the model is made, since the model is expected
 * to pick them up from the same folder.
 */
#include "app/preview_model.h"

#include "app/preview_answers.h"
#include "gamedata/champion_detail.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "settings/settings_factory.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/fake_static_data.h"
#include "support/qt_print.h"
#include "support/temp_dir.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using preview::Scene;

// Static data from the stand-in, cached in a private folder.
struct Rig {
    Rig() { staticData.serveFixtures(); }
    gamedata::DataDragon dragon(QUrl clips = {}) {
        gamedata::ServiceRoots roots;
        roots.ddragon = staticData.root();
        roots.cdragon = QUrl(staticData.root().toString() + QStringLiteral("cdragon/"));
        roots.abilityVideo = std::move(clips);
        return gamedata::DataDragon(DiskCache(dir.file(QStringLiteral("ddragon"))), gamedata::defaultFetch(), roots);
    }
    // Repeated calls share one settings folder, one cache folder and one clock. The options carry
    // a pointer to that clock, so the rig is declared before the services and outlives them.
    preview::PreviewServices make(Scene scene, QUrl clips = {}) {
        preview::ModelOptions options;
        options.clock = &clock;
        // The half second is deliberate: it shows whether milliseconds survive into the champion
        // select session.
        options.opened = Date::fromUnix(1'700'000'000.5);
        options.settingsFolder = dir.file(QStringLiteral("settings"));
        return preview::makeModel(scene, dragon(std::move(clips)), options);
    }

    test::FakeStaticData staticData;
    test::TempDir dir;
    test::FakeClock clock;
};

TEST(PreviewModel, EachSceneGetsItsFakesStoreAndSettings) {
    // One rig serves the whole loop, so pick lists or a coach engine chosen for one scene must not
    // turn up in a scene made after it.
    Rig rig;
    const std::vector<int> mid{103, 61, 4};
    for (int i = 0; i < preview::sceneCount; ++i) {
        // The cast needs the scenes to be numbered from 0 to sceneCount - 1 without gaps.
        const auto scene = static_cast<Scene>(i);
        SCOPED_TRACE(preview::sceneName(scene).toStdString());
        preview::PreviewServices run = rig.make(scene);
        model::TovlinModel& model = *run.services.model;
        EXPECT_TRUE(model.preview());
        EXPECT_EQ(run.source->check() != nullptr, scene == Scene::readyCheck);
        ASSERT_TRUE(model.matchStore());
        // The store object is there in every scene; only these three have a database behind it.
        EXPECT_EQ(model.matchStore()->hasDatabase(), scene == Scene::home || scene == Scene::coach || scene == Scene::aftergame);
        EXPECT_EQ(model.navigation().page(), scene == Scene::coach ? view::Page::coach : view::Page::live);
        EXPECT_EQ(static_cast<bool>(model.functions.askRunner), scene == Scene::coach);
        // The coach scene chooses Claude Code; the others keep this platform's default.
        EXPECT_EQ(model.settings().coach(), scene == Scene::coach ? coach::Engine::claude : coach::enginePlatform().byDefault());
        const settings::PickLists lists = model.settings().pickLists();
        if (scene == Scene::draftMine || scene == Scene::draftAll) {
            EXPECT_EQ(lists, (settings::PickLists{{QStringLiteral("mid"), mid}}));
        } else if (scene == Scene::lobbyFull) {
            EXPECT_EQ(lists, (settings::PickLists{{QStringLiteral("adc"), {143, 21, 136, 4, 74}},
                                                 {QStringLiteral("support"), {20, 888, 9, 223, 82}}}));
        } else {
            EXPECT_TRUE(lists.empty());
        }
        // Even when handed a client, the function yields no socket, so a preview gets no live
        // events.
        EXPECT_FALSE(model.functions.eventSocket(client::LCUClient{}));
    }
}

// A preview's ability clips never lead to an outside host: an outside clip root (the public
// one) gives way to the fixtures' own clips, which hold some of Ahri's and, for the stage's
// failed state, Aatrox's passive as a file that is no video; a root on this machine stays.
TEST(PreviewModel, AbilityClipsPointAtNothingOutside) {
    Rig rig;
    struct Case {
        const char* root;
        const char* host;
        bool fixtures;
    };
    // Outside roots are replaced, loopback roots keep their host, and an empty root stays empty.
    for (const Case& c : {Case{"https://clips.example.com/", "", true}, Case{"http://127.0.0.1:9/", "127.0.0.1", false},
                          Case{"http://localhost:9/v/", "localhost", false}, Case{"", "", false}}) {
        SCOPED_TRACE(c.root);
        for (const Scene scene : {Scene::lobby, Scene::home}) {
            preview::PreviewServices run = rig.make(scene, QUrl(QString::fromLatin1(c.root)));
            const QUrl root = run.services.model->dataDragon().roots().abilityVideo;
            const QUrl ahri = gamedata::abilityVideoURL(root, 103, QStringLiteral("Q"));
            const QUrl aatrox = gamedata::abilityVideoURL(root, 266, QStringLiteral("Q"));
            // A local file URL has no host, so the empty string fits the first case as well as the
            // last.
            EXPECT_EQ(ahri.host(), QString::fromLatin1(c.host));
            if (c.fixtures) {
                ASSERT_TRUE(ahri.isLocalFile()) << ahri.toString().toStdString();
                EXPECT_TRUE(QFileInfo(ahri.toLocalFile()).isFile());
                // Champion 266 has no Q clip in the fixtures, and the lookup answers with an empty
                // URL instead of a path to a missing file.
                EXPECT_TRUE(aatrox.isEmpty()) << "a clip the fixtures lack is none: " << aatrox.toString().toStdString();
                EXPECT_TRUE(gamedata::abilityVideoURL(root, 266, QStringLiteral("P")).isLocalFile()) << "the clip that fails";
            } else if (!*c.host) {
                EXPECT_TRUE(ahri.scheme().isEmpty()) << "no address to fetch: " << ahri.toString().toStdString();
            }
        }
    }
}

// The stored language and skin reach the preview, and the client's queue names follow the language.
TEST(PreviewModel, TheStoredLanguageAndSkinReachTheSceneAndItsQueueNames) {
    struct Case {
        // Without a value nothing is stored, and the expected outcome is the default: English and
        // skin a.
        std::optional<Lang> lang;
        std::optional<settings::Skin> skin;
        settings::Skin seen;
        const char* queue;
    };
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, settings::Skin::a, "\"Draft Pick\""},
        {Lang::en, settings::Skin::b, settings::Skin::b, "\"Draft Pick\""},
        {Lang::hu, settings::Skin::b, settings::Skin::b, "\"Draft mód\""},
        {Lang::hu, settings::Skin::a, settings::Skin::a, "\"Draft mód\""},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case keeps the previous case's stored choices out of this one.
        Rig rig;
        {
            // The block closes this settings object before make() opens the same folder.
            auto stored = settings::makeSettings(settings::SettingsMode::windowed, rig.dir.file(QStringLiteral("settings")));
            if (c.lang) stored->setLang(*c.lang);
            if (c.skin) stored->setSkin(*c.skin);
        }
        const preview::PreviewServices run = rig.make(Scene::draft);
        SCOPED_TRACE(c.queue);
        EXPECT_EQ(run.services.model->settings().skin(), c.seen);
        EXPECT_EQ(run.services.model->settings().lang(), c.lang.value_or(Lang::en));
        // The quotes are part of the searched text, so the name must be a complete JSON string and
        // not a piece of a longer one.
        EXPECT_TRUE(QString::fromUtf8(run.source->bodies().at(QStringLiteral("/lol-gameflow/v1/session"))).contains(QString::fromUtf8(c.queue)));
    }
}

TEST(PreviewModel, TheChampionSelectClockReadsThePreviewStart) {
    Rig rig;
    const preview::PreviewServices run = rig.make(Scene::draft);
    const QString session = QString::fromUtf8(run.source->bodies().at(QStringLiteral("/lol-champ-select/v1/session")));
    // The rig opens at 1700000000.5 s; times 1000 that is 1700000000500. Whole-second rounding
    // would end in 000 and fail.
    EXPECT_TRUE(session.contains(QStringLiteral("\"internalNowInEpochMs\":1700000000500"))) << session.left(300).toStdString();
}

TEST(PreviewModel, TheFirstTickFindsTheFakeClientWithoutALockfile) {
    Rig rig;
    preview::PreviewServices run = rig.make(Scene::lobby);
    model::TovlinModel& model = *run.services.model;
    // One tick has to be enough to find the client and read its phase, as nothing else drives the
    // connection here.
    ASSERT_TRUE(test::runTask(model.connection().tick()));
    EXPECT_TRUE(model.connection().running());
    ASSERT_TRUE(model.connection().client());
    // The fake client is recognisable by port 0, which is no port a real connection could use.
    EXPECT_EQ(model.connection().client()->port, 0);
    EXPECT_EQ(model.gameflow().phase(), QStringLiteral("Lobby"));
}

TEST(PreviewModel, CoachQuestionsGetTheSampleAnswerAndAStopEndsTheWait) {
    Rig rig;
    preview::PreviewServices run = rig.make(Scene::coach);
    model::TovlinModel& model = *run.services.model;
    ASSERT_TRUE(model.coach().canAskCoach());
    model.coach().sendCoachAsk(QStringLiteral("Why do I lose against Caitlyn?"));
    test::drainEvents();
    ASSERT_EQ(model.coach().asks().size(), 1u);
    // The same 1500 ms wait as the runner's own, now seen through the model: no answer at 1499,
    // one after the last millisecond.
    rig.clock.advance(1499ms);
    test::drainEvents();
    EXPECT_FALSE(model.coach().asks().front().answer);
    rig.clock.advance(1ms);
    ASSERT_TRUE(test::spinUntil([&] { return model.coach().asks().front().answer.has_value(); }));
    EXPECT_FALSE(model.coach().asks().front().answer->empty());

    // Sent only after the first answer has arrived, so the stop below concerns this question
    // alone.
    model.coach().sendCoachAsk(QStringLiteral("And against Jinx?"));
    test::drainEvents();
    ASSERT_EQ(model.coach().asks().size(), 2u);
    // Shows the wait is really under way; otherwise the stop would have nothing to end.
    ASSERT_TRUE(model.coach().askTask().isRunning());
    model.coach().stopCoachAsk();
    // The stop ends the wait at once: the task is over before the clock moves.
    ASSERT_TRUE(test::spinUntil([&] { return !model.coach().askTask().task().isRunning(); }));
    // The stopped question is dropped from the list, from 2 back to 1, while the answered one
    // remains.
    EXPECT_EQ(model.coach().asks().size(), 1u);
}

}  // namespace
}  // namespace tovlin::app
