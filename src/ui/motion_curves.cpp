/*
 * Computes the spring's position directly from the time, finds the run's length once by stepping
 * through it in milliseconds, and scales progress by that length.
 */
#include "ui/motion_curves.h"

#include <cmath>
#include <numbers>

namespace tovlin::ui::page_spring {

namespace {

constexpr double omega = 2 * std::numbers::pi / response;

int firstRestingMs() {
    int ms = 0;
    while (1 - at(ms / 1000.0) >= rest) ++ms;
    return ms;
}

}  // namespace

double at(double seconds) {
    if (seconds <= 0) return 0;
    const double x = omega * seconds;
    return 1 - (1 + x) * std::exp(-x);
}

int runMs() {
    static const int ms = firstRestingMs();
    return ms;
}

double eased(double progress) {
    // The spring is still just short of 1 when the run ends, so the end value is set here.
    if (progress >= 1) return 1;
    return at(progress * runMs() / 1000.0);
}

QEasingCurve curve() {
    QEasingCurve spring;
    spring.setCustomType(&eased);
    return spring;
}

}  // namespace tovlin::ui::page_spring
