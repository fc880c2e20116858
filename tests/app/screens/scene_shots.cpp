/*
 * Stages a scene on a model driven by a fake clock, loads the main window over it, and grabs the
 * window once its frames stop changing, for comparison with a stored PNG. Fixture settings such as
 * the folder, the pictures and the static answers are read while a scene is shot, so tests set
 * them beforehand. Shooting fills the run, the native pieces, the host and the loaded window;
 * later stills and feeding rounds work on those and need them in place. Teardown releases them
 * from the window down to the model.
 */
#include "scene_shots.h"

#include "app/preview_fixtures.h"
#include "app/preview_staging.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell/protocol/page_duties.h"
#include "ui/champion_art.h"

#include "../stand_in_preview.h"
#include "support/coro_test.h"
#include "support/fixtures.h"
#include "support/pixel_levels.h"

#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace tovlin::app {

using namespace std::chrono_literals;
using preview::Scene;

// Counts the pixels whose levels lie further apart than the channel tolerance and returns them as
// a share of the picture: 12,384 such pixels in 1440 by 860 (1,238,400) give 0.01. Pictures of
// unequal size come back at once with `sameSize` not set, since the loop reads both at the same
// coordinates. Neither picture may be empty, or the share would be 0 divided by 0; `checkPicture`
// rules that out first.
Difference compare(const QImage& actual, const QImage& stored, const Tolerance& tolerance) {
    Difference d;
    if (actual.size() != stored.size()) return d;
    d.sameSize = true;
    // Both go to one 32-bit format, so that a scan line can be read as an array of `QRgb` whatever
    // format the grab or the PNG had.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = stored.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int off = test::levelsApart(ra[x], rb[x]);
            if (off > tolerance.channel) ++differing;
        }
    }
    d.share = static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
    return d;
}

// Every picture the window asks for is one small square, so the portraits look the same on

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

// Answers each address with its own picture, its colours derived from the address's path. Hues
// must stay within 0 to 359, hence the remainders: a seed of 330 gives a ground running from hue
// 330 to 30, an ellipse of hue 150 and a rectangle of hue 0.
gamedata::Fetch paintedPictures() {
    return [](QUrl url) -> QCoro::Task<http::Reply> {
        const auto seed = static_cast<int>(qHash(url.path(), 0) % 360);  // the same every run, whatever the port
        QImage picture(1215, 717, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient ground(0, 0, 1215, 717);
        ground.setColorAt(0, QColor::fromHsv(seed, 150, 90));
        ground.setColorAt(1, QColor::fromHsv((seed + 60) % 360, 200, 40));
        painter.fillRect(picture.rect(), ground);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromHsv((seed + 180) % 360, 90, 240));
        painter.drawEllipse(QPointF(700, 260), 170, 210);
        painter.setBrush(QColor::fromHsv((seed + 30) % 360, 120, 200));
        painter.drawRect(560, 440, 280, 277);
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        co_return http::Reply{200, {}, png};
    };
}

// The skip leaves only this function, so a derived `SetUp` has to ask `IsSkipped()` before it goes
// on. `TearDown` still runs after a skip, with nothing built.
void Scenes::SetUp() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "no X display: the test runs under xvfb-run (scripts/setup.sh installs Xvfb)";
}

