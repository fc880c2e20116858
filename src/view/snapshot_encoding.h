// The bytes of a snapshot: compact JSON, keys sorted at every depth, "/" written as itself.
#pragma once

#include "view/view_state.h"

#include <string>

namespace tovlin::view {

// Encoding never fails, so no change of state is ever held back from the shell: a non-finite
// number anywhere in the tree is written as 0 (the first one is logged: "json: a non-finite
// number was written as 0"), and invalid UTF-8 in a text is replaced by U+FFFD.
[[nodiscard]] std::string encodeViewState(const ViewState& state);

// The snapshot line without its line break: {"snapshot":<tree>,"t":"snapshot"}.
[[nodiscard]] std::string encodeSnapshotLine(const ViewState& state);
// The same line appended to `out`.
void appendSnapshotLine(std::string& out, const ViewState& state);

}  // namespace tovlin::view
