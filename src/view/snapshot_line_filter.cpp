#include "view/snapshot_line_filter.h"

#include "view/snapshot_encoding.h"

namespace tovlin::view {

std::optional<std::string> SnapshotLineFilter::next(const ViewState& state) {
    std::string line = encodeSnapshotLine(state);
    if (m_last && *m_last == line) return std::nullopt;
    m_last = line;
    return line;
}

}  // namespace tovlin::view
