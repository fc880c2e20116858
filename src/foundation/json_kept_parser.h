// The parser each thread keeps for the tape reads of json_node.h.
#pragma once

#include <cstddef>

namespace tovlin::json::detail {

// The document capacity this thread's kept parser holds between reads.
[[nodiscard]] std::size_t keptCapacity();

// Gives back this thread's kept buffers now (after a read of a file, not one of many short
// texts); the next read makes them again. Nothing while a read on this thread is under way.
void releaseKeptParser();

}  // namespace tovlin::json::detail
