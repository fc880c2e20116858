// The champion page brings up Qt Multimedia's media backend only once an ability clip is asked
// to play: building the page (under reduced motion, where nothing plays by itself) maps neither
// the program's players module nor the media plugin, and Play then still shows the clip's
// frames. With motion on (a stage on screen loads its clip at once), the champion page behind
// the table view, its stage not on screen, holds no player and maps neither either; back in the
// list its stage is shown and plays the clip. A clip that fails offers Retry.
#include "scene_shots.h"

#include "../../recording/test_video.h"
#include "../../ui/champion_fixture.h"

#include "model/champion_page.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"
#include "shell/builders/snapshot_assembly.h"
#include "support/temp_dir.h"
#include "ui/ability_video.h"
#include "ui/qt_media_module.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace tovlin::app {
namespace {

// Whether this process has Qt's FFmpeg media plugin mapped (the test program itself links
// FFmpeg's libraries for its test videos; the plugin is what the program maps them through).
bool mapped(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return true;
    return maps.readAll().contains(name);
}
bool mediaPluginMapped() { return mapped("ffmpegmediaplugin"); }
bool playersMapped() { return mapped(ui::qtMediaModuleFile); }

// The first video stage under `item`, through the item tree (items made by repeaters are not
// the objects' children of their parents).
ui::AbilityStage* stageUnder(QQuickItem* item) {
    if (auto* stage = item->findChild<ui::AbilityStage*>(QString(), Qt::FindDirectChildrenOnly)) return stage;
    for (QQuickItem* child : item->childItems())
        if (ui::AbilityStage* stage = stageUnder(child)) return stage;
    return nullptr;
}

// Every video stage under `item`.
void stagesUnder(QQuickItem* item, std::vector<ui::AbilityStage*>& out) {
    for (auto* stage : item->findChildren<ui::AbilityStage*>(QString(), Qt::FindDirectChildrenOnly)) out.push_back(stage);
    for (QQuickItem* child : item->childItems()) stagesUnder(child, out);
}
// The first stage on screen under `item`, if any.
ui::AbilityStage* stageInSight(QQuickItem* item) {
    std::vector<ui::AbilityStage*> all;
    stagesUnder(item, all);
    for (ui::AbilityStage* stage : all)
        if (stage->inSight()) return stage;
    return nullptr;
}

// A silent two-second clip of 320×180 at `path`.
bool writeClip(const QString& path) {
    test::TestVideo video;
    video.seconds = 2;
    video.width = 320;
    video.height = 180;
    video.audio = false;
    return test::writeTestVideo(path, video);
}

// The steps of the test, which runs in a process of its own (the other tests of this program
// may have played media); its exit status says which step failed.
enum Step {
    passed = 0,
    mappedBefore = 2,
    noStage,
    mappedByThePage,
    noPlay,
    noFrame,
    notMapped,
    shownUnderTheTable,
    notShownAfter,
    noStrip,
    notPaused,
    pictureDiffers,
    notWaiting,
    notFailed,
    noRetry
};

class ClipScenes : public Scenes {
protected:
    // The home scene at `size` once the player is known, the model given the real champions,
    // then changed by `arrange`.
    QImage homeWithChampions(QSize size, const std::function<void(model::TovlinModel&)>& arrange = {}) {
        return shoot(preview::Scene::home,
                     [](const model::TovlinModel& m) {
                         return m.connection().running() && m.gameflow().phase() == QStringLiteral("None");
                     },
                     size, [this, arrange](model::TovlinModel& m) {
                         (void)QTest::qWaitFor([&] { return m.gameflow().profile().has_value(); }, 3000);
                         staticData.stop();
                         (void)test::giveRealChampions(m);
                         if (arrange) arrange(m);
                     });
    }
    // Runs `run` in a process of its own and expects it to end `passed`. The child ends
    // without the exit handlers: the instrumented build's leak check would list what the font
    // and media libraries keep until a process ends, which these tests are not about.
    void inAProcessOfItsOwn(const std::function<int()>& run) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                const int step = run();
                TearDown();
                std::_Exit(step);
            },
            ::testing::ExitedWithCode(passed), "");
    }
};

TEST_F(ClipScenes, TheChampionPageMapsTheMediaBackendOnlyOnceAClipPlays) {
    const QString clip = dir.file(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(writeClip(clip));
    const auto run = [this, &clip]() -> int {
        if (mediaPluginMapped() || playersMapped()) return mappedBefore;
        qputenv("TOVLIN_REDUCED_MOTION", "1");  // the clip waits for Play
        (void)homeWithChampions({1200, 760});
        auto* stage = loaded.window ? stageUnder(loaded.window->contentItem()) : nullptr;
        if (!stage) return noStage;
        if (mediaPluginMapped() || playersMapped()) return mappedByThePage;
        stage->setVideo(QUrl::fromLocalFile(clip));
        stage->load();  // Play
        if (!QTest::qWaitFor([&] { return stage->state() == QStringLiteral("playing"); }, 15000)) return noPlay;
        auto* sink = qobject_cast<QVideoSink*>(stage->videoSink());
        if (!sink || !QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, 15000)) return noFrame;
        return mediaPluginMapped() && playersMapped() ? passed : notMapped;
    };
    inAProcessOfItsOwn(run);
}

