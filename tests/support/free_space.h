// Free space for recording tests: the recorder skips a game under 5 GB free, so a test that
// records must not depend on what the machine's disk has left.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::test {

// A recorder's free-space measure that always finds room.
[[nodiscard]] std::optional<std::int64_t> ampleFreeSpace(const QString& folder);

// A folder to make temporary folders in, on a volume with at least `bytes` free: the temporary
// folder, else the shared memory file system; empty when neither has room. For the program
// run as a process, which measures the space itself.
[[nodiscard]] QString roomyTemporaryBase(std::int64_t bytes);

}  // namespace tovlin::test
