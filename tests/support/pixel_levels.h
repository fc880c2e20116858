// How far apart two pixels are: the most any of their colour channels is off, in levels.
#pragma once

#include <QRgb>

#include <algorithm>
#include <cstdlib>

namespace tovlin::test {

[[nodiscard]] inline int levelsApart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace tovlin::test