// Under reduced motion a stage with a clip waits for Play; played, then paused on its first
// frame, it shows the frame strip under the picture and the controls bar with Play: both pictured.
TEST_F(ClipScenes, AnAbilityClipPausedShowsItsFrameStrip) {
    const QString clip = dir.file(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(writeClip(clip));
    const QSize size(1344, 760);
    const auto run = [this, &clip, size]() -> int {
        qputenv("TOVLIN_REDUCED_MOTION", "1");  // the clip waits for Play
        (void)homeWithChampions(size);
        QQuickItem* root = loaded.window ? loaded.window->contentItem() : nullptr;
        ui::AbilityStage* stage = root ? stageInSight(root) : nullptr;
        if (!stage) return noStage;
        stage->setVideo(QUrl::fromLocalFile(clip));
        // Under reduced motion the stage waits for Play, with its note.
        if (!QTest::qWaitFor([&] { return stage->state() == QStringLiteral("waiting"); }, 3000)) return notWaiting;
        QTest::qWait(200);
        check(QStringLiteral("champion-ability-clip-waiting"), still(), size);
        if (HasFailure()) return pictureDiffers;
        stage->load();  // Play
        if (!QTest::qWaitFor([&] { return stage->state() == QStringLiteral("playing"); }, 15000)) return noPlay;
        if (!QTest::qWaitFor([&] { return !stage->frames().isEmpty(); }, 15000)) return noStrip;
        QQuickItem* strip = findNamed(root, QStringLiteral("stageFrames"));
        if (!strip || !strip->isVisible()) return noStrip;
        stage->togglePlay();
        if (!stage->paused()) return notPaused;
        stage->seekToFrame(0);
        QTest::qWait(500);
        check(QStringLiteral("champion-ability-clip-paused"), still(), size);
        return HasFailure() ? pictureDiffers : passed;
    };
    inAProcessOfItsOwn(run);
}

// A clip that cannot be decoded leaves the stage failed: its note and Retry, pictured. Retry
// loads the clip again; once the file holds a real clip it plays.
TEST_F(ClipScenes, AnAbilityClipThatFailsOffersRetryAndPlaysOnceItLoads) {
    const QString clip = dir.file(QStringLiteral("clip.mp4"));
    {
        QFile junk(clip);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        ASSERT_GT(junk.write("This file holds no video."), 0);
    }
    const QSize size(1344, 760);
    const auto run = [this, &clip, size]() -> int {
        qputenv("TOVLIN_REDUCED_MOTION", "1");  // nothing loads before the test asks
        (void)homeWithChampions(size);
        QQuickItem* root = loaded.window ? loaded.window->contentItem() : nullptr;
        ui::AbilityStage* stage = root ? stageInSight(root) : nullptr;
        if (!stage) return noStage;
        stage->setVideo(QUrl::fromLocalFile(clip));
        stage->load();
        if (!QTest::qWaitFor([&] { return stage->state() == QStringLiteral("failed"); }, 15000)) return notFailed;
        QQuickItem* note = findNamed(root, QStringLiteral("stageNote"));
        QQuickItem* retry = findNamed(root, QStringLiteral("stageAction"));
        if (!note || !note->isVisible() || note->property("text").toString() != QStringLiteral("The video could not be loaded."))
            return notFailed;
        if (!retry || !retry->isVisible() || retry->property("text").toString() != QStringLiteral("Retry")) return noRetry;
        QTest::qWait(200);
        check(QStringLiteral("champion-ability-clip-failed"), still(), size);
        if (HasFailure()) return pictureDiffers;
        // The file mended, Retry plays it.
        if (!writeClip(clip)) return noPlay;
        // Through the button's own signal: a click made by QTest does not reach its tap handler
        // inside the page's Flickable here, though a pointer's click does.
        if (!QMetaObject::invokeMethod(retry, "clicked")) return noRetry;
        if (!QTest::qWaitFor([&] { return stage->state() == QStringLiteral("playing"); }, 15000)) return noPlay;
        auto* sink = qobject_cast<QVideoSink*>(stage->videoSink());
        if (!sink || !QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, 15000)) return noFrame;
        return note->isVisible() || retry->isVisible() ? notFailed : passed;
    };
    inAProcessOfItsOwn(run);
}

TEST_F(ClipScenes, TheTableViewMapsNoMediaLibraryAndThePagePlaysOnceShown) {
    const QString clip = dir.file(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(writeClip(clip));
    const auto run = [this, &clip]() -> int {
        if (mediaPluginMapped() || playersMapped()) return mappedBefore;
        qputenv("TOVLIN_REDUCED_MOTION", "0");  // a shown stage plays at once
        (void)homeWithChampions({1200, 760}, [](model::TovlinModel& m) {
            model::test::ChampionPageSeam::browse(m.championPage()).mutate([](model::ChampionBrowse& b) { b.table = true; });
        });
        if (!loaded.window) return noStage;
        QQuickItem* root = loaded.window->contentItem();
        if (stageInSight(root)) return shownUnderTheTable;
        QTest::qWait(500);
        if (mediaPluginMapped() || playersMapped()) return mappedByThePage;
        // Back to the list: the page's stage comes in sight and plays its clip.
        model::TovlinModel& m = *this->run.services.model;
        model::test::ChampionPageSeam::browse(m.championPage()).mutate([](model::ChampionBrowse& b) { b.table = false; });
        host->apply(shell::viewState(m));
        ui::AbilityStage* shown = nullptr;
        if (!QTest::qWaitFor([&] { return (shown = stageInSight(root)) != nullptr; }, 15000)) return notShownAfter;
        shown->setVideo(QUrl::fromLocalFile(clip));
        if (!QTest::qWaitFor([&] { return shown->state() == QStringLiteral("playing"); }, 15000)) return noPlay;
        auto* sink = qobject_cast<QVideoSink*>(shown->videoSink());
        if (!sink || !QTest::qWaitFor([&] { return sink->videoFrame().isValid(); }, 15000)) return noFrame;
        return mediaPluginMapped() && playersMapped() ? passed : notMapped;
    };
    inAProcessOfItsOwn(run);
}

}  // namespace
}  // namespace tovlin::app
