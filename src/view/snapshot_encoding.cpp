#include "view/snapshot_encoding.h"

namespace tovlin::view {

std::string encodeViewState(const ViewState& state) { return json::encodeText(state); }

std::string encodeSnapshotLine(const ViewState& state) {
    std::string line;
    appendSnapshotLine(line, state);
    return line;
}

void appendSnapshotLine(std::string& out, const ViewState& state) {
    // The envelope's two keys in sorted order around the tree's text.
    out += "{\"snapshot\":";
    json::writeValue(out, state);
    out += ",\"t\":\"snapshot\"}";
}

}  // namespace tovlin::view
