// The recording player over the profile's matches tab, on a real MP4 written at test time into
// the recordings folder as the newest game's recording: paused at a known moment with its
// highlights, after clips were saved and one failed, and on a video that does not load.
#include "scene_shots.h"

#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "recording/clips.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "settings/app_settings.h"
#include "shell/builders/snapshot_assembly.h"
#include "ui/recording_player.h"

#include "recording/test_video.h"
#include "ui/frame_fixture.h"
#include "support/coro_test.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using preview::Scene;
using Kind = recording::Marker::Kind;

bool homeReady(const model::TovlinModel& m) {
    return m.connection().running() && m.gameflow().phase() == QStringLiteral("None");
}

class RecordingScenes : public Scenes {
protected:
    // What the recordings folder holds for the newest game.
    enum class Video { playable, broken };

    void SetUp() override {
        Scenes::SetUp();
        if (IsSkipped()) return;
        if (qEnvironmentVariable("QT_QUICK_BACKEND") == QStringLiteral("software"))
            GTEST_SKIP() << "video frames show only through OpenGL: run with TOVLIN_SCREENS_RENDERER=opengl";
    }

    bool waitFor(const std::function<bool()>& done, int ms = 20000) {
        for (int waited = 0; !done() && waited < ms; waited += 20) {
            QTest::qWait(20);
            host->apply(shell::viewState(*run.services.model));
        }
        return done();
    }

    // The home scene on the matches tab with recording clips offered, the newest game's
    // recording in the recordings folder, and its player opened from the beginning.
    void open(Video video, QSize size) {
        (void)shoot(Scene::home, homeReady, size, [](model::TovlinModel& m) {
            m.navigation().showPage(view::Page::profile);
            m.navigation().showProfileTab(model::ProfileTab::matches);
            // The player as the program shows it: its clips cut for real.
            m.setPreview(false);
            m.functions.clipExport = [](QString file, double start, double end, double labelTime) {
                return recording::saveClip(std::move(file), start, end, labelTime);
            };
        });
        model::TovlinModel& m = *run.services.model;
        // The listing is read on the pool: a watchdog in real time, not a count of rounds, so a
        // loaded machine still gets there.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        for (int i = 0; m.recordings().listedGames().empty() && std::chrono::steady_clock::now() < deadline; ++i) {
            if (i < 100) {
                clock.advance(200ms);
                (void)test::runTask(m.connection().tick());
            } else {
                std::this_thread::sleep_for(10ms);
            }
            test::drainEvents();
        }
        ASSERT_FALSE(m.recordings().listedGames().empty());
        const recording::ListedGame newest = m.recordings().listedGames().front();
        ASSERT_TRUE(newest.gameId && newest.played);
        gameId = *newest.gameId;

        const QString folder = dir.file(QStringLiteral("Recordings"));
        ASSERT_TRUE(QDir().mkpath(folder));
        file = folder + QLatin1Char('/') + recording::fileName(*newest.played, newest.gameId) + QStringLiteral(".mp4");
        if (video == Video::playable) {
            ASSERT_TRUE(test::writeTestVideo(file, test::TestVideo{.seconds = videoSeconds, .width = 640, .height = 360}));
        } else {
            QFile junk(file);
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
            junk.write(QByteArray(4096, 'x'));
        }
        // Four highlights, the second of a dragon and an assist; the game clock stood at 0 a
        // minute before the video began.
        recording::Sidecar sidecar;
        sidecar.gameId = newest.gameId;
        sidecar.start = *newest.played;
        sidecar.duration = videoSeconds;
        sidecar.markers = {{Kind::kill, 6, 66, std::nullopt},
                           {Kind::dragon, 30, 90, true},
                           {Kind::assist, 32, 92, std::nullopt},
                           {Kind::multikill, 52, 112, std::nullopt},
                           {Kind::death, 80, 140, std::nullopt}};
        recording::writeSidecar(recording::sidecarPathOf(file), sidecar);
        m.settings().setRecordFolder(folder);

