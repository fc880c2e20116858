// A count of what the program holds at rest, for finding what a page visit keeps: the live
// QObjects of the main thread (those made since the census started), the items of every Qt Quick window, the heap's
// bytes in use and free, and the resident size. Started only when TOVLIN_CENSUS names a file;
// each count is then appended to it as one line.
#pragma once

#include <QString>

#include <map>

namespace tovlin::ui {

struct CensusCount {
    long long objects = 0;  // made since the census started and alive, in the main thread
    long long items = 0;    // items in the Qt Quick windows' trees
    long long heapInUseKb = 0;
    long long heapFreeKb = 0;
    long long residentKb = 0;
};

class ObjectCensus {
public:
    // Starts counting QObjects if TOVLIN_CENSUS is set; true when the census runs.
    static bool startFromEnvironment();
    // Starts counting QObjects, writing to no file.
    static void start();
    // Stops counting and forgets what was counted.
    static void stop();
    [[nodiscard]] static CensusCount take();
    // The objects `take` counts, by class name.
    [[nodiscard]] static std::map<QString, long long> classes();
    // Appends `take()` with its label to the census file (nothing when not running).
    static void write(const QString& label);
};

}  // namespace tovlin::ui
