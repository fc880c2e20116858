// The small drawing pieces: the ring, the loading placeholder with its sweep, the row entrance,
// the turn pulse, the tiles' hover lift, and the countdown ring over the clock piece.
#include "model/champ_select_seam.h"
#include "model/gameflow_seam.h"
#include "ui/frame_fixture.h"
#include "ui/qml_setup.h"

#include "support/pixel_levels.h"

#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace tovlin::ui {
namespace {

const QColor track(46, 42, 60);
const QColor lavender(185, 166, 255);

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 && std::abs(a.blue() - b.blue()) < 30;
}

class Pieces : public ::testing::Test {
protected:
    void SetUp() override { registerQmlTypes(); }
    void load(const QByteArray& body) {
        QQmlComponent component(&engine);
        component.setData(QByteArray(R"(
            import QtQuick
            import Tovlin
            Window { id: win; width: 300; height: 300; color: "white"; visible: true
            )") + body + "\n}",
                          QUrl(QStringLiteral("qrc:/tests/pieces_looks_test.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QQuickItem* named(const char* name) { return window->findChild<QQuickItem*>(QLatin1String(name)); }
    // An item of `body` made now, in the loaded window.
    std::unique_ptr<QObject> make(const QByteArray& body) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Tovlin\n" + body, QUrl(QStringLiteral("qrc:/tests/made.qml")));
        std::unique_ptr<QObject> made(component.create());
        EXPECT_TRUE(made) << component.errorString().toStdString();
        if (auto* item = qobject_cast<QQuickItem*>(made.get())) item->setParentItem(window->contentItem());
        return made;
    }
    // Whether a page of the window is coming in, as the page area says.
    void setEntering(bool entering) {
        (void)make(QByteArray("QtObject { Component.onCompleted: PageEntry.entering = ") + (entering ? "true" : "false") + " }");
    }
    QVariant call(QObject* on, const char* method, const QVariant& a) {
        QVariant out;
        EXPECT_TRUE(QMetaObject::invokeMethod(on, method, Q_RETURN_ARG(QVariant, out), Q_ARG(QVariant, a)));
        return out;
    }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

// A 44-point ring at (10, 10): its stroke's middle runs on the frame's circle (radius 22), half
// of the stroke outside the frame. Progress starts at the top and runs clockwise; fills outside
// 0…1 are clamped.
TEST_F(Pieces, TheRingDrawsItsShareFromTheTopClockwise) {
    load("Ring { objectName: \"ring\"; x: 10; y: 10; size: 44 }");
    struct Case {
        double fill;
        QColor top, right, bottom, left;
    };
    for (const Case& c : std::vector<Case>{
             {-0.2, track, track, track, track},
             {0.3, lavender, lavender, track, track},
             {0.6, lavender, lavender, lavender, track},
             {1.7, lavender, lavender, lavender, lavender},
         }) {
        SCOPED_TRACE(c.fill);
        named("ring")->setProperty("fill", c.fill);
        const QImage frame = window->grabWindow();
        const auto at = [&](int x, int y) { return frame.pixelColor(x + 10, y + 10); };
        // On the circle of radius 22, a little past each quarter, clockwise, so a share ending on
        // a quarter is not ambiguous.
        EXPECT_TRUE(near(at(24, 0), c.top)) << at(24, 0).name().toStdString();
        EXPECT_TRUE(near(at(43, 24), c.right)) << at(43, 24).name().toStdString();
        EXPECT_TRUE(near(at(20, 43), c.bottom)) << at(20, 43).name().toStdString();
        EXPECT_TRUE(near(at(0, 20), c.left)) << at(0, 20).name().toStdString();
    }
    // The stroke runs from 19.5 to 24.5 from the centre: 1.5 outside the frame is drawn, 4.5
    // inside the inner edge is not.
    const QImage frame = window->grabWindow();
    const auto at = [&](int x, int y) { return frame.pixelColor(x + 10, y + 10); };
    for (const QPoint outside : {QPoint(21, -2), QPoint(45, 21), QPoint(21, 45), QPoint(-2, 21)})
        EXPECT_TRUE(near(at(outside.x(), outside.y()), lavender)) << outside.x() << "," << outside.y();
    for (const QPoint inside : {QPoint(21, 4), QPoint(39, 21), QPoint(21, 39), QPoint(4, 21)})
        EXPECT_TRUE(near(at(inside.x(), inside.y()), Qt::white)) << inside.x() << "," << inside.y();
}

// The sweep's place is taken from the wall clock, so placeholders made apart sweep in step; the
// band crosses the placeholder on the software renderer too (these tests'), and under reduced
// motion the placeholder stands still: no band and no animation.
TEST_F(Pieces, SkeletonsSweepInStepAndStandStillUnderReducedMotion) {
    load(R"(Skeleton { objectName: "first"; width: 200; height: 20 }
            Skeleton { objectName: "calm"; y: 40; width: 200; height: 20; reduced: true })");
    QQuickItem* first = named("first");
    struct Case {
        int ms;
        double sweep;
    };
    for (const Case& c : std::vector<Case>{{0, -0.25}, {950, 0.5}, {1900 + 475, 0.125}, {3800, -0.25}}) {
        SCOPED_TRACE(c.ms);
        EXPECT_DOUBLE_EQ(call(first, "sweepAt", c.ms).toDouble(), c.sweep);
    }
    EXPECT_DOUBLE_EQ(call(first, "bandX", 1.25).toDouble(), 200);  // just past the right edge
    ASSERT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    EXPECT_TRUE(first->property("sweeps").toBool());
    QQuickItem* band = findItem(first, QStringLiteral("skeletonBand"));
    EXPECT_TRUE(band->isVisible());
    EXPECT_TRUE(first->findChild<QObject*>(QStringLiteral("skeletonSweep"))->property("running").toBool());
    // The band moves on screen: two looks a third of a period apart find it elsewhere.
    const QRect strip(0, 0, 200, 20);
    const QImage before = window->grabWindow().copy(strip);
    QTest::qWait(600);
    EXPECT_NE(window->grabWindow().copy(strip), before);
    QQuickItem* calm = named("calm");
    EXPECT_FALSE(calm->property("sweeps").toBool());
    EXPECT_FALSE(findItem(calm, QStringLiteral("skeletonBand"))->isVisible());
    EXPECT_FALSE(calm->findChild<QObject*>(QStringLiteral("skeletonSweep"))->property("running").toBool());
}

TEST_F(Pieces, RowsEnterOneAfterAnotherUpToTheEighth) {
    load(R"(Item { objectName: "holder"; property RowTransition entrance: RowTransition {}
                   property RowTransition calm: RowTransition { reduced: true } })");
    QObject* entrance = named("holder")->property("entrance").value<QObject*>();
    QObject* calm = named("holder")->property("calm").value<QObject*>();
    ASSERT_TRUE(entrance && calm);
    struct Case {
        int index, delay;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {3, 90}, {7, 210}, {12, 210}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(call(entrance, "delayFor", c.index).toInt(), c.delay);
        EXPECT_EQ(call(calm, "delayFor", c.index).toInt(), 0);
    }
}

// Switching the turn on plays the pulse; a new trigger replays it from the start; switching it
// off removes frame and glow at once; under reduced motion the resting frame never pulses.
TEST_F(Pieces, ThePulseCardPlaysOnItsTurnAndRestsUnderReducedMotion) {
    load(R"(PulseCard { objectName: "pulse"; x: 50; y: 50; width: 100; height: 60 }
            PulseCard { objectName: "calm"; x: 50; y: 150; width: 100; height: 60; active: true; reduced: true })");
    QQuickItem* pulse = named("pulse");
    QObject* swell = pulse->findChild<QObject*>(QStringLiteral("pulseSwell"));
    ASSERT_TRUE(swell);
    EXPECT_FALSE(pulse->isVisible());
    EXPECT_FALSE(swell->property("running").toBool());
    pulse->setProperty("active", true);
    EXPECT_TRUE(pulse->isVisible());
    EXPECT_TRUE(swell->property("running").toBool());
    pulse->setProperty("phase", 0.7);  // as if partway
    pulse->setProperty("trigger", 1);
    EXPECT_TRUE(swell->property("running").toBool());
    EXPECT_LT(pulse->property("phase").toDouble(), 0.1) << "replayed from its start";
    pulse->setProperty("active", false);
    EXPECT_FALSE(pulse->isVisible());

    // A card made while its page comes in rests, even when its trigger changes then; a later
    // trigger plays it.
    setEntering(true);
    std::unique_ptr<QObject> again = make("PulseCard { x: 50; y: 250; width: 100; height: 60; active: true }");
    QObject* swellAgain = again->findChild<QObject*>(QStringLiteral("pulseSwell"));
    again->setProperty("trigger", 1);
    EXPECT_FALSE(swellAgain->property("running").toBool()) << "made again as the page came in";
    setEntering(false);
    again->setProperty("trigger", 2);
    EXPECT_TRUE(swellAgain->property("running").toBool());

    QQuickItem* calm = named("calm");
    EXPECT_TRUE(calm->isVisible());
    EXPECT_FALSE(calm->findChild<QObject*>(QStringLiteral("pulseSwell"))->property("running").toBool());
    EXPECT_EQ(calm->property("phase").toDouble(), 0.0);
    // The resting outline is drawn in the accent just outside the card's edge.
    const QImage frame = window->grabWindow();
    const QColor edge = frame.pixelColor(100, 149);
    EXPECT_TRUE(near(edge, QColor(255, 148, 102))) << edge.name().toStdString();
    // The resting glow reaches past the outer ring, beyond the card's own bounds.
    EXPECT_NE(frame.pixelColor(100, 220), QColor(Qt::white));
    EXPECT_EQ(frame.pixelColor(100, 226), QColor(Qt::white));

    // The glow follows the phase continuously: opacity 0.16 + 0.24p, radius 12 + 8p.
    QObject* glow = calm->findChild<QObject*>(QStringLiteral("pulseGlow"));
    ASSERT_TRUE(glow);
    for (const double p : {0.0, 0.25, 0.5, 1.0}) {
        SCOPED_TRACE(p);
        calm->setProperty("phase", p);
        EXPECT_NEAR(glow->property("blur").toDouble(), 12 + 8 * p, 1e-9);
        EXPECT_NEAR(glow->property("color").value<QColor>().alphaF(), 0.16 + 0.24 * p, 0.005);
    }
}

// The glow and ring drawn through their bands around the card are, at every phase, the same
// pixels as one unclipped glow and ring: nothing missing at the bands' seams or corners, nothing
// drawn twice where they meet, at fractional places and sizes, the glass card's rounder corner
// and a card lower than two corners.
TEST_F(Pieces, ThePulseCardsBandsDrawTheWholeGlowAndRingOnce) {
    load(R"(
        property real px: 40
        property real py: 40
        property real pw: 300
        property real ph: 120
        property real pr: 16
        property real phase: 0
        Rectangle { width: 800; height: 220; color: "#17151f" }
        PulseCard {
            objectName: "pulse"
            x: win.px; y: win.py; width: win.pw; height: win.ph
            radius: win.pr; active: true; reduced: true
        }
        // The same look as one glow, ring and outline, 400 points to the right.
        Item {
            x: win.px + 400; y: win.py; width: win.pw; height: win.ph
            Shadow {
                anchors.fill: parent
                cornerRadius: win.pr
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16 + 0.24 * win.phase)
                blur: 12 + 8 * win.phase
                hollow: true
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -2.75 - 2
                radius: win.pr + 2.75 + 2
                color: "transparent"
                border.width: 4
                border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
                opacity: (0.10 + 0.15 * win.phase) / 0.25
                antialiasing: true
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -0.75
                radius: win.pr + 0.75
                color: "transparent"
                border.width: 1.5
                border.color: Theme.accent
                antialiasing: true
            }
        }
    )");
    window->resize(800, 220);
    struct Case {
        const char* name;
        double x, y, width, height, radius;
    };
    for (const Case& c : {Case{"whole points", 40, 40, 300, 120, 16}, Case{"fractional", 40.5, 40.3, 300.6, 120.45, 16},
                          Case{"glass corner", 41.7, 40.6, 250.2, 99.5, 20}, Case{"low card", 40.25, 45.5, 180.4, 30.7, 16}}) {
        window->setProperty("px", c.x);
        window->setProperty("py", c.y);
        window->setProperty("pw", c.width);
        window->setProperty("ph", c.height);
        window->setProperty("pr", c.radius);
        for (const double phase : {0.0, 0.13, 0.5, 0.77, 1.0}) {
            SCOPED_TRACE(testing::Message() << c.name << " at phase " << phase);
            window->setProperty("phase", phase);
            named("pulse")->setProperty("phase", phase);
            const QImage frame = window->grabWindow();
            int worst = 0;
            int differing = 0;
            for (int y = 0; y < 220; ++y) {
                for (int x = 0; x < 400; ++x) {
                    const QRgb banded = frame.pixel(x, y);
                    const QRgb whole = frame.pixel(x + 400, y);
                    const int most = test::levelsApart(banded, whole);
                    worst = std::max(worst, most);
                    differing += most > 0;
                }
            }
            EXPECT_LE(worst, 1) << differing << " pixels differ";
            // The glow is there to compare: the accent shows just outside the card.
            EXPECT_NE(frame.pixel(static_cast<int>(c.x + c.width / 2), static_cast<int>(c.y) - 8), qRgb(0x17, 0x15, 0x1f));
        }
    }
}

// The countdown ring reads the clock piece: with a 30-second phase and 20.5 s left it is 20/29
// full with the number 20; a small ring's number is smaller; without a phase length it is the
// A tile under the pointer gets its ground and rises one point; under reduced motion it gets
// the ground only; the ground goes as soon as the pointer leaves.
TEST_F(Pieces, ATileLiftsUnderThePointer) {
    load(R"(
        property bool reduced: false
        Rectangle {
            objectName: "tile"
            x: 40; y: 40; width: 100; height: 40; color: "transparent"
            transform: lift.rise
            Lift { id: lift; objectName: "lift"; reduced: win.reduced }
        }
    )");
    QQuickItem* tile = named("tile");
    QQuickItem* lift = named("lift");
    ASSERT_TRUE(tile && lift);
    const QColor ground(42, 37, 56);
    // The ground at 60 % over white.
    const QColor shown(255 - (255 - ground.red()) * 0.6, 255 - (255 - ground.green()) * 0.6, 255 - (255 - ground.blue()) * 0.6);
    const auto risen = [&] { return tile->mapToScene(QPointF(0, 0)).y(); };
    const auto at = [&](int x, int y) { return window->grabWindow().pixelColor(x, y); };

    QTest::mouseMove(window.get(), QPoint(90, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lift->property("on").toBool(); }, 1000));
    EXPECT_DOUBLE_EQ(risen(), 39);
    EXPECT_TRUE(near(at(90, 60), shown)) << at(90, 60).name().toStdString();
    EXPECT_TRUE(near(at(90, 79), Qt::white)) << "the tile's last row moved up with it";

    QTest::mouseMove(window.get(), QPoint(250, 250));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lift->property("on").toBool(); }, 1000));
    EXPECT_DOUBLE_EQ(risen(), 40);
    EXPECT_TRUE(near(at(90, 60), Qt::white));

    window->setProperty("reduced", true);
    QTest::mouseMove(window.get(), QPoint(90, 60));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lift->property("on").toBool(); }, 1000));
    EXPECT_DOUBLE_EQ(risen(), 40) << "no rise under reduced motion";
    EXPECT_TRUE(near(at(90, 60), shown));
}