        // As each round of the window does while the matches tab shows.
        m.recordings().followRecordingsKey(m.recordings().recordingsKey());
        ASSERT_TRUE(waitFor([&] { return m.recordings().recordingsByGame().count(gameId) > 0; }));
        ASSERT_EQ(command(QStringLiteral("play"), {{QStringLiteral("game"), QVariant::fromValue(gameId)}}), QString());
        ASSERT_TRUE(waitFor([&] { return playback() != nullptr; }));
    }

    QString command(const QString& name, const QVariantMap& fields) {
        const QString refusal = host->command(name, fields);
        host->apply(shell::viewState(*run.services.model));
        return refusal;
    }

    ui::RecordingPlayback* playback() {
        QQuickItem* player = ui::findItem(loaded.window->contentItem(), QStringLiteral("recordingPlayer"));
        return player ? qvariant_cast<ui::RecordingPlayback*>(player->property("playback")) : nullptr;
    }

    // Paused exactly at `seconds`, with that frame drawn.
    void restAt(double seconds) {
        ui::RecordingPlayback* p = playback();
        ASSERT_TRUE(p);
        ASSERT_TRUE(waitFor([&] { return p->duration() > videoSeconds - 1; })) << p->error().toStdString();
        p->pause();
        p->seekTo(seconds);
        ASSERT_TRUE(waitFor([&] { return !p->playing() && std::abs(p->position() - seconds) < 0.05; }))
            << p->position();
    }

    const recording::Playing& playing() {
        static const recording::Playing none;
        const auto& now = run.services.model->recordings().playing();
        return now ? *now : none;
    }

    static constexpr int videoSeconds = 90;
    std::int64_t gameId = 0;
    QString file;
};

const QSize playerSize(1440, 860);

TEST_F(RecordingScenes, PausedWithItsHighlights) {
    ASSERT_NO_FATAL_FAILURE(open(Video::playable, playerSize));
    ASSERT_NO_FATAL_FAILURE(restAt(31.0));
    check(QStringLiteral("recording-player"), still(), playerSize);
}

// Two highlights' clips and the clip at the playhead cut for real, then one that fails: the
// checkmarks stay, the failed one has its scissors back and the failure shows.
TEST_F(RecordingScenes, SavedClipsAndAFailure) {
    ASSERT_NO_FATAL_FAILURE(open(Video::playable, playerSize));
    ASSERT_NO_FATAL_FAILURE(restAt(45.0));
    model::TovlinModel& m = *run.services.model;
    const view::ViewState state = shell::viewState(m);
    ASSERT_TRUE(state.profile && state.profile->matches && state.profile->matches->player);
    const view::Player& player = *state.profile->matches->player;
    const std::vector<view::Highlight>& highlights = player.highlights;
    ASSERT_GE(highlights.size(), 3U);
    const QString video = QString::fromStdString(player.video);
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}})
        ASSERT_EQ(command(QStringLiteral("clipSave"), {{QStringLiteral("video"), video},
                                                       {QStringLiteral("at"), highlights[i].at}}),
                  QString());
    ASSERT_EQ(command(QStringLiteral("clipHere"), {{QStringLiteral("video"), video}, {QStringLiteral("at"), 45.0}}),
              QString());
    ASSERT_TRUE(waitFor([&] {
        const recording::Playing& p = playing();
        return p.clips.size() == 2 && !p.clips.begin()->second.isSaving() && !p.clips.rbegin()->second.isSaving() &&
               p.here && !p.here->isSaving();
    }));
    m.functions.clipExport = [](QString, double, double, double) -> QCoro::Task<QString> {
        throw std::runtime_error("no room left on the disk");
        co_return QString();
    };
    ASSERT_EQ(command(QStringLiteral("clipSave"), {{QStringLiteral("video"), video},
                                                   {QStringLiteral("at"), highlights[1].at}}),
              QString());
    ASSERT_TRUE(waitFor([&] { return playing().failure.has_value() && playing().clips.size() == 2; }));
    check(QStringLiteral("recording-player-clips"), still(), playerSize);
}

TEST_F(RecordingScenes, AVideoThatDoesNotLoad) {
    ASSERT_NO_FATAL_FAILURE(open(Video::broken, playerSize));
    ui::RecordingPlayback* p = playback();
    ASSERT_TRUE(p);
    ASSERT_TRUE(waitFor([&] { return !p->error().isEmpty(); }));
    EXPECT_FALSE(p->playing());
    check(QStringLiteral("recording-player-failed"), still(), playerSize);
}

}  // namespace
}  // namespace tovlin::app
