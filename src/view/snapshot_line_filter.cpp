#include "view/snapshot_line_filter.h"

#include "view/snapshot_encoding.h"

namespace tovlin::view {

std::optional<std::string> SnapshotLineFilter::next(const ViewState& state) {
    // Sized for a line like the last one and the writer's line feed, so it grows seldom.
    std::string line;
    if (m_last) line.reserve(m_last->size() + m_last->size() / 8 + 64);
    appendSnapshotLine(line, state);
    if (m_last && *m_last == line) return std::nullopt;
    m_last = line;
    return line;
}

}  // namespace tovlin::view