// Runs in a fixed order: the model is staged, brought to `ready`, changed by `arrange`, and only
// then shown in a window. Failures here are `EXPECT`s because gtest's `ASSERT` macros need a
// function that returns void; the run carries on to a picture where it can.
QImage Scenes::shoot(Scene scene, const std::function<bool(const model::TovlinModel&)>& ready, QSize size,
                     const std::function<void(model::TovlinModel&)>& arrange) {
    preview::ModelOptions options = asOpened ? preview::openedOptions() : preview::ModelOptions();
    options.clock = &clock;
    options.opened = opened;
    options.settingsFolder = dir.file(QStringLiteral("settings"));
    options.folder = fixtures;
    options.analyses = analyses;
    run = test::standInPreview(scene, staticData, dir, options);
    model::TovlinModel& model = *run.services.model;
    model.setNativeParts(false);
    model.setPreview(true);
    // The model's present moment stays at `opened` however far the loops below advance the fake
    // clock, so what is worked out from it is the same in every run.
    model.functions.now = [this] { return opened; };

    bool staged = false;
    // The coroutine takes what it needs as parameters, which are kept in its own frame, and
    // reports its end through `finished`, which the loop below polls.
    auto body = [](model::TovlinModel* m, Scene s, preview::StageWaits waits, bool* finished) -> QCoro::Task<> {
        co_await preview::stage(*m, s, waits);
        *finished = true;
    };
    preview::StageWaits waits;
    waits.clock = &clock;
    auto task = body(&model, scene, waits, &staged);
    // At most 2000 steps of 20 ms, so 40 s of fake time. Pending events are handled before each
    // step, so that work already due gets its turn before time moves.
    for (int i = 0; i < 2000 && !staged; ++i) {
        test::drainEvents();
        clock.advance(20ms);
    }
    EXPECT_TRUE(staged);
    // The ready check comes after its delay: the client is read again until the scene is there.
    for (int i = 0; i < 100 && !ready(model); ++i) {
        // One round is 200 ms of fake time and one reading of the client, so 100 rounds cover 20 s
        // of fake time.
        clock.advance(200ms);
        (void)test::runTask(model.connection().tick());
        // What other threads answer takes real time (a loaded machine, the sanitizers): their
        // answers are taken in before the clock moves on.
        if (!ready(model)) (void)QTest::qWaitFor([&] { return ready(model); }, 200);
    }
    EXPECT_TRUE(ready(model)) << "phase " << model.gameflow().phase().toStdString();
    // Runs before the host takes its first view state, so the window opens with these changes
    // already in it.
    if (arrange) arrange(model);

    pieces = std::make_unique<ui::NativePieces>(
        model, std::make_shared<ui::ChampionArt>(pictures ? pictures : samplePictures(), DiskCache(dir.file(QStringLiteral("Icons")))),
        nullptr);
    host = std::make_unique<ui::SnapshotHost>(&model);
    host->apply(shell::viewState(model));
    loaded = ui::loadMainWindow(*host, *pieces);
    EXPECT_TRUE(loaded.window);
    // A null picture is returned here, which `checkPicture` then refuses.
    if (!loaded.window) return {};
    loaded.window->resize(size);
    // The pointer rests in the screen's far corner, over nothing that shows a hover.
    QCursor::setPos(loaded.window->screen(), loaded.window->screen()->geometry().bottomRight());
    loaded.window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(loaded.window));
    return still();
}

// Searches depth first through the visual children and returns the first match, `under` itself
// included, or null. A leaving page is passed over with everything beneath it, so a name present
// in both the old and the new page finds the new one.
QQuickItem* findNamed(QQuickItem* under, const QString& name) {
    // The panel's page that leaves on a new step is never the one a picture means.
    if (!under || under->objectName() == QLatin1String("panelPage.leaving")) return nullptr;
    if (under->objectName() == name) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = findNamed(child, name)) return found;
    return nullptr;
}

// At rest means three equal grabs in a row: for frames A, B, B, B the count goes 0, 0, 1, 2 and
// the fourth grab is returned. Any change sets the count back to 0. When the watchdog runs out,
// the test is marked failed and the last grab is returned, so the caller still has something to
// compare.
QImage grabAtRest(QQuickWindow& window, const std::function<void()>& beforeGrab, std::chrono::milliseconds watchdog,
                  std::chrono::milliseconds interval) {
    QImage last;
    int same = 0;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < watchdog.count()) {
        QTest::qWait(static_cast<int>(interval.count()));
        if (beforeGrab) beforeGrab();
        QImage now = window.grabWindow();
        same = !last.isNull() && now == last ? same + 1 : 0;
        if (same == 2) return now;
        last = std::move(now);
    }
    ADD_FAILURE() << "the window did not come to rest";
    return last;
}

