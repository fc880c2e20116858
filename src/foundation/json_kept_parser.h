// The parser each thread keeps for the tape reads of json_node.h, as tests see it.
#pragma once

#include <cstddef>

namespace tovlin::json::detail {

// The document capacity this thread's kept parser holds between reads.
[[nodiscard]] std::size_t keptCapacity();

}  // namespace tovlin::json::detail
