// Process-wide set-up shared by every mode.
#pragma once

namespace tovlin {

// A write to a closed pipe or socket fails with EPIPE instead of ending the process.
void ignoreSigpipe();

}  // namespace tovlin
