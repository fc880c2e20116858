// The curves of the views' motions, one definition for the frame-driven curves and for the
// animations: the "MotionCurves" singleton. The page kind moves on a critically damped spring
// of response 0.32 s, started at rest: p(t) = 1 - (1 + w t) e^(-w t), w = 2 pi / 0.32 s. Its run
// ends at the first whole millisecond where what is left is under half an 8-bit level, and lands
// there exactly on 1. Reduced motion's kinds ease in and out.
#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

namespace page_spring {

// The spring's response, in seconds.
inline constexpr double response = 0.32;
// What is left of the way when a run ends: under half of one level in 256.
inline constexpr double rest = 0.002;

// The share of the way at `seconds` after the start (0 before it).
[[nodiscard]] double at(double seconds);
// The length of a run in milliseconds.
[[nodiscard]] int runMs();
// The value at `progress`, the share of a run gone (0 to 1): the spring, exactly 1 at the end.
[[nodiscard]] double eased(double progress);
// The same as an easing curve for the animations.
[[nodiscard]] QEasingCurve curve();

}  // namespace page_spring

class MotionCurves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The page kind's run length (ms) and its curve over the run.
    Q_PROPERTY(int pageMs READ pageMs CONSTANT)
    Q_PROPERTY(QEasingCurve page READ page CONSTANT)
    // Reduced motion's ease in and out.
    Q_PROPERTY(QEasingCurve inOut READ inOut CONSTANT)
public:
    using QObject::QObject;

    [[nodiscard]] static int pageMs() { return page_spring::runMs(); }
    [[nodiscard]] static QEasingCurve page() { return page_spring::curve(); }
    [[nodiscard]] static QEasingCurve inOut() { return QEasingCurve(QEasingCurve::InOutQuad); }
    // The page curve's value at `progress` of its run, for the curves moved by drawn frames.
    Q_INVOKABLE double pageAt(double progress) const { return page_spring::eased(progress); }
};

}  // namespace tovlin::ui
