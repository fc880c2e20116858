// A count of what the program holds at rest, for finding what a page visit keeps: the live
// QObjects (counted from when the census starts), the items of every Qt Quick window, the heap's
// bytes in use and free, and the resident size. Started only when TOVLIN_CENSUS names a file;
// each count is then appended to it as one line.
#pragma once

#include <QString>

namespace tovlin::ui {

struct CensusCount {
    long long objects = 0;  // created minus destroyed since the census started
    long long items = 0;    // items in the Qt Quick windows' trees
    long long heapInUseKb = 0;
    long long heapFreeKb = 0;
    long long residentKb = 0;
};

class ObjectCensus {
public:
    // Starts counting QObjects if TOVLIN_CENSUS is set; true when the census runs.
    static bool startFromEnvironment();
    [[nodiscard]] static bool running();
    [[nodiscard]] static CensusCount take();
    // Appends `take()` with its label to the census file (nothing when not running).
    static void write(const QString& label);
};

}  // namespace tovlin::ui