// Without live glass the ground is its tint alone, so what lies behind shows through; only a
// solid glass (less transparency asked for) paints the opaque colour.
TEST_F(Pieces, GlassIsItsTintOverWhatLiesBehind) {
    load(R"(
        Rectangle { x: 0; y: 0; width: 300; height: 300; color: "#ff0000" }
        Glass { objectName: "glass"; x: 20; y: 20; width: 100; height: 100; tint: Qt.rgba(0, 0, 1, 0.5); opaque: "#00ff00" }
        Glass { objectName: "solid"; x: 150; y: 20; width: 100; height: 100; tint: Qt.rgba(0, 0, 1, 0.5); opaque: "#00ff00"; solid: true }
    )");
    const QImage grab = window->grabWindow();
    const QColor through = grab.pixelColor(70, 70);
    EXPECT_TRUE(near(through, QColor(128, 0, 128))) << "half blue over the red: " << through.name().toStdString();
    EXPECT_TRUE(near(grab.pixelColor(200, 70), QColor(0, 255, 0)))
        << "the opaque colour, nothing of the red: " << grab.pixelColor(200, 70).name().toStdString();
}

// plain countdown.
class CountdownRingTest : public FrameFixture {};

TEST_F(CountdownRingTest, ShowsTheSecondsLeftAsARingOrAClock) {
    rig.setNow(Date::fromUnix(1'766'000'000));
    model::test::phaseOf(*model).set(model::phases::champSelect);
    client::ChampSelectSnapshot session;
    session.timer = client::ChampSelectSnapshot::Clock{};
    session.timer->totalTimeInPhase = 30'000;
    model::test::editMatch(*model).session.set(session);
    model::test::editMatch(*model).deadline.set(Date{rig.now().sinceReference + 20.5});
    update();

    QQmlComponent component(loaded.engine.get());
    component.setData("import QtQuick\nimport Tovlin\n"
                      "Row { CountdownRing { objectName: \"big\"; size: 44 } CountdownRing { objectName: \"small\"; size: 28 } }",
                      QUrl(QStringLiteral("qrc:/tests/countdown_test.qml")));
    std::unique_ptr<QObject> made(component.create());
    auto* row = qobject_cast<QQuickItem*>(made.get());
    ASSERT_TRUE(row) << component.errorString().toStdString();
    row->setParentItem(loaded.window->contentItem());
    QQuickItem* big = findItem(row, QStringLiteral("big"));
    QQuickItem* small = findItem(row, QStringLiteral("small"));
    ASSERT_TRUE(big && small);
    QQuickItem* ring = findItem(big, QStringLiteral("countdownRing"));
    ASSERT_TRUE(shown(ring));
    EXPECT_NEAR(ring->property("fill").toDouble(), 20.0 / 29.0, 1e-9);
    EXPECT_EQ(findItem(big, QStringLiteral("countdownNumber"))->property("text").toString(), QStringLiteral("20"));
    EXPECT_EQ(findItem(big, QStringLiteral("countdownNumber"))->property("font").value<QFont>().pixelSize(), 15);
    EXPECT_EQ(findItem(small, QStringLiteral("countdownNumber"))->property("font").value<QFont>().pixelSize(), 12);
    EXPECT_FALSE(shown(findItem(big, QStringLiteral("countdownClock"))));

    session.timer->totalTimeInPhase = 1'000;
    model::test::editMatch(*model).session.set(session);
    update();
    EXPECT_FALSE(shown(ring));
    QQuickItem* clock = findItem(big, QStringLiteral("countdownClock"));
    ASSERT_TRUE(shown(clock));
    EXPECT_EQ(clock->property("text").toString(), QStringLiteral("0:20"));
    QQuickItem* sizing = findItem(big, QStringLiteral("countdownSizing"));
    ASSERT_TRUE(sizing);
    EXPECT_EQ(sizing->property("text").toString(), QStringLiteral("0:20")) << "the starting value sizes the plain clock";
    EXPECT_DOUBLE_EQ(big->implicitWidth(), sizing->implicitWidth());
    made.reset();
}

}  // namespace
}  // namespace tovlin::ui
