// Ending the started tasks before the process ends, so none is left suspended at exit.
#pragma once

#include <chrono>

namespace tovlin {

// Aborts the running network replies and runs the event loop and the pool until no started
// task is left, or at most `limit`. Called after the tasks' owners are gone (their waits are
// cancelled then), before the application object goes.
void letTasksEnd(std::chrono::milliseconds limit);

}  // namespace tovlin