// Both languages get the same English captures, served under the version in the address rather
// than the one in the file name. An `ASSERT` that fails here ends only this function, not the
// calling test.
void Scenes::serveCapturedGameFiles() {
    for (const char* lang : {"en_US", "hu_HU"})
        for (const char* file : {"champion.json", "item.json", "runesReforged.json", "summoner.json", "champion/Ahri.json"}) {
            QString captured = QString::fromLatin1(file);
            // Captures lie flat in one folder: `champion/Ahri.json` is read from the name ending
            // in `champion_Ahri.json`.
            captured.replace(QLatin1Char('/'), QLatin1Char('_'));
            QFile in(test::sharedDataPath(QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_") + captured));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
            staticData.setAnswer(QStringLiteral("cdn/15.24.1/data/%1/%2").arg(QLatin1String(lang), QLatin1String(file)),
                                 test::HttpAnswer::json(in.readAll(), 200));
        }
}

void Scenes::serveCapturedChampions() {
    for (const char* file : {"champion.json", "champion/Ahri.json"}) {
        QString captured = QString::fromLatin1(file);
        captured.replace(QLatin1Char('/'), QLatin1Char('_'));
        staticData.setAnswer(QStringLiteral("cdn/15.24.1/data/en_US/") + QLatin1String(file),
                             test::HttpAnswer::json(test::sharedData(
                                 QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_") + captured)));
    }
}

// Gives the test its own copy of the fixtures to change, and makes `shoot` read from it, so it
// must be called before the scene is shot. On failure it returns an empty string and leaves
// `fixtures` as it was.
QString Scenes::copiedFixtures() {
    const QString folder = dir.file(QStringLiteral("fixtures"));
    QDir copy(folder);
    // The folder is emptied first because `QFile::copy` does not overwrite an existing file.
    if (!copy.removeRecursively() || !QDir().mkpath(folder)) {
        ADD_FAILURE() << "no folder " << folder.toStdString();
        return {};
    }
    const QDir from(preview::fixturesFolder());
    for (const QString& name : from.entryList(QDir::Files))
        if (!QFile::copy(from.filePath(name), copy.filePath(name))) {
            ADD_FAILURE() << "not copied: " << name.toStdString();
            return {};
        }
    fixtures = folder;
    return folder;
}

namespace {

bool readFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "not read: " << path.toStdString();
        return false;
    }
    bytes = file.readAll();
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "not written: " << path.toStdString();
        return false;
    }
    return true;
}

}  // namespace

// Replaces every occurrence. Text that is not found fails the test, so a fixture whose wording has
// changed cannot leave a test running on unaltered data.
bool replaceInFile(const QString& folder, const QString& name, const QString& from, const QString& to) {
    const QString path = QDir(folder).filePath(name);
    QByteArray bytes;
    if (!readFile(path, bytes)) return false;
    QString text = QString::fromUtf8(bytes);
    if (!text.contains(from)) {
        ADD_FAILURE() << name.toStdString() << " holds no " << from.toStdString();
        return false;
    }
    text.replace(from, to);
    return writeFile(path, text.toUtf8());
}

bool changeJsonFile(const QString& folder, const QString& name, const std::function<void(QJsonObject&)>& change) {
    const QString path = QDir(folder).filePath(name);
    QByteArray bytes;
    if (!readFile(path, bytes)) return false;
    QJsonObject object = QJsonDocument::fromJson(bytes).object();
    // Unreadable JSON, an array at the top and an empty object all arrive here as an empty object,
    // and the file is left untouched.
    if (object.isEmpty()) {
        ADD_FAILURE() << name.toStdString() << " holds no JSON object";
        return false;
    }
    change(object);
    return writeFile(path, QJsonDocument(object).toJson());
}

std::function<void(model::TovlinModel&)> Scenes::withPickBuild() {
    // On the real clock only: the build needs no fake time, and a step of it after the build
    // is in wakes the scene's staged touches (its saved date), so the picture would depend on
    // how late the stand-in's answers came.
    return [](model::TovlinModel& m) {
        // Waits for both the build and its display, as the window is made right after this when it
        // is passed to `shoot` as `arrange`.
        EXPECT_TRUE(QTest::qWaitFor([&m] { return m.current().build->has_value() && m.pickBuild().pickBuildDisplay(); },
                                    static_cast<int>(std::chrono::milliseconds(test::hangGuard).count())))
            << "no build";
    };
}

// Applies the model's current state before every grab, so changes that arrive while waiting are
// drawn too. The window must already be loaded by `shoot`.
QImage Scenes::still() {
    // A long watchdog: on a loaded machine the first frames (OpenGL's shaders, the fonts) come slowly.
    return grabAtRest(*loaded.window, [this] { host->apply(shell::viewState(*run.services.model)); },
                      std::chrono::seconds(30));
}

void Scenes::check(const QString& name, const QImage& picture, QSize size) { checkPicture(name, picture, size); }

// With `TOVLIN_WRITE_SCREENS=1` the picture replaces the stored one and nothing is compared;
// otherwise a missing stored picture is a failure.
void checkPicture(const QString& name, const QImage& picture, QSize size) {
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
        // The differing picture is kept in the temporary folder, under a name the next failure of
        // the same picture overwrites.
        const QString seen = QDir::temp().filePath(name + QStringLiteral("-seen.png"));
        (void)picture.save(seen, "PNG");
        ADD_FAILURE() << name.toStdString() << ": " << d.share * 100 << "% of the pixels differ; seen: "
                      << seen.toStdString();
    }
}

// Repeats whole window rounds until `done` holds: duties, state, duties on that state, the host,
// then the duties that follow a snapshot. `ms` limits real time, while `tick` moves the fake clock
// once per round; zero leaves it standing. One `PageDuties` serves the whole call, so what it
// keeps lasts from round to round.
bool Scenes::fedUntil(const std::function<bool()>& done, int ms, std::chrono::milliseconds tick) {
    shell::PageDuties duties(*run.services.model);
    return QTest::qWaitFor([&] {
        duties.beforeBuild();
        const view::ViewState state = shell::viewState(*run.services.model);
        duties.afterBuild(state);
        host->apply(state);
        duties.afterSnapshot(state);
        test::drainEvents();
        if (tick.count() > 0) clock.advance(tick);
        return done();
    }, ms);
}

// The order matters: the engine's window uses the host and the pieces, and both were built on the
// model, so the model goes last. Events still queued are then handled here, not in the next test.
void Scenes::TearDown() {
    loaded.engine.reset();
    host.reset();
    pieces.reset();
    run.services.model.reset();
    test::drainEvents();
}

}  // namespace tovlin::app
