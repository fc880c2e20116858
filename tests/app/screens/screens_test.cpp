// The main window of the preview scenes, grabbed on an X display and compared with the stored
// pictures in tests/app/screens/pictures/ within a tolerance. TOVLIN_WRITE_SCREENS=1 writes them anew.
#include "app/preview_model.h"
#include "app/preview_scene.h"
#include "app/preview_staging.h"
#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/snapshot_assembly.h"
#include "ui/champion_art.h"
#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "../stand_in_preview.h"
#include "support/coro_test.h"
#include "support/fake_clock.h"
#include "support/fake_static_data.h"
#include "support/temp_dir.h"

#include <QBuffer>
#include <QCursor>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using preview::Scene;

// When two pictures count as the same: a pixel differs when one of its channels is off by
// more than `channel`; at most `share` of the pixels may differ (font hinting, rasteriser).
struct Tolerance {
    int channel = 40;
    double share = 0.01;
};

struct Difference {
    bool sameSize = false;
    double share = 1.0;  // of the pixels that differ
};

Difference compare(const QImage& actual, const QImage& stored, const Tolerance& tolerance) {
    Difference d;
    if (actual.size() != stored.size()) return d;
    d.sameSize = true;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = stored.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int off = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                      std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
            if (off > tolerance.channel) ++differing;
        }
    }
    d.share = static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
    return d;
}

// Every picture the window asks for is one small square, so the portraits look the same on
// every run.
gamedata::Fetch samplePictures() {
    return [](QUrl) -> QCoro::Task<http::Reply> {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(QColor(70, 90, 120));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        co_return http::Reply{200, {}, png};
    };
}

// A preview scene's model, read from the fake client on a fake clock at a fixed date.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "no X display: the test runs under xvfb-run (scripts/setup.sh installs Xvfb)";
    }

    // `arrange` changes the staged model before the window opens.
    QImage shoot(Scene scene, const std::function<bool(const model::TovlinModel&)>& ready, QSize size = {1200, 760},
                 const std::function<void(model::TovlinModel&)>& arrange = {}) {
        preview::ModelOptions options;
        options.clock = &clock;
        options.opened = opened;
        options.settingsFolder = dir.file(QStringLiteral("settings"));
        run = test::standInPreview(scene, staticData, dir, options);
        model::TovlinModel& model = *run.services.model;
        model.setNativeParts(false);
        model.setPreview(true);
        model.functions.now = [this] { return opened; };

        bool staged = false;
        auto body = [](model::TovlinModel* m, Scene s, preview::StageWaits waits, bool* finished) -> QCoro::Task<> {
            co_await preview::stage(*m, s, waits);
            *finished = true;
        };
        preview::StageWaits waits;
        waits.clock = &clock;
        auto task = body(&model, scene, waits, &staged);
        for (int i = 0; i < 2000 && !staged; ++i) {
            test::drainEvents();
            clock.advance(20ms);
        }
        EXPECT_TRUE(staged);
        // The ready check comes after its delay: the client is read again until the scene is there.
        for (int i = 0; i < 100 && !ready(model); ++i) {
            clock.advance(200ms);
            (void)test::runTask(model.connection().tick());
        }
        EXPECT_TRUE(ready(model)) << "phase " << model.gameflow().phase().toStdString();
        if (arrange) arrange(model);

        pieces = std::make_unique<ui::NativePieces>(
            model, std::make_shared<ui::ChampionArt>(samplePictures(), DiskCache(dir.file(QStringLiteral("Icons")))),
            nullptr);
        host = std::make_unique<ui::SnapshotHost>(&model);
        host->apply(shell::viewState(model));
        loaded = ui::loadMainWindow(*host, *pieces);
        EXPECT_TRUE(loaded.window);
        if (!loaded.window) return {};
        loaded.window->resize(size);
        // The pointer rests in the screen's far corner, over nothing that shows a hover.
        QCursor::setPos(loaded.window->screen(), loaded.window->screen()->geometry().bottomRight());
        loaded.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(loaded.window));
        return still();
    }

    // The window once nothing moves any more: two grabs a while apart are the same.
    QImage still() {
        QImage last;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 8000) {
            QTest::qWait(250);
            host->apply(shell::viewState(*run.services.model));
            QImage now = loaded.window->grabWindow();
            if (!last.isNull() && now == last) return now;
            last = std::move(now);
        }
        ADD_FAILURE() << "the window did not come to rest";
        return last;
    }

    void check(const QString& name, const QImage& picture, QSize size = {1200, 760}) {
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), size);
        const QString path = QStringLiteral(TOVLIN_SCREENS_DIR "/") + name + QStringLiteral(".png");
        if (qEnvironmentVariable("TOVLIN_WRITE_SCREENS") == QStringLiteral("1")) {
            QDir().mkpath(QStringLiteral(TOVLIN_SCREENS_DIR));
            ASSERT_TRUE(picture.convertToFormat(QImage::Format_RGB32).save(path, "PNG", 9)) << path.toStdString();
            return;
        }
        const QImage stored(path);
        ASSERT_FALSE(stored.isNull()) << path.toStdString() << " is missing: run with TOVLIN_WRITE_SCREENS=1";
        const Difference d = compare(picture, stored, Tolerance{});
        EXPECT_TRUE(d.sameSize) << picture.width() << "x" << picture.height();
        if (d.share > Tolerance{}.share) {
            const QString seen = QDir::temp().filePath(name + QStringLiteral("-seen.png"));
            (void)picture.save(seen, "PNG");
            ADD_FAILURE() << name.toStdString() << ": " << d.share * 100 << "% of the pixels differ; seen: "
                          << seen.toStdString();
        }
    }

    void TearDown() override {
        loaded.engine.reset();
        host.reset();
        pieces.reset();
        run.services.model.reset();
        test::drainEvents();
    }

    const Date opened = Date::fromUnix(1'766'000'000.25);
    test::FakeStaticData staticData;
    test::TempDir dir;
    test::FakeClock clock;
    preview::PreviewServices run;
    std::unique_ptr<ui::NativePieces> pieces;
    std::unique_ptr<ui::SnapshotHost> host;
    ui::LoadedWindow loaded;
};

