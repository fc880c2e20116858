// The screenshot rig of the preview scenes: a scene's model staged on a fake clock at a fixed
// date, drawn in the main window on the X display, and compared with the stored pictures in
// tests/app/screens/pictures/ within a tolerance. TOVLIN_WRITE_SCREENS=1 writes them anew.
#pragma once

#include "app/preview_model.h"
#include "app/preview_scene.h"
#include "model/tovlin_model.h"
#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "support/fake_clock.h"
#include "support/fake_static_data.h"
#include "support/temp_dir.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

class QJsonObject;
class QQuickItem;
class QQuickWindow;

namespace tovlin::app {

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

Difference compare(const QImage& actual, const QImage& stored, const Tolerance& tolerance);

// The window once nothing moves any more: three grabs in a row, `interval` apart, are equal
// (two could be equal mid-swell, one on each side of its turn). `beforeGrab` runs before each;
// the test fails when the window is not at rest within `watchdog`.
QImage grabAtRest(QQuickWindow& window, const std::function<void()>& beforeGrab, std::chrono::milliseconds watchdog,
                  std::chrono::milliseconds interval = std::chrono::milliseconds(250));

// Compares `picture` with the stored picture `name` at `size`, or writes it when
// TOVLIN_WRITE_SCREENS=1; a picture that differs is saved beside the temporary files.
void checkPicture(const QString& name, const QImage& picture, QSize size);

// The first item named `name` in the tree under `under`, or null.
QQuickItem* findNamed(QQuickItem* under, const QString& name);

// Every picture the window asks for is one small square, so the portraits look the same on
// every run.
gamedata::Fetch samplePictures();

// A splash-sized picture per address, painted in colours of its own: a ground with a light
// figure in it, so a crop, a fade and a guide show where they fall.
gamedata::Fetch paintedPictures();

// Replaces `from`, which must stand in it, by `to` in the file `name` of `folder`.
bool replaceInFile(const QString& folder, const QString& name, const QString& from, const QString& to);
// Lets `change` rewrite the JSON object in the file `name` of `folder`.
bool changeJsonFile(const QString& folder, const QString& name, const std::function<void(QJsonObject&)>& change);

// Reduced motion while it lives: the loading placeholders and the spinners stand still.
struct ReducedMotion {
    ReducedMotion() { qputenv("TOVLIN_REDUCED_MOTION", "1"); }
    ~ReducedMotion() { qunsetenv("TOVLIN_REDUCED_MOTION"); }
};

// A preview scene's model, read from the fake client on a fake clock at a fixed date.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stages `scene`, waits until `ready` holds, lets `arrange` change the staged model, then
    // opens the main window at `size` and returns it once nothing moves any more.
    QImage shoot(preview::Scene scene, const std::function<bool(const model::TovlinModel&)>& ready,
                 QSize size = {1200, 760}, const std::function<void(model::TovlinModel&)>& arrange = {});
    // The window once nothing moves any more (grabAtRest).
    QImage still();
    // The real Data Dragon files a pick's build reads, served by the static-data stand-in in
    // both interface languages; before `shoot`.
    void serveCapturedGameFiles();
    // The recorded English champion list and Ahri's file, so a running game's champions and the
    // pick's build are known.
    void serveCapturedChampions();
    // Copies the preview's fixture files into a folder of `dir`, makes the copy the next
    // `shoot`'s `fixtures` and returns it, for a test to change a file in it; empty (the test
    // has failed) where a file could not be copied.
    QString copiedFixtures();
    // An `arrange` that waits for the pick's build from those files.
    std::function<void(model::TovlinModel&)> withPickBuild();
    // Compares `picture` with the stored picture `name` (or writes it, see above).
    void check(const QString& name, const QImage& picture, QSize size = {1200, 760});
    // Feeds the window the model's state as the shell does, with the loads the shown pages start
    // from their duties, until `done` holds or `ms` pass; the fake clock moves `tick` a round.
    bool fedUntil(const std::function<bool()>& done, int ms = 10000, std::chrono::milliseconds tick = {});

    // The scene's model made with the options a player's preview opens with (its writes' pause).
    bool asOpened = false;
    // What serves the window's pictures; empty: samplePictures().
    gamedata::Fetch pictures;
    const Date opened = Date::fromUnix(1'766'000'000.25);
    // The folder of the preview's fixture files (the client's, Live Client Data's and OP.GG's
    // answers); empty: the program's own.
    QString fixtures;
    // Holds or refuses the OP.GG stand-in's champion analyses from the start of the run.
    std::shared_ptr<preview::AnalysisGate> analyses = std::make_shared<preview::AnalysisGate>();
    test::FakeStaticData staticData;
    test::TempDir dir;
    test::FakeClock clock;
    preview::PreviewServices run;
    std::unique_ptr<ui::NativePieces> pieces;
    std::unique_ptr<ui::SnapshotHost> host;
    ui::LoadedWindow loaded;
};

}  // namespace tovlin::app
