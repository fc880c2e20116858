// What every test main does once its Qt application exists.
#pragma once

namespace tovlin::test {

// Runs the tests with private folders in place of the user's (no test reads or writes the real
// ones), then lets the tasks the tests cancelled end on the event loop, so that no coroutine is
// left suspended (and no frame unfreed) when the process exits. The tests' exit status.
int runAllTestsInPrivateFolders();

}  // namespace tovlin::test