// The lobby with two chosen positions: one column very narrow, stacked, side by side.
TEST_F(Scenes, LobbyAtThreeWidths) {
    for (const int width : {899, 1200, 1900}) {
        SCOPED_TRACE(width);
        const QSize size(width, 760);
        check(QStringLiteral("lobby-%1").arg(width), shoot(Scene::lobby, [](const model::TovlinModel& m) {
                  return m.gameflow().phase() == QStringLiteral("Lobby");
              }, size), size);
        TearDown();
    }
}

// The home step's cards stacked on a panel under 1100 wide and side by side from it (the
// window has the rail then, 64 wide).
TEST_F(Scenes, HomeBelowAndAtElevenHundred) {
    for (const int panel : {1099, 1100}) {
        SCOPED_TRACE(panel);
        const QSize size(panel + 64, 760);
        check(QStringLiteral("home-%1").arg(panel), shoot(Scene::home, [](const model::TovlinModel& m) {
                  return m.connection().running() && m.gameflow().phase() == QStringLiteral("None");
              }, size), size);
        TearDown();
    }
}

TEST_F(Scenes, ChampionSelect) {
    check(QStringLiteral("draft"), shoot(Scene::draft, [](const model::TovlinModel& m) {
              return m.gameflow().phase() == QStringLiteral("ChampSelect");
          }));
}

// The ARAM step at 1600 × 1000: the offer phase before a pick (three champions offered, the
// bench waiting), and after the lock-in (the offer gone, the title naming the champion).
TEST_F(Scenes, AramOfferPhaseAndAfterLockIn) {
    const QSize size(1600, 1000);
    const auto inChampSelect = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
    };
    const auto offerPhase = [](bool locked) {
        return [locked](model::TovlinModel& m) {
            m.champSelect().stagePreview([locked](model::Match& match) {
                client::ChampSelectSnapshot session = *match.session.get();
                session.allowSubsetChampionPicks = true;
                if (locked) {
                    for (auto& member : session.myTeam)
                        if (member.cellId == session.localPlayerCellId) member.championId = 20;
                    match.pick.set(session.myLockedPick());
                } else {
                    match.offered.set({20, 31, 62});
                }
                match.session.set(std::move(session));
            });
        };
    };
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        check(locked ? QStringLiteral("aram-locked") : QStringLiteral("aram-offer"),
              shoot(Scene::aram, inChampSelect, size, offerPhase(locked)), size);
        TearDown();
    }
}

// The summary of an ended game whose record the client's history does not hold yet (with
// reduced motion, so the waiting mark stands still).
TEST_F(Scenes, SummaryWaiting) {
    qputenv("TOVLIN_REDUCED_MOTION", "1");
    const auto ended = [](const model::TovlinModel& m) {
        return m.gameflow().phase() == QStringLiteral("EndOfGame") && m.gameflow().gameEnd().has_value();
    };
    check(QStringLiteral("summary-waiting"), shoot(Scene::aftergame, ended, {1200, 760}, [](model::TovlinModel& m) {
              m.gameflow().stageGameEnd(model::GameEnd{1, std::nullopt, std::nullopt});
          }));
    qunsetenv("TOVLIN_REDUCED_MOTION");
}

TEST_F(Scenes, ReadyCheck) {
    check(QStringLiteral("ready-check"), shoot(Scene::readyCheck, [](const model::TovlinModel& m) {
              return m.gameflow().phase() == QStringLiteral("ReadyCheck") && m.gameflow().readyCheck().has_value();
          }));
}

// The comparison itself: a few stray pixels pass, a changed region does not.
TEST(ScreenCompare, ToleratesHintingButNotAChangedRegion) {
    QImage base(100, 100, QImage::Format_RGB32);
    base.fill(QColor(20, 18, 27));
    QImage hinted = base;
    for (int i = 0; i < 50; ++i) hinted.setPixel(i, i, qRgb(200, 200, 200));  // 0.5 %
    QImage shifted = base;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) shifted.setPixel(x, y, qRgb(185, 166, 255));  // 2 %
    QImage faint = base;
    faint.fill(QColor(40, 38, 47));  // every pixel off by 20
    EXPECT_LE(compare(hinted, base, Tolerance{}).share, Tolerance{}.share);
    EXPECT_GT(compare(shifted, base, Tolerance{}).share, Tolerance{}.share);
    EXPECT_EQ(compare(faint, base, Tolerance{}).share, 0.0);
    EXPECT_FALSE(compare(base.scaled(50, 50), base, Tolerance{}).sameSize);
}

}  // namespace
}  // namespace tovlin::app
