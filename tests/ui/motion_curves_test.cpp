// The page motion's spring against its formula, p(t) = 1 - (1 + w t) e^(-w t) with w = 2 pi / 0.32 s,
// as the animations read it (an easing curve handed through QML) and as the drawn-frame curve
// plays it; and reduced motion's ease in and out.
#include "ui/motion_curves.h"
#include "ui/qml_setup.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace tovlin::ui {
namespace {

double spring(double seconds) {
    const double x = 2 * std::numbers::pi / 0.32 * seconds;
    return 1 - (1 + x) * std::exp(-x);
}

struct Point {
    double ms;
    double value;  // the formula's, rounded: the checks take it to 1e-3
};
// Starts at rest, half way after 85 ms, 0.9 after 198 ms, 0.99 after 338 ms.
constexpr Point points[] = {{0, 0}, {10, 0.0169}, {40, 0.1860}, {85, 0.4971}, {198, 0.8998}, {338, 0.9900}, {400, 0.9966}};

TEST(PageSpring, FollowsTheCriticallyDampedSpringAndLandsOnOne) {
    const int run = page_spring::runMs();
    EXPECT_EQ(run, 431) << "the first millisecond with less than 0.002 of the way left";
    EXPECT_GE(1 - spring((run - 1) / 1000.0), page_spring::rest);
    EXPECT_LT(1 - spring(run / 1000.0), page_spring::rest);

    const QEasingCurve curve = page_spring::curve();
    for (const Point& p : points) {
        SCOPED_TRACE(p.ms);
        const double progress = p.ms / run;
        EXPECT_NEAR(page_spring::eased(progress), p.value, 1e-3);
        EXPECT_NEAR(page_spring::eased(progress), spring(p.ms / 1000.0), 1e-12);
        EXPECT_DOUBLE_EQ(curve.valueForProgress(progress), page_spring::eased(progress));
    }
    EXPECT_EQ(page_spring::eased(1), 1) << "exactly on 1 at the end";
    EXPECT_EQ(curve.valueForProgress(1), 1);
    // Rising all the way, no millisecond's step past the spring's steepest (w / e per second).
    double previous = 0;
    for (int ms = 1; ms <= run; ++ms) {
        const double value = page_spring::eased(static_cast<double>(ms) / run);
        ASSERT_GT(value, previous) << ms;
        ASSERT_LE(value - previous, 2 * std::numbers::pi / 0.32 / std::numbers::e / 1000 + 1e-9) << ms;
        previous = value;
    }
    const double lastBefore = page_spring::eased(std::nextafter(1.0, 0.0));
    EXPECT_LT(lastBefore, 1);
    EXPECT_LT(1 - lastBefore, 1.0 / 255) << "the landing's step is under one level";
}

// The curves as the views get them: the singleton's through QML into an animation's easing,
// the drawn-frame curve's values at its run's shares, under both motions.
TEST(PageSpring, TheViewsPlayTheSameCurve) {
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Tovlin
        Item {
            property alias spring: spring
            property alias eased: eased
            property alias frames: frames
            NumberAnimation { id: spring; duration: Theme.motion("page", false); easing: Theme.pageEasing(false) }
            NumberAnimation { id: eased; duration: Theme.motion("page", true); easing: Theme.pageEasing(true) }
            FrameCurve { id: frames; kind: "page" }
            function setReduced(reduced) { Theme.reduced = reduced }
        }
    )",
                      QUrl(QStringLiteral("qrc:/motion_curves_test.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root);
    QObject* springAnimation = root->property("spring").value<QObject*>();
    QObject* easedAnimation = root->property("eased").value<QObject*>();
    QObject* frames = root->property("frames").value<QObject*>();
    ASSERT_TRUE(springAnimation && easedAnimation && frames);

    EXPECT_EQ(springAnimation->property("duration").toInt(), page_spring::runMs());
    EXPECT_EQ(easedAnimation->property("duration").toInt(), 200);
    const QEasingCurve springCurve = QQmlProperty::read(springAnimation, QStringLiteral("easing")).value<QEasingCurve>();
    const QEasingCurve easedCurve = QQmlProperty::read(easedAnimation, QStringLiteral("easing")).value<QEasingCurve>();
    EXPECT_EQ(easedCurve.type(), QEasingCurve::InOutQuad);
    for (const Point& p : points) {
        SCOPED_TRACE(p.ms);
        EXPECT_NEAR(springCurve.valueForProgress(p.ms / page_spring::runMs()), spring(p.ms / 1000.0), 1e-12);
    }

    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced" : "full");
        QMetaObject::invokeMethod(root.get(), "setReduced", Q_ARG(QVariant, reduced));
        QMetaObject::invokeMethod(frames, "begin", Q_ARG(QVariant, false));
        QMetaObject::invokeMethod(frames, "stop");
        const int duration = frames->property("runDuration").toInt();
        EXPECT_EQ(duration, reduced ? 200 : page_spring::runMs());
        for (const double share : {0.1, 0.25, 0.5, 0.8, 0.99, 1.0}) {
            SCOPED_TRACE(share);
            frames->setProperty("progress", share);
            EXPECT_NEAR(frames->property("value").toDouble(),
                        reduced ? easedCurve.valueForProgress(share) : share == 1 ? 1 : spring(share * duration / 1000.0), 1e-12);
        }
    }
    QMetaObject::invokeMethod(root.get(), "setReduced", Q_ARG(QVariant, false));
}

}  // namespace
}  // namespace tovlin::ui
