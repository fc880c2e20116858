// The one application object of a benchmark executable: made on first use, never destroyed
// (Qt's own statics may still reach it while the process ends).
#pragma once

#include <QCoreApplication>

namespace tovlin::bench {

inline QCoreApplication& application() {
    if (QCoreApplication* existing = QCoreApplication::instance()) return *existing;
    static int argc = 1;
    static char name[] = "tovlin_bench";
    static char* argv[] = {name, nullptr};
    return *new QCoreApplication(argc, argv);
}

}  // namespace tovlin::bench
