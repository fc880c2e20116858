#include "view/snapshot_encoding.h"

namespace tovlin::view {

std::string encodeViewState(const ViewState& state) { return json::encodeText(state); }

std::string encodeSnapshotLine(const ViewState& state) {
    // The envelope's two keys in sorted order around the tree's text.
    std::string line = "{\"snapshot\":";
    json::writeValue(line, state);
    line += ",\"t\":\"snapshot\"}";
    return line;
}

}  // namespace tovlin::view
