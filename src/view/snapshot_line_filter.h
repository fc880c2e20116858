// Keeps the last snapshot line sent, so a tree is sent only when its bytes changed.
#pragma once

#include "view/view_state.h"

#include <optional>
#include <string>

namespace tovlin::view {

class SnapshotLineFilter {
public:
    // The line to send for this tree (without its line break), or nothing when it equals the
    // last line given out. The first tree always gives a line.
    [[nodiscard]] std::optional<std::string> next(const ViewState& state);

    [[nodiscard]] const std::optional<std::string>& last() const { return m_last; }

private:
    std::optional<std::string> m_last;
};

}  // namespace tovlin::view
